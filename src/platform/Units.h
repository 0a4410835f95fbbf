#pragma once

namespace pgx {

// The one table of lengths. Report units are pixels at 96 to the inch
// whatever the screen; paper sizes and margins are millimetres; the user
// sees centimetres, inches or pixels. Every conversion between them goes
// through this table, so that 25.4 and 96 are written once.
enum class LengthUnit { Millimetres, Centimetres, Inches, Pixels };

inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr int kPixelsPerInch = 96;   // report units to the inch

// How many of `unit` make an inch.
constexpr double unitsPerInch(LengthUnit unit)
{
    switch (unit) {
    case LengthUnit::Millimetres: return kMillimetresPerInch;
    case LengthUnit::Centimetres: return kMillimetresPerInch / 10;
    case LengthUnit::Inches: return 1;
    case LengthUnit::Pixels: return kPixelsPerInch;
    }
    return 1;
}

// `value` of `from` in `to`. Millimetres to pixels is `mm * 96 / 25.4`
// (and back) in that order of operations, as the report's own arithmetic
// has always done it, so that positions do not move in the last digit.
constexpr double convertLength(double value, LengthUnit from, LengthUnit to)
{
    if (from == to)
        return value;
    return value * unitsPerInch(to) / unitsPerInch(from);
}

// Millimetres as dots of a device of `dpi` dots to the inch, unrounded.
constexpr double millimetresToDots(double mm, double dpi)
{
    return mm * dpi / kMillimetresPerInch;
}
constexpr double dotsToMillimetres(double dots, double dpi)
{
    return dots * kMillimetresPerInch / dpi;
}

// Millimetres per unit, for dialogs that show a length in centimetres or
// inches and keep it in millimetres.
constexpr double millimetresPer(LengthUnit unit)
{
    return kMillimetresPerInch / unitsPerInch(unit);
}

}   // namespace pgx
