#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

namespace pgx::designer {

// The units a ruler counts in; the order is the ruler widget's published
// one (centimetres, inches, pixels, characters).
enum class RulerUnit { Centimetres, Inches, Pixels, Characters };

// Report units in one numbered unit of a ruler: a centimetre, an inch, a
// hundred pixels, or a character cell (9.6 across, 17 down).
double rulerUnitLength(RulerUnit unit, bool vertical);

// Where a ruler lies over the page, in its own pixels.
struct RulerGeometry
{
    RulerUnit unit = RulerUnit::Centimetres;
    double scale = 1;
    double offset = 0;   // the pixel where report 0 lies
    bool vertical = false;
    int start = 0;    // pixels before this one stay blank
    int length = 0;   // marks are made up to, not including, this pixel
};

// One stroke of a ruler: 2 pixels for a tenth, 4 for a half unit, 6 for a
// unit, the last carrying its number when there is room for it.
struct RulerMark
{
    int pixel = 0;
    int length = 0;
    QString label;

    bool operator==(const RulerMark &) const = default;
};

inline constexpr int kTenthMark = 2;
inline constexpr int kHalfMark = 4;
inline constexpr int kUnitMark = 6;

// The width of a label as it will be drawn, in pixels.
using LabelWidth = std::function<double(const QString &)>;

// The marks of a ruler in order of their pixel. Ten divisions a unit,
// tenths only when a unit is at least 41 pixels long and halves when at
// least 21; every unit numbered, every second when the widest number shown
// is wider than 0.7 of a unit, every fourth when wider than 1.5. The unit
// marks count outward from report 0 both ways, numbered by their distance
// from it, so the margin left of and above the printable area reads like
// the rest. Units closer than 2 pixels are thinned (halved again and again,
// keeping the numbered ones) so that no zoom yields more marks than pixels.
QList<RulerMark> rulerMarks(const RulerGeometry &geometry, const LabelWidth &labelWidth);

}   // namespace pgx::designer
