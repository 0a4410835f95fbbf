// Component editors: the context-menu toggles of each class, what they act
// on, and that one choice is one undo step.

#include "designer/DesignerTestSupport.h"

#include "designer/inspector/ComponentEditors.h"
#include "designer/inspector/InspectorRegistries.h"
#include "meta/ClassDescriptor.h"
#include "report/bands/Bands.h"
#include "report/root/TpgxReport.h"
#include "report/views/TpgxLineView.h"
#include "report/views/TpgxPictureView.h"

namespace pgx::test {
namespace {

using namespace pgx::designer;

struct Edited : DataReport
{
    EditorEnvironment env;
    Edited()
    {
        registerDesignerEditors();
        env.model = model.get();
    }
    std::unique_ptr<TpgxComponentEditor> editorOf(TpgxComponent &c) const
    {
        return pgxComponentEditors().create(c, env);
    }
    static QString text(const TpgxComponent *c, const char *property)
    {
        const PropertyInfo *p = describe(c).find(QString::fromLatin1(property));
        return p->enumNames.value(p->readOrdinal(c));
    }
    static QStringList captions(const QList<MenuItem> &items)
    {
        QStringList list;
        for (const MenuItem &item : items)
            list << item.caption;
        return list;
    }
};

TEST(ComponentEditors, MenusOfEachClass)
{
    Edited d;
    auto *line = place<TpgxLineView>(d.r.band, 0, 0, 40, 0);
    auto *picture = place<TpgxPictureView>(d.r.band, 0, 0, 40, 40);
    auto *footer = new TpgxPageFooter(d.r.page);
    d.model->select({d.memo});
    EXPECT_EQ(Edited::captions(d.editorOf(*d.memo)->menuItems()),
              (QStringList{"Display Format...", "Clear Contents", "-", "Auto Width", "Word Wrap",
                           "Suppress Repeated Values", "Hide Zeros", "Allow Expressions",
                           "Allow HTML Tags", "-", "Stretch", "Stretch to Max Height", "-", "Shift",
                           "Shift When Overlapped", "Visible", "Printable"}));
    EXPECT_EQ(Edited::captions(d.editorOf(*line)->menuItems()),
              (QStringList{"Diagonal", "Stretch", "-", "Shift", "Shift When Overlapped", "Visible",
                           "Printable"}));
    EXPECT_EQ(Edited::captions(d.editorOf(*picture)->menuItems()).mid(0, 4),
              (QStringList{"Auto Size", "Stretch", "Center", "Keep Aspect Ratio"}));
    // A page footer: only its own two items.
    EXPECT_EQ(Edited::captions(d.editorOf(*footer)->menuItems()),
              (QStringList{"Print On First Page", "Print On Last Page"}));
    // A data band: the band items it has, then its own.
    d.model->select({d.r.band});
    const QStringList data = Edited::captions(d.editorOf(*d.r.band)->menuItems());
    EXPECT_EQ(data.first(), QStringLiteral("Stretch"));
    EXPECT_TRUE(data.contains(QStringLiteral("Keep Detail Together")));
    EXPECT_TRUE(data.contains(QStringLiteral("Start New Page")));
    // Checked as the properties are: a new text object shifts always, is visible.
    const QList<MenuItem> items = d.editorOf(*d.memo)->menuItems();
    for (const MenuItem &item : items) {
        if (item.caption == QLatin1String("Shift") || item.caption == QLatin1String("Visible")) {
            EXPECT_TRUE(item.checked) << item.caption.toStdString();
        }
        if (item.caption == QLatin1String("Shift When Overlapped")) {
            EXPECT_FALSE(item.checked);
        }
    }
}

TEST(ComponentEditors, TogglesActOnTheSelectionAsOneStep)
{
    struct Row
    {
        int tag;
        bool checked;
        const char *property;
        const char *expected;   // on every selected text object that may be modified
    };
    const Row rows[] = {
        {4, false, "WordWrap", "False"},
        {6, true, "HideZeros", "True"},
        {40, true, "StretchMode", "smActualHeight"},
        {41, true, "StretchMode", "smMaxHeight"},
        {7, false, "AllowExpressions", "False"},
        {51, true, "ShiftMode", "smWhenOverlapped"},
        {50, false, "ShiftMode", "smDontShift"},
        {52, false, "Visible", "False"},
    };
    for (const Row &row : rows) {
        Edited d;
        auto *second = place<TpgxMemoView>(d.r.band, 0, 40, 40, 20);
        second->setName(QStringLiteral("Memo2"));
        auto *locked = place<TpgxMemoView>(d.r.band, 0, 80, 40, 20);
        locked->setName(QStringLiteral("Locked"));
        locked->setRestrictions(TpgxComponent::rfDontModify);
        d.model->reload();
        d.model->select({d.memo, second, locked});
        const QString lockedBefore = Edited::text(locked, row.property);
        EXPECT_TRUE(d.editorOf(*d.memo)->runMenuItem(row.tag, row.checked)) << row.tag;
        EXPECT_EQ(Edited::text(d.memo, row.property), QLatin1String(row.expected)) << row.tag;
        EXPECT_EQ(Edited::text(second, row.property), QLatin1String(row.expected)) << row.tag;
        EXPECT_EQ(Edited::text(locked, row.property), lockedBefore) << row.tag;
        d.model->undo();
        EXPECT_FALSE(d.model->canUndo()) << row.tag;   // one step for all
    }
}

TEST(ComponentEditors, BandItemsActOnTheBandAloneAndResetPageNumbersStartsAPage)
{
    Edited d;
    auto *group = new TpgxGroupHeader(d.r.page);
    group->setName(QStringLiteral("GroupHeader1"));
    group->setBounds(0, 400, 700, 20);
    d.model->reload();
    d.model->select({group});
    auto editor = d.editorOf(*group);
    EXPECT_TRUE(editor->runMenuItem(3, true));   // Reset Page Numbers
    EXPECT_TRUE(group->resetPageNumbers());
    EXPECT_TRUE(group->startNewPage());
    EXPECT_TRUE(editor->runMenuItem(2, true));   // Drill-Down
    EXPECT_TRUE(group->drillDown());
    EXPECT_FALSE(editor->runMenuItem(2, true));   // already on: nothing changes
    // With several objects selected the band items are not offered.
    d.model->select({group, d.memo});
    EXPECT_TRUE(d.editorOf(*group)->menuItems().isEmpty());
}

// The exact class first (the first registered), else the newest base.
TEST(ComponentEditors, LookUpByExactClassThenNewestBase)
{
    registerDesignerEditors();
    TpgxComponentEditorCollection editors;
    QStringList made;
    const auto maker = [&made](const char *what) {
        return [&made, what](TpgxComponent &c, const EditorEnvironment &env) {
            made << QLatin1String(what);
            return std::make_unique<TpgxComponentEditor>(c, env);
        };
    };
    editors.registerEditor(&TpgxMemoView::staticMetaObject, maker("memo"));
    editors.registerEditor(&TpgxMemoView::staticMetaObject, maker("memo again"));
    editors.registerEditor(&TpgxView::staticMetaObject, maker("view"));
    editors.registerEditor(&TpgxCustomMemoView::staticMetaObject, maker("custom memo"));
    TpgxMemoView memo;
    TpgxSysMemoView sysMemo;
    TpgxPictureView picture;
    TpgxReport report;
    const EditorEnvironment env;
    EXPECT_TRUE(editors.create(memo, env));
    EXPECT_TRUE(editors.create(sysMemo, env));
    EXPECT_TRUE(editors.create(picture, env));
    EXPECT_FALSE(editors.create(report, env));
    EXPECT_EQ(made, (QStringList{"memo", "custom memo", "view"}));
}

}   // namespace
}   // namespace pgx::test
