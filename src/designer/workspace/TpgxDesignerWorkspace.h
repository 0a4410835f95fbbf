#pragma once

#include "designer/workspace/AlignmentGuides.h"
#include "designer/workspace/DataTreeDrop.h"
#include "designer/workspace/DragMath.h"
#include "designer/workspace/PageGuides.h"
#include "designer/workspace/WorkspacePainter.h"

#include <QtCore/QHash>
#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtWidgets/QWidget>

class QAbstractScrollArea;
class TInplaceMemo;
class TpgxBand;
class TpgxComponent;
class TpgxCustomMemoView;
class TpgxPopupForm;
class TpgxRuler;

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
    // `flags` picks the class's variant (DesignerModel::insertObject).
    void setInsertion(const QString &className, QSizeF defaultSize = {96, 18.9},
                      InsertKind kind = InsertKind::Object, bool repeat = false, int flags = 0);
    const QString &insertion() const { return m_insertClass; }

    bool showEdges() const { return m_showEdges; }
    void setShowEdges(bool show);
    bool showGuides() const { return m_showGuides; }
    void setShowGuides(bool show);
    // While the designer rebuilds the report nothing is painted but the
    // background and input is ignored.
    void setFrozen(bool frozen);
    bool isFrozen() const { return m_frozen; }
    // Text objects on data bands show a button listing their band's fields.
    void setDropFields(bool on) { m_dropFields = on; }
    // The format new text objects dropped from the data tree take, and
    // their height.
    void setSampleFormat(const TpgxCustomMemoView *format) { m_sampleFormat = format; }
    void setDefaultInsertHeight(double height) { m_insertHeight = height; }

    // Guides are dragged from these onto the page: from the top ruler a
    // horizontal guide, from the left one a vertical guide.
    void attachRulers(TpgxRuler *top, TpgxRuler *left);
    // The text editor laid over a text object; open while typing on the page.
    TInplaceMemo *inplaceEditor() const { return m_editor; }
    // Opens the editor on a text object of the page.
    void editInPlace(TpgxCustomMemoView *memo);
    // Closes an open editor, storing what was typed as one step.
    void commitInplaceEdit();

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
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // Tab moves the selection instead of the focus.
    bool event(QEvent *event) override;

private:
    enum class Mode {
        None,
        Move,
        Size,
        Scale,
        SizeBand,
        Rubber,
        Insert,
        Hand,
        Zoom,
        MoveGuide,     // a page guide grabbed on the page
        NewGuide,      // a guide being dragged from a ruler
        InplaceEdit,   // Alt over a text object: a click opens the editor
        EditText,      // the Edit Text tool's rectangle
    };

    // A guide being moved or made: which list, which entry (-1 for a new
    // one), and where it is now.
    struct GuideDrag
    {
        bool horizontal = true;
        int index = -1;
        double start = 0;
        double position = 0;
    };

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
    // --- guides (WorkspaceGuides.cpp) ---
    bool guidesActive() const;   // shown, on a report page
    QSizeF surfaceExtent() const;
    // Hovering near a page guide: it is taken on the next press.
    bool hoverGuide(QPointF pagePoint);
    void pressGuide(QPointF pagePoint);
    void dragGuide(QPointF pagePoint, bool align);
    void releaseGuide();
    void rulerGuideMoved(bool horizontal, QPoint globalPos);
    void rulerGuideDropped(bool horizontal, QPoint globalPos);
    void paintGuideDrag(QPainter &painter) const;
    // Offsets and rectangles pulled onto the page's guides, and the
    // alignment guides of the objects being dragged.
    QPointF pulledMove(QPointF offset) const;
    QRectF pulledRect(const QRectF &rect, Edges edges) const;
    void collectAlignments();
    void paintAlignments(QPainter &painter);
    // --- text tools (WorkspaceTextTools.cpp) ---
    void hoverDropDown(QPointF pagePoint);
    bool pressDropDown(QPointF widgetPoint);
    void paintDropDown(QPainter &painter) const;
    void finishEditText();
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
    int m_insertFlags = 0;
    bool m_insertRepeat = false;
    bool m_hovering = false;         // the pointer is over the surface
    Mode m_hoverMode = Mode::None;   // what a press begins, found while hovering
    GuideDrag m_guide;
    TpgxVirtualGuides m_alignments;
    TInplaceMemo *m_editor = nullptr;
    TpgxPopupForm *m_popup = nullptr;
    QPointer<TpgxComponent> m_inplaceTarget;
    QPointer<TpgxComponent> m_dropCandidate;
    QPointer<TpgxComponent> m_popupTarget;   // the text object the field list is for
    bool m_dropFields = true;
    const TpgxCustomMemoView *m_sampleFormat = nullptr;
    double m_insertHeight = 18.9;
    std::optional<DataTreeDrag> m_treeDrag;
    QRectF m_treeDropRect;
};

}   // namespace pgx::designer
