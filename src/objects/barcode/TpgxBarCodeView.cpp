#include "objects/barcode/TpgxBarCodeView.h"

#include "objects/barcode/ViewSizing.h"
#include "platform/Error.h"
#include "report/component/DiffText.h"
#include "report/resources/TpgxResources.h"
#include "report/root/TpgxReport.h"
#include "report/text/TextLayout.h"
#include "report/text/TextPainter.h"

#include <QtGui/QPainter>

using namespace pgx::barcode;

namespace {

// The text whose size a view keeps when its own cannot be encoded.
const QString &placeholderText()
{
    static const QString text = QStringLiteral("12345678");
    return text;
}

double keptEdge(TpgxBarCodeView::TpgxHAlign align)
{
    switch (align) {
    case TpgxBarCodeView::haRight: return 1;
    case TpgxBarCodeView::haCenter: return 0.5;
    default: return 0;
    }
}

}   // namespace

TpgxBarCodeView::TpgxBarCodeView(QObject *owner) : TpgxView(owner) { }

QString TpgxBarCodeView::kindCaption() const
{
    return pgxResources().get(QStringLiteral("obBarC"));
}

TpgxBarcode &TpgxBarCodeView::configured(const QString &text) const
{
    TpgxBarcode &b = m_barcode;
    b.setAngle(m_rotation);
    b.setChecksum(m_calcCheckSum);
    b.setTyp(m_barType);
    b.setRatio(m_wideBarRatio);
    b.setColor(color() == kClTransparent ? kClWhite : color());
    b.setErrorLevel(m_errorLevel);
    b.setQuietZone(m_quietZone);
    b.setText(text);
    return b;
}

const TpgxBarcode &TpgxBarCodeView::barcode() const
{
    return configured(m_text);
}

QRectF TpgxBarCodeView::sized(QString *message) const
{
    const TpgxBarcode *b = &configured(m_text);
    try {
        b->encode();
    } catch (const pgx::Error &error) {
        *message = error.message();
        b = &configured(placeholderText());
    }
    const SymbolExtent extent{double(b->width()), double(b->matrixHeight())};
    return sizedBounds(QRectF(left(), top(), width(), height()), extent, m_rotation, zoom(),
                       keptEdge(m_hAlign));
}

QString TpgxBarCodeView::updateSize()
{
    QString message;
    const QRectF r = sized(&message);
    m_encodedText = message.isEmpty() ? m_barcode.shownText() : m_text;
    if (r.left() != left())
        setLeft(r.left());
    if (r.width() != width())
        setWidth(r.width());
    if (r.height() != height())
        setHeight(r.height());
    return message;
}

QRectF TpgxBarCodeView::printedBounds() const
{
    QString message;
    const QRectF r = sized(&message);
    QRectF painted = r;
    if (message.isEmpty())
        painted = paintedExtent(m_barcode.layout(r.size(), m_showText), r);
    return painted.translated(absLeft() - left(), absTop() - top());
}

void TpgxBarCodeView::draw(QPainter *canvas, double scaleX, double scaleY, double offsetX,
                           double offsetY)
{
    const QString message = updateSize();
    prepareDrawing(canvas, scaleX, scaleY, offsetX, offsetY);
    fillBackground();
    if (!message.isEmpty()) {
        drawError(message);
    } else {
        const pgx::views::DeviceBox &b = deviceBox();
        configured(m_text).draw(*canvas, QRectF(b.x, b.y, b.dx(), b.dy()), m_showText);
    }
    strokeFrame();
}

void TpgxBarCodeView::drawError(const QString &message)
{
    pgx::text::TextOptions o;
    o.font.name = QStringLiteral("Arial");
    o.font.size = 8;
    o.font.color = 255;
    o.lineSpacing = 0;
    pgx::text::MemoBox box;
    box.left = left() + 2;
    box.top = top() + 2;
    box.width = qMax(0.0, width() - 2);
    box.height = qMax(0.0, height() - 2);
    box.gapX = 0;
    box.gapY = 0;
    const pgx::text::DeviceScale scale{scaleX(), scaleY(), deviceBox().x - left() * scaleX(),
                                       deviceBox().y - top() * scaleY()};
    const pgx::text::TextLayout layout({message}, o, box.width * pgx::text::kLayoutFactor);
    pgx::text::drawText(*canvas(), layout, box, scale);
}

void TpgxBarCodeView::beforePrint()
{
    TpgxView::beforePrint();
    m_savedText = m_text;
}

void TpgxBarCodeView::afterPrint()
{
    TpgxView::afterPrint();
    m_text = m_savedText;
}

QString TpgxBarCodeView::diffAttrs(const TpgxComponent *otherComponent) const
{
    using pgx::diff::appendAttr;
    QString out = TpgxView::diffAttrs(otherComponent);
    const auto *other = qobject_cast<const TpgxBarCodeView *>(otherComponent);
    if (!other)
        return out;
    if (m_barType != other->m_barType)
        appendAttr(out, QLatin1String("BarType"), QString::number(int(m_barType)));
    if (m_calcCheckSum != other->m_calcCheckSum)
        appendAttr(out, QLatin1String("CalcCheckSum"), pgx::diff::boolText(m_calcCheckSum));
    if (m_rotation != other->m_rotation)
        appendAttr(out, QLatin1String("Rotation"), QString::number(m_rotation));
    if (m_showText != other->m_showText)
        appendAttr(out, QLatin1String("ShowText"), pgx::diff::boolText(m_showText));
    if (m_zoom != other->m_zoom)
        appendAttr(out, QLatin1String("Zoom"), pgx::diff::floatText(m_zoom));
    appendAttr(out, QLatin1String("Text"), pgx::diff::escapedText(m_text));
    return out;
}

void TpgxBarCodeView::fetchData()
{
    TpgxView::fetchData();
    if (isBound()) {
        m_text = dataSet()->value(dataField()).toString();
    } else if (!m_expression.trimmed().isEmpty()) {
        TpgxReport *owner = report();
        if (!owner)
            throw pgx::Error(
                QStringLiteral("Cannot evaluate '%1' outside a report").arg(m_expression));
        m_text = owner->calc(m_expression).toString();
    }
    updateSize();
}
