#include "designer/workspace/TpgxRuler.h"

#include "designer/workspace/RulerScale.h"
#include "report/text/FontTable.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFontMetricsF>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace {

using pgx::designer::RulerUnit;

static_assert(int(RulerUnit::Centimetres) == TpgxRuler::ruCM
              && int(RulerUnit::Inches) == TpgxRuler::ruInches
              && int(RulerUnit::Pixels) == TpgxRuler::ruPixels
              && int(RulerUnit::Characters) == TpgxRuler::ruChars);

constexpr int kLabelPixels = 9;
// Far beyond any screen, yet safe to convert and to draw at.
constexpr double kFarPixel = 1e6;

QFont labelFont()
{
    QFont font(pgx::text::fontFileFor(QStringLiteral("Arial"), 0).family);
    font.setPixelSize(kLabelPixels);
    return font;
}

}   // namespace

TpgxRuler::TpgxRuler(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent), m_orientation(orientation)
{
    setFont(labelFont());
    setFocusPolicy(Qt::NoFocus);
}

void TpgxRuler::setOrientation(Qt::Orientation orientation)
{
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    updateGeometry();
    update();
}

void TpgxRuler::setOffset(int offset)
{
    if (offset != m_offset) {
        m_offset = offset;
        update();
    }
}

void TpgxRuler::setScale(double scale)
{
    // A zoom of nothing (or no number at all) would divide the ruler away.
    if (std::isfinite(scale) && scale > 0 && scale != m_scale) {
        m_scale = scale;
        update();
    }
}

void TpgxRuler::setStart(int start)
{
    start = std::max(0, start);
    if (start != m_start) {
        m_start = start;
        update();
    }
}

void TpgxRuler::setUnits(TpgxRulerUnits units)
{
    if (units != m_units && units >= ruCM && units <= ruChars) {
        m_units = units;
        update();
    }
}

void TpgxRuler::setPosition(double position)
{
    if (std::isfinite(position) && position != m_position) {
        m_position = position;
        update();
    }
}

void TpgxRuler::setSize(double size)
{
    if (std::isfinite(size) && size != m_size) {
        m_size = size;
        update();
    }
}

int TpgxRuler::pixelOf(double position) const
{
    const double pixel = m_offset + position * m_scale;
    return int(std::floor(std::clamp(pixel, -kFarPixel, kFarPixel) + 0.5));
}

QSize TpgxRuler::sizeHint() const
{
    return m_orientation == Qt::Horizontal ? QSize(100, kHorizontalHeight)
                                           : QSize(kVerticalWidth, 100);
}

void TpgxRuler::paintMark(QPainter &painter, int pixel, int length) const
{
    if (m_orientation == Qt::Horizontal)
        painter.drawLine(pixel, height() - length, pixel, height() - 1);
    else
        painter.drawLine(width() - length, pixel, width() - 1, pixel);
}

void TpgxRuler::paintLabel(QPainter &painter, int pixel, const QString &label) const
{
    // Centred on its mark, just clear of it; down the left ruler the
    // numbers read upwards, as the vertical bands' captions do.
    constexpr double kHalfBox = 50;
    if (m_orientation == Qt::Horizontal) {
        painter.drawText(
            QRectF(pixel - kHalfBox, 0, 2 * kHalfBox, height() - pgx::designer::kUnitMark - 1),
            Qt::AlignHCenter | Qt::AlignBottom, label);
        return;
    }
    painter.save();
    painter.translate(0, pixel);
    painter.rotate(-90);
    painter.drawText(QRectF(-kHalfBox, 0, 2 * kHalfBox, width() - pgx::designer::kUnitMark - 1),
                     Qt::AlignHCenter | Qt::AlignBottom, label);
    painter.restore();
}

void TpgxRuler::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    const bool vertical = m_orientation == Qt::Vertical;
    const int length = vertical ? height() : width();
    painter.setClipRect(vertical ? QRect(0, m_start, width(), length - m_start)
                                 : QRect(m_start, 0, length - m_start, height()));
    painter.setPen(palette().color(QPalette::ButtonText));

    pgx::designer::RulerGeometry geometry;
    geometry.unit = RulerUnit(m_units);
    geometry.scale = m_scale;
    geometry.offset = m_offset;
    geometry.vertical = vertical;
    geometry.start = m_start;
    geometry.length = length;
    const QFontMetricsF metrics(font());
    const auto marks = pgx::designer::rulerMarks(
        geometry, [&metrics](const QString &text) { return metrics.horizontalAdvance(text); });
    for (const pgx::designer::RulerMark &mark : marks) {
        paintMark(painter, mark.pixel, mark.length);
        if (!mark.label.isEmpty())
            paintLabel(painter, mark.pixel, mark.label);
    }

    paintMark(painter, pixelOf(m_position), kPositionStroke);
    if (m_size != 0)
        paintMark(painter, pixelOf(m_position + m_size), kPositionStroke);
}

void TpgxRuler::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_dragging) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    // The focus stays where it was (the ruler never takes it), yet Escape
    // must reach the ruler while the pointer is over the page.
    QCoreApplication::instance()->installEventFilter(this);
    setCursor(m_orientation == Qt::Horizontal ? Qt::SplitVCursor : Qt::SplitHCursor);
    event->accept();
}

void TpgxRuler::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    emit guideDragged(event->globalPosition().toPoint());
}

void TpgxRuler::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    endDrag();
    emit guideDropped(event->globalPosition().toPoint());
}

bool TpgxRuler::eventFilter(QObject *watched, QEvent *event)
{
    const bool escape = m_dragging
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape;
    if (!escape)
        return QWidget::eventFilter(watched, event);
    // Claimed before any Escape shortcut of the window can close something.
    event->accept();
    if (event->type() == QEvent::KeyPress) {
        endDrag();
        emit guideCancelled();
    }
    return true;
}

void TpgxRuler::hideEvent(QHideEvent *event)
{
    // A ruler switched off mid-drag would leave the workspace's line behind.
    if (m_dragging) {
        endDrag();
        emit guideCancelled();
    }
    QWidget::hideEvent(event);
}

void TpgxRuler::endDrag()
{
    m_dragging = false;
    QCoreApplication::instance()->removeEventFilter(this);
    unsetCursor();
}
