#include "designer/form/ValueTexts.h"

#include "platform/Units.h"
#include "platform/format/NumberText.h"
#include "report/component/ColorNames.h"

#include <QtCore/QLocale>

#include <array>
#include <cmath>

namespace pgx::designer::valuetext {

namespace {

constexpr std::array kModalResults{
    Identifier{"mrNone", 0},    Identifier{"mrOk", 1},        Identifier{"mrCancel", 2},
    Identifier{"mrAbort", 3},   Identifier{"mrRetry", 4},     Identifier{"mrIgnore", 5},
    Identifier{"mrYes", 6},     Identifier{"mrNo", 7},        Identifier{"mrAll", 8},
    Identifier{"mrNoToAll", 9}, Identifier{"mrYesToAll", 10},
};

constexpr std::array kFontCharsets{
    Identifier{"ANSI_CHARSET", 0},          Identifier{"DEFAULT_CHARSET", 1},
    Identifier{"SYMBOL_CHARSET", 2},        Identifier{"MAC_CHARSET", 77},
    Identifier{"SHIFTJIS_CHARSET", 128},    Identifier{"HANGEUL_CHARSET", 129},
    Identifier{"JOHAB_CHARSET", 130},       Identifier{"GB2312_CHARSET", 134},
    Identifier{"CHINESEBIG5_CHARSET", 136}, Identifier{"GREEK_CHARSET", 161},
    Identifier{"TURKISH_CHARSET", 162},     Identifier{"VIETNAMESE_CHARSET", 163},
    Identifier{"HEBREW_CHARSET", 177},      Identifier{"ARABIC_CHARSET", 178},
    Identifier{"BALTIC_CHARSET", 186},      Identifier{"RUSSIAN_CHARSET", 204},
    Identifier{"THAI_CHARSET", 222},        Identifier{"EASTEUROPE_CHARSET", 238},
    Identifier{"OEM_CHARSET", 255},
};

constexpr std::array kCursors{
    Identifier{"crDefault", 0},        Identifier{"crNone", -1},
    Identifier{"crArrow", -2},         Identifier{"crCross", -3},
    Identifier{"crIBeam", -4},         Identifier{"crSizeNESW", -6},
    Identifier{"crSizeNS", -7},        Identifier{"crSizeNWSE", -8},
    Identifier{"crSizeWE", -9},        Identifier{"crUpArrow", -10},
    Identifier{"crHourGlass", -11},    Identifier{"crDrag", -12},
    Identifier{"crNoDrop", -13},       Identifier{"crHSplit", -14},
    Identifier{"crVSplit", -15},       Identifier{"crMultiDrag", -16},
    Identifier{"crSQLWait", -17},      Identifier{"crNo", -18},
    Identifier{"crAppStart", -19},     Identifier{"crHelp", -20},
    Identifier{"crHandPoint", -21},    Identifier{"crSizeAll", -22},
    Identifier{"crHand", kCrHand},     Identifier{"crZoom", kCrZoom},
    Identifier{"crFormat", kCrFormat},
};

}   // namespace

std::optional<int> parseInteger(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

double millimetresToUnits(double mm, DesignUnits units, Axis axis)
{
    return pixelsToUnits(convertLength(mm, LengthUnit::Millimetres, LengthUnit::Pixels), units,
                         axis);
}

double unitsToMillimetres(double value, DesignUnits units, Axis axis)
{
    return convertLength(unitsToPixels(value, units, axis), LengthUnit::Pixels,
                         LengthUnit::Millimetres);
}

QString unitsText(double valueInUnits)
{
    return format::decimalText(std::round(valueInUnits * 1e5) / 1e5);
}

QString characterText(int code)
{
    if (code < 33)
        return QLatin1Char('#') + QString::number(code);
    return QString(QChar(char16_t(code)));
}

std::optional<int> parseCharacter(const QString &text)
{
    if (text.isEmpty())
        return 0;
    if (text.size() == 1)
        return int(text.at(0).unicode());
    if (text.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const int code = text.mid(1).trimmed().toInt(&ok);
        if (ok && code >= 0 && code <= 0xFFFF)
            return code;
    }
    return std::nullopt;
}

std::span<const Identifier> modalResults()
{
    return kModalResults;
}

std::span<const Identifier> fontCharsets()
{
    return kFontCharsets;
}

std::span<const Identifier> cursors()
{
    return kCursors;
}

QString identifierText(std::span<const Identifier> table, int value)
{
    for (const Identifier &i : table)
        if (i.value == value)
            return QString::fromLatin1(i.name);
    return QString::number(value);
}

std::optional<int> parseIdentifier(std::span<const Identifier> table, const QString &text)
{
    const QString t = text.trimmed();
    for (const Identifier &i : table)
        if (t.compare(QLatin1String(i.name), Qt::CaseInsensitive) == 0)
            return i.value;
    return parseInteger(t);
}

QStringList identifierNames(std::span<const Identifier> table)
{
    QStringList names;
    for (const Identifier &i : table)
        names << QString::fromLatin1(i.name);
    return names;
}

QString colorText(TColor color)
{
    const QString name = colorName(color);
    return name.isEmpty() ? QString::number(color) : name;
}

std::optional<TColor> parseColor(const QString &text)
{
    const QString t = text.trimmed();
    if (const std::optional<TColor> named = colorByName(t))
        return named;
    bool ok = false;
    qint64 v = 0;
    if (t.startsWith(QLatin1Char('$')))
        v = t.mid(1).toLongLong(&ok, 16);
    else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = t.mid(2).toLongLong(&ok, 16);
    else
        v = t.toLongLong(&ok);
    // Colours are 32-bit: hexadecimal FFFFFFFF is the negative -1.
    if (!ok || v < INT32_MIN || v > UINT32_MAX)
        return std::nullopt;
    return TColor(quint32(v));
}

QString setText(const QStringList &elementNames, int mask)
{
    QStringList members;
    for (int i = 0; i < elementNames.size() && i < 31; ++i)
        if (mask & (1 << i))
            members << elementNames[i];
    return QLatin1Char('[') + members.join(QLatin1Char(',')) + QLatin1Char(']');
}

std::optional<bool> parseBoolean(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

}   // namespace pgx::designer::valuetext
