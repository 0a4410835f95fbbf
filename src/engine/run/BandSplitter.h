#pragma once

#include <QtCore/QList>

namespace pgx::engine {

// Below this, two positions or heights count as the same.
inline constexpr double kSplitTolerance = 0.0001;

// One object of a band being split, in band coordinates.
struct SplitObject
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    // Prints part by part: what does not fit continues in the next part.
    bool stretches = false;
    // Sits on the bottom of the last part (a view aligned to the bottom).
    bool alignBottom = false;
    // Reaches down to the bottom of the last part (StretchMode smMaxHeight).
    bool maxHeight = false;
};

// What the objects of a split band do while it is split, and where its
// parts go.
class SplitContent
{
public:
    virtual ~SplitContent() = default;

    // Draws the next part of stretching object `index`, as tall as
    // `object` now is; returns the height of it left unused.
    virtual double drawNextPart(int index, const SplitObject &object) = 0;
    // After a part that had to grow until a line fit: whether object
    // `index` has nothing left to draw, `remaining` being the height of it
    // not drawn yet.
    virtual bool drawnOut(int index, double remaining) const;
    // A part is ready: `inPart` tells (by index) which objects it shows,
    // `height` is its height. An earlier part opens the next column and
    // returns the room there; what the last part returns is not used.
    virtual double placePart(const QList<SplitObject> &objects, const QList<bool> &inPart,
                             double height, bool last)
        = 0;
};

// Splits a band taller than the room left into parts: what fits goes into
// this part, stretching objects print what fits and continue in the next,
// and everything below an object cut short moves down with it. Objects
// that fit in no column are placed where they stand and overflow, so that
// the split always ends.
class BandSplitter
{
public:
    BandSplitter(QList<SplitObject> objects, SplitContent &content);

    // `free` is the room left in the current column, `freshColumn` whether
    // nothing was placed in it yet.
    void split(double free, bool freshColumn);

    // The objects as the last part left them.
    const QList<SplitObject> &objects() const { return m_objects; }

private:
    QList<SplitObject> m_objects;
    SplitContent &m_content;
};

}   // namespace pgx::engine
