#include "designer/workspace/WorkspacePainter.h"

#include "designer/model/DesignerModel.h"
#include "report/bands/Bands.h"
#include "report/bands/TpgxBand.h"
#include "report/bands/TpgxDataBand.h"
#include "report/component/Units.h"
#include "report/data/TpgxDataSet.h"
#include "report/pages/TpgxDataPage.h"
#include "report/pages/TpgxReportPage.h"
#include "report/views/DeviceBox.h"
#include "report/views/TpgxLineView.h"
#include "report/views/TpgxView.h"

#include <QtCore/QMetaProperty>
#include <QtGui/QPainter>
#include <QtGui/QPolygonF>

#include <cmath>

namespace pgx::designer {

namespace {

// Colours as the designer has always shown them (model colours).
constexpr TColor kPaperOutline = 5263440;
constexpr TColor kPaperShade = 8421504;
constexpr TColor kMarginLine = 12632256;
constexpr TColor kGridBase = 15263976;
constexpr TColor kGridBaseLcd = 14869218;
constexpr TColor kGridFifth = 1052688;   // added to the base for every fifth line
constexpr TColor kGridDots = 8421504;
constexpr TColor kColumnLine = 12632256;
constexpr TColor kGuide = 16763904;
constexpr TColor kBandOutline = 8421504;
constexpr TColor kDataCaption = 3188704;
constexpr TColor kVerticalDataCaption = 15645440;
constexpr TColor kEventMark = 255;

QColor colour(TColor c)
{
    return pgx::views::toQColor(c);
}

bool isBand(const TpgxComponent *object)
{
    return qobject_cast<const TpgxBand *>(object);
}

// A component with a handler named for any of its events.
bool hasEvents(const TpgxComponent &object)
{
    const QMetaObject *meta = object.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const char *name = property.name();
        if (name[0] == 'O' && name[1] == 'n' && property.metaType().id() == QMetaType::QString
            && !property.read(&object).toString().isEmpty())
            return true;
    }
    return false;
}

bool hasFullFrame(const TpgxView &view)
{
    const auto all
        = TpgxFrame::ftLeft | TpgxFrame::ftRight | TpgxFrame::ftTop | TpgxFrame::ftBottom;
    return (int(view.frame()->typ()) & all) == all;
}

}   // namespace

WorkspacePainter::WorkspacePainter(const DesignerModel &model, const WorkspaceLook &look)
    : m_model(model), m_page(qobject_cast<const TpgxReportPage *>(model.page())), m_look(look),
      m_panel(MarginsPanel::of(m_page, look.scale)), m_origin(m_panel.printable().topLeft())
{ }

QRectF WorkspacePainter::printableRect() const
{
    return m_page ? m_panel.printable() : QRectF();
}

QRectF WorkspacePainter::widgetRect(const TpgxComponent &object) const
{
    return {m_origin + QPointF(object.absLeft(), object.absTop()) * m_look.scale,
            QSizeF(object.width(), object.height()) * m_look.scale};
}

void WorkspacePainter::paint(QPainter &painter) const
{
    if (!m_model.page())
        return;
    paintPaper(painter);
    if (m_page)
        m_page->drawBackground(&painter, m_look.scale, m_look.scale, m_origin.x(), m_origin.y());
    paintGrid(painter);
    paintColumnsAndGuides(painter);
    const QList<TpgxComponent *> objects = m_model.page()->allObjects();
    for (TpgxComponent *object : objects)
        if (auto *band = qobject_cast<TpgxBand *>(object))
            paintBand(painter, *band);
    for (TpgxComponent *object : objects) {
        auto *component = qobject_cast<TpgxReportComponent *>(object);
        if (!component || isBand(object))
            continue;
        painter.save();
        component->draw(&painter, m_look.scale, m_look.scale, m_origin.x(), m_origin.y());
        painter.restore();
        paintMarks(painter, *object);
    }
}

// The whole paper in the page's colour, outlined, with the margins dotted.
void WorkspacePainter::paintPaper(QPainter &painter) const
{
    if (!m_page) {
        painter.fillRect(painter.viewport(), Qt::white);
        return;
    }
    const QColor pageColour = colour(m_page->color());
    const QRectF paper = m_panel.paper();
    painter.fillRect(paper, pageColour.isValid() ? pageColour : QColor(Qt::white));
    const QRect outline = paper.toRect().adjusted(0, 0, -1, -1);
    painter.setPen(colour(kPaperOutline));
    painter.drawRect(outline);
    painter.setPen(colour(kPaperShade));
    painter.drawPoint(outline.bottomLeft());
    painter.drawPoint(outline.topRight());
    painter.setPen(QPen(colour(kMarginLine), 1, Qt::DotLine));
    painter.drawRect(printableRect());
}

void WorkspacePainter::paintGrid(QPainter &painter) const
{
    const DesignerModel::Grid &grid = m_model.grid();
    if (!grid.show || !m_page)
        return;
    // The editing surface: the printable area and a pixel around it.
    const QRectF area = printableRect().adjusted(-1, -1, 1, 1);
    painter.save();
    painter.setClipRect(area);
    if (drawsLines(grid.kind)) {
        // A line every millimetre or tenth of an inch: every tenth in the
        // base colour, every fifth lighter; on centimetre paper the others
        // are left out, on inch paper they are drawn lighter still.
        const bool inches = grid.kind == GridKind::Inches;
        const double step = (inches ? 9.6 : kPg01cm) * m_look.scale;
        const QColor base = colour(grid.lcdColours ? kGridBaseLcd : kGridBase);
        const QColor fifth = colour((grid.lcdColours ? kGridBaseLcd : kGridBase) + kGridFifth);
        const int stride = inches ? 1 : 5;
        if (step * stride >= 3) {
            const auto colourOf = [&](int i) { return i % 10 == 0 ? base : fifth; };
            for (int i = 0; m_origin.x() + i * step <= area.right(); i += stride) {
                painter.setPen(colourOf(i));
                const double x = m_origin.x() + i * step;
                painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
            }
            for (int i = 0; m_origin.y() + i * step <= area.bottom(); i += stride) {
                painter.setPen(colourOf(i));
                const double y = m_origin.y() + i * step;
                painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
            }
        }
    } else {
        // Dots at the grid steps, when they are far enough apart to see.
        const double dx = grid.stepX * m_look.scale;
        const double dy = grid.stepY * m_look.scale;
        if (dx > 2 && dy > 2) {
            painter.setPen(grid.kind == GridKind::Dialog ? QColor(Qt::black) : colour(kGridDots));
            QPolygonF row;
            for (double y = m_origin.y(); y <= area.bottom(); y += dy) {
                row.clear();
                for (double x = m_origin.x(); x <= area.right(); x += dx)
                    row << QPointF(x, y);
                painter.drawPoints(row);
            }
        }
    }
    painter.restore();
}

void WorkspacePainter::paintColumnsAndGuides(QPainter &painter) const
{
    if (!m_page)
        return;
    const QRectF area = printableRect();
    if (m_page->columns() > 1) {
        painter.setPen(colour(kColumnLine));
        for (const QString &position : m_page->columnPositions()) {
            const double mm = position.toDouble();
            if (mm == 0)
                continue;
            const double x = m_origin.x() + mm * kPg01cm * m_look.scale;
            painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        }
    }
    if (!m_look.showGuides)
        return;
    painter.setPen(colour(kGuide));
    const QRectF surface = painter.viewport();
    for (const QString &guide : m_page->hGuides()) {
        bool ok = false;
        const double y = m_origin.y() + guide.toDouble(&ok) * m_look.scale;
        if (ok)
            painter.drawLine(QPointF(surface.left(), y), QPointF(surface.right(), y));
    }
    for (const QString &guide : m_page->vGuides()) {
        bool ok = false;
        const double x = m_origin.x() + guide.toDouble(&ok) * m_look.scale;
        if (ok)
            painter.drawLine(QPointF(x, surface.top()), QPointF(x, surface.bottom()));
    }
}

void WorkspacePainter::paintBand(QPainter &painter, const TpgxBand &band) const
{
    const double caption = m_model.grid().captionHeight * m_look.scale;
    const QRectF body = widgetRect(band);
    const bool vertical = band.vertical();
    // The caption strip lies above a horizontal band, left of a vertical one.
    const QRectF strip = vertical
        ? QRectF(body.left() - caption, body.top(), caption, body.height())
        : QRectF(body.left(), body.top() - caption, body.width(), caption);
    const auto *data = qobject_cast<const TpgxDataBand *>(&band);
    painter.setPen(colour(kBandOutline));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(body.united(strip).adjusted(0, 0, -1, -1));
    if (caption <= 0)
        return;
    painter.fillRect(strip,
                     data ? colour(vertical ? kVerticalDataCaption : kDataCaption)
                          : m_look.palette.button().color());

    QFont font(QStringLiteral("Tahoma"));
    font.setBold(true);
    font.setPixelSize(std::max(6, int(std::lround(11 * m_look.scale))));
    painter.setFont(font);
    painter.setPen(m_look.palette.buttonText().color());

    // What a band says on the right: a data band its data, a group header
    // its condition.
    QString right;
    if (data)
        right = data->dataSet()    ? data->dataSet()->referenceName()
            : data->rowCount() > 0 ? QString::number(data->rowCount())
                                   : QString();
    else if (auto *group = qobject_cast<const TpgxGroupHeader *>(&band))
        right = group->condition();

    painter.save();
    QRectF text = strip;
    if (vertical) {
        // Written upwards along the strip.
        painter.translate(strip.bottomLeft());
        painter.rotate(-90);
        text = QRectF(0, 0, strip.height(), strip.width());
    }
    text.adjust(4, 0, -4, 0);
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                     band.kindCaption() + QStringLiteral(": ") + band.name());
    if (!right.isEmpty()) {
        const QRectF rightText
            = painter.boundingRect(text, Qt::AlignVCenter | Qt::AlignRight, right);
        painter.drawText(text, Qt::AlignVCenter | Qt::AlignRight, right);
        if (data && m_look.scale > 0.7) {
            // A small table before the data's name.
            const double side = std::min(text.height() - 4, 10.0);
            const QRectF table(rightText.left() - side - 4, text.center().y() - side / 2, side,
                               side);
            painter.fillRect(table, Qt::white);
            painter.drawRect(table);
            painter.drawLine(QPointF(table.left(), table.top() + side / 3),
                             QPointF(table.right(), table.top() + side / 3));
            painter.drawLine(QPointF(table.center().x(), table.top() + side / 3),
                             QPointF(table.center().x(), table.bottom()));
        }
    }
    painter.restore();

    if (data && data->columns() > 1 && !vertical) {
        // Each band column outlined.
        painter.setPen(QPen(colour(kBandOutline), 1, Qt::DotLine));
        const double columnWidth = data->columnWidth() * m_look.scale;
        const double gap = data->columnGap() * m_look.scale;
        for (int i = 0; i < data->columns(); ++i)
            painter.drawRect(QRectF(body.left() + i * (columnWidth + gap), body.top(), columnWidth,
                                    body.height()));
    }
}

void WorkspacePainter::paintMarks(QPainter &painter, const TpgxComponent &object) const
{
    const QRectF r = widgetRect(object);
    const auto *view = qobject_cast<const TpgxView *>(&object);
    if (m_look.showEdges && view && !qobject_cast<const TpgxCustomLineView *>(view)
        && !qobject_cast<const TpgxDialogComponent *>(view)
        && !qobject_cast<const TpgxDataPage *>(m_model.page()) && !hasFullFrame(*view)) {
        // Two short strokes at each corner, so that a frameless view shows
        // where it ends.
        painter.setPen(Qt::black);
        const QRect box = r.toRect().adjusted(0, 0, -1, -1);
        const int len = 3;
        const QPoint corners[]
            = {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()};
        const QPoint inwards[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
        for (int i = 0; i < 4; ++i) {
            const QPoint c = corners[i];
            painter.drawLine(c, c + QPoint(inwards[i].x() * len, 0));
            painter.drawLine(c, c + QPoint(0, inwards[i].y() * len));
        }
    }
    if (object.fromAncestor()) {
        // A padlock: the object belongs to the report this one inherits.
        const QPointF at = r.topLeft() + QPointF(1, 1);
        painter.setPen(QColor(0x60, 0x60, 0x60));
        painter.setBrush(QColor(0xE0, 0xB0, 0x30));
        painter.drawRect(QRectF(at + QPointF(0, 4), QSizeF(7, 5)));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(at + QPointF(1, 0), QSizeF(5, 8)), 0, 180 * 16);
    } else if (hasEvents(object)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour(kEventMark));
        const QPointF at = r.topLeft();
        painter.drawPolygon(QPolygonF({at, at + QPointF(5, 0), at + QPointF(0, 5)}));
        painter.setBrush(Qt::NoBrush);
    }
}

}   // namespace pgx::designer
