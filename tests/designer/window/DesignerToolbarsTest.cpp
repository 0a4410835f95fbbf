#include "designer/DesignerFormSupport.h"
#include "designer/commands/FileCommands.h"

#include "designer/commands/DesignerCommands.h"
#include "designer/form/TpgxDesigner.h"
#include "designer/model/DesignerModel.h"
#include "designer/workspace/TpgxDesignerWorkspace.h"
#include "report/bands/Bands.h"
#include "report/pages/TpgxReportPage.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolBar>

#include <QtTest/QTest>

namespace pgx::test {
namespace {

using designer::DesignerCommand;
using designer::DesignerState;

TEST(DesignerCommands, EnablingRules)
{
    DesignerState onPage;
    onPage.reportPage = true;
    DesignerState selected = onPage;
    selected.hasSelection = true;
    DesignerState code;
    code.codePage = true;
    code.hasSelection = true;
    DesignerState empty = onPage;
    empty.pageHasObjects = false;
    DesignerState restricted = selected;
    restricted.restrictions = TpgxDesigner::drDontDeletePage | TpgxDesigner::drDontSaveReport;
    restricted.deletablePage = true;
    restricted.modified = true;
    DesignerState lastPage = onPage;   // only the data page and one report page
    lastPage.deletablePage = false;
    DesignerState one = selected;
    one.singleObject = true;
    DesignerState band = one;
    band.bandSelected = true;
    DesignerState dialog;
    dialog.dialogPage = true;
    DesignerState everything = band;   // all a command could want
    everything.dialogPage = true;
    everything.canUndo = everything.canRedo = everything.clipboardHasObjects = true;
    everything.modified = everything.deletablePage = everything.searched = true;
    struct Row
    {
        DesignerCommand command;
        const DesignerState &state;
        bool enabled;
        const char *why;
    };
    const Row rows[] = {
        {DesignerCommand::FitToGrid, onPage, false, "needs a selection other than the page"},
        {DesignerCommand::FitToGrid, selected, true, "objects selected"},
        {DesignerCommand::BringToFront, selected, true, "objects selected"},
        {DesignerCommand::SendToBack, code, false, "not on the code page"},
        {DesignerCommand::SelectAll, empty, false, "a page without objects"},
        {DesignerCommand::SelectAll, onPage, true, "a page with objects"},
        {DesignerCommand::DeletePage, lastPage, false, "the data page and one report page"},
        {DesignerCommand::DeletePage, restricted, false, "drDontDeletePage"},
        {DesignerCommand::Save, restricted, false, "drDontSaveReport"},
        {DesignerCommand::Cut, code, true, "the code editor's clipboard on the code page"},
        {DesignerCommand::Delete, code, false, "objects only on a page"},
        {DesignerCommand::FindNext, selected, false, "nothing asked for yet"},
        {DesignerCommand::Find, code, true, "the code page too"},
        {DesignerCommand::Undo, code, true, "the code editor's undo"},
        {DesignerCommand::Redo, code, false, "the code editor has no redo of ours"},
        {DesignerCommand::Paste, code, true, "the code editor's paste"},
        {DesignerCommand::Edit, selected, false, "several objects: no editor"},
        {DesignerCommand::Edit, one, true, "one object"},
        {DesignerCommand::AddChildBand, one, false, "not a band"},
        {DesignerCommand::AddChildBand, band, true, "a band that can have a child"},
        {DesignerCommand::TabOrder, dialog, false, "waits for the dialog controls"},
        {DesignerCommand::DeleteGuides, onPage, true, "a report page's guides"},
        {DesignerCommand::DeleteGuides, dialog, false, "a dialog page has none"},
        {DesignerCommand::Variables, everything, false, "waits for the data tree"},
        {DesignerCommand::RunScript, everything, false, "waits for the code editor"},
        {DesignerCommand::NewItem, everything, false, "waits for the wizards"},
        {DesignerCommand::CodePage, restricted, true, "always"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(designer::isEnabled(row.command, row.state), row.enabled) << row.why;
}

TEST(DesignerToolbars, BoldAndAlignmentRunOnTheSelectionAsOneStep)
{
    Designer d;
    d.open();
    designer::DesignerModel &model = d.form->model();
    auto *a = qobject_cast<TpgxMemoView *>(
        model.insertObject(QStringLiteral("TpgxMemoView"), QRectF(10, 10, 100, 20)));
    auto *b = qobject_cast<TpgxMemoView *>(
        model.insertObject(QStringLiteral("TpgxMemoView"), QRectF(40, 60, 50, 20)));
    ASSERT_TRUE(a && b);
    b->setRestrictions(TpgxComponent::rfDontModify);
    model.select({a, b});

    auto *bold = d.form->findChild<QAction *>(QStringLiteral("BoldB"));
    ASSERT_TRUE(bold && bold->isEnabled());
    bold->trigger();
    EXPECT_TRUE(a->font()->style().testFlag(TpgxFont::fsBold));
    EXPECT_FALSE(b->font()->style().testFlag(TpgxFont::fsBold));
    EXPECT_TRUE(d.form->isModified());
    EXPECT_TRUE(bold->isChecked()) << "the window's own change leaves the toolbar alone";

    auto *lefts = d.form->findChild<QAction *>(QStringLiteral("AlignLeftsB"));
    ASSERT_TRUE(lefts && lefts->isEnabled());
    lefts->trigger();
    EXPECT_DOUBLE_EQ(b->left(), a->left());

    // The font size box: Enter applies it; text that is no number does nothing.
    auto *size = d.form->findChild<QComboBox *>(QStringLiteral("FontSizeCB"));
    ASSERT_TRUE(size);
    model.select({a});
    size->setCurrentText(QStringLiteral("18"));
    QTest::keyClick(size->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(a->font()->size(), 18);
    size->setCurrentText(QStringLiteral("huge"));
    QTest::keyClick(size->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(a->font()->size(), 18);
    d.form.reset();
}

TEST(DesignerToolbars, ZoomBoxAndUnitsPanel)
{
    Designer d;
    d.open();
    auto *zoom = d.form->findChild<QComboBox *>(QStringLiteral("ScaleCB"));
    ASSERT_TRUE(zoom);
    const struct
    {
        const char *typed;
        double scale;
        const char *shown;
    } rows[] = {{"150", 1.5, "150%"},
                {"80 %", 0.8, "80%"},
                {"0", 0.8, "80%"},   // no zoom: the box shows the scale again
                {"5000", 20.0, "2000%"},
                {"zoom", 20.0, "2000%"}};
    for (const auto &row : rows) {
        zoom->setCurrentText(QString::fromLatin1(row.typed));
        QTest::keyClick(zoom->lineEdit(), Qt::Key_Return);
        EXPECT_DOUBLE_EQ(d.form->workspace()->scale(), row.scale) << row.typed;
        EXPECT_EQ(zoom->currentText(), QString::fromLatin1(row.shown)) << row.typed;
    }

    d.form->setUnits(0);
    QLabel *units = nullptr;
    for (QLabel *label : d.form->statusBar()->findChildren<QLabel *>())
        if (label->text() == QStringLiteral("Centimeters"))
            units = label;
    ASSERT_TRUE(units);
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        QTest::mouseDClick(units, Qt::LeftButton);
        seen << units->text();
    }
    EXPECT_EQ(seen, (QStringList{"Inches", "Pixels", "Centimeters"}));
    EXPECT_EQ(d.form->units(), 0);
    d.form.reset();
}

TEST(DesignerToolbars, TheBandMenuOffersAPageHeaderOnce)
{
    Designer d;
    d.open();
    auto *menu = d.form->findChild<QMenu *>(QStringLiteral("BandsMenu"));
    ASSERT_TRUE(menu);
    const auto item = [menu](const char *name) {
        return menu->findChild<QAction *>(QString::fromLatin1(name));
    };
    ASSERT_TRUE(item("TpgxPageHeader"));
    emit menu->aboutToShow();
    const bool hadHeader = !item("TpgxPageHeader")->isEnabled();
    if (!hadHeader) {
        item("TpgxPageHeader")->trigger();
        emit menu->aboutToShow();
    }
    EXPECT_FALSE(item("TpgxPageHeader")->isEnabled());
    EXPECT_TRUE(item("TpgxMasterData")->isEnabled());

    // A vertical band is one step, made vertical.
    QAction *vertical = nullptr;
    for (QAction *a : menu->findChildren<QAction *>())
        if (a->data().toInt() == 106)
            vertical = a;
    ASSERT_TRUE(vertical);
    vertical->trigger();
    auto *band = qobject_cast<TpgxBand *>(d.form->model().selection().value(0));
    ASSERT_TRUE(band);
    EXPECT_TRUE(band->vertical());
    const QString name = band->name();
    d.form->model().undo();
    EXPECT_FALSE(d.report.findObject(name));
    d.form.reset();
}

}   // namespace
}   // namespace pgx::test

namespace pgx::test {
namespace {

TEST(DesignerToolbars, TheLanguageBoxAsksBeforeItClearsTheCode)
{
    Designer d;
    d.report.setScriptLanguage(QStringLiteral("PascalScript"));
    d.report.setScriptText({QStringLiteral("begin"), QStringLiteral("end.")});
    d.open();
    auto *box = d.form->findChild<QComboBox *>(QStringLiteral("LanguageCB"));
    ASSERT_TRUE(box);
    const int jscript = box->findText(QStringLiteral("JScript"));
    ASSERT_GE(jscript, 0);
    d.prompts.answers = {UserPrompts::Answer::No};
    box->setCurrentIndex(jscript);
    emit box->activated(jscript);
    EXPECT_EQ(d.prompts.questions.value(0), "This will clear all code. Do you want to continue?");
    EXPECT_EQ(box->currentText(), "PascalScript") << "No: the report's language again";
    EXPECT_EQ(d.report.scriptText().size(), 2);

    d.prompts.answers = {UserPrompts::Answer::Yes};
    box->setCurrentIndex(jscript);
    emit box->activated(jscript);
    EXPECT_EQ(d.report.scriptLanguage(), "JScript");
    EXPECT_TRUE(d.form->codeEditor()->toPlainText().isEmpty());
    EXPECT_TRUE(d.form->isModified());

    // The code page shows the new language's empty program, one undo step.
    const int cpp = box->findText(QStringLiteral("C++Script"));
    ASSERT_GE(cpp, 0);
    d.prompts.answers = {UserPrompts::Answer::Yes};
    box->setCurrentIndex(cpp);
    emit box->activated(cpp);
    EXPECT_EQ(d.form->codeEditor()->toPlainText(), "{\n\n}");
    d.form->model().undo();
    EXPECT_EQ(d.report.scriptLanguage(), "JScript");
    d.form.reset();
}

}   // namespace
}   // namespace pgx::test

namespace pgx::test {
namespace {

TEST(DesignerToolbars, DeletePageNeedsASecondReportPageAndFitToGridASelection)
{
    Designer d;
    d.open();   // the data page and Page1
    QAction *deletePage = d.form->action(DesignerCommand::DeletePage);
    EXPECT_FALSE(deletePage->isEnabled());
    d.form->fileCommands().newPage();
    EXPECT_TRUE(deletePage->isEnabled());

    QAction *fit = d.form->action(DesignerCommand::FitToGrid);
    EXPECT_FALSE(fit->isEnabled()) << "only the page is selected";
    designer::DesignerModel &model = d.form->model();
    TpgxComponent *memo
        = model.insertObject(QStringLiteral("TpgxMemoView"), QRectF(10, 10, 100, 20));
    ASSERT_TRUE(memo);
    const double step = model.grid().stepX;
    memo->setBounds(step * 1.3, step * 2, step * 0.4, step);
    ASSERT_TRUE(fit->isEnabled());
    fit->trigger();
    EXPECT_DOUBLE_EQ(memo->left(), step);
    EXPECT_DOUBLE_EQ(memo->width(), step) << "0.4 steps wide becomes one step";
    d.form.reset();
}

}   // namespace
}   // namespace pgx::test

namespace pgx::test {
namespace {

// Closing the designer while a tool bar box has the focus and shows an item
// other than its current one: the tool bars give their widgets up on the
// way, the box loses the focus and applies its text, which must not reach
// the half destroyed window.
TEST(DesignerToolbars, ClosingWhileAToolBarBoxHasTheFocusIsSafe)
{
    int closed = 0;
    for (const char *name : {"ScaleCB", "FontNameCB", "FontSizeCB", "FrameWidthCB"}) {
        Designer d;
        d.open();
        d.form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d.form.get()));
        auto *box = d.form->findChild<QComboBox *>(QString::fromLatin1(name));
        if (!box || !box->isVisible() || !box->isEditable() || box->count() < 2)
            continue;   // a bar the default layout does not show
        box->setCurrentIndex(0);
        box->setEditText(box->itemText(1));
        QApplication::setActiveWindow(d.form.get());
        box->lineEdit()->setFocus();
        ASSERT_TRUE(box->lineEdit()->hasFocus()) << name;
        d.form.reset();
        ++closed;
    }
    EXPECT_GT(closed, 0);
}

}   // namespace
}   // namespace pgx::test
