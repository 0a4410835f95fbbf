#pragma once

#include <QtCore/QSizeF>
#include <QtCore/QString>

#include <optional>

namespace pgx::designer {

// The designer's zoom box offers and shows what the preview's does
// (preview/layout/ZoomText.h): the same items, the same reading of a typed
// zoom, the same text for a scale.

// What a scale becomes when set: 0 or less is 1, more than kMaxZoom is
// kMaxZoom.
double clampScale(double scale);

// The scale of a zoom box entry: "Page width" and "Whole page" fitted to
// the scroll box `viewport` for a page of `pageSize` pixels, anything else
// as typed (preview::readZoomText); the result clamped. Empty when the text
// is not understood.
std::optional<double> zoomFor(const QString &entry, const QSizeF &viewport, const QSizeF &pageSize);

}   // namespace pgx::designer
