#include "designer/DesignerTestSupport.h"

#include "designer/workspace/TpgxRuler.h"

#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <limits>

namespace {

using pgx::test::designerApplication;

struct Ruler
{
    bool ready = (designerApplication(), true);
    TpgxRuler ruler;

    explicit Ruler(Qt::Orientation orientation) : ruler(orientation)
    {
        ruler.resize(orientation == Qt::Horizontal ? QSize(300, TpgxRuler::kHorizontalHeight)
                                                   : QSize(TpgxRuler::kVerticalWidth, 300));
        ruler.setOffset(10);
        ruler.setScale(2);
        ruler.setUnits(TpgxRuler::ruCM);
        ruler.show();
    }
    QImage image() { return ruler.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

bool dark(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 96;
}

// How far a stroke reaches in from the edge that faces the page, along
// `pixel` of the ruler.
int strokeLength(const QImage &image, Qt::Orientation orientation, int pixel)
{
    int length = 0;
    if (orientation == Qt::Horizontal) {
        while (length < image.height() && dark(image, pixel, image.height() - 1 - length))
            ++length;
    } else {
        while (length < image.width() && dark(image, image.width() - 1 - length, pixel))
            ++length;
    }
    return length;
}

TEST(TpgxRuler, PublishedPropertiesRoundTrip)
{
    designerApplication();
    TpgxRuler ruler;
    struct Case
    {
        const char *name;
        QVariant value;
    };
    const Case cases[] = {
        {"Offset", 37},      {"Scale", 1.5},
        {"Start", 21},       {"Units", QVariant::fromValue(TpgxRuler::ruChars)},
        {"Position", 12.25}, {"Size", -40.5},
    };
    for (const Case &c : cases) {
        EXPECT_TRUE(ruler.setProperty(c.name, c.value)) << c.name;
        EXPECT_EQ(ruler.property(c.name), c.value) << c.name;
    }
    // Templates and scripts name the units.
    EXPECT_TRUE(ruler.setProperty("Units", QStringLiteral("ruInches")));
    EXPECT_EQ(ruler.units(), TpgxRuler::ruInches);

    // Values that would wreck the drawing are refused.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double bad : {0.0, -1.0, nan})
        ruler.setScale(bad);
    EXPECT_EQ(ruler.scale(), 1.5);
    ruler.setPosition(nan);
    EXPECT_EQ(ruler.position(), 12.25);
    ruler.setStart(-5);
    EXPECT_EQ(ruler.start(), 0);
    ruler.setUnits(TpgxRuler::TpgxRulerUnits(9));
    EXPECT_EQ(ruler.units(), TpgxRuler::ruInches);

    EXPECT_EQ(ruler.sizeHint().height(), 22);
    EXPECT_EQ(TpgxRuler(Qt::Vertical).sizeHint().width(), 21);
}

TEST(TpgxRuler, DrawsItsMarksAndThePositionAtTheirLengths)
{
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        Ruler r(orientation);
        r.ruler.setPosition(50);   // 10 + 100
        const QImage image = r.image();
        const auto where = ::testing::Message() << (orientation == Qt::Horizontal ? "top" : "left");
        struct Case
        {
            int pixel, length;
        };
        // A centimetre is 75.6 pixels at 200 %.
        const Case cases[] = {
            {93, 2},     // a millimetre past the first centimetre
            {48, 4},     // half a centimetre
            {86, 6},     // the first centimetre
            {110, 13},   // the position
            {100, 0},    // between marks
        };
        for (const Case &c : cases)
            EXPECT_EQ(strokeLength(image, orientation, c.pixel), c.length) << where << c.pixel;
        // The numbers: something dark beside the first centimetre's mark, away from the edge.
        bool numbered = false;
        for (int across = 0; across < 12; ++across)
            for (int along = 82; along < 91; ++along)
                numbered |= orientation == Qt::Horizontal ? dark(image, along, across)
                                                          : dark(image, across, along);
        EXPECT_TRUE(numbered) << where;
    }
}

TEST(TpgxRuler, TheCornerBeforeTheStartStaysBlankAndSizeMarksTheFarEnd)
{
    Ruler r(Qt::Horizontal);
    r.ruler.setStart(100);
    r.ruler.setPosition(10);   // pixel 30: inside the blank corner
    r.ruler.setSize(60);       // the far end at 150
    const QImage image = r.image();
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < image.height(); ++y)
            ASSERT_FALSE(dark(image, x, y)) << x << "," << y;
    EXPECT_EQ(strokeLength(image, Qt::Horizontal, 150), 13);
}

TEST(TpgxRuler, DraggingOffTheRulerMakesAGuide)
{
    Ruler r(Qt::Horizontal);
    QSignalSpy dragged(&r.ruler, &TpgxRuler::guideDragged);
    QSignalSpy dropped(&r.ruler, &TpgxRuler::guideDropped);
    QSignalSpy cancelled(&r.ruler, &TpgxRuler::guideCancelled);

    QTest::mouseMove(&r.ruler, {40, 10});   // hovering makes nothing
    EXPECT_EQ(dragged.count(), 0);
    QTest::mousePress(&r.ruler, Qt::LeftButton, {}, {40, 10});
    EXPECT_TRUE(r.ruler.isDraggingGuide());
    QTest::mouseMove(&r.ruler, {42, 15});
    QTest::mouseMove(&r.ruler, {45, 60});
    QTest::mouseRelease(&r.ruler, Qt::LeftButton, {}, {45, 60});
    ASSERT_GE(dragged.count(), 1);
    EXPECT_EQ(dragged.last().at(0).toPoint(), r.ruler.mapToGlobal(QPoint(45, 60)));
    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(dropped.first().at(0).toPoint(), r.ruler.mapToGlobal(QPoint(45, 60)));
    EXPECT_FALSE(r.ruler.isDraggingGuide());

    // Escape gives up; the release after it drops nothing.
    QTest::mousePress(&r.ruler, Qt::LeftButton, {}, {40, 10});
    QTest::mouseMove(&r.ruler, {40, 15});
    QTest::keyClick(&r.ruler, Qt::Key_Escape);
    QTest::mouseRelease(&r.ruler, Qt::LeftButton, {}, {40, 15});
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(dropped.count(), 1);

    // So does hiding the ruler mid-drag; the right button makes nothing.
    QTest::mousePress(&r.ruler, Qt::LeftButton, {}, {40, 10});
    r.ruler.hide();
    EXPECT_EQ(cancelled.count(), 2);
    EXPECT_FALSE(r.ruler.isDraggingGuide());
    r.ruler.show();
    QTest::mousePress(&r.ruler, Qt::RightButton, {}, {40, 10});
    EXPECT_FALSE(r.ruler.isDraggingGuide());
    QTest::mouseRelease(&r.ruler, Qt::RightButton, {}, {40, 10});
    EXPECT_EQ(dropped.count(), 1);
}

}   // namespace
