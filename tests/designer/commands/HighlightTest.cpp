#include "designer/DesignerFormSupport.h"

#include "designer/commands/HighlightCommand.h"
#include "designer/commands/TpgxHighlightEditor.h"
#include "designer/inspector/TpgxObjectInspector.h"
#include "designer/inspector/TpgxPropertyEditor.h"
#include "designer/model/DesignerModel.h"
#include "report/component/TpgxFont.h"
#include "report/views/TpgxMemoView.h"
#include "report/views/TpgxPictureView.h"

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolBar>

namespace pgx::test {
namespace {

using namespace pgx::designer;

// The font and colour dialogs answered by the test through the prompts.
struct PickingDialogs
{
    std::optional<TColor> color;   // none: the colour dialog is cancelled
    QString fontName;              // empty: the font dialog is cancelled
    int fontSize = 0;
    explicit PickingDialogs(ScriptedPrompts &prompts)
    {
        prompts.onColour = [this](QColor &chosen) {
            if (!color)
                return false;
            chosen = QColor(*color & 0xFF, (*color >> 8) & 0xFF, (*color >> 16) & 0xFF);
            return true;
        };
        prompts.onFont = [this](QFont &font) {
            if (fontName.isEmpty())
                return false;
            font.setFamily(fontName);
            font.setPointSize(fontSize);
            return true;
        };
    }
};

TEST(Highlight, OkGivesTheHighlightToEveryTextObjectThatMayChangeAsOneStep)
{
    DataReport d;
    auto *locked = test::place<TpgxMemoView>(d.r.band, 0, 40, 50, 20);
    locked->setName(QStringLiteral("Locked"));
    locked->setRestrictions(TpgxComponent::rfDontModify);
    auto *second = test::place<TpgxMemoView>(d.r.band, 0, 80, 50, 20);
    second->setName(QStringLiteral("Second"));
    auto *picture = test::place<TpgxPictureView>(d.r.band, 60, 80, 50, 20);
    picture->setName(QStringLiteral("Picture1"));
    d.model->reload();
    const QByteArray before = saved(d.r.report);
    d.model->select({d.find("Memo1"), d.find("Locked"), d.find("Second"), d.find("Picture1")});

    TpgxHighlight edited;
    edited.setCondition(QStringLiteral("Value > 100"));
    edited.setColor(0x00FF00);
    edited.font()->setSize(14);
    EXPECT_EQ(applyHighlight(*d.model, edited), 2) << "Memo1 and Second; not the locked one";
    const struct
    {
        const char *name;
        const char *condition;
    } rows[] = {{"Memo1", "Value > 100"}, {"Second", "Value > 100"}, {"Locked", ""}};
    for (const auto &row : rows) {
        auto *memo = d.find<TpgxMemoView>(QString::fromLatin1(row.name));
        EXPECT_EQ(memo->highlight()->condition(), QString::fromLatin1(row.condition)) << row.name;
    }
    EXPECT_EQ(d.find<TpgxMemoView>("Second")->highlight()->font()->size(), 14);
    EXPECT_EQ(d.find<TpgxMemoView>("Second")->highlight()->color(), TColor(0x00FF00));
    d.model->undo();
    EXPECT_EQ(saved(d.r.report), before) << "one step for both";
}

TEST(Highlight, TheEditorWorksOnACopyThroughTheDialogs)
{
    designerApplication();
    TpgxHighlight original;
    original.setCondition(QStringLiteral("[Line#] mod 2 = 0"));
    ScriptedPrompts prompts;
    ScopedUserPrompts usePrompts(prompts);
    PickingDialogs dialogs(prompts);
    TpgxHighlightEditor editor(original);
    EXPECT_EQ(editor.conditionEdit->text(), "[Line#] mod 2 = 0");
    EXPECT_TRUE(editor.transparentBox->isChecked()) << "no colour by default";

    editor.conditionEdit->setText(QStringLiteral("Value < 0"));
    dialogs.color = 0x0000FF;
    editor.colorButton->click();
    EXPECT_FALSE(editor.transparentBox->isChecked()) << "a colour was picked";
    dialogs.fontName = QStringLiteral("Courier New");
    dialogs.fontSize = 12;
    editor.fontButton->click();
    EXPECT_EQ(editor.highlight().condition(), "Value < 0");
    EXPECT_EQ(editor.highlight().color(), TColor(0x0000FF));
    EXPECT_EQ(editor.highlight().font()->name(), "Courier New");
    EXPECT_EQ(original.condition(), "[Line#] mod 2 = 0") << "the original is left alone";

    editor.transparentBox->setChecked(true);
    EXPECT_EQ(editor.highlight().color(), kClTransparent);
}

TEST(Highlight, TheTextToolbarsHighlightAndFontButtons)
{
    Designer d;
    PickingDialogs dialogs(d.prompts);
    d.open();
    DesignerModel &model = d.form->model();
    auto *a = qobject_cast<TpgxMemoView *>(
        model.insertObject(QStringLiteral("TpgxMemoView"), QRectF(10, 10, 100, 20)));
    auto *b = qobject_cast<TpgxMemoView *>(
        model.insertObject(QStringLiteral("TpgxMemoView"), QRectF(10, 40, 100, 20)));
    ASSERT_TRUE(a && b);
    auto *highlight = d.form->findChild<QAction *>(QStringLiteral("HighlightB"));
    auto *font = d.form->findChild<QAction *>(QStringLiteral("FontB"));
    ASSERT_TRUE(highlight && font);
    model.select({model.page()});
    EXPECT_FALSE(highlight->isEnabled()) << "the page is no text object";
    model.select({a, b});
    EXPECT_TRUE(highlight->isEnabled());

    // The editor opens on the first object; OK gives both its highlight.
    QString shownCondition;
    d.prompts.onDialog = [&shownCondition](QDialog &window) {
        auto &editor = dynamic_cast<TpgxHighlightEditor &>(window);
        shownCondition = editor.conditionEdit->text();
        editor.conditionEdit->setText(QStringLiteral("Value = 0"));
        return int(QDialog::Accepted);
    };
    a->highlight()->setCondition(QStringLiteral("first"));
    highlight->trigger();
    EXPECT_EQ(shownCondition, "first");
    EXPECT_EQ(a->highlight()->condition(), "Value = 0");
    EXPECT_EQ(b->highlight()->condition(), "Value = 0");
    EXPECT_TRUE(d.form->isModified());

    // Cancel changes nothing.
    d.prompts.onDialog = [](QDialog &window) {
        dynamic_cast<TpgxHighlightEditor &>(window).conditionEdit->setText(QStringLiteral("x"));
        return int(QDialog::Rejected);
    };
    highlight->trigger();
    EXPECT_EQ(b->highlight()->condition(), "Value = 0");
    d.prompts.onDialog = nullptr;

    // Font Settings: the chosen font to every selected object; a cancelled
    // dialog changes nothing.
    dialogs.fontName = QStringLiteral("Liberation Serif");
    dialogs.fontSize = 16;
    font->trigger();
    EXPECT_EQ(a->font()->name(), "Liberation Serif");
    EXPECT_EQ(b->font()->size(), 16);
    dialogs.fontName.clear();
    font->trigger();
    EXPECT_EQ(b->font()->size(), 16);

    // The fill colour button through the same dialogs.
    dialogs.color = 0x123456;
    d.form->findChild<QAction *>(QStringLiteral("FillColorB"))->trigger();
    EXPECT_EQ(a->color(), TColor(0x123456));
    d.form.reset();
}

}   // namespace
}   // namespace pgx::test
