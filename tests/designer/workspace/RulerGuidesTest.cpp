#include "designer/workspace/AlignmentGuides.h"
#include "designer/workspace/PageGuides.h"
#include "designer/workspace/RulerScale.h"
#include "report/component/Units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

namespace pgx::designer {
namespace {

// Every label the same width, so density depends on the unit alone.
LabelWidth fixedWidth(double width)
{
    return [width](const QString &) { return width; };
}

std::map<int, int> countsByLength(const QList<RulerMark> &marks)
{
    std::map<int, int> counts;
    for (const RulerMark &m : marks)
        ++counts[m.length];
    return counts;
}

bool strictlyAscending(const QList<RulerMark> &marks)
{
    for (qsizetype i = 1; i < marks.size(); ++i)
        if (marks[i].pixel <= marks[i - 1].pixel)
            return false;
    return true;
}

TEST(RulerScale, TenthsAndHalvesAppearOnlyWhenAUnitIsLongEnough)
{
    struct Case
    {
        RulerUnit unit;
        bool vertical;
        double scale;
        int units, halves, tenths;   // over four units from report 0
    };
    const Case cases[] = {
        {RulerUnit::Centimetres, false, 0.5, 4, 0, 0},   // 18.9 px a unit
        {RulerUnit::Centimetres, false, 1, 4, 4, 0},     // 37.8
        {RulerUnit::Centimetres, false, 2, 4, 4, 32},    // 75.6
        {RulerUnit::Inches, false, 0.2, 4, 0, 0},        // 19.2
        {RulerUnit::Inches, false, 0.25, 4, 4, 0},       // 24
        {RulerUnit::Inches, false, 0.5, 4, 4, 32},       // 48
        {RulerUnit::Inches, false, 2, 4, 4, 32},
        {RulerUnit::Pixels, false, 0.209, 4, 0, 0},   // just short of 21
        {RulerUnit::Pixels, false, 0.21, 4, 4, 0},    // 21: halves
        {RulerUnit::Pixels, false, 0.4, 4, 4, 0},     // 40: still no tenths
        {RulerUnit::Pixels, false, 0.41, 4, 4, 32},   // 41: tenths
        {RulerUnit::Pixels, false, 1, 4, 4, 32},
        {RulerUnit::Characters, false, 2, 4, 0, 0},    // 19.2 across
        {RulerUnit::Characters, true, 2, 4, 4, 0},     // 34 down
        {RulerUnit::Characters, false, 5, 4, 4, 32},   // 48 across
    };
    for (const Case &c : cases) {
        RulerGeometry g;
        g.unit = c.unit;
        g.vertical = c.vertical;
        g.scale = c.scale;
        // Four units end just before the fifth unit mark.
        g.length = int(std::floor(4 * rulerUnitLength(c.unit, c.vertical) * c.scale));
        const QList<RulerMark> marks = rulerMarks(g, fixedWidth(1));
        auto counts = countsByLength(marks);
        const auto where = ::testing::Message()
            << "unit " << int(c.unit) << (c.vertical ? " down" : " across") << " at " << c.scale;
        EXPECT_EQ(counts[kUnitMark], c.units) << where;
        EXPECT_EQ(counts[kHalfMark], c.halves) << where;
        EXPECT_EQ(counts[kTenthMark], c.tenths) << where;
        EXPECT_EQ(marks.size(), c.units + c.halves + c.tenths) << where;   // no other lengths
        EXPECT_TRUE(strictlyAscending(marks)) << where;
    }
}

TEST(RulerScale, MarksLieWhereTheirPositionsAreAtTheZoom)
{
    RulerGeometry g;
    g.unit = RulerUnit::Centimetres;
    g.scale = 2;
    g.offset = 10;
    g.length = 300;
    const QList<RulerMark> marks = rulerMarks(g, fixedWidth(1));
    struct Case
    {
        int pixel, length;
        QString label;
    };
    const Case expected[] = {
        {10, kUnitMark, QStringLiteral("0")},
        {18, kTenthMark, {}},                   // 10 + 7.56
        {48, kHalfMark, {}},                    // 10 + 37.8
        {86, kUnitMark, QStringLiteral("1")},   // 10 + 75.59
        {93, kTenthMark, {}},
        {161, kUnitMark, QStringLiteral("2")},
    };
    for (const Case &c : expected) {
        const auto found = std::find_if(marks.begin(), marks.end(),
                                        [&c](const RulerMark &m) { return m.pixel == c.pixel; });
        ASSERT_NE(found, marks.end()) << c.pixel;
        EXPECT_EQ(found->length, c.length) << c.pixel;
        EXPECT_EQ(found->label, c.label) << c.pixel;
    }
}

TEST(RulerScale, NumbersThinOutWhenWiderThanTheirUnit)
{
    struct Case
    {
        double labelWidth;
        QStringList labels;
    };
    // 100 pixels a unit; the labels count pixels.
    const Case cases[] = {
        {70, {"0", "100", "200", "300", "400", "500", "600", "700"}},   // 0.7 of a unit: every one
        {70.5, {"0", "200", "400", "600"}},                             // wider: every second
        {150, {"0", "200", "400", "600"}},
        {150.5, {"0", "400"}},   // wider than 1.5: every fourth
    };
    for (const Case &c : cases) {
        RulerGeometry g;
        g.unit = RulerUnit::Pixels;
        g.length = 800;
        QStringList labels;
        for (const RulerMark &m : rulerMarks(g, fixedWidth(c.labelWidth)))
            if (!m.label.isEmpty())
                labels << m.label;
        EXPECT_EQ(labels, c.labels) << c.labelWidth;
    }
    // The widest number shown decides, not the first: "10" does not fit a
    // character cell where "1" does.
    RulerGeometry g;
    g.unit = RulerUnit::Characters;
    g.length = 120;   // 12 cells at 9.6
    const LabelWidth digits = [](const QString &text) { return 5.0 * text.size(); };
    int labelled = 0;
    for (const RulerMark &m : rulerMarks(g, digits))
        labelled += m.label.isEmpty() ? 0 : 1;
    EXPECT_EQ(labelled, 7);   // 0, 2, ... 12
}

TEST(RulerScale, TheMarginCountsOutwardAndTheStartStaysBlank)
{
    RulerGeometry g;
    g.unit = RulerUnit::Centimetres;
    g.offset = 200;
    g.start = 21;
    g.length = 400;
    const QList<RulerMark> marks = rulerMarks(g, fixedWidth(1));
    ASSERT_FALSE(marks.isEmpty());
    EXPECT_GE(marks.first().pixel, 21);
    const auto labelAt = [&marks](int pixel) {
        for (const RulerMark &m : marks)
            if (m.pixel == pixel)
                return m.label;
        return QStringLiteral("none");
    };
    EXPECT_EQ(labelAt(200), QStringLiteral("0"));
    EXPECT_EQ(labelAt(162), QStringLiteral("1"));   // a centimetre into the margin
    EXPECT_EQ(labelAt(49), QStringLiteral("4"));
    EXPECT_EQ(labelAt(11), QStringLiteral("none"));   // unit 5 falls before the start
}

TEST(RulerScale, NoZoomYieldsMoreMarksThanPixels)
{
    struct Case
    {
        RulerUnit unit;
        double scale;
        double offset;
        bool blank;
    };
    const Case cases[] = {
        {RulerUnit::Characters, 0.1, 0, false},   // a cell is under a pixel
        {RulerUnit::Characters, 0.01, 0, false},
        {RulerUnit::Centimetres, 1e-12, 0, true},
        {RulerUnit::Centimetres, 0, 0, true},
        {RulerUnit::Centimetres, -1, 0, true},
        {RulerUnit::Centimetres, std::numeric_limits<double>::quiet_NaN(), 0, true},
        {RulerUnit::Centimetres, 1, std::numeric_limits<double>::infinity(), true},
        {RulerUnit::Centimetres, 1, 1e300, true},
    };
    for (const Case &c : cases) {
        RulerGeometry g;
        g.unit = c.unit;
        g.scale = c.scale;
        g.offset = c.offset;
        g.length = 1000;
        const QList<RulerMark> marks = rulerMarks(g, fixedWidth(5));
        EXPECT_EQ(marks.isEmpty(), c.blank) << c.scale;
        EXPECT_LE(marks.size(), 501) << c.scale;
        EXPECT_TRUE(strictlyAscending(marks)) << c.scale;
        for (const RulerMark &m : marks)
            EXPECT_EQ(m.length, kUnitMark) << c.scale;
    }
    // Thinned units keep their numbers on multiples of what is left.
    RulerGeometry g;
    g.unit = RulerUnit::Characters;
    g.scale = 0.1;   // 0.96 px a cell: every fourth cell drawn
    g.length = 50;
    const QList<RulerMark> marks = rulerMarks(g, fixedWidth(1));
    ASSERT_GE(marks.size(), 3);
    EXPECT_EQ(marks[1].pixel, 4);
    EXPECT_EQ(marks[1].label, QStringLiteral("4"));
}

TEST(PageGuides, ListsReadAndWriteAsNumbers)
{
    const QStringList list{"10", "abc", "37,5", " 20.25 ", "", "1e400"};
    EXPECT_EQ(guidePositions(list), (QList<double>{10, 37.5, 20.25}));

    struct Case
    {
        double position;
        const char *text;
    };
    const Case cases[] = {
        {kPg1cm, "37.7953"}, {37.795300004, "37.7953"}, {1.123456789, "1.12345679"},
        {100, "100"},        {-0.000000001, "0"},       {-12.5, "-12.5"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(guideText(c.position), QLatin1String(c.text)) << c.position;
}

TEST(PageGuides, GrabbingTakesTheNearestWithinFive)
{
    const QStringList guides{"100", "oops", "110", "300"};
    struct Case
    {
        double point;
        int index;
    };
    const Case cases[] = {
        {104, 0},  {106, 2},     // the nearer one, its place in the list
        {105, 0},                // a tie goes to the first
        {95, 0},   {94.9, -1},   // five exactly, not more
        {200, -1}, {305, 3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(guideAt(guides, c.point), c.index) << c.point;
    EXPECT_EQ(guideAt({}, 0), -1);
}

TEST(PageGuides, AGuideLetGoAtAnEdgeGoes)
{
    struct Case
    {
        double position;
        bool removed;
    };
    const Case cases[] = {
        {2.9, true},   {3, false},  {250, false}, {497, false},
        {497.1, true}, {-10, true}, {600, true},  {std::numeric_limits<double>::quiet_NaN(), true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isGuideRemovedAt(c.position, 500), c.removed) << c.position;

    const QStringList guides{"100", "x", "200"};
    EXPECT_EQ(releasedGuide(guides, 2, 250.000000001, 500), (QStringList{"100", "x", "250"}));
    EXPECT_EQ(releasedGuide(guides, 2, 498, 500), (QStringList{"100", "x"}));
    EXPECT_EQ(releasedGuide(guides, 0, -4, 500), (QStringList{"x", "200"}));
    EXPECT_EQ(releasedGuide(guides, 3, 50, 500), guides);   // no such guide
    EXPECT_EQ(releasedGuide(guides, -1, 50, 500), guides);

    EXPECT_EQ(droppedGuide(guides, kPg1cm + 1e-9, 500),
              (QStringList{"100", "x", "200", "37.7953"}));
    EXPECT_EQ(droppedGuide(guides, -1, 500), guides);    // back on the ruler
    EXPECT_EQ(droppedGuide(guides, 501, 500), guides);   // past the page
}

TEST(PageGuides, GuidesFollowThePointerInWholeGridSteps)
{
    struct Case
    {
        double position;
        bool align;
        double expected;
    };
    const Case dropped[] = {
        {1.4 * kPg1cm, true, kPg1cm},
        {0.9 * kPg1cm, true, 0},
        {-1.4 * kPg1cm, true, -kPg1cm},   // toward zero
        {1.4 * kPg1cm, false, 1.4 * kPg1cm},
    };
    for (const Case &c : dropped)
        EXPECT_NEAR(snappedGuidePosition(c.position, kPg1cm, c.align), c.expected, 1e-9)
            << c.position;
    EXPECT_EQ(snappedGuidePosition(13, 0, true), 13);   // no grid to snap to

    // A grabbed guide moves by whole steps from where it was, not onto lines.
    const Case moved[] = {
        {0.9 * kPg1cm, true, 100},
        {1.4 * kPg1cm, true, 100 + kPg1cm},
        {-2.5 * kPg1cm, true, 100 - 2 * kPg1cm},
        {0.9 * kPg1cm, false, 100 + 0.9 * kPg1cm},
    };
    for (const Case &c : moved)
        EXPECT_NEAR(movedGuidePosition(100, c.position, kPg1cm, c.align), c.expected, 1e-9)
            << c.position;
}

TEST(PageGuides, MovingPullsTheNearestEdgeOntoAGuide)
{
    const QRectF rect(100, 100, 50, 20);   // right 150, bottom 120
    struct Case
    {
        Edges edges;
        QList<double> vertical, horizontal;
        QPointF expected;
    };
    const Case cases[] = {
        {kAllEdges, {155}, {97}, {5, -3}},
        {kAllEdges, {156}, {}, {6, 0}},       // six exactly
        {kAllEdges, {156.5}, {}, {0, 0}},     // out of reach
        {kAllEdges, {95, 153}, {}, {3, 0}},   // the nearer edge wins
        {kAllEdges, {97, 152}, {}, {2, 0}},   // whichever edge it is
        {Edge::Left, {153}, {}, {0, 0}},      // only the masked edges
        {Edge::Right | Edge::Bottom, {153}, {118, 124}, {3, -2}},
        {kAllEdges, {}, {}, {0, 0}},
    };
    for (const Case &c : cases) {
        const QPointF got = guidePull(rect, c.edges, c.vertical, c.horizontal);
        EXPECT_NEAR(got.x(), c.expected.x(), 1e-9) << c.edges.toInt();
        EXPECT_NEAR(got.y(), c.expected.y(), 1e-9) << c.edges.toInt();
    }
}

TEST(PageGuides, SizingPullsOnlyTheDraggedEdges)
{
    struct Case
    {
        QRectF rect;
        Edges edges;
        QList<double> vertical, horizontal;
        QRectF expected;
    };
    const Case cases[] = {
        {{100, 100, 50, 20}, Edge::Right, {154}, {}, {100, 100, 54, 20}},
        {{100, 100, 50, 20}, Edge::Left, {154, 96}, {}, {96, 100, 54, 20}},
        {{100, 100, 50, 20}, Edge::Bottom, {}, {125, 103}, {100, 100, 50, 25}},   // a band
        {{100, 100, 50, 20}, kAllEdges, {98, 152}, {}, {98, 100, 54, 20}},        // an insertion
        {{100, 100, 4, 20}, Edge::Left, {105}, {}, {100, 100, 4, 20}},   // not past the right
        {{100, 100, 4, 20}, kAllEdges, {102}, {}, {102, 100, 0, 20}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(pulledEdges(c.rect, c.edges, c.vertical, c.horizontal), c.expected)
            << c.edges.toInt() << " " << c.rect.width();
}

TEST(AlignmentGuides, EdgesExactlyOnOthersEdgesDrawSegmentsBetweenThem)
{
    const QRectF moving(100, 50, 40, 20);   // right 140, bottom 70, centre (120, 60)
    struct Case
    {
        const char *what;
        QRectF other;
        QList<TpgxGuideItem> expected;
    };
    const Case cases[] = {
        {"tops", {200, 50, 30, 10}, {{{100, 50}, {230, 50}}}},
        {"tops nearly", {200, 50.0005, 30, 10}, {{{100, 50.0005}, {230, 50.0005}}}},
        {"tops 0.002 off", {200, 50.002, 30, 10}, {}},
        {"top on a bottom", {300, 30, 10, 20}, {{{100, 50}, {310, 50}}}},
        {"lefts", {100, 200, 10, 10}, {{{100, 50}, {100, 210}}}},
        {"right on a left", {140, 300, 20, 20}, {{{140, 50}, {140, 320}}}},
        {"centres only", {110, 55, 20, 10}, {}},
        {"a line of no height", {300, 70, 50, 0}, {{{100, 70}, {350, 70}}}},
        {"a line drawn leftwards", {240, 50, -40, 30}, {{{100, 50}, {240, 50}}}},
        {"same size beside it",
         {200, 50, 40, 20},
         {{{100, 50}, {240, 50}}, {{100, 70}, {240, 70}}}},
    };
    for (const Case &c : cases) {
        TpgxVirtualGuides guides;
        guides.addAlignments({moving}, {c.other});
        EXPECT_EQ(guides.items(), c.expected) << c.what;
    }

    // A moving line drawn up and to the left lines up by its true edges.
    TpgxVirtualGuides backwards;
    backwards.addAlignments({{140, 70, -40, -20}}, {{200, 50, 30, 10}});
    EXPECT_EQ(backwards.items(), (QList<TpgxGuideItem>{{{100, 50}, {230, 50}}}));
}

}   // namespace
}   // namespace pgx::designer
