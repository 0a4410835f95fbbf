// The page workspace's guides: the page's own guides, grabbed and moved on
// the page or dragged in from a ruler, the edges they pull, and the
// alignment guides shown while objects are dragged.

#include "designer/model/DesignerModel.h"
#include "designer/workspace/MarginsPanel.h"
#include "designer/workspace/TpgxDesignerWorkspace.h"
#include "designer/workspace/TpgxRuler.h"
#include "report/bands/TpgxBand.h"
#include "report/component/Units.h"
#include "report/pages/TpgxReportPage.h"
#include "report/views/DeviceBox.h"
#include "report/views/TpgxView.h"

#include <QtGui/QPainter>

namespace pgx::designer {

namespace {

constexpr TColor kGuideColour = 16763904;

TpgxReportPage *reportPageOf(const DesignerModel &model)
{
    return qobject_cast<TpgxReportPage *>(model.page());
}

}   // namespace

bool TpgxDesignerWorkspace::guidesActive() const
{
    return m_showGuides && reportPageOf(m_model);
}

QSizeF TpgxDesignerWorkspace::surfaceExtent() const
{
    const TpgxReportPage *page = reportPageOf(m_model);
    return page ? MarginsPanel::of(page, 1).extent() : QSizeF();
}

void TpgxDesignerWorkspace::attachRulers(TpgxRuler *top, TpgxRuler *left)
{
    for (TpgxRuler *ruler : {top, left}) {
        if (!ruler)
            continue;
        const bool horizontal = ruler == top;
        connect(ruler, &TpgxRuler::guideDragged, this,
                [this, horizontal](QPoint at) { rulerGuideMoved(horizontal, at); });
        connect(ruler, &TpgxRuler::guideDropped, this,
                [this, horizontal](QPoint at) { rulerGuideDropped(horizontal, at); });
        connect(ruler, &TpgxRuler::guideCancelled, this, [this] {
            if (m_mode == Mode::NewGuide)
                m_mode = Mode::None;
            update();
        });
    }
}

bool TpgxDesignerWorkspace::hoverGuide(QPointF p)
{
    const TpgxReportPage *page = reportPageOf(m_model);
    if (!guidesActive() || !page)
        return false;
    return guideAt(page->hGuides(), p.y()) >= 0 || guideAt(page->vGuides(), p.x()) >= 0;
}

void TpgxDesignerWorkspace::pressGuide(QPointF p)
{
    const TpgxReportPage *page = reportPageOf(m_model);
    const int h = guideAt(page->hGuides(), p.y());
    const int v = h < 0 ? guideAt(page->vGuides(), p.x()) : -1;
    m_guide = {h >= 0, h >= 0 ? h : v, 0, 0};
    const QStringList &list = h >= 0 ? page->hGuides() : page->vGuides();
    bool ok = false;
    m_guide.start = m_guide.position = list.value(m_guide.index).toDouble(&ok);
    m_mode = ok ? Mode::MoveGuide : Mode::None;
}

void TpgxDesignerWorkspace::dragGuide(QPointF p, bool align)
{
    const DesignerModel::Grid &grid = m_model.grid();
    const double offset = m_guide.horizontal ? p.y() - m_origin.y() : p.x() - m_origin.x();
    m_guide.position = movedGuidePosition(m_guide.start, offset,
                                          m_guide.horizontal ? grid.stepY : grid.stepX, align);
    update();
}

void TpgxDesignerWorkspace::releaseGuide()
{
    TpgxReportPage *page = reportPageOf(m_model);
    if (!page)
        return;
    const QSizeF extent = surfaceExtent();
    const char *name = m_guide.horizontal ? "HGuides" : "VGuides";
    const QStringList list = m_guide.horizontal ? page->hGuides() : page->vGuides();
    const QStringList next = m_guide.index < 0
        ? droppedGuide(list, m_guide.position,
                       m_guide.horizontal ? extent.height() : extent.width())
        : releasedGuide(list, m_guide.index, m_guide.position,
                        m_guide.horizontal ? extent.height() : extent.width());
    if (next != list)
        m_model.setProperty(page, name, next);
}

void TpgxDesignerWorkspace::rulerGuideMoved(bool horizontal, QPoint globalPos)
{
    if (!guidesActive())
        return;
    const QPointF p = toPage(mapFromGlobal(QPointF(globalPos)));
    const DesignerModel::Grid &grid = m_model.grid();
    m_mode = Mode::NewGuide;
    m_guide.horizontal = horizontal;
    m_guide.index = -1;
    m_guide.position = snappedGuidePosition(horizontal ? p.y() : p.x(),
                                            horizontal ? grid.stepY : grid.stepX, grid.align);
    update();
}

void TpgxDesignerWorkspace::rulerGuideDropped(bool horizontal, QPoint globalPos)
{
    if (m_mode != Mode::NewGuide)
        return;
    rulerGuideMoved(horizontal, globalPos);
    m_mode = Mode::None;
    // Let go off the page (back on the ruler, say) it is not made.
    if (rect().contains(mapFromGlobal(globalPos)))
        releaseGuide();
    update();
}

void TpgxDesignerWorkspace::paintGuideDrag(QPainter &painter) const
{
    if (m_mode != Mode::MoveGuide && m_mode != Mode::NewGuide)
        return;
    painter.setPen(Qt::black);
    if (m_guide.horizontal) {
        const double y = toWidget({0, m_guide.position}).y();
        painter.drawLine(QPointF(0, y), QPointF(width(), y));
    } else {
        const double x = toWidget({m_guide.position, 0}).x();
        painter.drawLine(QPointF(x, 0), QPointF(x, height()));
    }
}

QPointF TpgxDesignerWorkspace::pulledMove(QPointF offset) const
{
    const TpgxReportPage *page = reportPageOf(m_model);
    if (!guidesActive() || !page || m_start.isEmpty())
        return offset;
    // The moved objects' bounds where this offset would put them.
    QRectF bounds;
    for (auto it = m_start.cbegin(); it != m_start.cend(); ++it) {
        const TpgxComponent *object = it.key();
        if (m_start.contains(object->parentComponent()))
            continue;
        const QPointF parentOrigin(object->absLeft() - object->left(),
                                   object->absTop() - object->top());
        const QRectF r = it->translated(parentOrigin + offset);
        bounds = bounds.isNull() ? r : bounds.united(r);
    }
    return offset
        + guidePull(bounds, kAllEdges, guidePositions(page->vGuides()),
                    guidePositions(page->hGuides()));
}

QRectF TpgxDesignerWorkspace::pulledRect(const QRectF &rect, Edges edges) const
{
    const TpgxReportPage *page = reportPageOf(m_model);
    if (!guidesActive() || !page)
        return rect;
    return pulledEdges(rect, edges, guidePositions(page->vGuides()),
                       guidePositions(page->hGuides()));
}

void TpgxDesignerWorkspace::collectAlignments()
{
    m_alignments.clear();
    if (!m_model.page())
        return;
    QList<QRectF> moving, others;
    for (TpgxComponent *object : m_model.page()->allObjects()) {
        if (!qobject_cast<TpgxView *>(object))
            continue;
        (m_start.contains(object) ? moving : others) << pageRect(*object);
    }
    if (m_mode == Mode::Insert && m_insertKind == InsertKind::Object)
        moving << insertionRect(true).normalized();
    m_alignments.addAlignments(moving, others);
}

void TpgxDesignerWorkspace::paintAlignments(QPainter &painter)
{
    painter.setPen(pgx::views::toQColor(kGuideColour));
    for (const TpgxGuideItem &item : m_alignments.items())
        painter.drawLine(toWidget(item.start), toWidget(item.end));
    m_alignments.clear();
}

}   // namespace pgx::designer
