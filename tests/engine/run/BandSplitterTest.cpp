// A band taller than the room left, split into parts: which objects each
// part shows, where they stand in it, and how tall it is.
#include "engine/run/BandSplitter.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <algorithm>
#include <cmath>

using pgx::engine::BandSplitter;
using pgx::engine::SplitContent;
using pgx::engine::SplitObject;

namespace {

// An object of the table: a text of `lines` lines `lineHeight` tall when
// it stretches (lines > 0), a plain object else.
struct Object
{
    const char *name;
    double left = 0;
    double top = 0;
    double width = 100;
    double height = 0;
    int lines = 0;
    double lineHeight = 0;
    bool alignBottom = false;
    bool maxHeight = false;
};

Object plain(const char *name, double left, double top, double width, double height)
{
    Object o;
    o.name = name;
    o.left = left;
    o.top = top;
    o.width = width;
    o.height = height;
    return o;
}

Object text(const char *name, double left, double top, double width, double height, int lines,
            double lineHeight)
{
    Object o = plain(name, left, top, width, height);
    o.lines = lines;
    o.lineHeight = lineHeight;
    return o;
}

Object alignedBottom(Object o)
{
    o.alignBottom = true;
    return o;
}

Object ofMaxHeight(Object o)
{
    o.maxHeight = true;
    return o;
}

SplitObject splitObject(const Object &o)
{
    SplitObject split;
    split.left = o.left;
    split.top = o.top;
    split.width = o.width;
    split.height = o.height;
    split.stretches = o.lines > 0;
    split.alignBottom = o.alignBottom;
    split.maxHeight = o.maxHeight;
    return split;
}

// Texts draw whole lines; every part is written down as
// "name top+height ... = part height", and the next column has the room
// `rooms` gives in turn (the last one again when they run out).
class Recorder final : public SplitContent
{
public:
    Recorder(const QList<Object> &objects, QList<double> rooms) : m_rooms(std::move(rooms))
    {
        for (const Object &o : objects) {
            m_names.append(QString::fromLatin1(o.name));
            m_linesLeft.append(o.lines);
            m_lineHeights.append(o.lineHeight);
        }
    }

    double drawNextPart(int index, const SplitObject &object) override
    {
        const int fit = std::min(m_linesLeft[index],
                                 int(std::floor(object.height / m_lineHeights[index] + 1e-9)));
        m_linesLeft[index] -= fit;
        return object.height - fit * m_lineHeights[index];
    }

    double placePart(const QList<SplitObject> &objects, const QList<bool> &inPart, double height,
                     bool last) override
    {
        QStringList shown;
        for (qsizetype i = 0; i < objects.size(); ++i)
            if (inPart[i])
                shown.append(QStringLiteral("%1 %2+%3")
                                 .arg(m_names[i])
                                 .arg(objects[i].top)
                                 .arg(objects[i].height));
        parts.append(shown.join(QLatin1String("; ")) + QStringLiteral(" = %1").arg(height));
        lastSeen = last;
        const double room = m_rooms.value(m_nextRoom, m_rooms.last());
        ++m_nextRoom;
        return room;
    }

    QStringList parts;
    bool lastSeen = false;

private:
    QList<double> m_rooms;
    qsizetype m_nextRoom = 0;
    QStringList m_names;
    QList<int> m_linesLeft;
    QList<double> m_lineHeights;
};

}   // namespace

TEST(BandSplitter, PartsAndWhereTheirObjectsStand)
{
    struct Case
    {
        const char *what;
        QList<Object> objects;
        double free;
        bool freshColumn;
        QList<double> rooms;
        QStringList parts;
    };
    const Case cases[] = {
        // B does not fit below A: pushed to the room's bottom (50), it is
        // at 0 once the part's room (50) is taken off for the next column.
        {"a plain object that does not fit starts the next part at its top",
         {plain("A", 0, 0, 100, 30), plain("B", 0, 40, 100, 30)},
         50,
         false,
         {100},
         {"A 0+30 = 30", "B 0+30 = 30"}},
        // Five lines of ten fit in 55; the part keeps the text's height up
        // to the room (55) with the 5 left unused. X moves down by those 5
        // and then up by the room: 110 + 5 - 55 = 60, still 10 below the
        // 50 left of the text.
        {"a text prints the lines that fit, what lies below it follows",
         {text("T", 0, 0, 100, 100, 10, 10), plain("X", 0, 110, 100, 20)},
         55,
         false,
         {200},
         {"T 0+55 = 55", "T 0+50; X 60+20 = 80"}},
        // Not one line of 30 fits in the 15 left below A: the text goes
        // whole to the next part, at its top (55 - 55).
        {"a text of which not one line fits moves whole",
         {plain("A", 0, 0, 100, 30), text("T", 0, 40, 100, 60, 2, 30)},
         55,
         false,
         {100},
         {"A 0+30 = 30", "T 0+60 = 60"}},
        // Each text is cut by itself: the short one ends in the first part,
        // which is as tall as the room taken by the long one.
        {"two texts side by side",
         {text("L", 0, 0, 100, 100, 10, 10), text("S", 200, 0, 100, 40, 4, 10)},
         55,
         false,
         {100},
         {"L 0+55; S 0+40 = 55", "L 0+50 = 50"}},
        // Y lies beside the text, so the text's cut does not push it: it
        // keeps its place against the cut line, 60 - 55.
        {"an object beside a cut text keeps its place against the cut",
         {text("T", 0, 0, 100, 100, 10, 10), plain("Y", 200, 60, 100, 20)},
         55,
         false,
         {200},
         {"T 0+55 = 55", "T 0+50; Y 5+20 = 50"}},
        // Not one line of 30 fits in 20 at a fresh top: the part grows
        // (40, then what is left) until one line fits and overflows, so
        // every column takes one line and the split ends.
        {"a line taller than a whole column: one line a column",
         {text("T", 0, 0, 100, 90, 3, 30)},
         20,
         true,
         {20},
         {"T 0+30 = 30", "T 0+30 = 30", "T 0+30 = 30"}},
        // At a fresh top a plain object taller than the room overflows
        // where it stands; B keeps its distance (10) to where A is cut
        // off, the column's bottom, and so starts 10 into the next one.
        {"a plain object taller than a fresh column overflows",
         {plain("A", 0, 0, 100, 100), plain("B", 0, 110, 100, 10)},
         60,
         true,
         {60},
         {"A 0+100 = 100", "B 10+10 = 20"}},
        // Nothing starts above 40 in a fresh column: the whole lot moves up
        // by its topmost object's top instead of leaving the column empty.
        {"everything below a fresh column moves up into it",
         {plain("A", 0, 50, 100, 20), plain("B", 200, 60, 100, 20)},
         40,
         true,
         {40},
         {"A 0+20; B 10+20 = 30"}},
        // No room at all (headers fill the page): placed as it stands
        // rather than breaking for ever.
        {"no room at a fresh top: placed as it stands",
         {plain("A", 0, 0, 100, 20), plain("B", 0, 30, 100, 20)},
         0,
         true,
         {0},
         {"A 0+20; B 30+20 = 50"}},
        // The last part is 50 tall (C): the bottom-aligned object sits on
        // it (50 - 10) and the text of max height reaches down to it.
        {"the last part aligns to its bottom",
         {ofMaxHeight(text("T", 0, 0, 100, 30, 3, 10)), alignedBottom(plain("B", 200, 0, 100, 10)),
          plain("C", 400, 0, 100, 50)},
         100,
         false,
         {100},
         {"T 0+50; B 40+10; C 0+50 = 50"}},
        // Only the last part is aligned: B fits in the first part, which
        // the text makes 55 tall, and stays at its top there; the last
        // part holds only the 30 left of the text.
        {"an earlier part is not aligned",
         {text("T", 0, 0, 100, 80, 8, 10), alignedBottom(plain("B", 200, 0, 100, 10))},
         55,
         false,
         {100},
         {"T 0+55; B 0+10 = 55", "T 0+30 = 30"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QList<SplitObject> objects;
        for (const Object &o : c.objects)
            objects.append(
                {o.left, o.top, o.width, o.height, o.lines > 0, o.alignBottom, o.maxHeight});
        Recorder recorder(c.objects, c.rooms);
        BandSplitter(objects, recorder).split(c.free, c.freshColumn);
        EXPECT_EQ(recorder.parts, c.parts);
        EXPECT_TRUE(recorder.lastSeen);
    }
}

// A text that can tell that it has nothing left (a memo, by its remaining
// text) ends after the part that had to grow, even when height is left.
TEST(BandSplitter, AGrownPartEndsWhenTheContentSaysItIsDrawnOut)
{
    struct Drawn final : SplitContent
    {
        int parts = 0;
        double drawNextPart(int, const SplitObject &object) override
        {
            // One line of 30, then nothing: the rest of the height is empty.
            return object.height >= 30 ? object.height - 30 : object.height;
        }
        bool drawnOut(int, double) const override { return true; }
        double placePart(const QList<SplitObject> &, const QList<bool> &, double, bool) override
        {
            ++parts;
            return 20;
        }
    } content;
    BandSplitter({splitObject(text("T", 0, 0, 100, 90, 3, 30))}, content).split(20, true);
    EXPECT_EQ(content.parts, 1);
}
