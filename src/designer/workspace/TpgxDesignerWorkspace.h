#pragma once

#include "designer/workspace/DragMath.h"
#include "designer/workspace/WorkspacePainter.h"

#include <QtCore/QHash>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtWidgets/QWidget>

class QAbstractScrollArea;
class TpgxBand;
class TpgxComponent;

namespace pgx::designer {

class DesignerModel;

// The page being designed, painted at the zoom: paper and margins, the
// grid, bands with their captions, the objects through their own drawing,
// and the selection's handles. Mouse and keys select, move, size, scale,
// insert and delete; the arithmetic is DragMath's and the changes go
// through the model, one undo step per gesture.
class TpgxDesignerWorkspace : public QWidget
{
    Q_OBJECT

public:
    // What a click does: select and edit, scroll by dragging, zoom, type a
    // new text, or copy the selected object's format onto another.
    enum class Tool { Select, Hand, Zoom, EditText, CopyFormat };
    // How a chosen class is inserted: as a box, or as a line drawn along
    // its dominant direction, or corner to corner.
    enum class InsertKind { Object, Line, DiagonalLine };

    explicit TpgxDesignerWorkspace(DesignerModel &model, QWidget *parent = nullptr);

    double scale() const { return m_scale; }
    void setScale(double scale);
    Tool tool() const { return m_tool; }
    void setTool(Tool tool);
    // The next click inserts an object of `className` (its default size for
    // a plain click, the dragged rectangle otherwise); an empty name ends
    // insertion. With `repeat` the class stays chosen after each insertion.
    void setInsertion(const QString &className, QSizeF defaultSize = {96, 18.9},
                      InsertKind kind = InsertKind::Object, bool repeat = false);
    const QString &insertion() const { return m_insertClass; }

    bool showEdges() const { return m_showEdges; }
    void setShowEdges(bool show);
    bool showGuides() const { return m_showGuides; }
    void setShowGuides(bool show);
    // While the designer rebuilds the report nothing is painted but the
    // background and input is ignored.
    void setFrozen(bool frozen);
    bool isFrozen() const { return m_frozen; }

    // Report units on the page (the printable area's corner is 0, 0) of a
    // point of the widget, and back.
    QPointF toPage(QPointF widgetPoint) const;
    QPointF toWidget(QPointF pagePoint) const;
    // The topmost object under a page point (a band also by its caption, a
    // diagonal line only near the line itself); null for none.
    TpgxComponent *objectAt(QPointF pagePoint) const;

    QSize sizeHint() const override;

signals:
    // The rectangle being moved, sized or inserted, in report units, for
    // the status bar and the rulers.
    void positionChanged(const QRectF &rect);
    // Enter or a double click with one object selected.
    void editRequested(TpgxComponent *object);
    // The right button: the page menu at a global position.
    void pageMenuRequested(const QPoint &globalPos);
    void scaleChanged(double scale);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Tab moves the selection instead of the focus.
    bool event(QEvent *event) override;

private:
    enum class Mode { None, Move, Size, Scale, SizeBand, Rubber, Insert, Hand, Zoom };

    QPointF pageOrigin() const;   // of the printable area, in report units from the paper corner
    QRectF pageRect(const TpgxComponent &object) const;
    // The band whose bottom edge lies within 2 units of a page point.
    TpgxBand *bandEdgeAt(QPointF pagePoint) const;
    WorkspaceLook look() const;
    void paintHandles(QPainter &painter) const;
    void paintInsertion(QPainter &painter) const;
    void keyMove(Direction direction, Qt::KeyboardModifiers modifiers);
    void pressTool(QMouseEvent *event, QPointF pagePoint);
    void pressSelect(QMouseEvent *event, QPointF pagePoint);
    void dragMove(QPointF offset);
    void dragSize(QPointF offset);
    void finishInsertion();
    void finishDrag(Mode mode);
    void copyFormatOnto(TpgxComponent *target);
    // The insertion rectangle (page units): of the drag so far, or the
    // class's own size at the pointer while hovering.
    QRectF insertionRect(bool dragging) const;
    QAbstractScrollArea *scrollArea() const;
    // Scrolls the surrounding scroll area so that a page point is central.
    void centreOn(QPointF pagePoint);
    void reportPosition();

    DesignerModel &m_model;
    double m_scale = 1;
    Tool m_tool = Tool::Select;
    bool m_showEdges = true;
    bool m_showGuides = true;
    bool m_frozen = false;
    Mode m_mode = Mode::None;
    Handle m_handle = Handle::None;
    QPointF m_origin;
    QPointF m_current;
    QPoint m_pressGlobal;
    // The selected objects' bounds when the drag began (own coordinates).
    QHash<TpgxComponent *, QRectF> m_start;
    QRectF m_scaleBounds;
    QString m_insertClass;
    QSizeF m_insertSize;
    InsertKind m_insertKind = InsertKind::Object;
    bool m_insertRepeat = false;
    bool m_hovering = false;   // the pointer is over the surface
};

}   // namespace pgx::designer
