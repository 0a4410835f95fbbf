#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>

class TpgxComponent;

namespace pgx::designer {

class DesignerModel;

// The twelve buttons of the alignment palette, in the palette's order.
enum class AlignKind {
    Lefts,
    HorzCenters,
    Rights,
    Tops,
    VertCenters,
    Bottoms,
    SpaceHorz,
    SpaceVert,
    CenterHorz,
    CenterVert,
    SameWidth,
    SameHeight,
};
inline constexpr int kAlignKindCount = 12;

// The new bounds (in each object's parent's coordinates) the palette gives
// `objects`, the first being the reference; objects that keep theirs are
// left out. `area` is what centring uses for an object without a band
// parent (the workspace's size divided by the scale).
QHash<TpgxComponent *, QRectF> alignedBounds(AlignKind kind, const QList<TpgxComponent *> &objects,
                                             const QSizeF &area);
// How many objects the button needs selected.
int alignMinimum(AlignKind kind);

// Applies `kind` to the model's selected objects as one step; false when
// nothing moved.
bool align(DesignerModel &model, AlignKind kind, const QSizeF &area);

// Left, top, width and height of each selected object to the nearest grid
// step (a size that becomes 0 takes one step); one step; false when
// nothing changed.
bool fitToGrid(DesignerModel &model);
QRectF fittedToGrid(const QRectF &bounds, double stepX, double stepY);

// The selected objects without rfDontMove to the end of their parent's
// list (front) or its start (back); one step.
bool bringToFront(DesignerModel &model);
bool sendToBack(DesignerModel &model);

// What Select All selects: the page's objects, or the band's when the only
// selected object is a band or lies on one. Bands of the page are not
// selected with its objects.
QList<TpgxComponent *> selectAllScope(const DesignerModel &model);

}   // namespace pgx::designer
