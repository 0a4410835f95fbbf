// A symbol as a picture of its own: the SVG is well-formed, has one
// rectangle per bar (or run of dark modules) where the PNG has its black
// pixels, and both are the same size with the same margins.
#include "objects/barcode/SymbolPicture.h"
#include "objects/barcode/TpgxBarcode.h"
#include "report/views/ViewTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QImage>

#include <cmath>

using namespace pgx::barcode;
using T = TpgxBarcodeTypes;

namespace {

struct SvgShape
{
    QSize viewBox;
    QList<QRectF> barRects;   // rectangles filled in black
    bool wellFormed = false;
};

// The black rectangles of the document: the generator writes each fill as
// a group that carries its colour around the shape.
SvgShape readSvg(const QByteArray &svg)
{
    SvgShape shape;
    QXmlStreamReader xml(svg);
    QStringList fills;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QXmlStreamAttributes a = xml.attributes();
            if (xml.name() == QLatin1String("svg")) {
                const QStringList box = a.value(QLatin1String("viewBox")).toString().split(u' ');
                if (box.size() == 4)
                    shape.viewBox = QSize(box[2].toInt(), box[3].toInt());
            }
            const QString fill = a.hasAttribute(QLatin1String("fill"))
                ? a.value(QLatin1String("fill")).toString()
                : (fills.isEmpty() ? QString() : fills.last());
            fills.append(fill);
            if (xml.name() == QLatin1String("rect") && fill == QLatin1String("#000000"))
                shape.barRects.append(QRectF(a.value(QLatin1String("x")).toDouble(),
                                             a.value(QLatin1String("y")).toDouble(),
                                             a.value(QLatin1String("width")).toDouble(),
                                             a.value(QLatin1String("height")).toDouble()));
        } else if (xml.isEndElement()) {
            fills.removeLast();
        }
    }
    shape.wellFormed = !xml.hasError();
    return shape;
}

TEST(SymbolPicture, svgHasTheBarsOfThePngAsRectangles)
{
    pgx::test::ensureGuiApplication();
    struct Case
    {
        TpgxBarcodeType type;
        const char *text;
        int angle;
        int zoom;
        qsizetype bars;   // -1: as many as the layout has runs
        QSize size;
    };
    const Case cases[] = {
        // * C O D E 3 9 *: five bars each; 103 modules and 10 either side,
        // 60 high.
        {T::bcCode39, "CODE39", 0, 2, 8 * 5, QSize(123 * 2, 80 * 2)},
        {T::bcCode39, "CODE39", 90, 2, 8 * 5, QSize(80 * 2, 123 * 2)},
        // EAN-8: three guards of two bars and eight digits of two.
        {T::bcCodeEAN8, "12345670", 0, 3, 3 * 2 + 8 * 2, QSize(87 * 3, 80 * 3)},
        {T::bcCodeEAN8, "12345670", 270, 1, 3 * 2 + 8 * 2, QSize(80, 87)},
        // QR version 1 and its quiet zone of 4.
        {T::bcCodeQR, "PARCEL 42", 0, 4, -1, QSize(49 * 4, 49 * 4)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.angle));
        TpgxBarcode barcode;
        barcode.setTyp(c.type);
        barcode.setText(QString::fromUtf8(c.text));
        barcode.setAngle(c.angle);
        const SymbolPicture picture = symbolPicture(barcode, c.zoom, 10);
        QBuffer buffer;
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        ASSERT_TRUE(writeSvg(picture, &buffer, QStringLiteral("test")));
        const SvgShape svg = readSvg(buffer.data());
        const QImage png = toImage(picture);

        EXPECT_TRUE(svg.wellFormed);
        EXPECT_EQ(png.size(), c.size);
        EXPECT_EQ(svg.viewBox, c.size);
        const qsizetype bars = c.bars < 0 ? qsizetype(picture.layout.bars.size()) : c.bars;
        EXPECT_EQ(svg.barRects.size(), bars);
        // Where the SVG has a bar, the PNG is black, and white just
        // before it: the same edges in both.
        for (const QRectF &r : svg.barRects) {
            EXPECT_EQ(r.left(), std::round(r.left()));
            // The pixel whose area holds the centre (one pixel wide bars
            // have their centre on its middle, which rounding would leave).
            const QPoint inside(int(std::floor(r.center().x())), int(std::floor(r.center().y())));
            EXPECT_EQ(png.pixel(inside), qRgb(0, 0, 0)) << r.x() << "," << r.y();
            const bool alongX = c.angle == 0 || c.angle == 180 || isMatrixType(c.type);
            const QPoint before = alongX ? QPoint(int(r.left()) - 1, inside.y())
                                         : QPoint(inside.x(), int(r.top()) - 1);
            if (!isMatrixType(c.type)) {
                EXPECT_EQ(png.pixel(before), qRgb(255, 255, 255)) << r.x() << "," << r.y();
            }
        }
    }
}

TEST(SymbolPicture, aDeviceThatCannotBeWrittenFails)
{
    pgx::test::ensureGuiApplication();
    TpgxBarcode barcode;
    barcode.setText(QStringLiteral("123"));
    QBuffer readOnly;
    ASSERT_TRUE(readOnly.open(QIODevice::ReadOnly));
    EXPECT_FALSE(writeSvg(symbolPicture(barcode, 1, 10), &readOnly, QString()));
}

}   // namespace
