#include "designer/workspace/TpgxDesignerWorkspace.h"

#include "designer/model/DesignerModel.h"
#include "designer/workspace/InplaceEditing.h"
#include "designer/workspace/WorkspacePainter.h"
#include "designer/workspace/ZoomSteps.h"
#include "platform/UserPrompts.h"
#include "report/bands/TpgxBand.h"
#include "report/component/Units.h"
#include "report/pages/TpgxPage.h"
#include "report/pages/TpgxReportPage.h"
#include "report/root/TpgxReport.h"
#include "report/views/TpgxLineView.h"
#include "report/views/TpgxMemoView.h"
#include "report/views/TpgxView.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cmath>

namespace pgx::designer {

namespace {

constexpr QRgb kScalingHandle = 0x008080;

const TpgxReportPage *reportPage(const DesignerModel &model)
{
    return qobject_cast<const TpgxReportPage *>(model.page());
}

bool isBand(const TpgxComponent *object)
{
    return qobject_cast<const TpgxBand *>(object);
}

ShapeKind shapeOf(const TpgxComponent &object)
{
    if (!qobject_cast<const TpgxCustomLineView *>(&object))
        return ShapeKind::Box;
    if (object.height() == 0)
        return ShapeKind::HorizontalLine;
    if (object.width() == 0)
        return ShapeKind::VerticalLine;
    return ShapeKind::DiagonalLine;
}

// The edges a sizing handle drags.
Edges handleEdges(Handle handle)
{
    switch (handle) {
    case Handle::TopLeft: return Edge::Left | Edge::Top;
    case Handle::BottomRight: return Edge::Right | Edge::Bottom;
    case Handle::TopRight: return Edge::Top | Edge::Right;
    case Handle::BottomLeft: return Edge::Left | Edge::Bottom;
    case Handle::Right: return Edge::Right;
    case Handle::Left: return Edge::Left;
    case Handle::Top: return Edge::Top;
    case Handle::Bottom: return Edge::Bottom;
    case Handle::None: break;
    }
    return {};
}

int handleSide(double scale)
{
    return scale < 0.7 ? 3 : scale <= 1.7 ? 5 : 7;
}

// The object carrying the scaling handle: the greatest right edge, then
// the greatest bottom.
const TpgxComponent *scalingObject(const QList<TpgxComponent *> &selected)
{
    if (selected.size() < 2)
        return nullptr;
    return *std::max_element(selected.cbegin(), selected.cend(), [](auto *a, auto *b) {
        const double ar = a->absLeft() + a->width(), br = b->absLeft() + b->width();
        const double ab = a->absTop() + a->height(), bb = b->absTop() + b->height();
        return ar < br || (ar == br && ab < bb);
    });
}

}   // namespace

TpgxDesignerWorkspace::TpgxDesignerWorkspace(DesignerModel &model, QWidget *parent)
    : QWidget(parent), m_model(model)
{
    qRegisterMetaType<TpgxComponent *>();
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
    connect(&model, &DesignerModel::modified, this, qOverload<>(&QWidget::update));
    connect(&model, &DesignerModel::selectionChanged, this, qOverload<>(&QWidget::update));
    connect(&model, &DesignerModel::reloaded, this, qOverload<>(&QWidget::update));
    resize(sizeHint());
}

QSize TpgxDesignerWorkspace::sizeHint() const
{
    return MarginsPanel::of(reportPage(m_model), m_scale).size();
}

void TpgxDesignerWorkspace::setScale(double scale)
{
    scale = std::clamp(scale, 0.1, 20.0);
    if (scale == m_scale)
        return;
    m_scale = scale;
    resize(sizeHint());
    updateGeometry();
    update();
    emit scaleChanged(m_scale);
}

void TpgxDesignerWorkspace::setTool(Tool tool)
{
    m_tool = tool;
    if (tool != Tool::Select)
        setInsertion({});
    setCursor(tool == Tool::Hand             ? Qt::OpenHandCursor
                  : tool == Tool::Zoom       ? Qt::CrossCursor
                  : tool == Tool::EditText   ? Qt::IBeamCursor
                  : tool == Tool::CopyFormat ? Qt::PointingHandCursor
                                             : Qt::ArrowCursor);
}

void TpgxDesignerWorkspace::setInsertion(const QString &className, QSizeF defaultSize,
                                         InsertKind kind, bool repeat, int flags)
{
    m_insertClass = className;
    m_insertFlags = flags;
    m_insertSize = defaultSize;
    m_insertKind = kind;
    m_insertRepeat = repeat && !className.isEmpty();
    if (!className.isEmpty())
        m_tool = Tool::Select;
    setCursor(className.isEmpty() ? Qt::ArrowCursor : Qt::CrossCursor);
    update();
}

void TpgxDesignerWorkspace::setShowEdges(bool show)
{
    m_showEdges = show;
    update();
}

void TpgxDesignerWorkspace::setShowGuides(bool show)
{
    m_showGuides = show;
    update();
}

void TpgxDesignerWorkspace::setFrozen(bool frozen)
{
    m_frozen = frozen;
    if (frozen) {
        m_mode = Mode::None;
        m_start.clear();
    }
    update();
}

QPointF TpgxDesignerWorkspace::pageOrigin() const
{
    return MarginsPanel::of(reportPage(m_model), 1).origin();
}

QPointF TpgxDesignerWorkspace::toPage(QPointF p) const
{
    return p / m_scale - pageOrigin();
}

QPointF TpgxDesignerWorkspace::toWidget(QPointF p) const
{
    return (p + pageOrigin()) * m_scale;
}

QRectF TpgxDesignerWorkspace::pageRect(const TpgxComponent &object) const
{
    return {object.absLeft(), object.absTop(), object.width(), object.height()};
}

TpgxComponent *TpgxDesignerWorkspace::objectAt(QPointF p) const
{
    if (!m_model.page())
        return nullptr;
    const double caption = m_model.grid().captionHeight;
    const QList<TpgxComponent *> objects = m_model.page()->allObjects();
    // Views lie over the bands that hold them: they are tried first.
    for (int pass = 0; pass < 2; ++pass)
        for (auto it = objects.crbegin(); it != objects.crend(); ++it) {
            TpgxComponent *object = *it;
            if (isBand(object) != (pass == 1))
                continue;
            QRectF r = pageRect(*object);
            if (shapeOf(*object) == ShapeKind::DiagonalLine) {
                if (hitsDiagonal(r.topLeft(), r.bottomRight(), p))
                    return object;
                continue;
            }
            if (auto *band = qobject_cast<const TpgxBand *>(object))
                band->vertical() ? r.setLeft(r.left() - caption) : r.setTop(r.top() - caption);
            if (r.width() == 0)
                r.adjust(-4, 0, 4, 0);
            if (r.height() == 0)
                r.adjust(0, -4, 0, 4);
            if (r.contains(p))
                return object;
        }
    return nullptr;
}

TpgxBand *TpgxDesignerWorkspace::bandEdgeAt(QPointF p) const
{
    if (!m_model.page())
        return nullptr;
    for (TpgxComponent *object : m_model.page()->objects())
        if (auto *band = qobject_cast<TpgxBand *>(object); band && !band->vertical()) {
            const double bottom = band->absTop() + band->height();
            if (std::abs(p.y() - bottom) <= 2 && p.x() >= band->absLeft()
                && p.x() <= band->absLeft() + band->width())
                return band;
        }
    return nullptr;
}

QAbstractScrollArea *TpgxDesignerWorkspace::scrollArea() const
{
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
            return area;
    return nullptr;
}

void TpgxDesignerWorkspace::reportPosition()
{
    if (m_mode == Mode::Insert) {
        emit positionChanged(insertionRect(true));
        return;
    }
    if (const QList<TpgxComponent *> selected = m_model.selectedObjects(); !selected.isEmpty())
        emit positionChanged(pageRect(*selected.first()));
}

// --- painting ---------------------------------------------------------------

void TpgxDesignerWorkspace::paintHandles(QPainter &painter) const
{
    const QList<TpgxComponent *> selected = m_model.selectedObjects();
    if (selected.isEmpty())
        return;
    const int side = handleSide(m_scale);
    const TpgxComponent *scaling = scalingObject(selected);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    for (const TpgxComponent *object : selected) {
        const QRectF r = pageRect(*object);
        QList<QPointF> points;
        switch (shapeOf(*object)) {
        case ShapeKind::Box:
            points = {r.topLeft(), r.bottomRight(), r.topRight(), r.bottomLeft()};
            if (selected.size() == 1)
                points += {QPointF(r.right(), r.center().y()), QPointF(r.left(), r.center().y()),
                           QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom())};
            break;
        default: points = {r.topLeft(), r.bottomRight()}; break;
        }
        for (const QPointF &p : points) {
            const QPointF at = toWidget(p);
            painter.fillRect(QRectF(at.x() - side / 2, at.y() - side / 2, side, side), Qt::white);
        }
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (scaling) {
        const QPointF at = toWidget(pageRect(*scaling).bottomRight());
        painter.fillRect(QRectF(at.x() - side / 2, at.y() - side / 2, side, side),
                         QColor::fromRgb(kScalingHandle));
    }
}

// The rectangle an insertion would take, dotted; a small cross for a line
// not yet begun.
void TpgxDesignerWorkspace::paintInsertion(QPainter &painter) const
{
    if (m_insertClass.isEmpty() || !m_hovering)
        return;
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    if (m_insertKind != InsertKind::Object && m_mode != Mode::Insert) {
        const QPointF at = toWidget(m_current);
        painter.drawLine(at - QPointF(4, 0), at + QPointF(4, 0));
        painter.drawLine(at - QPointF(0, 4), at + QPointF(0, 4));
        return;
    }
    const QRectF r = insertionRect(m_mode == Mode::Insert);
    if (m_insertKind == InsertKind::Object)
        painter.drawRect(QRectF(toWidget(r.topLeft()), r.size() * m_scale));
    else
        painter.drawLine(toWidget(r.topLeft()), toWidget(r.bottomRight()));
}

void TpgxDesignerWorkspace::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().dark());
    if (!m_model.page() || m_frozen)
        return;
    WorkspacePainter(m_model, look()).paint(painter);
    if (m_mode == Mode::Rubber || m_mode == Mode::Zoom) {
        painter.setPen(QPen(m_mode == Mode::Zoom ? Qt::black : Qt::gray, 1, Qt::DotLine));
        painter.drawRect(QRectF(toWidget(m_origin), toWidget(m_current)).normalized());
    }
    paintInsertion(painter);
    paintDropDown(painter);
    if (m_treeDrag) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(
            QRectF(toWidget(m_treeDropRect.topLeft()), m_treeDropRect.size() * m_scale));
    }
    if (m_mode == Mode::EditText) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(QRectF(toWidget(m_origin), toWidget(m_current)).normalized());
    }
    paintGuideDrag(painter);
    paintAlignments(painter);
    if (m_mode != Mode::Move && m_mode != Mode::Size && m_mode != Mode::Scale
        && m_mode != Mode::SizeBand)
        paintHandles(painter);
}

WorkspaceLook TpgxDesignerWorkspace::look() const
{
    return {m_scale, m_showEdges, m_showGuides, palette()};
}

// --- the mouse --------------------------------------------------------------

void TpgxDesignerWorkspace::mousePressEvent(QMouseEvent *event)
{
    if (m_frozen || !m_model.page())
        return;
    const QPointF p = toPage(event->position());
    if (event->button() == Qt::RightButton) {
        m_mode = Mode::None;
        m_start.clear();
        if (m_tool == Tool::Zoom)
            pressTool(event, p);
        else
            emit pageMenuRequested(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // Typing on the page ends with a click elsewhere, keeping the text.
    commitInplaceEdit();
    if (pressDropDown(event->position()))
        return;
    if (reportPage(m_model) && scrollArea())
        scrollArea()->setFocus();
    else
        setFocus();
    m_origin = m_current = p;
    m_pressGlobal = event->globalPosition().toPoint();
    m_start.clear();
    if (!m_insertClass.isEmpty()) {
        m_mode = Mode::Insert;
        return;
    }
    if (m_tool != Tool::Select) {
        pressTool(event, p);
        return;
    }
    switch (m_hoverMode) {
    case Mode::MoveGuide: pressGuide(p); return;
    case Mode::InplaceEdit:
        m_mode = Mode::InplaceEdit;
        m_inplaceTarget = objectAt(p);
        return;
    default: break;
    }
    pressSelect(event, p);
}

void TpgxDesignerWorkspace::pressTool(QMouseEvent *event, QPointF p)
{
    switch (m_tool) {
    case Tool::Hand:
        m_mode = Mode::Hand;
        setCursor(Qt::ClosedHandCursor);
        break;
    case Tool::Zoom:
        if (event->button() == Qt::RightButton) {
            setScale(zoomedOut(m_scale));
            centreOn(p);
        } else {
            m_mode = Mode::Zoom;
        }
        break;
    case Tool::CopyFormat:
        if (TpgxComponent *target = objectAt(p))
            copyFormatOnto(target);
        break;
    case Tool::EditText: m_mode = Mode::EditText; break;
    case Tool::Select: pressSelect(event, p); break;
    }
}

void TpgxDesignerWorkspace::pressSelect(QMouseEvent *event, QPointF p)
{
    const QList<TpgxComponent *> selected = m_model.selectedObjects();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (selected.size() == 1 && !ctrl) {
        const Handle handle = handleAt(pageRect(*selected.first()), p, shapeOf(*selected.first()));
        if (handle != Handle::None) {
            m_mode = Mode::Size;
            m_handle = handle;
            TpgxComponent *object = selected.first();
            m_start.insert(
                object, QRectF(object->left(), object->top(), object->width(), object->height()));
            return;
        }
    }
    if (const TpgxComponent *scaling = scalingObject(selected); !ctrl && scaling
        && handleAt(pageRect(*scaling), p, ShapeKind::Box, false) == Handle::BottomRight) {
        m_mode = Mode::Scale;
        m_scaleBounds = QRectF();
        for (TpgxComponent *object : selected) {
            m_scaleBounds = m_scaleBounds.isNull() ? pageRect(*object)
                                                   : m_scaleBounds.united(pageRect(*object));
            m_start.insert(object, pageRect(*object));
        }
        return;
    }
    if (TpgxBand *band = ctrl ? nullptr : bandEdgeAt(p)) {
        m_mode = Mode::SizeBand;
        m_start.insert(band, QRectF(band->left(), band->top(), band->width(), band->height()));
        return;
    }
    TpgxComponent *hit = ctrl ? nullptr : objectAt(p);
    if (!hit) {
        m_model.select({m_model.page()});
        m_mode = Mode::Rubber;
        return;
    }
    QList<TpgxComponent *> selection = selected;
    if (event->modifiers() & Qt::ShiftModifier) {
        if (selection.contains(hit))
            selection.removeAll(hit);
        else
            selection << hit;
    } else if (!selection.contains(hit)) {
        selection = {hit};
    }
    // A vertical band moved alone takes the views that lie across it.
    if (auto *band = qobject_cast<TpgxBand *>(hit);
        band && band->vertical() && selection == QList<TpgxComponent *>{hit}) {
        const QRectF r = pageRect(*band);
        for (TpgxComponent *object : m_model.page()->allObjects())
            if (!isBand(object) && pageRect(*object).left() >= r.left()
                && pageRect(*object).right() <= r.right())
                selection << object;
    }
    m_model.select(selection);
    if (selection.isEmpty())
        return;
    m_mode = Mode::Move;
    for (TpgxComponent *object : m_model.selectedObjects())
        m_start.insert(object,
                       QRectF(object->left(), object->top(), object->width(), object->height()));
}

void TpgxDesignerWorkspace::mouseMoveEvent(QMouseEvent *event)
{
    if (m_frozen)
        return;
    const QPointF p = toPage(event->position());
    m_hovering = true;
    if (!(event->buttons() & Qt::LeftButton) || m_mode == Mode::None) {
        m_current = p;
        if (!m_insertClass.isEmpty()) {
            update();
            return;
        }
        if (m_tool != Tool::Select)
            return;
        const QList<TpgxComponent *> selected = m_model.selectedObjects();
        const bool overHandle = selected.size() == 1
            && handleAt(pageRect(*selected.first()), p, shapeOf(*selected.first())) != Handle::None;
        const TpgxComponent *scaling = scalingObject(selected);
        const bool overScaling = scaling
            && handleAt(pageRect(*scaling), p, ShapeKind::Box, false) == Handle::BottomRight;
        // What a press would begin, in this order of precedence.
        m_hoverMode = Mode::None;
        Qt::CursorShape cursor = Qt::ArrowCursor;
        if (overHandle || overScaling) {
            cursor = Qt::SizeAllCursor;
        } else if (bandEdgeAt(p)) {
            cursor = Qt::SplitVCursor;
        } else if ((event->modifiers() & Qt::AltModifier) && isInplaceEditable(objectAt(p))) {
            m_hoverMode = Mode::InplaceEdit;
            cursor = Qt::IBeamCursor;
        } else if (hoverGuide(p)) {
            m_hoverMode = Mode::MoveGuide;
            cursor = Qt::SplitHCursor;
        }
        setCursor(cursor);
        hoverDropDown(m_hoverMode == Mode::None ? p : QPointF(-1e9, -1e9));
        return;
    }
    if (m_mode == Mode::Hand) {
        if (QAbstractScrollArea *area = scrollArea()) {
            const QPoint delta = event->globalPosition().toPoint() - m_pressGlobal;
            m_pressGlobal = event->globalPosition().toPoint();
            area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->value() - delta.x());
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() - delta.y());
        }
        return;
    }
    m_current = p;
    if (auto *scroll = qobject_cast<QScrollArea *>(scrollArea()))
        scroll->ensureVisible(int(event->position().x()), int(event->position().y()), 8, 8);
    const DesignerModel::Grid &grid = m_model.grid();
    // Alt inverts aligning to the grid for this drag.
    const bool align = grid.align != bool(event->modifiers() & Qt::AltModifier);
    const QPointF offset = snappedOffset(p - m_origin, grid.stepX, grid.stepY, align);
    switch (m_mode) {
    case Mode::MoveGuide: dragGuide(p, align); return;
    case Mode::EditText: update(); return;
    case Mode::Move: dragMove(pulledMove(offset)); break;
    case Mode::Scale: {
        QList<TpgxComponent *> objects;
        QList<QRectF> starts;
        for (auto it = m_start.cbegin(); it != m_start.cend(); ++it) {
            objects << it.key();
            starts << *it;
        }
        const QList<QRectF> scaled = scaledRects(starts, m_scaleBounds, p);
        for (int i = 0; i < objects.size(); ++i) {
            // Page coordinates back into the object's parent.
            const TpgxComponent *parent = objects[i]->parentComponent();
            const bool inBand = isBand(parent);
            objects[i]->setBounds(scaled[i].left() - (inBand ? parent->absLeft() : 0),
                                  scaled[i].top() - (inBand ? parent->absTop() : 0),
                                  scaled[i].width(), scaled[i].height());
        }
        break;
    }
    case Mode::SizeBand:
        if (!m_start.isEmpty()) {
            TpgxComponent *band = m_start.constBegin().key();
            // Never above the band's objects' bottoms.
            double lowest = 0;
            for (const TpgxComponent *child : band->objects())
                lowest = std::max(lowest, child->top() + child->height());
            // The lower edge may land on a guide.
            const QRectF edge(band->absLeft(), band->absTop(), band->width(),
                              m_start.constBegin()->height() + offset.y());
            const double height = pulledRect(edge, Edge::Bottom).height();
            band->setHeight(std::max({0.0, lowest, height}));
        }
        break;
    case Mode::Size: dragSize(offset); break;
    default: break;
    }
    collectAlignments();
    reportPosition();
    update();
}

void TpgxDesignerWorkspace::dragMove(QPointF offset)
{
    for (auto it = m_start.cbegin(); it != m_start.cend(); ++it) {
        TpgxComponent *object = it.key();
        const auto *band = qobject_cast<const TpgxBand *>(object);
        // An object whose band moves too follows the band down and up;
        // vertical bands move only sideways.
        const bool parentMoves = m_start.contains(object->parentComponent());
        double top = it->top() + (parentMoves || (band && band->vertical()) ? 0 : offset.y());
        // An inherited view stays in its band.
        if (object->fromAncestor())
            if (const TpgxComponent *parent = object->parentComponent(); isBand(parent))
                top = std::clamp(top, 0.0, std::max(0.0, parent->height() - object->height()));
        object->setLeft(it->left() + offset.x());
        object->setTop(top);
    }
}

void TpgxDesignerWorkspace::dragSize(QPointF offset)
{
    if (m_start.isEmpty())
        return;
    TpgxComponent *object = m_start.constBegin().key();
    const QRectF start = *m_start.constBegin();
    const SizedRect sized
        = sizeByHandle(start, m_handle, offset, shapeOf(*object) != ShapeKind::Box);
    QRectF r = sized.rect;
    {
        // The dragged edges may land on guides.
        const QPointF parentOrigin(object->absLeft() - object->left(),
                                   object->absTop() - object->top());
        r = pulledRect(r.translated(parentOrigin), handleEdges(m_handle)).translated(-parentOrigin);
    }
    if (object->fromAncestor())
        if (const TpgxComponent *parent = object->parentComponent();
            isBand(parent) && (r.top() < 0 || r.bottom() > parent->height()))
            r = start;   // an inherited view may not leave its band
    if (auto *band = qobject_cast<TpgxBand *>(object)) {
        // A band sized from its top leaves its objects where they are on
        // the page.
        const double shift = r.top() - object->top();
        for (TpgxComponent *child : band->objects())
            child->setTop(child->top() - shift);
    }
    object->setBounds(r.left(), r.top(), r.width(), r.height());
}

QRectF TpgxDesignerWorkspace::insertionRect(bool dragging) const
{
    if (!dragging) {
        // Hovering: the class's own size follows the pointer.
        return QRectF(m_current, m_insertSize);
    }
    const DesignerModel::Grid &grid = m_model.grid();
    QPointF d = snappedOffset(m_current - m_origin, grid.stepX, grid.stepY, grid.align);
    if (!grid.align)
        d = m_current - m_origin;
    if (m_insertKind == InsertKind::Line)
        d = std::abs(d.x()) >= std::abs(d.y()) ? QPointF(d.x(), 0) : QPointF(0, d.y());
    return QRectF(m_origin, QSizeF(d.x(), d.y()));
}

void TpgxDesignerWorkspace::finishInsertion()
{
    QRectF r = insertionRect(true);
    switch (m_insertKind) {
    case InsertKind::Line:
        // Drawn to the left or upwards, the end becomes the start.
        r = r.normalized();
        break;
    case InsertKind::DiagonalLine: break;   // keeps the direction it was drawn in
    case InsertKind::Object:
        // A click rather than a drag: the class's own size.
        if ((r.width() >= 0 && r.width() < 4) || (r.height() > 0 && r.height() < 4))
            r = QRectF(m_origin, m_insertSize);
        r = r.normalized();
        break;
    }
    const QString className = m_insertClass;
    const int flags = m_insertFlags;
    if (!m_insertRepeat)
        setInsertion({});
    m_model.insertObject(className, round8(r), flags);
}

void TpgxDesignerWorkspace::finishDrag(Mode mode)
{
    QHash<TpgxComponent *, QRectF> bounds;
    bool moved = false;
    for (auto it = m_start.cbegin(); it != m_start.cend(); ++it) {
        TpgxComponent *object = it.key();
        QRectF now(object->left(), object->top(), object->width(), object->height());
        if (auto *band = qobject_cast<TpgxBand *>(object)) {
            // A band grows to hold its objects; those above its top move down
            // into it.
            double above = 0, lowest = now.height();
            for (const TpgxComponent *child : band->objects())
                above = std::min(above, child->top());
            for (TpgxComponent *child : band->objects()) {
                child->setTop(child->top() - above);
                lowest = std::max(lowest, child->top() + child->height());
            }
            now.setTop(now.top() + above);
            now.setHeight(lowest);
        }
        // Scaling keeps page rectangles as its starts.
        const QRectF was = mode == Mode::Scale ? pageRect(*object) : now;
        moved = moved || (mode == Mode::Scale ? was != *it : now != *it);
        bounds.insert(object, round8(now));
    }
    if (moved)
        m_model.moveSize(bounds);
}

void TpgxDesignerWorkspace::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_frozen)
        return;
    const Mode mode = std::exchange(m_mode, Mode::None);
    switch (mode) {
    case Mode::Move:
    case Mode::Size:
    case Mode::Scale:
    case Mode::SizeBand: finishDrag(mode); break;
    case Mode::Rubber: {
        const QRectF area = QRectF(m_origin, m_current).normalized();
        QList<TpgxComponent *> chosen;
        for (TpgxComponent *object : m_model.page()->allObjects()) {
            if (isBand(object) || !qobject_cast<TpgxReportComponent *>(object))
                continue;
            const QRectF r = pageRect(*object);
            const bool taken = shapeOf(*object) == ShapeKind::DiagonalLine
                ? rectCrossesLine(area, r.topLeft(), r.bottomRight())
                : area.intersects(r.adjusted(0, 0, 0.01, 0.01));
            if (taken)
                chosen << object;
        }
        m_model.select(chosen.isEmpty() ? QList<TpgxComponent *>{m_model.page()} : chosen);
        break;
    }
    case Mode::Insert: finishInsertion(); break;
    case Mode::MoveGuide: releaseGuide(); break;
    case Mode::InplaceEdit:
        editInPlace(qobject_cast<TpgxCustomMemoView *>(m_inplaceTarget.data()));
        break;
    case Mode::EditText: finishEditText(); break;
    case Mode::Hand: setCursor(Qt::OpenHandCursor); break;
    case Mode::Zoom: {
        const QRectF dragged(toWidget(m_origin), toWidget(m_current));
        const QSizeF viewport
            = scrollArea() ? QSizeF(scrollArea()->viewport()->size()) : QSizeF(size());
        const QPointF corner = dragged.normalized().topLeft() / m_scale;
        if (std::abs(dragged.width()) > 5 && std::abs(dragged.height()) > 5) {
            setScale(zoomedToFit(dragged.size(), viewport, m_scale));
        } else {
            setScale(zoomedIn(m_scale));
        }
        // A click centres the clicked point, a rectangle shows its corner.
        if (std::abs(dragged.width()) > 5 && std::abs(dragged.height()) > 5) {
            if (auto *scroll = qobject_cast<QScrollArea *>(scrollArea()))
                scroll->ensureVisible(int(corner.x() * m_scale), int(corner.y() * m_scale), 8, 8);
        } else {
            centreOn(m_origin);
        }
        break;
    }
    default: break;
    }
    m_start.clear();
    update();
}

void TpgxDesignerWorkspace::centreOn(QPointF pagePoint)
{
    if (auto *scroll = qobject_cast<QScrollArea *>(scrollArea())) {
        const QPointF at = toWidget(pagePoint);
        const QSize view = scroll->viewport()->size();
        scroll->ensureVisible(int(at.x()), int(at.y()), view.width() / 2, view.height() / 2);
    }
}

void TpgxDesignerWorkspace::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_frozen || event->button() != Qt::LeftButton)
        return;
    // Qt sends the double click in place of the second press: there is no
    // press after it to swallow.
    m_mode = Mode::None;
    m_start.clear();
    // The press before it selected the object; a lone double-click event
    // (as some input methods send) selects it here.
    TpgxComponent *hit = objectAt(toPage(event->position()));
    if (hit && !m_model.isSelected(hit))
        m_model.select({hit});
    if (const QList<TpgxComponent *> selected = m_model.selectedObjects(); selected.size() == 1)
        emit editRequested(selected.first());
    else if (selected.isEmpty() && !hit && m_model.page())
        emit editRequested(m_model.page());   // the page itself: its settings
}

void TpgxDesignerWorkspace::leaveEvent(QEvent *event)
{
    m_hovering = false;
    update();
    QWidget::leaveEvent(event);
}

// The primary selection's look onto a text object.
void TpgxDesignerWorkspace::copyFormatOnto(TpgxComponent *target)
{
    const QList<TpgxComponent *> selected = m_model.selectedObjects();
    if (selected.isEmpty() || target == selected.first() || !qobject_cast<TpgxMemoView *>(target)
        || (target->restrictions() & TpgxComponent::rfDontModify))
        return;
    const TpgxComponent *source = selected.first();
    DesignerModel::Batch batch(m_model);
    for (const char *name : {"Color", "BrushStyle", "Font", "Frame", "HAlign", "VAlign"}) {
        const QVariant value = source->property(name);
        if (value.isValid())
            m_model.setProperty(target, name, value);
    }
}

// --- keys -------------------------------------------------------------------

void TpgxDesignerWorkspace::keyMove(Direction direction, Qt::KeyboardModifiers modifiers)
{
    const QList<TpgxComponent *> selected = m_model.selectedObjects();
    if (selected.isEmpty())
        return;
    const DesignerModel::Grid &grid = m_model.grid();
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool alt = modifiers & Qt::AltModifier;
    QHash<TpgxComponent *, QRectF> bounds;
    if (!ctrl && !shift && !alt) {
        // Select the nearest object that way.
        QList<TpgxComponent *> others;
        QList<QRectF> rects;
        for (TpgxComponent *object : m_model.page()->allObjects())
            if (!isBand(object) && object != selected.first()) {
                others << object;
                rects << pageRect(*object);
            }
        const int best = nearestInDirection(pageRect(*selected.first()), rects, direction);
        if (best >= 0)
            m_model.select({others[best]});
        return;
    }
    for (TpgxComponent *object : selected) {
        const QRectF own(object->left(), object->top(), object->width(), object->height());
        QRectF next = own;
        if (ctrl) {
            const double dx = shift ? grid.stepX : 1;
            const double dy = shift ? grid.stepY : 1;
            const QPointF d = direction == Direction::Left ? QPointF(-dx, 0)
                : direction == Direction::Right            ? QPointF(dx, 0)
                : direction == Direction::Up               ? QPointF(0, -dy)
                                                           : QPointF(0, dy);
            next.translate(d);
        } else if (shift) {
            next = resizedByStep(own, direction, grid.stepX, grid.stepY);
        } else if (alt && selected.size() == 1) {
            QList<QRectF> rects;
            for (TpgxComponent *other : m_model.page()->allObjects())
                if (!isBand(other) && other != object)
                    rects << pageRect(*other);
            const QPointF to = pushedPosition(pageRect(*object), rects, direction);
            next.translate(to - pageRect(*object).topLeft());
        }
        if (next != own)
            bounds.insert(object, next);
    }
    m_model.moveSize(bounds);
}

bool TpgxDesignerWorkspace::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Tab) {
        if (const QList<TpgxComponent *> selected = m_model.selectedObjects(); !selected.isEmpty())
            if (TpgxComponent *next = DesignerModel::nextByTab(*selected.first()))
                m_model.select({next});
        return true;
    }
    return QWidget::event(event);
}

void TpgxDesignerWorkspace::keyPressEvent(QKeyEvent *event)
{
    if (m_frozen)
        return;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (const QList<TpgxComponent *> selected = m_model.selectedObjects(); selected.size() == 1)
            emit editRequested(selected.first());
        return;
    case Qt::Key_Delete:
        if (const QString error = m_model.deleteSelection(); !error.isEmpty())
            pgx::UserPrompts::current().showMessage(pgx::UserPrompts::Kind::Error, error);
        return;
    case Qt::Key_Left: keyMove(Direction::Left, event->modifiers()); return;
    case Qt::Key_Right: keyMove(Direction::Right, event->modifiers()); return;
    case Qt::Key_Up: keyMove(Direction::Up, event->modifiers()); return;
    case Qt::Key_Down: keyMove(Direction::Down, event->modifiers()); return;
    case Qt::Key_Escape: setInsertion({}); return;
    default: QWidget::keyPressEvent(event);
    }
}

}   // namespace pgx::designer
