// pgrtool barcode: a symbol to a PNG or an SVG, the message and exit 1 for
// a text the symbology cannot encode or a file that cannot be written, exit
// 2 for a bad command line; the SVG is well-formed, its bars are vector
// rectangles, and drawn to an image it reads back with zbar and zxing-cpp.
#include "objects/barcode/SymbolDecoders.h"
#include "report/views/ViewTestSupport.h"
#include "tools/PgrtoolRun.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>

namespace {

TEST(PgrtoolBarcode, exitCodesAndPicture)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("symbol.png"));
    const QString svg = dir.filePath(QStringLiteral("symbol.svg"));
    struct Case
    {
        QStringList args;
        int exitCode;
        const char *err;   // part of stderr
    };
    const QList<Case> cases = {
        {{"bcCodeEAN13", "590123412345", "--checksum", "-o", png, "--zoom", "2"}, 0, ""},
        {{"bcCodeEAN13", "12A", "-o", png}, 1, "Barcode must be numeric"},
        {{"bcCodeEAN13", "12A", "-o", svg}, 1, "Barcode must be numeric"},
        {{"bcCodeEAN13", "1", "-o", dir.filePath(QStringLiteral("no/such.svg"))},
         1,
         "Cannot write file"},
        {{"bcCodeNothing", "1", "-o", png}, 2, "unknown type bcCodeNothing"},
        {{"bcCodeEAN13", "1"}, 2, "usage:"},
        {{"bcCodeEAN13", "1", "-o", png, "--zoom", "0"}, 2, "bad value"},
        // Symbols turn by quarter turns only.
        {{"bcCodeEAN13", "1", "-o", png, "--rotation", "45"}, 2, "bad value"},
        {{"bcCodeEAN13", "1", "-o", png, "--rotation", "360"}, 2, "bad value"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const auto run = pgx::test::runPgrtool(QStringList{QStringLiteral("barcode")} + c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.err))) << run.err.toStdString();
    }
    // 95 modules and ten on either side, two pixels each.
    EXPECT_EQ(QImage(png).width(), (95 + 20) * 2);
    // Nothing is left where a symbol could not be made.
    EXPECT_FALSE(QFile::exists(svg));
}

// The rectangles of the document filled black, from the colour of the
// group around each.
int blackRects(const QByteArray &svg, bool *wellFormed)
{
    QXmlStreamReader xml(svg);
    QStringList fills;
    int n = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QXmlStreamAttributes a = xml.attributes();
            fills.append(a.hasAttribute(QLatin1String("fill"))
                             ? a.value(QLatin1String("fill")).toString()
                             : (fills.isEmpty() ? QString() : fills.last()));
            n += xml.name() == QLatin1String("rect") && fills.last() == QLatin1String("#000000");
        } else if (xml.isEndElement()) {
            fills.removeLast();
        }
    }
    *wellFormed = !xml.hasError();
    return n;
}

TEST(PgrtoolBarcode, svgSymbolsAreVectorsThatDecodersRead)
{
    pgx::test::ensureGuiApplication();
    struct Case
    {
        QStringList args;
        int bars;            // black rectangles
        const char *reads;   // what both decoders read
    };
    const QList<Case> cases = {
        // * C O D E 3 9 *, five bars each.
        {{"bcCode39", "CODE39"}, 8 * 5, "CODE39"},
        {{"bcCode39", "CODE39", "--rotation", "90"}, 8 * 5, "CODE39"},
        // Three guards of two bars, eight digits of two.
        {{"bcCodeEAN8", "1234567", "--checksum"}, 3 * 2 + 8 * 2, "12345670"},
        {{"bcCodeEAN8", "1234567", "--checksum", "--rotation", "270", "--zoom", "4"},
         3 * 2 + 8 * 2,
         "12345670"},
        {{"bcCodeQR", "https://example.org/parcel?id=42"}, -1, "https://example.org/parcel?id=42"},
    };
    const pgx::test::SymbolDecoders decoders;
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const QString svg = dir.filePath(QStringLiteral("symbol.svg"));
        const auto run = pgx::test::runPgrtool(QStringList{QStringLiteral("barcode")} + c.args
                                               + QStringList{QStringLiteral("-o"), svg});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        QFile file(svg);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray document = file.readAll();
        bool wellFormed = false;
        const int bars = blackRects(document, &wellFormed);
        EXPECT_TRUE(wellFormed);
        if (c.bars >= 0) {
            EXPECT_EQ(bars, c.bars);
        } else {
            EXPECT_GT(bars, 21);   // a QR Code has dark runs on every row
        }

        QSvgRenderer renderer(document);
        ASSERT_TRUE(renderer.isValid());
        QImage image(renderer.defaultSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        const QString png = dir.filePath(QStringLiteral("from-svg.png"));
        ASSERT_TRUE(image.save(png));
        if (decoders.available()) {
            EXPECT_EQ(decoders.readZbar(png), QString::fromUtf8(c.reads));
            EXPECT_EQ(decoders.readZxing(png), QString::fromUtf8(c.reads));
        }
    }
    if (!decoders.available())
        GTEST_SKIP() << "zbarimg or ZXingReader is not installed (scripts/setup installs them)";
}

}   // namespace
