#include "designer/form/PageTabs.h"
#include "report/bands/Bands.h"
#include "report/bands/TpgxDataBand.h"
#include "report/pages/TpgxDataPage.h"
#include "report/pages/TpgxReportPage.h"
#include "report/root/RegisterClasses.h"
#include "report/root/TpgxReport.h"
#include "report/views/TpgxSubreport.h"

#include <gtest/gtest.h>

namespace pgx::designer {
namespace {

using namespace pagetabs;

// Data, Page1, an unnamed page, and "Detail" shown by the subreport
// "Subreport1" on Page1.
struct TabsReport
{
    TpgxReport report;
    TpgxReportPage *detail = nullptr;

    TabsReport()
    {
        registerReportClasses();
        (new TpgxDataPage(&report))->setName(QStringLiteral("Data"));
        auto *page1 = new TpgxReportPage(&report);
        page1->setName(QStringLiteral("Page1"));
        new TpgxReportPage(&report);
        detail = new TpgxReportPage(&report);
        detail->setName(QStringLiteral("Detail"));
        auto *band = new TpgxMasterData(page1);
        band->setName(QStringLiteral("MasterData1"));
        auto *subreport = new TpgxSubreport(band);
        subreport->setName(QStringLiteral("Subreport1"));
        subreport->setReportPage(detail);
    }
};

TEST(PageTabs, CaptionsFollowThePages)
{
    TabsReport r;
    EXPECT_EQ(captions(r.report), QStringList({"Code", "Data", "Page1", "Page3", "Subreport1"}));
    // A data page is "Data" whatever its name.
    qobject_cast<TpgxDataPage *>(r.report.objects().first())->setName(QStringLiteral("Sources"));
    EXPECT_EQ(captions(r.report).at(1), "Data");
    EXPECT_EQ(captions(TpgxReport()), QStringList({"Code"}));
}

TEST(PageTabs, TheIndexOfARebuildSelectsATab)
{
    TabsReport r;
    TpgxReport dataOnly;
    (new TpgxDataPage(&dataOnly))->setName(QStringLiteral("Data"));
    TpgxReport reportFirst;
    new TpgxReportPage(&reportFirst);
    new TpgxDataPage(&reportFirst);
    const TpgxReport empty;
    struct Case
    {
        const TpgxReport *report;
        int index;
        int tab;
    };
    const Case cases[] = {
        {&r.report, kShowCode, kCodeTab},
        {&r.report, kShowFirstPage, 2},   // Page1: the data page is skipped
        {&r.report, 0, 1},
        {&r.report, 3, 4},
        {&r.report, 4, 1},   // out of range: page 0
        {&r.report, -3, 1},
        {&dataOnly, kShowFirstPage, 1},
        {&reportFirst, kShowFirstPage, 1},
        {&empty, kShowFirstPage, kCodeTab},
        {&empty, 0, kCodeTab},
    };
    for (const Case &c : cases)
        EXPECT_EQ(selectedTab(*c.report, c.index), c.tab) << c.index;

    EXPECT_EQ(pageOfTab(r.report, 0), nullptr);
    EXPECT_EQ(pageOfTab(r.report, 4), r.detail);
    EXPECT_EQ(pageOfTab(r.report, 5), nullptr);
}

TEST(PageTabs, NeitherTheCodeTabNorTheFirstPagesTabMoves)
{
    struct Case
    {
        int from, to;
        bool allowed;
    };
    const Case cases[] = {
        {2, 3, true},  {4, 2, true},  {1, 3, false}, {3, 1, false}, {0, 2, false},
        {2, 0, false}, {3, 3, false}, {5, 2, false}, {2, 5, false}, {-1, 2, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(canMoveTab(c.from, c.to, 5), c.allowed) << c.from << " -> " << c.to;
}

}   // namespace
}   // namespace pgx::designer
