#pragma once

#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace pgx::designer {

inline constexpr double kMaxScale = 20;

// The zoom box's items: "25%" ... "200%", then "Page width" and "Whole
// page".
QStringList zoomItems();

// The scale typed into the zoom box: blanks and "%" go, a comma counts as
// a point, the number is per cent ("150 %" is 1.5). Empty for text that is
// not a number.
std::optional<double> parseZoom(const QString &text);

// What a scale becomes when set: 0 or less is 1, more than 20 is 20.
double clampScale(double scale);

// The scale of a zoom box entry: "Page width" and "Whole page" fitted to
// the scroll box `viewport` for a page of `pageSize` pixels, anything else
// as typed; the result clamped. Empty when the text is not understood.
std::optional<double> zoomFor(const QString &entry, const QSizeF &viewport, const QSizeF &pageSize);

// The box's text for a scale: "150%".
QString zoomText(double scale);

}   // namespace pgx::designer
