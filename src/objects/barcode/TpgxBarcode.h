#pragma once

#include "objects/barcode/BarcodeType.h"
#include "objects/barcode/SymbolLayout.h"
#include "report/component/Units.h"

#include <QtCore/QObject>

#include <optional>

class QPainter;

// The barcode encoder as a component: Text in the symbology Typ becomes a
// pattern of bars and spaces (element codes, ElementCode.h) with its check
// digits, or the module grid of a matrix symbol, and is drawn into a device
// rectangle with its human-readable text at one of four quarter turns. The
// work is done by encodeLinear, encodeMatrix and the symbol layout; this
// class holds the settings and the last encoding, which a change of any
// setting that shapes the symbol drops.
//
// Encoding never writes back into Text. The text as encoded and shown
// (padded, with its check digits) is shownText(): Width and draw both
// encode, and a text that took its own check digit back would get a second
// one (EAN-128, the supplements) or fail on its length the next time.
class TpgxBarcode : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(int Modul READ modul WRITE setModul)
    Q_PROPERTY(double Ratio READ ratio WRITE setRatio)
    Q_PROPERTY(TpgxBarcodeTypes::TpgxBarcodeType Typ READ typ WRITE setTyp)
    Q_PROPERTY(bool Checksum READ checksum WRITE setChecksum)
    Q_PROPERTY(
        TpgxBarcode::TpgxCheckSumMethod CheckSumMethod READ checkSumMethod WRITE setCheckSumMethod)
    Q_PROPERTY(double Angle READ angle WRITE setAngle)
    Q_PROPERTY(int Width READ width)
    Q_PROPERTY(int Height READ height WRITE setHeight)
    Q_PROPERTY(int Color READ color WRITE setColor)
    Q_PROPERTY(int ColorBar READ colorBar WRITE setColorBar)
    Q_PROPERTY(
        TpgxBarcodeTypes::TpgxBarcodeErrorLevel ErrorLevel READ errorLevel WRITE setErrorLevel)
    Q_PROPERTY(int QuietZone READ quietZone WRITE setQuietZone)
    Q_CLASSINFO("pgx:default:Text", "")
    Q_CLASSINFO("pgx:default:Modul", "1")
    Q_CLASSINFO("pgx:default:Ratio", "2")
    Q_CLASSINFO("pgx:default:Typ", "bcCodeEAN13")
    Q_CLASSINFO("pgx:default:Checksum", "False")
    Q_CLASSINFO("pgx:default:CheckSumMethod", "csmModulo10")
    Q_CLASSINFO("pgx:default:Angle", "0")
    Q_CLASSINFO("pgx:default:Height", "0")
    Q_CLASSINFO("pgx:type:Color", "TColor")
    Q_CLASSINFO("pgx:default:Color", "16777215")
    Q_CLASSINFO("pgx:type:ColorBar", "TColor")
    Q_CLASSINFO("pgx:default:ColorBar", "0")
    Q_CLASSINFO("pgx:default:ErrorLevel", "elMedium")
    Q_CLASSINFO("pgx:default:QuietZone", "4")

public:
    enum TpgxCheckSumMethod { csmNone, csmModulo10 };
    Q_ENUM(TpgxCheckSumMethod)

    explicit TpgxBarcode(QObject *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &value);
    // The width of a narrow element in drawing units; below 1 is taken as 1.
    int modul() const { return m_modul; }
    void setModul(int value);
    // Limited by the symbology before every encoding (limitedRatio).
    double ratio() const { return m_ratio; }
    void setRatio(double value);
    TpgxBarcodeType typ() const { return m_typ; }
    void setTyp(TpgxBarcodeType value);
    bool checksum() const { return m_checksum; }
    void setChecksum(bool value);
    TpgxCheckSumMethod checkSumMethod() const { return m_checkSumMethod; }
    void setCheckSumMethod(TpgxCheckSumMethod value);
    // Degrees: 0, 180, 270, and 90 for any other angle.
    double angle() const { return m_angle; }
    void setAngle(double value) { m_angle = value; }
    // The bars' height in drawing units, set by every draw from the
    // rectangle's aspect less the text strip.
    int height() const { return m_height; }
    void setHeight(int value) { m_height = value; }
    TColor color() const { return m_color; }
    void setColor(TColor value) { m_color = value; }
    TColor colorBar() const { return m_colorBar; }
    void setColorBar(TColor value) { m_colorBar = value; }
    // Matrix symbols only: error correction and the quiet zone in modules.
    TpgxBarcodeTypes::TpgxBarcodeErrorLevel errorLevel() const { return m_errorLevel; }
    void setErrorLevel(TpgxBarcodeTypes::TpgxBarcodeErrorLevel value);
    int quietZone() const { return m_quietZone; }
    void setQuietZone(int value);

    // --- what the encoder computes ------------------------------------------
    // The element codes of a linear symbol, empty for a matrix symbol. Raises
    // pgx::Error with the message the view shows ("Barcode must be numeric",
    // "Invalid Text len (EAN13)" ...) when the text cannot be encoded.
    QString encode() const;
    // The symbol's length in drawing units (a matrix symbol's width with
    // its quiet zone), unrotated; 0 when the text cannot be encoded, as
    // encode() says why.
    int width() const;
    // Across the bars' run: a matrix symbol's height with its quiet zone;
    // 0 for a linear symbol, whose bars take what the rectangle gives, and
    // for a text that cannot be encoded.
    int matrixHeight() const;
    // The text as encoded and shown: padded, with its check digits (Text
    // itself when it cannot be encoded).
    QString shownText() const;
    // w1-w4 as encoding computes them from Modul and the limited ratio.
    pgx::barcode::ElementWidths elementWidths() const;
    // Bars or modules, text strips and pieces for a device rectangle of
    // `deviceSize`, in the symbol's image units. Raises as encode() does.
    pgx::barcode::SymbolLayout layout(QSizeF deviceSize, bool showText) const;
    // Paints the symbol stretched into `device` (background in Color, bars
    // in ColorBar) and sets Height. Raises as encode() does.
    void draw(QPainter &canvas, const QRectF &device, bool showText);

private:
    struct Encoded
    {
        std::optional<pgx::barcode::LinearSymbol> linear;
        std::optional<pgx::barcode::MatrixSymbol> matrix;
    };
    // The cached encoding; raises the cached error again.
    const Encoded &encoded() const;
    void invalidate();

    QString m_text;
    int m_modul = 1;
    double m_ratio = 2;
    TpgxBarcodeType m_typ = TpgxBarcodeTypes::bcCodeEAN13;
    bool m_checksum = false;
    TpgxCheckSumMethod m_checkSumMethod = csmModulo10;
    double m_angle = 0;
    int m_height = 0;
    TColor m_color = kClWhite;
    TColor m_colorBar = kClBlack;
    TpgxBarcodeTypes::TpgxBarcodeErrorLevel m_errorLevel = TpgxBarcodeTypes::elMedium;
    int m_quietZone = 4;

    mutable std::optional<Encoded> m_encoded;
    mutable std::optional<QString> m_error;
};
