#include "designer/workspace/InplaceEditing.h"

#include "designer/model/DesignerModel.h"
#include "designer/workspace/DragMath.h"
#include "report/views/DeviceBox.h"
#include "report/views/MemoLines.h"
#include "report/views/TpgxMemoView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pgx::designer {

bool isInplaceEditable(const TpgxComponent *object)
{
    return qobject_cast<const TpgxCustomMemoView *>(object)
        && !(object->restrictions() & TpgxComponent::rfDontModify);
}

QRect inplaceEditorRect(const QRectF &objectRect)
{
    using views::roundPixel;
    // The corners as the object's own drawing rounds them; the right and
    // bottom edges are pixels of the object too.
    return QRect(QPoint(roundPixel(objectRect.left()), roundPixel(objectRect.top())),
                 QPoint(roundPixel(objectRect.right()), roundPixel(objectRect.bottom())));
}

QSize grownEditorSize(QSize current, int lineCount, int fontHeight, int widestLine)
{
    // A positive height includes the leading a negative one leaves out; the
    // difference is a pixel or two, and taking it as negative keeps the
    // rule from shrinking the line step to nothing.
    const int lineStep = 3 + std::abs(fontHeight);
    return {std::max(current.width(), widestLine + 6),
            std::max(current.height(), std::max(lineCount, 1) * lineStep + 4)};
}

QSizeF editedObjectSize(QSize opened, QSize closed, QSizeF objectSize, double scale)
{
    if (scale <= 0)
        return objectSize;
    // A side the editor did not grow on keeps the object's own value: the
    // editor is a pixel larger than the object, and taking that pixel and
    // the margin back would widen an object whose width nobody touched.
    return {closed.width() != opened.width() ? round8((closed.width() + 5) / scale)
                                             : objectSize.width(),
            closed.height() != opened.height() ? round8((closed.height() + 5) / scale)
                                               : objectSize.height()};
}

std::optional<QRectF> editTextToolRect(const QRectF &dragged, double scale, double gridStepX,
                                       double gridStepY, bool alignToGrid)
{
    const QRectF r = dragged.normalized();
    if (r.width() * scale < 5 || r.height() * scale < 5)
        return std::nullopt;
    if (!alignToGrid || gridStepX <= 0 || gridStepY <= 0)
        return round8(r);
    const auto snap = [](double value, double step) { return std::trunc(value / step) * step; };
    const double left = snap(r.left(), gridStepX);
    const double top = snap(r.top(), gridStepY);
    // A rectangle inside one grid cell would truncate to nothing.
    const double right = std::max(snap(r.right(), gridStepX), left + gridStepX);
    const double bottom = std::max(snap(r.bottom(), gridStepY), top + gridStepY);
    return round8(QRectF(QPointF(left, top), QPointF(right, bottom)));
}

bool applyInplaceEdit(DesignerModel &model, TpgxCustomMemoView &memo, const InplaceResult &result)
{
    const bool resize = result.sizeChanged
        && (result.size.width() != memo.width() || result.size.height() != memo.height());
    if (!result.textChanged && !resize)
        return false;
    DesignerModel::Batch step(model);
    if (result.textChanged)
        model.setProperty(&memo, "Memo", views::splitMemoLines(result.text));
    if (resize)
        model.moveSize(
            {{&memo, QRectF(memo.left(), memo.top(), result.size.width(), result.size.height())}});
    return true;
}

}   // namespace pgx::designer
