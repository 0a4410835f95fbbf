#pragma once

#include "designer/form/DesignUnits.h"
#include "report/component/Units.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>
#include <span>

// The texts the inspector shows for values and the texts it accepts back.
// Plain functions, so that every rule is tested by a table.
namespace pgx::designer::valuetext {

// Decimals are shown and read with format::decimalText and
// format::parseDecimalText, as everywhere the user types a number.
// A whole number typed by the user, blanks ignored.
std::optional<int> parseInteger(const QString &text);

// Positions and sizes in units: the designer's one conversion.
using designer::Axis;
using designer::pixelsToUnits;
using designer::unitsToPixels;
// Paper sizes and margins are millimetres.
double millimetresToUnits(double mm, DesignUnits units, Axis axis);
double unitsToMillimetres(double value, DesignUnits units, Axis axis);
// A value in units as the inspector shows it: rounded to five decimals
// (the report's centimetre, 37.7953 pixels, is 1.00000065 cm by the exact
// conversion), then shortest, so that a 1 cm object shows 1, not 1.000001.
QString unitsText(double valueInUnits);

// Characters: the character itself; codes below 33 as "#9". Typed back: an
// empty text is 0, one character its code, "#" and a number that code.
QString characterText(int code);
std::optional<int> parseCharacter(const QString &text);

// One named value of an identifier table (modal results, character sets,
// cursors).
struct Identifier
{
    const char *name;
    int value;
};
std::span<const Identifier> modalResults();
std::span<const Identifier> fontCharsets();
std::span<const Identifier> cursors();
// The identifier of `value`, else the number.
QString identifierText(std::span<const Identifier> table, int value);
// An identifier (any case) or a number.
std::optional<int> parseIdentifier(std::span<const Identifier> table, const QString &text);
QStringList identifierNames(std::span<const Identifier> table);

// Colours: the identifier of a named or system colour, else the number.
// Typed back: an identifier, a decimal number, or "$"/"0x" and hex digits.
QString colorText(TColor color);
std::optional<TColor> parseColor(const QString &text);

// Sets: "[" the names of the members joined by "," "]".
QString setText(const QStringList &elementNames, int mask);

// "True"/"False" in any case.
std::optional<bool> parseBoolean(const QString &text);

}   // namespace pgx::designer::valuetext
