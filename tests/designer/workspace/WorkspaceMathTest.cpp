#include "designer/model/BandArrangement.h"
#include "designer/workspace/DragMath.h"
#include "designer/workspace/ZoomSteps.h"

#include <gtest/gtest.h>

namespace pgx::designer {
namespace {

constexpr double kCm = 37.7953;

TEST(DragMath, MovesInWholeGridStepsFromWhereTheDragBegan)
{
    struct Case
    {
        QPointF offset;
        bool grid;
        QPointF expected;
    };
    const Case cases[] = {
        {{0.9 * kCm, 0}, true, {0, 0}},               // not yet a step: held back
        {{1.4 * kCm, 0}, true, {kCm, 0}},             // exactly one step
        {{-1.4 * kCm, 0.2 * kCm}, true, {-kCm, 0}},   // toward zero, both axes
        {{2.99 * kCm, 1.01 * kCm}, true, {2 * kCm, kCm}},
        {{0.9 * kCm, 3}, false, {0.9 * kCm, 3}},   // Alt: free movement
    };
    for (const Case &c : cases) {
        const QPointF got = snappedOffset(c.offset, kCm, kCm, c.grid);
        EXPECT_NEAR(got.x(), c.expected.x(), 1e-9) << c.offset.x();
        EXPECT_NEAR(got.y(), c.expected.y(), 1e-9) << c.offset.y();
    }
}

TEST(DragMath, HandlesOfBoxesAndLines)
{
    const QRectF box(100, 100, 80, 40);
    struct Case
    {
        QPointF at;
        ShapeKind kind;
        bool single;
        Handle expected;
    };
    const Case cases[] = {
        {{100, 100}, ShapeKind::Box, true, Handle::TopLeft},
        {{98, 98}, ShapeKind::Box, true, Handle::TopLeft},   // -2
        {{97.9, 100}, ShapeKind::Box, true, Handle::None},
        {{183, 143}, ShapeKind::Box, true, Handle::BottomRight},   // +3
        {{180, 120}, ShapeKind::Box, true, Handle::Right},
        {{180, 120}, ShapeKind::Box, false, Handle::None},   // several selected: corners only
        {{140, 100}, ShapeKind::Box, true, Handle::Top},
        {{100, 100}, ShapeKind::HorizontalLine, true, Handle::Left},
        {{180, 100}, ShapeKind::HorizontalLine, true, Handle::Right},
        {{180, 140}, ShapeKind::DiagonalLine, true, Handle::BottomRight},
        {{180, 100}, ShapeKind::DiagonalLine, true, Handle::None},
    };
    for (const Case &c : cases)
        EXPECT_EQ(handleAt(box, c.at, c.kind, c.single), c.expected) << c.at.x() << "," << c.at.y();
}

TEST(DragMath, SizingByEachHandle)
{
    const QRectF r(100, 100, 80, 40);
    const QPointF d(10, 5);
    struct Case
    {
        Handle handle;
        QRectF expected;
    };
    const Case cases[] = {
        {Handle::TopLeft, {110, 105, 70, 35}},  {Handle::BottomRight, {100, 100, 90, 45}},
        {Handle::TopRight, {100, 105, 90, 35}}, {Handle::BottomLeft, {110, 100, 70, 45}},
        {Handle::Right, {100, 100, 90, 40}},    {Handle::Left, {110, 100, 70, 40}},
        {Handle::Top, {100, 105, 80, 35}},      {Handle::Bottom, {100, 100, 80, 45}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sizeByHandle(r, c.handle, d, false).rect, c.expected) << int(c.handle);

    // A line dragged past its start turns around, and the handle with it.
    const SizedRect turned = sizeByHandle(QRectF(100, 50, 30, 0), Handle::Right, {-50, 0}, true);
    EXPECT_EQ(turned.rect, QRectF(80, 50, 20, 0));
    EXPECT_EQ(turned.handle, Handle::Left);
    // Nothing goes left of the page.
    EXPECT_EQ(sizeByHandle(QRectF(5, 0, 20, 20), Handle::Left, {-10, 0}, false).rect.left(), 0);
}

TEST(DragMath, ScalingSeveralObjectsAboutTheirCorner)
{
    const QList<QRectF> starts{{0, 0, 10, 10}, {20, 10, 20, 10}};
    const QRectF bounds(0, 0, 40, 20);
    const QList<QRectF> scaled = scaledRects(starts, bounds, {80, 10});
    EXPECT_EQ(scaled, (QList<QRectF>{{0, 0, 20, 5}, {40, 5, 40, 5}}));
    // Never past the left or top: the objects shrink to nothing, no further.
    EXPECT_EQ(scaledRects(starts, bounds, {-5, -5})[1], QRectF(0, 0, 0, 0));
}

TEST(DragMath, ResizingByKeyNeverGoesNegative)
{
    const QRectF narrow(0, 0, 20, 30);   // narrower than one step
    EXPECT_EQ(resizedByStep(narrow, Direction::Left, kCm, kCm), narrow);
    EXPECT_EQ(resizedByStep(narrow, Direction::Right, kCm, kCm), QRectF(0, 0, 20 + kCm, 30));
    EXPECT_EQ(resizedByStep(QRectF(0, 0, 50, 40), Direction::Up, kCm, kCm).height(), 40 - kCm);
}

TEST(DragMath, ArrowsSelectAlongTheCorridorFirst)
{
    const QRectF selected(100, 100, 50, 20);
    const QList<QRectF> others{
        {300, 105, 20, 10},   // 0: in the corridor to the right, far
        {200, 160, 20, 10},   // 1: ahead and below, near but outside the corridor
        {170, 300, 20, 10},   // 2: far more across than ahead: never to the right
        {10, 100, 20, 20},    // 3: to the left
        {110, 200, 20, 10},   // 4: below
    };
    EXPECT_EQ(nearestInDirection(selected, others, Direction::Right), 0);
    EXPECT_EQ(nearestInDirection(selected, others, Direction::Left), 3);
    EXPECT_EQ(nearestInDirection(selected, others, Direction::Down), 4);
    EXPECT_EQ(nearestInDirection(selected, {others[1], others[2]}, Direction::Right), 0);
    EXPECT_EQ(nearestInDirection(selected, {others[2]}, Direction::Right), -1);
    EXPECT_EQ(nearestInDirection(selected, {}, Direction::Up), -1);
    // Alt+Right pushes it against the one in its corridor.
    EXPECT_EQ(pushedPosition(selected, others, Direction::Right), QPointF(250, 100));
    EXPECT_EQ(pushedPosition(selected, {}, Direction::Right), QPointF(100, 100));
}

TEST(BandArrangement, BandsLineUpByKindThenTop)
{
    using K = BandSlot::Kind;
    // Found in this order on the page: a footer, a master data band just
    // added below it, the title, a child of the data band, the header.
    const QList<BandSlot> bands{
        {K::PageFooter, 300, 20, -1}, {K::Other, 500, 30, -1},      {K::ReportTitle, 90, 40, -1},
        {K::Other, 10, 15, 1},        {K::PageHeader, 200, 25, -1},
    };
    const QList<int> order = bandOrder(bands, false);
    EXPECT_EQ(order, (QList<int>{4, 2, 1, 3, 0}));
    EXPECT_EQ(bandOrder(bands, true), (QList<int>{2, 4, 1, 3, 0}));

    // Centimetre grid: 5 mm captions, 4-pixel gap, 1 mm steps; a centimetre
    // more where the top bands end and the bottom ones begin.
    const double caption = 5 * 3.77953;
    const QList<double> tops = bandTops(bands, order, caption, 4, 3.77953, GridKind::Centimetres);
    EXPECT_NEAR(tops[4], caption, 1e-9);
    const auto next = [&](int previous, double space) {
        return std::round((tops[previous] + bands[previous].height + caption + 4) / 3.77953)
            * 3.77953
            + space;
    };
    EXPECT_NEAR(tops[2], next(4, 0), 1e-6);
    EXPECT_NEAR(tops[1], next(2, kCm), 1e-6);   // the middle begins
    EXPECT_NEAR(tops[3], next(1, 0), 1e-6);     // the child follows its band
    EXPECT_NEAR(tops[0], next(3, kCm), 1e-6);   // the bottom begins
    EXPECT_LT(tops[1], tops[0]);                // the new data band sits above the footer
}

// A data band at the page's very top (a band pasted alone lands at 0) or
// far down still goes between the top and the bottom bands, so lining the
// bands up twice gives what lining them up once gave.
TEST(BandArrangement, OtherBandsStayBetweenTheTopAndBottomBands)
{
    using K = BandSlot::Kind;
    const struct
    {
        double top;
        bool titleBeforeHeader;
    } rows[] = {{0, false}, {0, true}, {0.004, true}, {0.02, false}, {150000, false}};
    for (const auto &row : rows) {
        QList<BandSlot> bands{
            {K::ReportTitle, 20, 60, -1},    {K::PageHeader, 100, 20, -1},
            {K::ColumnHeader, 130, 20, -1},  {K::Other, 200, 20, -1},
            {K::ReportSummary, 300, 40, -1}, {K::ColumnFooter, 260, 20, -1},
            {K::Other, row.top, 20, -1},
        };
        const QList<int> order = bandOrder(bands, row.titleBeforeHeader);
        EXPECT_EQ(order.mid(0, 3),
                  row.titleBeforeHeader ? (QList<int>{0, 1, 2}) : (QList<int>{1, 0, 2}))
            << row.top;
        EXPECT_EQ(order.mid(5), (QList<int>{5, 4})) << row.top;
        const QList<double> tops = bandTops(bands, order, 18.9, 4, 3.77953, GridKind::Centimetres);
        for (int i = 0; i < bands.size(); ++i)
            bands[i].top = tops[i];
        EXPECT_EQ(bandOrder(bands, row.titleBeforeHeader), order) << row.top;
    }
}

TEST(ZoomSteps, ClicksInAndOut)
{
    struct Case
    {
        double scale;
        double in;
        double out;
    };
    const Case cases[] = {
        {1, 2, 0.75},       // from 100 % upwards by whole steps
        {0.75, 1, 0.5},     // below by quarters
        {2, 3, 1},          // out by whole steps from 200 %
        {1.5, 2.5, 1.25},   // above 40 %: a quarter
        {0.4, 0.65, 0.4},   // at 40 % no further out
        {19.5, 20, 18.5},   // never past 20x
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(zoomedIn(c.scale), c.in) << c.scale;
        EXPECT_DOUBLE_EQ(zoomedOut(c.scale), c.out) << c.scale;
    }
}

TEST(ZoomSteps, ARectangleFillsTheViewByItsTighterSide)
{
    // 416 x 216 usable: a 200 x 50 drag at 100 % fills by its width.
    EXPECT_DOUBLE_EQ(zoomedToFit({200, 50}, {416 + 16, 216 + 16}, 1), 416.0 / 200);
    EXPECT_DOUBLE_EQ(zoomedToFit({-100, 200}, {416 + 16, 216 + 16}, 2), 2 * 216.0 / 200);
    EXPECT_DOUBLE_EQ(zoomedToFit({5, 50}, {400, 400}, 1.5), 1.5);   // too small: a click
}

TEST(DragMath, DiagonalLinesAreHitNearTheLineOnly)
{
    const QPointF from(0, 0), to(100, 100);
    struct Case
    {
        QPointF at;
        bool hit;
    };
    const Case cases[] = {
        {{50, 50}, true},   {{50, 56}, true},   // 4.2 units off the line
        {{50, 58}, false},                      // 5.7 off
        {{100, 10}, false}, {{-4, -4}, true},   // just past its start
        {{-8, -8}, false},                      // outside the widened box
    };
    for (const Case &c : cases)
        EXPECT_EQ(hitsDiagonal(from, to, c.at), c.hit) << c.at.x() << "," << c.at.y();
    // A rectangle takes the line only when the line runs through it.
    EXPECT_TRUE(rectCrossesLine(QRectF(40, 40, 20, 20), from, to));
    EXPECT_FALSE(rectCrossesLine(QRectF(60, 0, 30, 30), from, to));      // beside it
    EXPECT_FALSE(rectCrossesLine(QRectF(150, 150, 20, 20), from, to));   // past its end
}

}   // namespace
}   // namespace pgx::designer
