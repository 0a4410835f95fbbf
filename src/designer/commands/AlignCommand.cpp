#include "designer/commands/AlignCommand.h"

#include "designer/model/DesignerModel.h"
#include "report/bands/TpgxBand.h"
#include "report/component/TpgxComponent.h"
#include "report/views/TpgxView.h"

#include <algorithm>
#include <cmath>

namespace pgx::designer {

namespace {

bool fixedInPlace(const TpgxComponent &object)
{
    return object.restrictions().testFlag(TpgxComponent::rfDontMove);
}

bool fixedInSize(const TpgxComponent &object)
{
    return object.restrictions().testFlag(TpgxComponent::rfDontSize);
}

QRectF boundsOf(const TpgxComponent &object)
{
    return {object.left(), object.top(), object.width(), object.height()};
}

// Space Horizontally / Vertically. The objects are ordered by their
// position rounded to whole pixels, compared as numbers (ordering the
// rounded values as text would put -5 after 3 and 10000 before 999); equal
// positions keep the selection's order. The first and the last stay; each
// one between goes a step after the one before it.
void spaceEvenly(const QList<TpgxComponent *> &objects, bool horizontal,
                 QHash<TpgxComponent *, QRectF> &result)
{
    QList<TpgxComponent *> sorted = objects;
    const auto position
        = [horizontal](const TpgxComponent *o) { return horizontal ? o->left() : o->top(); };
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const TpgxComponent *a, const TpgxComponent *b) {
                         return std::llround(position(a)) < std::llround(position(b));
                     });
    const double step = (position(sorted.last()) - position(sorted.first())) / (sorted.size() - 1);
    double previous = position(sorted.first());
    for (qsizetype i = 1; i + 1 < sorted.size(); ++i) {
        TpgxComponent *object = sorted[i];
        if (fixedInPlace(*object)) {
            previous = position(object);
            continue;
        }
        QRectF bounds = boundsOf(*object);
        previous += step;
        if (horizontal)
            bounds.moveLeft(previous);
        else
            bounds.moveTop(previous);
        result.insert(object, bounds);
    }
}

// Centre within the parent band, or within `area` without one.
void centre(const QList<TpgxComponent *> &objects, bool horizontal, const QSizeF &area,
            QHash<TpgxComponent *, QRectF> &result)
{
    for (TpgxComponent *object : objects) {
        if (!qobject_cast<TpgxView *>(object) || fixedInPlace(*object))
            continue;
        const auto *band = qobject_cast<const TpgxBand *>(object->parentComponent());
        QRectF bounds = boundsOf(*object);
        if (horizontal)
            bounds.moveLeft(((band ? band->width() : area.width()) - bounds.width()) / 2);
        else
            bounds.moveTop(((band ? band->height() : area.height()) - bounds.height()) / 2);
        result.insert(object, bounds);
    }
}

// The top that lines `object` up with the reference's absolute top: its
// own when it lies on the page itself, else shifted by where its parent is.
double alignedTop(const TpgxComponent &object, double referenceAbsTop)
{
    if (std::abs(object.top() - object.absTop()) < 0.0001)
        return referenceAbsTop;
    return referenceAbsTop - object.absTop() + object.top();
}

}   // namespace

int alignMinimum(AlignKind kind)
{
    switch (kind) {
    case AlignKind::SpaceHorz:
    case AlignKind::SpaceVert: return 3;
    case AlignKind::CenterHorz:
    case AlignKind::CenterVert: return 1;
    default: return 2;
    }
}

QHash<TpgxComponent *, QRectF> alignedBounds(AlignKind kind, const QList<TpgxComponent *> &objects,
                                             const QSizeF &area)
{
    QHash<TpgxComponent *, QRectF> result;
    if (objects.size() < alignMinimum(kind))
        return result;
    switch (kind) {
    case AlignKind::SpaceHorz:
    case AlignKind::SpaceVert:
        spaceEvenly(objects, kind == AlignKind::SpaceHorz, result);
        return result;
    case AlignKind::CenterHorz:
    case AlignKind::CenterVert:
        centre(objects, kind == AlignKind::CenterHorz, area, result);
        return result;
    default: break;
    }

    const TpgxComponent &ref = *objects.first();
    const QRectF r = boundsOf(ref);
    for (TpgxComponent *object : objects.mid(1)) {
        const bool sizing = kind == AlignKind::SameWidth || kind == AlignKind::SameHeight;
        if (sizing ? fixedInSize(*object) : fixedInPlace(*object))
            continue;
        QRectF b = boundsOf(*object);
        switch (kind) {
        case AlignKind::Lefts: b.moveLeft(r.left()); break;
        case AlignKind::HorzCenters: b.moveLeft(r.left() + r.width() / 2 - b.width() / 2); break;
        case AlignKind::Rights: b.moveLeft(r.left() + r.width() - b.width()); break;
        case AlignKind::Tops: b.moveTop(alignedTop(*object, ref.absTop())); break;
        case AlignKind::VertCenters: b.moveTop(r.top() + r.height() / 2 - b.height() / 2); break;
        case AlignKind::Bottoms:
            b.moveTop(alignedTop(*object, ref.absTop()) + r.height() - b.height());
            break;
        case AlignKind::SameWidth: b.setWidth(r.width()); break;
        case AlignKind::SameHeight: b.setHeight(r.height()); break;
        default: break;
        }
        result.insert(object, b);
    }
    return result;
}

bool align(DesignerModel &model, AlignKind kind, const QSizeF &area)
{
    const QHash<TpgxComponent *, QRectF> bounds
        = alignedBounds(kind, model.selectedObjects(), area);
    if (bounds.isEmpty())
        return false;
    model.moveSize(bounds);
    return true;
}

QRectF fittedToGrid(const QRectF &bounds, double stepX, double stepY)
{
    const auto snap = [](double value, double step) {
        return step > 0 ? std::round(value / step) * step : value;
    };
    const auto snapSize = [&](double value, double step) {
        const double snapped = snap(value, step);
        return snapped == 0 && step > 0 ? step : snapped;
    };
    return {snap(bounds.left(), stepX), snap(bounds.top(), stepY), snapSize(bounds.width(), stepX),
            snapSize(bounds.height(), stepY)};
}

bool fitToGrid(DesignerModel &model)
{
    QHash<TpgxComponent *, QRectF> bounds;
    for (TpgxComponent *object : model.selectedObjects()) {
        const QRectF fitted
            = fittedToGrid(boundsOf(*object), model.grid().stepX, model.grid().stepY);
        if (fitted != boundsOf(*object))
            bounds.insert(object, fitted);
    }
    if (bounds.isEmpty())
        return false;
    model.moveSize(bounds);
    return true;
}

namespace {

bool restack(DesignerModel &model, bool front)
{
    bool moved = false;
    for (TpgxComponent *object : model.selectedObjects()) {
        TpgxComponent *parent = object->parentComponent();
        if (!parent || fixedInPlace(*object))
            continue;
        const qsizetype from = parent->objects().indexOf(object);
        const qsizetype to = front ? parent->objects().size() - 1 : 0;
        if (from < 0 || from == to)
            continue;
        parent->moveObject(from, to);
        moved = true;
    }
    if (moved)
        model.recordChange();
    return moved;
}

}   // namespace

bool bringToFront(DesignerModel &model)
{
    return restack(model, true);
}

bool sendToBack(DesignerModel &model)
{
    return restack(model, false);
}

QList<TpgxComponent *> selectAllScope(const DesignerModel &model)
{
    const TpgxComponent *scope = model.page();
    const QList<TpgxComponent *> selected = model.selectedObjects();
    if (selected.size() == 1) {
        if (qobject_cast<TpgxBand *>(selected.first()))
            scope = selected.first();
        else if (auto *band = qobject_cast<TpgxBand *>(selected.first()->parentComponent()))
            scope = band;
    }
    QList<TpgxComponent *> all;
    if (!scope)
        return all;
    for (TpgxComponent *object : scope->allObjects())
        if (!qobject_cast<TpgxBand *>(object))
            all << object;
    return all;
}

}   // namespace pgx::designer
