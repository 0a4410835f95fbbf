#include "designer/DesignerTestSupport.h"

#include "designer/commands/BandMenu.h"
#include "designer/commands/StatusTexts.h"
#include "designer/commands/Zoom.h"
#include "meta/ClassRegistry.h"
#include "report/bands/Bands.h"

namespace pgx::designer {
namespace {

TEST(Zoom, TypedZoomReadsAsThePreviewReadsItHeldWithinTwentyTimes)
{
    struct Row
    {
        const char *typed;
        std::optional<double> scale;
    };
    const Row rows[] = {
        {"150", 1.5},          {"150 %", 1.5},        {" 75% ", 0.75},
        {"12,5", 0.125},       {"1,5", 1.5},   // below 10 a factor, as in the preview's box
        {"0", std::nullopt},                   // no scale of 0: the box shows the scale again
        {"-50", std::nullopt},                 // nor a negative one
        {"5000", 20.0},                        // at most 20 times
        {"", std::nullopt},    {"big", std::nullopt}, {"1e400", std::nullopt},
    };
    for (const Row &row : rows)
        EXPECT_EQ(zoomFor(QString::fromLatin1(row.typed), {}, {}), row.scale) << row.typed;
}

TEST(Zoom, PageWidthAndWholePageFitTheScrollBox)
{
    // (840 - 40) / 800 = 1; min((420 - 20) / 800, (1020 - 20) / 1000) = 0.5.
    EXPECT_EQ(zoomFor(QStringLiteral("Page width"), {840, 600}, {800, 1000}), 1.0);
    EXPECT_EQ(zoomFor(QStringLiteral("Whole page"), {420, 1020}, {800, 1000}), 0.5);
    EXPECT_EQ(zoomFor(QStringLiteral("Whole page"), {420, 1020}, {0, 0}), std::nullopt);
}

TEST(StatusTexts, UnitsCycleAndPositionsInUnits)
{
    EXPECT_EQ(unitsName(0), "Centimeters");
    EXPECT_EQ(unitsName(nextUnits(0)), "Inches");
    EXPECT_EQ(unitsName(nextUnits(1)), "Pixels");
    EXPECT_EQ(unitsName(nextUnits(2)), "Centimeters");
    EXPECT_EQ(nextUnits(3), 3) << "characters are not part of the cycle";

    EXPECT_EQ(unitPairText(QPointF(37.7953, 75.5906), 0), "1.00; 2.00");
    EXPECT_EQ(unitPairText(QPointF(96, 192), 1), "1.00; 2.00");
    EXPECT_EQ(unitPairText(QSizeF(96, 192), 2), "96.00; 192.00");
    EXPECT_EQ(unitPairText(QPointF(100, 40), 3), "10.00; 2.00") << "whole characters";
}

TEST(StatusTexts, SelectionDescribesWhatTheObjectShows)
{
    test::DataReport d;
    d.memo->setText(QStringLiteral("Hello"));
    EXPECT_EQ(selectionDescription(*d.memo), "Memo1: Hello\r\n");
    d.memo->setText(QString(200, QLatin1Char('x')));
    EXPECT_EQ(selectionDescription(*d.memo).size(), QStringLiteral("Memo1: ").size() + 128);
    d.memo->setDataSet(d.customers);
    d.memo->setDataField(QStringLiteral("City"));
    EXPECT_EQ(selectionDescription(*d.memo), "Memo1: Customers.\"City\"");
    EXPECT_EQ(selectionDescription(*d.r.band), "Band1: Customers");
    auto *group = new TpgxGroupHeader(d.r.page);
    group->setName(QStringLiteral("GroupHeader1"));
    group->setCondition(QStringLiteral("Customers.\"City\""));
    EXPECT_EQ(selectionDescription(*group), "GroupHeader1: Customers.\"City\"");
    EXPECT_EQ(selectionDescription(*d.r.page), "Page1");
}

TEST(BandMenu, TagsIndexTheBandTableAndSingleBandsAreOfferedOnce)
{
    const QList<BandMenuItem> &items = bandMenuItems();
    ASSERT_EQ(items.size(), 26);
    EXPECT_EQ(bandClassOfTag(0), "TpgxReportTitle");
    EXPECT_EQ(bandClassOfTag(9), "TpgxDataBand4");
    EXPECT_EQ(bandClassOfTag(17), "TpgxOverlay");
    EXPECT_EQ(bandClassOfTag(106), "TpgxMasterData");
    EXPECT_TRUE(isVerticalBandTag(106));
    EXPECT_FALSE(isVerticalBandTag(6));
    EXPECT_EQ(bandClassOfTag(18), QString());
    EXPECT_EQ(bandClassOfTag(-1), QString());
    for (const BandMenuItem &item : items)
        EXPECT_EQ(bandClassOfTag(item.tag), QString::fromLatin1(item.className)) << item.tag;

    test::DataReport d;   // Band1 is a master data band
    for (int tag : {0, 1, 2, 3, 6, 15, 16, 106})
        EXPECT_TRUE(bandMenuItemEnabled(*d.r.page, tag)) << tag;
    for (const char *name : {"TpgxPageHeader", "TpgxColumnFooter", "TpgxDataBand4"}) {
        auto *band = qobject_cast<TpgxComponent *>(
            pgx::ClassRegistry::create(QString::fromLatin1(name), d.r.page));
        ASSERT_TRUE(band) << name;
    }
    EXPECT_FALSE(bandMenuItemEnabled(*d.r.page, 2)) << "a second page header";
    EXPECT_FALSE(bandMenuItemEnabled(*d.r.page, 16)) << "a second column footer";
    EXPECT_TRUE(bandMenuItemEnabled(*d.r.page, 3)) << "no page footer yet";
    EXPECT_TRUE(bandMenuItemEnabled(*d.r.page, 6)) << "master data bands may repeat";
    EXPECT_TRUE(bandMenuItemEnabled(*d.r.page, 9));
}

}   // namespace
}   // namespace pgx::designer
