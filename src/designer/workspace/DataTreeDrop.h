#pragma once

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QString>

#include <memory>
#include <optional>

class QMimeData;
class TpgxComponent;
class TpgxCustomMemoView;
class TpgxDataSet;
class TpgxPage;
class TpgxReport;

namespace pgx::designer {

class DesignerModel;

// Dropping an item of the data tree on a page: a text object bound to the
// field, or showing the variable or function, and on request a caption
// above it.

// Our own drag format, so that other programs' text is not taken for a
// data tree item. The plain text of the drag is set too, for editors.
inline constexpr char kDataTreeMimeType[] = "application/x-pagoryn-datatree";

// A data tree item as dragged: its insertion text and the tree's options.
struct DataTreeDrag
{
    // <Customers."Name">, <Page#>, Copy(,,) ...
    QString text;
    // The data tab was shown: the two options below apply to it.
    bool fromDataTab = true;
    bool createField = true;
    bool createCaption = false;

    bool operator==(const DataTreeDrag &) const = default;
};

std::unique_ptr<QMimeData> dataTreeMimeData(const DataTreeDrag &drag);
// The drag a mime payload carries; none when it is not ours or malformed.
std::optional<DataTreeDrag> dataTreeDragOf(const QMimeData *mime);

// A page takes the drop: a report page, a non-empty text, and the designer
// not restricted from inserting objects.
bool acceptsDataTreeDrop(const DataTreeDrag &drag, const TpgxPage *page, bool mayInsertObjects);

// The name a dropped object takes from the drag text: its letters, digits
// and underscores, none of the digits before the first letter or
// underscore; empty when that keeps fewer than two thirds of the
// characters (the object then keeps its usual "Memo" name).
QString objectNameFromDragText(const QString &text);

// The data source and field the drag text stands for, read without its
// first and last characters as Alias."Field"; both empty when it is no
// field of the report's data-set list.
struct DragField
{
    TpgxDataSet *dataSet = nullptr;
    QString field;
};
DragField resolveDragText(const TpgxReport &report, const QString &text);

// The text of an object showing a variable or function: "[" + the
// expression + "]", the expression being the drag text without its angle
// brackets ("<Page#>"), or all of it (a function call).
QString expressionTextOf(const QString &dragText);

// The width in characters the drag text's field shows with; 0 when it is
// no field or its source does not say.
int dragDisplayWidth(const TpgxReport &report, const QString &dragText);

// The rectangle that follows the pointer while a drag hovers, in report
// units: its corner 8 pixels (at `scale`) up and left of the pointer,
// min(display width, 100) x 8 pixels wide (10 characters when the width is
// 0) in whole grid steps, at least one, and `height` high.
QRectF dataTreeInsertionRect(QPointF pagePoint, int displayWidth, double gridStepX, double height,
                             double scale);

// The whole drop at `insertionRect` (page coordinates, as it hovered), one
// undo step: the text object (unless the data tab asks only for a
// caption) and the caption one row above it, each in `format`'s colour,
// font, frame, alignment and reading order when given, all selected. A
// dot-matrix page gets dot-matrix text objects when that class exists.
// The created objects, field first; none when the tree asks for neither.
QList<TpgxComponent *> dropFromDataTree(DesignerModel &model, const DataTreeDrag &drag,
                                        const QRectF &insertionRect,
                                        const TpgxCustomMemoView *format = nullptr);

}   // namespace pgx::designer
