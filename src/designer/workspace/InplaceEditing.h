#pragma once

#include <QtCore/QRect>
#include <QtCore/QRectF>
#include <QtCore/QSize>
#include <QtCore/QSizeF>
#include <QtCore/QString>

#include <optional>

class TpgxComponent;
class TpgxCustomMemoView;

namespace pgx::designer {

class DesignerModel;

// The rules of editing a text object's text on the page itself, apart from
// the editor widget (TInplaceMemo).

// What closing the editor leaves to store.
struct InplaceResult
{
    bool textChanged = false;
    QString text;   // the editor's text, lines separated by "\n"
    bool sizeChanged = false;
    // The object's size to take, in report units: a side the editor grew on
    // becomes (editor side + 5) / scale, the other keeps the object's.
    QSizeF size;
};

// Whether the editor may open on `object`: a text object the user may modify.
bool isInplaceEditable(const TpgxComponent *object);

// The editor's place over an object whose rectangle on the surface (report
// units times the scale, with the surface's offset) is `objectRect`: the
// object's device pixels, so one pixel larger than its scaled size.
QRect inplaceEditorRect(const QRectF &objectRect);

// The editor's size after typing: at least lines x (3 + character height)
// + 4 high and the widest line + 6 wide, never smaller than it is.
// `fontHeight` is the editor font's height in the template's sense (the
// character height, negative without internal leading); either sign
// measures the same.
QSize grownEditorSize(QSize current, int lineCount, int fontHeight, int widestLine);

// The object's size after an edit that began with the editor at `opened`
// and ended at `closed`, the object being `objectSize` then.
QSizeF editedObjectSize(QSize opened, QSize closed, QSizeF objectSize, double scale);

// Where the Edit Text tool inserts a text object for a rectangle dragged
// on the page (report units, any corner first): none for a drag under 5 x
// 5 pixels at `scale`, which is a click. With `alignToGrid` the corners are
// truncated to the grid, keeping at least one step each way.
std::optional<QRectF> editTextToolRect(const QRectF &dragged, double scale, double gridStepX,
                                       double gridStepY, bool alignToGrid);

// Stores what the editor left into `memo`: its text when it changed and
// its size when the editor grew, one undo step. False when nothing changed.
bool applyInplaceEdit(DesignerModel &model, TpgxCustomMemoView &memo, const InplaceResult &result);

}   // namespace pgx::designer
