// The page workspace's text tools: typing a text object's text on the
// page, its field drop-down, the Edit Text tool, and drops from the data
// tree.

#include "designer/model/DesignerModel.h"
#include "designer/workspace/FieldDropDown.h"
#include "designer/workspace/InplaceEditing.h"
#include "designer/workspace/TInplaceMemo.h"
#include "designer/workspace/TpgxDesignerWorkspace.h"
#include "designer/workspace/TpgxPopupForm.h"
#include "report/pages/TpgxPage.h"
#include "report/root/TpgxReport.h"
#include "report/views/TpgxMemoView.h"

#include <QtGui/QDragEnterEvent>
#include <QtGui/QPainter>

namespace pgx::designer {

void TpgxDesignerWorkspace::editInPlace(TpgxCustomMemoView *memo)
{
    if (!memo || !isInplaceEditable(memo))
        return;
    commitInplaceEdit();
    if (!m_editor) {
        m_editor = new TInplaceMemo(this);
        // Escape or a click elsewhere: the editor hands over what to store.
        connect(m_editor, &TInplaceMemo::closed, this, [this](bool accepted) {
            if (auto *target = qobject_cast<TpgxCustomMemoView *>(m_inplaceTarget.data());
                accepted && target)
                applyInplaceEdit(m_model, *target, m_editor->result());
            m_inplaceTarget = nullptr;
            setFocus();
        });
    }
    m_inplaceTarget = memo;
    m_model.select({memo});
    const QRectF r(toWidget(QPointF(memo->absLeft(), memo->absTop())),
                   QSizeF(memo->width(), memo->height()) * m_scale);
    m_editor->open(*memo, r, m_scale);
}

void TpgxDesignerWorkspace::commitInplaceEdit()
{
    if (m_editor && m_editor->isOpen())
        m_editor->closeEditor();   // the closed() handler stores the text
}

void TpgxDesignerWorkspace::hoverDropDown(QPointF p)
{
    TpgxComponent *candidate = nullptr;
    if (m_dropFields && !(m_popup && m_popup->isVisible()))
        if (TpgxComponent *hit = objectAt(p); hit && isDropDownCandidate(*hit, p))
            candidate = hit;
    if (candidate != m_dropCandidate) {
        m_dropCandidate = candidate;
        update();
    }
}

bool TpgxDesignerWorkspace::pressDropDown(QPointF widgetPoint)
{
    auto *view = qobject_cast<TpgxView *>(m_dropCandidate.data());
    if (!view)
        return false;
    const QRectF r(toWidget(QPointF(view->absLeft(), view->absTop())),
                   QSizeF(view->width(), view->height()) * m_scale);
    const QRect button = dropDownButtonRect(r);
    if (!button.contains(widgetPoint.toPoint()))
        return false;
    if (!m_popup) {
        m_popup = new TpgxPopupForm(this);
        connect(m_popup, &TpgxPopupForm::fieldChosen, this, [this](const QString &field) {
            if (auto *target = qobject_cast<TpgxView *>(m_popupTarget.data()))
                bindToBandField(m_model, *target, field);
        });
    }
    m_popupTarget = view;
    m_popup->setFields(fieldNamesOf(bandDataSet(*view)), view->property("DataField").toString());
    const QRect list = dropDownListRect(button, rect());
    m_popup->popup(QRect(mapToGlobal(list.topLeft()), list.size()));
    return true;
}

void TpgxDesignerWorkspace::paintDropDown(QPainter &painter) const
{
    if (!m_dropFields || !m_dropCandidate)
        return;
    const TpgxComponent &view = *m_dropCandidate;
    const QRectF r(toWidget(QPointF(view.absLeft(), view.absTop())),
                   QSizeF(view.width(), view.height()) * m_scale);
    paintDropDownButton(painter, dropDownButtonRect(r));
}

// The Edit Text tool let go: a dragged rectangle becomes a new text object,
// a click opens the text object under it.
void TpgxDesignerWorkspace::finishEditText()
{
    const DesignerModel::Grid &grid = m_model.grid();
    const std::optional<QRectF> r = editTextToolRect(QRectF(m_origin, m_current), m_scale,
                                                     grid.stepX, grid.stepY, grid.align);
    TpgxComponent *target = nullptr;
    if (r)
        target = m_model.insertObject(QStringLiteral("TpgxMemoView"), round8(*r));
    else
        target = objectAt(m_origin);
    editInPlace(qobject_cast<TpgxCustomMemoView *>(target));
}

// --- drops from the data tree ------------------------------------------------

void TpgxDesignerWorkspace::dragEnterEvent(QDragEnterEvent *event)
{
    m_treeDrag = dataTreeDragOf(event->mimeData());
    if (m_frozen || !m_treeDrag || !acceptsDataTreeDrop(*m_treeDrag, m_model.page(), true)) {
        m_treeDrag.reset();
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void TpgxDesignerWorkspace::dragMoveEvent(QDragMoveEvent *event)
{
    if (!m_treeDrag) {
        event->ignore();
        return;
    }
    const int width = dragDisplayWidth(m_model.report(), m_treeDrag->text);
    m_treeDropRect = dataTreeInsertionRect(toPage(event->position()), width, m_model.grid().stepX,
                                           m_insertHeight, m_scale);
    m_treeDropRect = pulledRect(m_treeDropRect, kAllEdges);
    event->acceptProposedAction();
    update();
}

void TpgxDesignerWorkspace::dragLeaveEvent(QDragLeaveEvent *)
{
    // The drag went elsewhere: its insertion is dropped.
    m_treeDrag.reset();
    update();
}

void TpgxDesignerWorkspace::dropEvent(QDropEvent *event)
{
    if (!m_treeDrag) {
        event->ignore();
        return;
    }
    const DataTreeDrag drag = *std::exchange(m_treeDrag, std::nullopt);
    dropFromDataTree(m_model, drag, round8(m_treeDropRect), m_sampleFormat);
    event->acceptProposedAction();
    setFocus();
    update();
}

}   // namespace pgx::designer
