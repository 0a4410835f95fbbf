#include "objects/barcode/ViewSizing.h"

namespace pgx::barcode {

QRectF sizedBounds(const QRectF &bounds, const SymbolExtent &symbol, int rotation, double zoom,
                   double keep)
{
    if (symbol.length <= 0)
        return bounds;
    const int turn = quarterTurn(rotation);
    const bool across = turn == 90 || turn == 270;
    double w = bounds.width();
    double h = bounds.height();
    (across ? h : w) = symbol.length * zoom;
    if (symbol.height > 0)
        (across ? w : h) = symbol.height * zoom;
    const double left = bounds.left() + (bounds.width() - w) * keep;
    return QRectF(left, bounds.top(), w, h);
}

QRectF paintedExtent(const SymbolLayout &layout, const QRectF &rect)
{
    if (layout.image.isEmpty())
        return rect;
    const double sx = rect.width() / layout.image.width();
    const double sy = rect.height() / layout.image.height();
    const auto toRect = [&](const QRectF &r) {
        const QRectF image = layout.toImage.mapRect(r);
        return QRectF(rect.left() + image.left() * sx, rect.top() + image.top() * sy,
                      image.width() * sx, image.height() * sy);
    };
    QRectF out = rect;
    for (const TextPiece &p : layout.pieces)
        out = out.united(toRect(p.box)).united(toRect(p.strip));
    return out;
}

}   // namespace pgx::barcode
