// The sheet behind a report page: paper, margins and the editing surface.

#include "designer/workspace/MarginsPanel.h"

#include <gtest/gtest.h>

namespace pgx::designer {
namespace {

constexpr double kMm = 3.77953;   // report units per millimetre

TEST(MarginsPanel, PaperMarginsAndSurfaceAtEachZoom)
{
    struct Case
    {
        const char *why;
        QSizeF paperMm;
        QMarginsF marginsMm;
        bool large;
        double scale;
        QSize size;      // the widget
        QRect surface;   // the printable area and a pixel around it
        QSizeF extent;   // the printable area in report units
    };
    const Case cases[] = {
        // A4 at 100 %: 793.70 x 1122.52 pixels, rounded up, and the
        // outline's last pixel; 10 mm margins are 37.7953 each.
        {"A4",
         {210, 297},
         {10, 10, 10, 10},
         false,
         1,
         {795, 1124},
         {36, 36, 721, 1050},
         {210 * kMm - 20 * kMm, 297 * kMm - 20 * kMm}},
        {"A4 at 200 %",
         {210, 297},
         {10, 10, 10, 10},
         false,
         2,
         {1589, 2247},
         {74, 74, 1439, 2097},
         {190 * kMm, 277 * kMm}},
        // Large design height: five sheets high, the margins once.
        {"large design height",
         {210, 297},
         {10, 10, 10, 10},
         true,
         1,
         {795, 5614},
         {36, 36, 721, 5540},
         {190 * kMm, 297 * 5 * kMm - 20 * kMm}},
        // No margins: the surface overhangs the paper by a pixel.
        {"no margins",
         {100, 50},
         {0, 0, 0, 0},
         false,
         1,
         {379, 190},
         {-1, -1, 380, 191},
         {100 * kMm, 50 * kMm}},
        // Margins wider than the paper leave nothing printable, never less.
        {"margins wider than the paper",
         {20, 20},
         {15, 15, 15, 15},
         false,
         1,
         {77, 77},
         {55, 55, 3, 3},
         {0, 0}},
        {"uneven margins",
         {210, 297},
         {5, 20, 15, 0},
         false,
         1,
         {795, 1124},
         {17, 74, 722, 1050},
         {190 * kMm, 277 * kMm}},
    };
    for (const Case &c : cases) {
        const MarginsPanel panel(c.paperMm, c.marginsMm, c.large, c.scale);
        EXPECT_EQ(panel.size(), c.size) << c.why;
        EXPECT_EQ(panel.surface(), c.surface) << c.why;
        EXPECT_NEAR(panel.extent().width(), c.extent.width(), 1e-9) << c.why;
        EXPECT_NEAR(panel.extent().height(), c.extent.height(), 1e-9) << c.why;
        EXPECT_NEAR(panel.origin().x(), c.marginsMm.left() * kMm, 1e-9) << c.why;
        EXPECT_NEAR(panel.origin().y(), c.marginsMm.top() * kMm, 1e-9) << c.why;
    }
}

TEST(MarginsPanel, PressesOnTheMarginsReachThePageTranslated)
{
    const MarginsPanel panel({210, 297}, {10, 10, 10, 10}, false, 2);
    struct Case
    {
        QPointF at;
        bool inMargins;
        QPointF onPage;
    };
    const double m = 10 * kMm;
    const Case cases[] = {
        {{5, 5}, true, {2.5 - m, 2.5 - m}},              // the top-left margin, left of the page
        {{2 * m, 2 * m}, false, {0, 0}},                 // the printable corner
        {{2 * m - 1.5, 400}, false, {-0.75, 200 - m}},   // the surface's extra pixel
        {{2 * m - 3, 400}, true, {-1.5, 200 - m}},
        {{1500, 2200}, true, {750 - m, 1100 - m}},   // bottom-right margin
        {{-1, -1}, false, {-0.5 - m, -0.5 - m}},     // off the paper
    };
    for (const Case &c : cases) {
        EXPECT_EQ(panel.inMargins(c.at), c.inMargins) << c.at.x() << "," << c.at.y();
        const QPointF page = panel.toPage(c.at);
        EXPECT_NEAR(page.x(), c.onPage.x(), 1e-9) << c.at.x();
        EXPECT_NEAR(page.y(), c.onPage.y(), 1e-9) << c.at.y();
        const QPointF back = panel.toPanel(page);
        EXPECT_NEAR(back.x(), c.at.x(), 1e-9);
        EXPECT_NEAR(back.y(), c.at.y(), 1e-9);
    }
}

TEST(MarginsPanel, PagesWithoutPaperAreOneBareSheet)
{
    const MarginsPanel bare = MarginsPanel::of(nullptr, 1);
    EXPECT_EQ(bare.size(), QSize(795, 1124));
    EXPECT_EQ(bare.origin(), QPointF(0, 0));
    EXPECT_FALSE(bare.inMargins({3, 3}));
}

}   // namespace
}   // namespace pgx::designer
