#include "objects/barcode/SymbolPicture.h"
#include "platform/Units.h"

#include "objects/barcode/SymbolPainter.h"
#include "objects/barcode/TpgxBarcode.h"

#include <QtCore/QIODevice>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtSvg/QSvgGenerator>

namespace pgx::barcode {

namespace {

constexpr double kLinearHeight = 60;   // modules

void paint(QPainter &painter, const SymbolPicture &picture)
{
    painter.fillRect(QRect(QPoint(), picture.size), Qt::white);
    paintSymbol(painter, picture.layout, picture.device, picture.barColor, picture.spaceColor);
}

}   // namespace

SymbolPicture symbolPicture(const TpgxBarcode &barcode, int pixelsPerModule, int marginModules)
{
    SymbolPicture p;
    const double unit = pixelsPerModule;
    QSizeF device;
    if (isMatrixType(barcode.typ())) {
        p.layout = barcode.layout(QSizeF(), false);
        device = p.layout.image * unit;
    } else {
        const QSizeF along(barcode.width() * unit, kLinearHeight * unit);
        const int turn = quarterTurn(barcode.angle());
        device = turn == 90 || turn == 270 ? along.transposed() : along;
        p.layout = barcode.layout(device, true);
    }
    const double margin = marginModules * unit;
    p.device = QRectF(QPointF(margin, margin), device);
    p.size = QSize(int(device.width() + 2 * margin), int(device.height() + 2 * margin));
    p.barColor = barcode.colorBar();
    p.spaceColor = barcode.color();
    return p;
}

QImage toImage(const SymbolPicture &picture)
{
    QImage image(picture.size, QImage::Format_RGB32);
    QPainter painter(&image);
    paint(painter, picture);
    return image;
}

bool writeSvg(const SymbolPicture &picture, QIODevice *out, const QString &title)
{
    QSvgGenerator svg;
    svg.setOutputDevice(out);
    svg.setSize(picture.size);
    svg.setViewBox(QRect(QPoint(), picture.size));
    // The PNG's pixel, so that both show at the same size.
    svg.setResolution(kPixelsPerInch);
    svg.setTitle(title);
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    paint(painter, picture);
    return painter.end();
}

}   // namespace pgx::barcode
