// Proof that the symbols are readable: every symbology a decoder knows is
// drawn into an image at three device pixels a module, at rotations 0 and
// 90, and read back by zbar (zbarimg) and zxing-cpp (ZXingReader), which
// share no code with the encoder. The decoded text must be the encoded one.
// zbar reads no Data Matrix or PDF417 symbols, and neither reads the UPC
// supplements alone, industrial or matrix 2 of 5, MSI or PostNet: those
// are golden element strings in LinearEncoderTest.
#include "objects/barcode/FullAscii.h"
#include "objects/barcode/LinearEncoder.h"
#include "objects/barcode/SymbolDecoders.h"
#include "objects/barcode/SymbolPicture.h"
#include "objects/barcode/TpgxBarcode.h"
#include "platform/Error.h"
#include "report/views/ViewTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

using namespace pgx::barcode;
using T = TpgxBarcodeTypes;

namespace {

constexpr int kPixelsPerModule = 3;
constexpr int kMargin = 12;   // modules of quiet zone around a linear symbol

QImage render(TpgxBarcodeType type, const QString &text, int angle, bool checksum)
{
    pgx::test::ensureGuiApplication();
    TpgxBarcode barcode;
    barcode.setTyp(type);
    barcode.setText(text);
    barcode.setAngle(angle);
    barcode.setChecksum(checksum);
    return toImage(symbolPicture(barcode, kPixelsPerModule, kMargin));
}

struct ProofCase
{
    TpgxBarcodeType type;
    const char *text;
    bool checksum = false;
    bool zbar = true;                 // zbar reads it
    bool zxing = true;                // zxing-cpp reads it
    const char *alsoRead = nullptr;   // another form a decoder reports
};

// What a decoder reports for a symbol: UPC-A as EAN-13 with its leading
// zero, UPC-E expanded by its number system, Codabar with its start and
// stop characters, GS1 symbols with their identifier.
bool sameText(TpgxBarcodeType type, const QString &encoded, QString decoded, const char *alsoRead)
{
    if (alsoRead && decoded == QString::fromUtf8(alsoRead))
        return true;
    if (decoded == encoded)
        return true;
    // Text written with its own start and stop: zbar gives it back whole,
    // zxing-cpp without them.
    if (type == T::bcCodeCodabar && encoded.size() >= 2
        && QStringLiteral("ABCD").contains(encoded.front())
        && decoded == encoded.mid(1, encoded.size() - 2))
        return true;
    if (type == T::bcCodeCodabar && decoded.size() >= 2
        && QStringLiteral("ABCD").contains(decoded.front()))
        decoded = decoded.mid(1, decoded.size() - 2);
    if (type == T::bcCodeEAN128A || type == T::bcCodeEAN128B || type == T::bcCodeEAN128C)
        decoded.remove(QStringLiteral("]C1"));
    if (decoded == encoded)
        return true;
    if (type == T::bcCodeUPC_A && decoded == u'0' + encoded)
        return true;
    // An EAN-13 with a leading zero is a UPC-A.
    if (type == T::bcCodeEAN13 && encoded.startsWith(u'0') && decoded == encoded.mid(1))
        return true;
    if (type == T::bcCodeUPC_E0 && decoded == u'0' + encoded)
        return true;
    if (type == T::bcCodeUPC_E1 && decoded == u'1' + encoded)
        return true;
    // Readers that do not expand full ASCII report the shift pairs.
    if (type == T::bcCode39Extended
        && decoded == fullAscii(encoded, FullAsciiShifts::Code39, QString()))
        return true;
    return false;
}

class DecoderProof : public ::testing::Test
{
protected:
    void prove(const ProofCase &c)
    {
        const pgx::test::SymbolDecoders decoders;
        if (!decoders.available())
            GTEST_SKIP() << "zbarimg or ZXingReader is not installed (scripts/setup installs them)";
        for (int angle : {0, 90}) {
            SCOPED_TRACE(std::string(c.text) + " as " + symbologyName(c.type).toStdString() + " at "
                         + std::to_string(angle));
            QString encoded = QString::fromUtf8(c.text);
            if (!isMatrixType(c.type)) {
                LinearOptions o;
                o.checksum = c.checksum;
                encoded = encodeLinear(c.type, encoded, o).text;
            }
            const QString file = m_dir.filePath(QStringLiteral("symbol.png"));
            ASSERT_TRUE(render(c.type, QString::fromUtf8(c.text), angle, c.checksum).save(file));
            if (c.zbar) {
                const QString got = decoders.readZbar(file);
                EXPECT_TRUE(sameText(c.type, encoded, got, c.alsoRead))
                    << "zbar read " << got.toStdString();
            }
            if (c.zxing) {
                const QString got = decoders.readZxing(file);
                EXPECT_TRUE(sameText(c.type, encoded, got, c.alsoRead))
                    << "zxing read " << got.toStdString();
            }
        }
    }

    QTemporaryDir m_dir;
};

TEST_F(DecoderProof, linearSymbologies)
{
    const ProofCase cases[] = {
        {T::bcCode_2_5_interleaved, "123456"},
        {T::bcCode_2_5_interleaved, "1234567"},   // read as 01234567
        {T::bcCode39, "CODE39"},
        {T::bcCode39, "A-1 $/+%."},
        {T::bcCode39Extended, "Ab c!"},
        {T::bcCode39Extended, "Mixed Case 12"},
        {T::bcCode128A, "HELLO_123"},
        {T::bcCode128A, "ABC-987"},
        {T::bcCode128B, "Hello, World ~"},
        {T::bcCode128B, "lower case 42"},
        {T::bcCode128C, "12345"},
        {T::bcCode128C, "00998877"},
        {T::bcCode93, "CODE 93-X"},
        {T::bcCode93, "ABC 123"},
        {T::bcCode93Extended, "Code 93 ext!"},
        {T::bcCode93Extended, "lower 93"},
        {T::bcCodeCodabar, "31117013206375"},
        {T::bcCodeCodabar, "12-34$5:6/7.8+9"},
        {T::bcCodeCodabar, "C31117013206375D"},   // its own start and stop
        {T::bcCodeEAN8, "1234567", true},
        {T::bcCodeEAN8, "96385074"},
        {T::bcCodeEAN13, "590123412345", true},
        {T::bcCodeEAN13, "4006381333931"},
        {T::bcCodeEAN13, "123"},
        {T::bcCodeUPC_A, "03600029145", true},
        {T::bcCodeUPC_A, "12345678901", true},
        // zbar reports UPC-E as its EAN-13 expansion: 425261 stands for
        // 04210000526, 123456 for 01234500006.
        {T::bcCodeUPC_E0, "425261", false, true, true, "0042100005264"},
        {T::bcCodeUPC_E0, "123456", true, true, true, "0012345000065"},
        {T::bcCodeUPC_E1, "425261", false, false, true},
        {T::bcCodeUPC_E1, "123456", false, false, true},
        {T::bcCodeEAN128A, "(10)ABC123"},
        {T::bcCodeEAN128A, "(21)LOT-42"},
        {T::bcCodeEAN128B, "(01)ABC", false, true, true},
        {T::bcCodeEAN128B, "(10)Lot-7b", false, true, true},
        {T::bcCodeEAN128C, "0123456789012", true},
        {T::bcCodeEAN128C, "1234567890"},
    };
    for (const ProofCase &c : cases)
        prove(c);
}

TEST_F(DecoderProof, matrixSymbols)
{
    const ProofCase cases[] = {
        {T::bcCodeQR, "https://example.org/parcel?id=42"},
        {T::bcCodeQR, "Zażółć gęślą jaźń"},
        {T::bcCodeDataMatrix, "PARCEL 0042", false, false, true},
        {T::bcCodeDataMatrix, "a longer text for a larger symbol, 1234567890", false, false, true},
        {T::bcCodePDF417, "PDF417 label text", false, false, true},
        {T::bcCodePDF417, "1234567890", false, false, true},
    };
    for (const ProofCase &c : cases)
        prove(c);
}

// A few symbols as pictures a person can look at, under
// tests/data/objects/barcode/; compared pixel by pixel, rewritten with
// PGX_UPDATE_GOLDEN=1.
TEST(BarcodePictures, matchTheGoldenImages)
{
    struct Case
    {
        const char *file;
        TpgxBarcodeType type;
        const char *text;
        int angle;
    };
    const Case cases[] = {
        {"ean13.png", T::bcCodeEAN13, "590123412345", 0},
        {"code128b-90.png", T::bcCode128B, "Pagoryn 128", 90},
        {"qr.png", T::bcCodeQR, "https://example.org/parcel?id=42", 0},
    };
    const bool update = qEnvironmentVariableIsSet("PGX_UPDATE_GOLDEN");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QImage image = render(c.type, QString::fromUtf8(c.text), c.angle, true);
        const QString path
            = QStringLiteral(PGX_TEST_DATA "/objects/barcode/") + QLatin1String(c.file);
        if (update) {
            ASSERT_TRUE(image.save(path));
        }
        const QImage golden(path);
        ASSERT_FALSE(golden.isNull()) << "missing " << path.toStdString();
        EXPECT_EQ(golden.convertToFormat(QImage::Format_RGB32), image);
    }
}

}   // namespace
