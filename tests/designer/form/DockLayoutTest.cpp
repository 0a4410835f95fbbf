// Putting toolbars and tool windows back where the settings store had them.

#include "designer/form/DockLayout.h"

#include <gtest/gtest.h>

namespace pgx::designer {
namespace {

ToolBarState docked(const char *dock, int left, int top)
{
    ToolBarState s;
    s.dock = QString::fromLatin1(dock);
    s.left = left;
    s.top = top;
    return s;
}

TEST(DockLayout, ToolBarsFallIntoRowsByTheirTopAndOrderByTheirLeft)
{
    ToolBarState floating = docked("DockTop", 0, 0);
    floating.floating = true;
    struct Case
    {
        const char *why;
        QList<NamedToolBar> bars;
        QList<QStringList> top;
        QList<QStringList> bottom;
    };
    const Case cases[] = {
        // The default layout: standard alone above text and frame.
        {"default layout",
         {{"StandardTB", docked("DockTop", 0, 0)},
          {"FrameTB", docked("DockTop", 651, 27)},
          {"TextTB", docked("DockTop", 0, 27)}},
         {{"StandardTB"}, {"TextTB", "FrameTB"}},
         {}},
        // 40 is nearer the second row than the first; 10 the first.
        {"tops round to whole rows",
         {{"A", docked("DockTop", 5, 10)}, {"B", docked("DockTop", 0, 40)}},
         {{"A"}, {"B"}},
         {}},
        // A row nobody is in leaves no gap.
        {"empty rows vanish",
         {{"A", docked("DockTop", 0, 0)}, {"B", docked("DockTop", 0, 81)}},
         {{"A"}, {"B"}},
         {}},
        {"equal lefts keep the given order",
         {{"B", docked("DockTop", 0, 0)}, {"A", docked("DockTop", 0, 0)}},
         {{"B", "A"}},
         {}},
        {"the bottom bar",
         {{"A", docked("DockBottom", 300, 0)}, {"B", docked("DockBottom", 0, 0)}},
         {},
         {{"B", "A"}}},
        // No such bar: the top one; negative tops are the first row.
        {"unknown bar and negative top", {{"A", docked("LeftDock", 0, -30)}}, {{"A"}}, {}},
        {"floating bars are in no row", {{"A", floating}}, {}, {}},
    };
    for (const Case &c : cases) {
        const auto rows = toolBarRows(c.bars);
        EXPECT_EQ(rows.value(layout::kDockTop), c.top) << c.why;
        EXPECT_EQ(rows.value(layout::kDockBottom), c.bottom) << c.why;
    }
}

TEST(DockLayout, TopsAsTheWindowLaidThemOutBecomeRowNumbers)
{
    EXPECT_EQ(rowsOfTops({30, 3, 30, 57}), (QList<int>{1, 0, 1, 2}));
    EXPECT_EQ(rowsOfTops({}), QList<int>{});
}

TEST(DockLayout, AToolWindowTakesItsStoredPlaceInItsSite)
{
    struct Case
    {
        const char *why;
        QStringList stored;
        QStringList present;
        QStringList order;
    };
    const Case cases[] = {
        // The inspector came first, the report tree goes above it.
        {"stored order wins",
         {"TpgxReportTreeForm", "TpgxObjectInspector"},
         {"TpgxObjectInspector", "TpgxReportTreeForm"},
         {"TpgxReportTreeForm", "TpgxObjectInspector"}},
        {"unknown windows after the known", {"B"}, {"X", "B", "Y"}, {"B", "X", "Y"}},
        {"stored windows not there are left out", {"A", "B", "C"}, {"C", "A"}, {"A", "C"}},
        {"nothing stored", {}, {"A", "B"}, {"A", "B"}},
        {"duplicates once", {"A", "A"}, {"A"}, {"A"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(orderInSite(c.stored, c.present), c.order) << c.why;
}

TEST(DockLayout, TheSiteOfAToolWindow)
{
    const QString right = layout::kRightSite, none, bogus = QStringLiteral("DockTop");
    EXPECT_EQ(siteFor(nullptr, layout::kLeftSite2), layout::kLeftSite2);   // nothing stored
    EXPECT_EQ(siteFor(&right, layout::kLeftSite2), layout::kRightSite);
    EXPECT_EQ(siteFor(&none, layout::kLeftSite2), QString());   // it floated
    EXPECT_EQ(siteFor(&bogus, layout::kLeftSite2),
              layout::kLeftSite2);   // a docking bar is no site
}

}   // namespace
}   // namespace pgx::designer
