#include "designer/dialogs/FormatEditing.h"

#include "report/resources/TpgxResources.h"
#include "report/views/TpgxMemoView.h"

#include <QtCore/QDateTime>

#include <array>

namespace pgx::designer {

namespace {

using Kind = FormatEditing::Kind;

// The ready-made formats, per kind. Numbers: a float, with thousands, as
// money, whole, and a picture; dates and times in the usual orders;
// Booleans as "false text,true text".
const std::array<QStringList, 4> kPresets{
    QStringList{},
    QStringList{"%2.2f", "%2.2n", "%2.2m", "%d", "#,##0.00"},
    QStringList{"dd.mm.yyyy", "dd/mm/yy", "mm/dd/yyyy", "yyyy-mm-dd", "d mmmm yyyy", "hh:nn:ss",
                "hh:nn", "dd.mm.yyyy hh:nn"},
    QStringList{"False,True", "No,Yes", "0,1", "-,x"},
};

}   // namespace

views::DisplayFormat FormatEditing::formatOf(const TpgxFormat &format)
{
    return {Kind(format.kind()), format.formatStr(), format.decimalSeparator()};
}

bool FormatEditing::assign(const views::DisplayFormat &format, TpgxFormat &target)
{
    if (formatOf(target).kind == format.kind && target.formatStr() == format.formatStr
        && target.decimalSeparator() == format.decimalSeparator)
        return false;
    target.setKind(TpgxFormat::TpgxFormatKind(format.kind));
    target.setFormatStr(format.formatStr);
    target.setDecimalSeparator(format.decimalSeparator);
    return true;
}

QStringList FormatEditing::categories()
{
    QStringList names;
    for (const char *key : {"fmtText", "fmtNumeric", "fmtDateTime", "fmtBoolean"})
        names << pgxResources().get(QString::fromLatin1(key));
    return names;
}

void FormatEditing::setKind(Kind kind)
{
    if (kind == m_format.kind)
        return;
    m_format.kind = kind;
    m_format.formatStr = kPresets[size_t(kind)].value(0);
    if (kind != Kind::Numeric)
        m_format.decimalSeparator.clear();
}

QStringList FormatEditing::presets() const
{
    return kPresets[size_t(m_format.kind)];
}

QStringList FormatEditing::presetTexts() const
{
    QStringList texts;
    for (const QString &preset : presets()) {
        if (m_format.kind == Kind::Boolean) {
            texts << preset;
            continue;
        }
        views::DisplayFormat f = m_format;
        f.formatStr = preset;
        texts << views::applyFormat(sampleValue(m_format.kind), f) + QLatin1String("  (") + preset
                + QLatin1Char(')');
    }
    return texts;
}

void FormatEditing::choosePreset(int index)
{
    const QStringList list = presets();
    if (index >= 0 && index < list.size())
        m_format.formatStr = list[index];
}

bool FormatEditing::setDecimalSeparator(const QString &text)
{
    if (text.size() > 1)
        return false;
    m_format.decimalSeparator = text;
    return true;
}

QVariant FormatEditing::sampleValue(Kind kind)
{
    switch (kind) {
    case Kind::Numeric: return 1234.56;
    case Kind::DateTime: return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
    case Kind::Boolean: return true;
    case Kind::Text: break;
    }
    return QStringLiteral("Text");
}

QString FormatEditing::sample() const
{
    return views::applyFormat(sampleValue(m_format.kind), m_format);
}

}   // namespace pgx::designer
