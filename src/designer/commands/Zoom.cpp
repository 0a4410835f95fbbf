#include "designer/commands/Zoom.h"

#include "designer/form/DesignerTexts.h"

#include <algorithm>
#include <cmath>

namespace pgx::designer {

namespace {

// The resource text of `key`, or `fallback` while no resource has it.
QString textOr(const char *key, const char *fallback)
{
    const QString text = designerText(key);
    return text.isEmpty() || text == QLatin1String(key) ? QString::fromLatin1(fallback) : text;
}

QString pageWidthText()
{
    return textOr("zmPageWidth", "Page width");
}

QString wholePageText()
{
    return textOr("zmWholePage", "Whole page");
}

}   // namespace

QStringList zoomItems()
{
    return {QStringLiteral("25%"),  QStringLiteral("50%"),  QStringLiteral("75%"),
            QStringLiteral("100%"), QStringLiteral("150%"), QStringLiteral("200%"),
            pageWidthText(),        wholePageText()};
}

std::optional<double> parseZoom(const QString &text)
{
    QString number;
    for (const QChar c : text)
        if (!c.isSpace() && c != QLatin1Char('%'))
            number += c == QLatin1Char(',') ? QLatin1Char('.') : c;
    bool ok = false;
    const double percent = number.toDouble(&ok);
    if (!ok || !std::isfinite(percent))
        return std::nullopt;
    return percent / 100;
}

double clampScale(double scale)
{
    if (scale <= 0)
        return 1;
    return std::min(scale, kMaxScale);
}

std::optional<double> zoomFor(const QString &entry, const QSizeF &viewport, const QSizeF &pageSize)
{
    // Fitted scales are whole per cents, as the box shows them.
    if (entry == pageWidthText()) {
        if (pageSize.width() <= 0)
            return std::nullopt;
        return clampScale(std::round((viewport.width() - 40) / pageSize.width() * 100) / 100);
    }
    if (entry == wholePageText()) {
        if (pageSize.width() <= 0 || pageSize.height() <= 0)
            return std::nullopt;
        const double fit = std::min((viewport.width() - 20) / pageSize.width(),
                                    (viewport.height() - 20) / pageSize.height());
        return clampScale(std::round(fit * 100) / 100);
    }
    const auto typed = parseZoom(entry);
    if (!typed)
        return std::nullopt;
    return clampScale(*typed);
}

QString zoomText(double scale)
{
    return QString::number(std::lround(scale * 100)) + QLatin1Char('%');
}

}   // namespace pgx::designer
