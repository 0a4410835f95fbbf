#include "objects/barcode/TpgxBarcode.h"

#include "objects/barcode/LinearEncoder.h"
#include "objects/barcode/MatrixEncoder.h"
#include "objects/barcode/SymbolPainter.h"
#include "platform/Error.h"

using namespace pgx::barcode;

TpgxBarcode::TpgxBarcode(QObject *parent) : QObject(parent) { }

void TpgxBarcode::invalidate()
{
    m_encoded.reset();
    m_error.reset();
}

void TpgxBarcode::setText(const QString &value)
{
    if (value == m_text)
        return;
    m_text = value;
    invalidate();
}

void TpgxBarcode::setModul(int value)
{
    value = qMax(1, value);
    if (value == m_modul)
        return;
    m_modul = value;
    invalidate();
}

void TpgxBarcode::setRatio(double value)
{
    if (value == m_ratio)
        return;
    m_ratio = value;
    invalidate();
}

void TpgxBarcode::setTyp(TpgxBarcodeType value)
{
    if (value == m_typ)
        return;
    m_typ = value;
    invalidate();
}

void TpgxBarcode::setChecksum(bool value)
{
    if (value == m_checksum)
        return;
    m_checksum = value;
    invalidate();
}

void TpgxBarcode::setCheckSumMethod(TpgxCheckSumMethod value)
{
    if (value == m_checkSumMethod)
        return;
    m_checkSumMethod = value;
    invalidate();
}

void TpgxBarcode::setErrorLevel(TpgxBarcodeTypes::TpgxBarcodeErrorLevel value)
{
    if (value == m_errorLevel)
        return;
    m_errorLevel = value;
    invalidate();
}

void TpgxBarcode::setQuietZone(int value)
{
    value = qMax(0, value);
    if (value == m_quietZone)
        return;
    m_quietZone = value;
    invalidate();
}

const TpgxBarcode::Encoded &TpgxBarcode::encoded() const
{
    if (m_error)
        throw pgx::Error(*m_error);
    if (m_encoded)
        return *m_encoded;
    Encoded e;
    try {
        if (isMatrixType(m_typ)) {
            e.matrix = encodeMatrix(m_typ, m_text, m_errorLevel);
        } else {
            LinearOptions o;
            o.module = m_modul;
            o.ratio = m_ratio;
            o.checksum = m_checksum;
            o.modulo10 = m_checkSumMethod == csmModulo10;
            e.linear = encodeLinear(m_typ, m_text, o);
        }
    } catch (const pgx::Error &error) {
        m_error = error.message();
        throw;
    }
    m_encoded = std::move(e);
    return *m_encoded;
}

QString TpgxBarcode::encode() const
{
    const Encoded &e = encoded();
    return e.linear ? e.linear->elements : QString();
}

int TpgxBarcode::width() const
{
    try {
        const Encoded &e = encoded();
        if (e.linear)
            return e.linear->width;
        return (e.matrix->width + 2 * m_quietZone) * m_modul;
    } catch (const pgx::Error &) {
        return 0;
    }
}

int TpgxBarcode::matrixHeight() const
{
    try {
        const Encoded &e = encoded();
        return e.matrix ? (e.matrix->height + 2 * m_quietZone) * m_modul : 0;
    } catch (const pgx::Error &) {
        return 0;
    }
}

QString TpgxBarcode::shownText() const
{
    try {
        const Encoded &e = encoded();
        return e.linear ? e.linear->text : m_text;
    } catch (const pgx::Error &) {
        return m_text;
    }
}

ElementWidths TpgxBarcode::elementWidths() const
{
    return ElementWidths::from(m_modul, limitedRatio(m_typ, m_ratio));
}

SymbolLayout TpgxBarcode::layout(QSizeF deviceSize, bool showText) const
{
    const Encoded &e = encoded();
    if (e.matrix)
        return layOutMatrix(*e.matrix, m_quietZone, m_angle);
    return layOutLinear(*e.linear, m_typ, m_angle, showText, deviceSize, humanReadableWidth);
}

void TpgxBarcode::draw(QPainter &canvas, const QRectF &device, bool showText)
{
    const SymbolLayout l = layout(device.size(), showText);
    m_height = int(l.barHeight) * (encoded().matrix ? m_modul : 1);
    paintSymbol(canvas, l, device, m_colorBar, m_color);
}
