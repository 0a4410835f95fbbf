// The encoder component: its published properties and declared defaults,
// what it computes from them (element widths, the text as shown, the
// length), that encoding twice never changes the text, that every setting
// which shapes the symbol drops the last encoding, and what draw sets and
// paints.
#include "objects/barcode/TpgxBarcode.h"
#include "meta/ClassDescriptor.h"
#include "platform/Error.h"
#include "report/views/ViewTestSupport.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <functional>

using T = TpgxBarcodeTypes;

namespace {

TEST(TpgxBarcode, publishesTheEncodersPropertiesWithTheirDefaults)
{
    struct Case
    {
        const char *name;
        const char *type;
        bool writable;
        QVariant defaultValue;   // invalid: none declared
    };
    const Case cases[] = {
        {"Text", "String", true, QString()},
        {"Modul", "Integer", true, 1},
        {"Ratio", "Extended", true, 2.0},
        {"Typ", "TpgxBarcodeType", true, int(T::bcCodeEAN13)},
        {"Checksum", "Boolean", true, false},
        {"CheckSumMethod", "TpgxCheckSumMethod", true, int(TpgxBarcode::csmModulo10)},
        {"Angle", "Extended", true, 0.0},
        {"Width", "Integer", false, QVariant()},
        {"Height", "Integer", true, 0},
        {"Color", "TColor", true, 16777215},
        {"ColorBar", "TColor", true, 0},
        {"ErrorLevel", "TpgxBarcodeErrorLevel", true, int(T::elMedium)},
        {"QuietZone", "Integer", true, 4},
    };
    const pgx::ClassDescriptor &d = pgx::describe(&TpgxBarcode::staticMetaObject);
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(d.properties.size(), std::size(cases));
    const TpgxBarcode fresh;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        const pgx::PropertyInfo &p = d.properties[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(p.name, QLatin1String(c.name));
        EXPECT_EQ(p.typeName, QLatin1String(c.type));
        EXPECT_EQ(p.isWritable(), c.writable);
        EXPECT_EQ(p.defaultValue, c.defaultValue);
        // The declared default is what a new encoder has.
        if (p.hasDefault()) {
            EXPECT_TRUE(p.equalsDefault(&fresh));
        }
    }
}

struct Settings
{
    TpgxBarcodeType typ;
    const char *text;
    bool checksum = false;
    TpgxBarcode::TpgxCheckSumMethod method = TpgxBarcode::csmModulo10;
    int modul = 1;
    double ratio = 2;
};

void apply(TpgxBarcode &b, const Settings &s)
{
    b.setTyp(s.typ);
    b.setText(QString::fromUtf8(s.text));
    b.setChecksum(s.checksum);
    b.setCheckSumMethod(s.method);
    b.setModul(s.modul);
    b.setRatio(s.ratio);
}

TEST(TpgxBarcode, computesTheShownTextTheWidthsAndTheLength)
{
    struct Case
    {
        Settings in;
        const char *shown;
        std::array<int, 4> widths;
        int width;
    };
    const Case cases[] = {
        {{T::bcCodeEAN13, "590123412345", true}, "5901234123457", {1, 2, 3, 4}, 95},
        {{T::bcCodeEAN8, "1234567", true}, "12345670", {1, 2, 3, 4}, 67},
        // EAN-128 takes its modulo-10 digit only by that method.
        {{T::bcCodeEAN128C, "0123456789012", true}, "01234567890128", {1, 2, 3, 4}, 123},
        {{T::bcCodeEAN128C, "0123456789012", true, TpgxBarcode::csmNone},
         "00123456789012",
         {1, 2, 3, 4},
         123},
        // Code 39 "A": three characters of six narrow and three wide
        // elements and a narrow gap, less the last gap.
        {{T::bcCode39, "A"}, "A", {1, 2, 3, 4}, 3 * 13 - 1},
        {{T::bcCode39, "A", false, TpgxBarcode::csmModulo10, 2}, "A", {2, 4, 6, 8}, 2 * 38},
        {{T::bcCode39, "A", false, TpgxBarcode::csmModulo10, 1, 3}, "A", {1, 3, 4, 6}, 3 * 16 - 1},
        // nint(1 x 2.5) is 2, ties to even; nint(2 x 2.5) is 5.
        {{T::bcCode39, "A", false, TpgxBarcode::csmModulo10, 1, 2.5}, "A", {1, 2, 3, 4}, 38},
        {{T::bcCode39, "A", false, TpgxBarcode::csmModulo10, 2, 2.5}, "A", {2, 5, 7, 10}, 85},
        // A ratio beyond what Code 39 allows is taken as 3; Modul below 1 as 1.
        {{T::bcCode39, "A", false, TpgxBarcode::csmModulo10, 0, 9}, "A", {1, 3, 4, 6}, 47},
        // QR version 1 and the quiet zone of 4 on each side.
        {{T::bcCodeQR, "1"}, "1", {1, 2, 3, 4}, 29},
        {{T::bcCodeQR, "1", false, TpgxBarcode::csmModulo10, 3}, "1", {3, 6, 9, 12}, 87},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.in.text) + " as " + std::to_string(int(c.in.typ)) + " modul "
                     + std::to_string(c.in.modul));
        TpgxBarcode b;
        apply(b, c.in);
        EXPECT_EQ(b.shownText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(b.elementWidths().w, c.widths);
        EXPECT_EQ(b.width(), c.width);
        if (!pgx::barcode::isMatrixType(c.in.typ)) {
            EXPECT_EQ(pgx::barcode::totalWidth(b.encode(), b.elementWidths()), c.width);
        }
    }
}

TEST(TpgxBarcode, encodingAgainNeverChangesTheText)
{
    // Texts that take a check digit the symbol does not carry as data: fed
    // back, they would get a second one or be too long.
    const Settings cases[] = {
        {T::bcCodeEAN128C, "0123456789012", true}, {T::bcCodeEAN128B, "12345", true},
        {T::bcCodeUPC_Supp2, "12", true},          {T::bcCodeUPC_Supp5, "52495", true},
        {T::bcCode_2_5_interleaved, "123"},
    };
    for (const Settings &c : cases) {
        SCOPED_TRACE(c.text);
        TpgxBarcode b;
        apply(b, c);
        const QString elements = b.encode();
        const QString shown = b.shownText();
        const int width = b.width();
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(b.encode(), elements);
            EXPECT_EQ(b.width(), width);
            EXPECT_EQ(b.shownText(), shown);
            EXPECT_EQ(b.text(), QString::fromUtf8(c.text));
        }
    }
    TpgxBarcode supplement;
    apply(supplement, {T::bcCodeUPC_Supp2, "12", true});
    EXPECT_EQ(supplement.shownText(), QStringLiteral("125"));   // 2 x 3 + 1 x 9 = 15
}

TEST(TpgxBarcode, aTextItCannotEncodeRaisesEveryTimeUntilItChanges)
{
    TpgxBarcode b;
    b.setText(QStringLiteral("12A"));
    for (int round = 0; round < 2; ++round) {
        try {
            b.encode();
            ADD_FAILURE() << "encoded 12A as EAN-13";
        } catch (const pgx::Error &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Barcode must be numeric"));
        }
        EXPECT_EQ(b.width(), 0);
        EXPECT_EQ(b.shownText(), QStringLiteral("12A"));
        EXPECT_THROW(b.layout(QSizeF(100, 50), true), pgx::Error);
    }
    b.setText(QStringLiteral("123"));
    EXPECT_EQ(b.width(), 95);
    EXPECT_EQ(b.shownText(), QStringLiteral("0000000000123"));
}

TEST(TpgxBarcode, everySettingThatShapesTheSymbolDropsTheLastEncoding)
{
    struct Case
    {
        const char *what;
        std::function<void(TpgxBarcode &)> change;
        int width;
    };
    // Code 39 "A" is 38 units long; 20 bytes (lower case: not the
    // alphanumeric mode) in QR Code at the default level M are version 2,
    // 25 modules.
    const QString qrText = QStringLiteral("abcdefghij0123456789");
    const Case cases[] = {
        {"Text", [](TpgxBarcode &b) { b.setText(QStringLiteral("AB")); }, 51},
        {"Modul", [](TpgxBarcode &b) { b.setModul(2); }, 76},
        {"Ratio", [](TpgxBarcode &b) { b.setRatio(3); }, 47},
        {"Checksum", [](TpgxBarcode &b) { b.setChecksum(true); }, 51},
        {"Typ", [](TpgxBarcode &b) { b.setTyp(T::bcCode128B); }, 46},
        {"ErrorLevel",
         [&](TpgxBarcode &b) {
             b.setTyp(T::bcCodeQR);
             b.setText(qrText);
             b.width();
             b.setErrorLevel(T::elHigh);   // version 3, 29 modules
         },
         37},
        {"QuietZone",
         [&](TpgxBarcode &b) {
             b.setTyp(T::bcCodeQR);
             b.setText(qrText);
             b.width();
             b.setQuietZone(0);
         },
         25},
        // Neither the angle nor the colours change the pattern.
        {"Angle and colours",
         [](TpgxBarcode &b) {
             b.setAngle(90);
             b.setColor(0);
             b.setColorBar(255);
         },
         38},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TpgxBarcode b;
        b.setTyp(T::bcCode39);
        b.setText(QStringLiteral("A"));
        ASSERT_EQ(b.width(), 38);
        c.change(b);
        EXPECT_EQ(b.width(), c.width);
    }
}

int countPixels(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

TEST(TpgxBarcode, drawSetsTheBarHeightAndPaintsInItsColours)
{
    pgx::test::ensureGuiApplication();
    struct Case
    {
        TpgxBarcodeType typ;
        const char *text;
        double angle;
        QSize device;
        bool showText;
        int height;   // after drawing
    };
    const Case cases[] = {
        // Two device pixels a unit: 60 units high, less the text strip (7
        // for EAN, whose guards reach into it, 16 for the others).
        {T::bcCodeEAN13, "123", 0, QSize(190, 120), true, 53},
        {T::bcCodeEAN13, "123", 0, QSize(190, 120), false, 60},
        {T::bcCode39, "A", 0, QSize(76, 120), true, 44},
        {T::bcCode39, "A", 180, QSize(76, 120), true, 44},
        // Turned, the length runs down the rectangle.
        {T::bcCode39, "A", 90, QSize(120, 76), true, 44},
        {T::bcCode39, "A", 270, QSize(60, 38), false, 60},
        {T::bcCodeQR, "1", 0, QSize(58, 58), true, 29},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.angle));
        TpgxBarcode b;
        b.setTyp(c.typ);
        b.setText(QString::fromUtf8(c.text));
        b.setAngle(c.angle);
        b.setColorBar(255);     // red
        b.setColor(0x00FF00);   // green
        QImage image(c.device, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        b.draw(p, QRectF(QPointF(), c.device), c.showText);
        p.end();
        EXPECT_EQ(b.height(), c.height);
        EXPECT_GT(countPixels(image, qRgb(255, 0, 0)), 0);
        EXPECT_GT(countPixels(image, qRgb(0, 255, 0)), 0);
        EXPECT_EQ(countPixels(image, qRgb(0, 0, 0)), 0);
    }
}

}   // namespace
