#pragma once

#include "report/views/MemoFormat.h"

#include <QtCore/QStringList>
#include <QtCore/QVariant>

class TpgxFormat;

namespace pgx::designer {

// The display-format editor's rules over a working copy of a text object's
// format: a category (the kind), the category's ready-made formats, a
// format string of one's own, the decimal separator of numbers, and a
// sample of the chosen format.
class FormatEditing
{
public:
    using Kind = views::DisplayFormat::Kind;

    explicit FormatEditing(const views::DisplayFormat &format) : m_format(format) { }
    const views::DisplayFormat &format() const { return m_format; }

    static views::DisplayFormat formatOf(const TpgxFormat &format);
    // True when `target` changed.
    static bool assign(const views::DisplayFormat &format, TpgxFormat &target);

    // "Text", "Number", "Date/Time", "Boolean", in the order of the kinds.
    static QStringList categories();
    // Choosing another category starts from its first ready-made format
    // (a number picture means nothing to a date); the decimal separator
    // belongs to numbers only.
    void setKind(Kind kind);

    // The ready-made formats of the current category, and how each shows
    // its sample ("1,234.56  (%2.2n)"; Booleans show the format itself).
    QStringList presets() const;
    QStringList presetTexts() const;
    // The ready-made format the format string is, -1 when it is one's own.
    int presetIndex() const { return int(presets().indexOf(m_format.formatStr)); }
    void choosePreset(int index);

    void setFormatStr(const QString &text) { m_format.formatStr = text; }
    // At most one character (the engine uses no other); false, with
    // nothing changed, for a longer text.
    bool setDecimalSeparator(const QString &text);
    bool hasDecimalSeparator() const { return m_format.kind == Kind::Numeric; }

    // The category's sample value in the current format.
    QString sample() const;
    static QVariant sampleValue(Kind kind);

private:
    views::DisplayFormat m_format;
};

}   // namespace pgx::designer
