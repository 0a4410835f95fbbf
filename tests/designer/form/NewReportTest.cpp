#include "designer/form/NewReport.h"
#include "designer/form/DesignUnits.h"
#include "designer/form/PageTabs.h"
#include "designer/form/TpgxDesigner.h"
#include "report/bands/Bands.h"
#include "report/bands/TpgxDataBand.h"
#include "report/pages/TpgxDataPage.h"
#include "report/pages/TpgxReportPage.h"
#include "report/root/RegisterClasses.h"
#include "report/root/TpgxReport.h"
#include "report/views/TpgxMemoView.h"

#include <gtest/gtest.h>

namespace pgx::designer {
namespace {

constexpr double kMm = 3.77953;
constexpr double kCm = 37.7953;

TEST(NewReport, AReportWithoutPagesGetsDataAndPage1)
{
    registerReportClasses();
    TpgxReport report;
    report.setDotMatrixReport(true);   // no dot-matrix page class: a report page
    EXPECT_TRUE(ensurePages(report));
    const QList<TpgxPage *> pages = pagetabs::pagesOf(report);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(qobject_cast<TpgxDataPage *>(pages[0]));
    EXPECT_EQ(pages[0]->name(), "Data");
    EXPECT_TRUE(qobject_cast<TpgxReportPage *>(pages[1]));
    EXPECT_EQ(pages[1]->name(), "Page1");
    EXPECT_FALSE(ensurePages(report));
    EXPECT_EQ(pagetabs::pagesOf(report).size(), 2);
}

TEST(NewReport, BandsAndThePageNumberOnA4InCentimetres)
{
    registerReportClasses();
    TpgxReport report;
    report.setFileName(QStringLiteral("/old.pgr"));
    TpgxDesigner designer;
    designer.setDefaultScriptLanguage(QStringLiteral("JScript"));
    const int g = 4;
    const double h = 6 * kMm;
    buildNewReport(report, &designer, DesignUnits::Centimetres, g);

    EXPECT_TRUE(report.fileName().isEmpty());
    EXPECT_EQ(report.scriptLanguage(), "JScript");
    const auto *page = qobject_cast<TpgxReportPage *>(report.findObject(QStringLiteral("Page1")));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->paperSize(), 9);
    EXPECT_EQ(page->leftMargin(), 10);
    struct Case
    {
        const char *band;
        double top;
    };
    const Case cases[] = {
        {"ReportTitle1", g},
        {"MasterData1", 2 * g + 2 * h},
        {"PageFooter1", 3 * g + 4 * h},
    };
    for (const Case &c : cases) {
        const TpgxComponent *band = report.findObject(QLatin1String(c.band));
        ASSERT_TRUE(band) << c.band;
        EXPECT_NEAR(band->top(), c.top, 1e-9) << c.band;
        EXPECT_NEAR(band->height(), h, 1e-9) << c.band;
    }
    const auto *memo = qobject_cast<TpgxMemoView *>(report.findObject(QStringLiteral("Memo1")));
    ASSERT_TRUE(memo);
    EXPECT_EQ(memo->parentComponent()->name(), "PageFooter1");
    EXPECT_NEAR(memo->left(), (210 - 10 - 10 - 20) * kMm, 1e-9);
    EXPECT_EQ(memo->top(), 0);
    EXPECT_NEAR(memo->width(), 2 * kCm, 1e-9);
    EXPECT_NEAR(memo->height(), 5 * kMm, 1e-9);
    EXPECT_EQ(memo->hAlign(), TpgxCustomMemoView::haRight);
    EXPECT_EQ(memo->memo(), QStringList({"[Page#]"}));
}

TEST(NewReport, TheDesignersPageDefaultsOrThePagesOwn)
{
    registerReportClasses();
    {
        TpgxReport report;
        TpgxDesigner designer;
        designer.setDefaultOrientation(TpgxReportPage::poLandscape);
        designer.setDefaultLeftMargin(15);
        designer.setDefaultRightMargin(5);
        buildNewReport(report, &designer, DesignUnits::Inches, 0);
        const auto *page
            = qobject_cast<TpgxReportPage *>(report.findObject(QStringLiteral("Page1")));
        EXPECT_EQ(page->orientation(), TpgxReportPage::poLandscape);
        EXPECT_EQ(page->paperWidth(), 297);
        EXPECT_EQ(page->leftMargin(), 15);
        EXPECT_NEAR(report.findObject(QStringLiteral("Memo1"))->left(), (297 - 15 - 5 - 20) * kMm,
                    1e-9);
        EXPECT_NEAR(report.findObject(QStringLiteral("MasterData1"))->top(), 2 * 3 * 9.6, 1e-9);
    }
    TpgxReport report;
    report.setScriptLanguage(QStringLiteral("BasicScript"));
    buildNewReport(report, nullptr, DesignUnits::Pixels, 2);
    EXPECT_EQ(report.scriptLanguage(), "PascalScript");
    const auto *page = qobject_cast<TpgxReportPage *>(report.findObject(QStringLiteral("Page1")));
    EXPECT_EQ(page->leftMargin(), TpgxReportPage().leftMargin());
    EXPECT_NEAR(report.findObject(QStringLiteral("PageFooter1"))->top(), 3 * 2 + 4 * 20, 1e-9);
}

TEST(DesignUnits, GridsBandHeightsAndInsertionSizes)
{
    const GridSteps steps{0.2, 0.125, 8, 5};
    struct Case
    {
        DesignUnits units;
        GridKind kind;
        double stepX, stepY;
        double bandHeight;
        QSizeF insertion;
    };
    const Case cases[] = {
        {DesignUnits::Centimetres,
         GridKind::Centimetres,
         0.2 * kCm,
         0.2 * kCm,
         6 * kMm,
         {2.5 * kCm, 0.5 * kCm}},
        {DesignUnits::Inches, GridKind::Inches, 12, 12, 28.8, {96, 19.2}},
        {DesignUnits::Pixels, GridKind::Pixels, 8, 8, 20, {80, 16}},
        {DesignUnits::Characters, GridKind::Characters, 9.6, 17, 17, {96, 17}},
    };
    for (const Case &c : cases) {
        const UnitGrid grid = unitGrid(c.units, steps);
        const int n = int(c.units);
        EXPECT_EQ(int(grid.kind), int(c.kind)) << n;
        EXPECT_NEAR(grid.stepX, c.stepX, 1e-9) << n;
        EXPECT_NEAR(grid.stepY, c.stepY, 1e-9) << n;
        EXPECT_NEAR(bandHeight(c.units), c.bandHeight, 1e-9) << n;
        EXPECT_NEAR(defaultInsertionSize(c.units).width(), c.insertion.width(), 1e-9) << n;
        EXPECT_NEAR(defaultInsertionSize(c.units).height(), c.insertion.height(), 1e-9) << n;
        EXPECT_EQ(designUnitsFrom(n), c.units);
    }
    EXPECT_EQ(designUnitsFrom(7), DesignUnits::Centimetres);
    const UnitGrid dialog = dialogGrid(steps);
    EXPECT_EQ(int(dialog.kind), 3);
    EXPECT_EQ(dialog.stepX, 5);
}

TEST(DesignUnits, ANewBandGoesBelowTheLowestOnTheGrid)
{
    registerReportClasses();
    TpgxReport report;
    auto *page = new TpgxReportPage(&report);
    auto *title = new TpgxReportTitle(page);
    title->setBounds(0, 20, 700, 30);   // bottom 50
    auto *data = new TpgxMasterData(page);
    data->setBounds(0, 100, 700, 22.5);   // bottom 122.5
    auto *vertical = new TpgxMasterData(page);
    vertical->setVertical(true);
    vertical->setBounds(0, 0, 50, 900);   // not a horizontal band
    struct Case
    {
        bool free;
        double caption, step;
        double top;
    };
    const Case cases[] = {
        {false, 16, 4, kBandTopBelowAll},
        {true, 16, 4, 144},                // 142.5 -> 35.625 steps -> 36
        {true, 16, 0, 142.5},              // no grid
        {true, 18.89765, kMm, 38 * kMm},   // 145.39765 / 3.77953 = 38.47
    };
    for (const Case &c : cases)
        EXPECT_NEAR(bandInsertionTop(*page, c.free, c.caption, c.step), c.top, 1e-8)
            << c.free << " " << c.step;

    TpgxReportPage empty;
    EXPECT_NEAR(bandInsertionTop(empty, true, 16, 8), 16, 1e-9);   // 2.5 steps: to even
}

}   // namespace
}   // namespace pgx::designer
