#include "engine/run/BandShiftTrees.h"

#include "engine/run/ShiftTree.h"
#include "report/bands/TpgxBand.h"
#include "report/views/TpgxView.h"

namespace pgx::engine {

BandShiftTrees::BandShiftTrees() = default;
BandShiftTrees::~BandShiftTrees() = default;

void BandShiftTrees::shift(TpgxBand *band, const QHash<TpgxComponent *, double> &growth)
{
    const QList<TpgxComponent *> &objects = band->objects();
    Entry &cached = m_trees[band];
    if (!cached.tree || cached.objects != objects) {
        QList<QRectF> rects;
        for (const TpgxComponent *object : objects)
            rects.append(
                QRectF(object->left(), object->top(), object->width(),
                       object->height() - growth.value(const_cast<TpgxComponent *>(object))));
        cached.objects = objects;
        cached.tree = std::make_shared<ShiftTree>(rects, band->width());
    }
    QList<ShiftTree::Item> items;
    for (TpgxComponent *object : objects) {
        ShiftTree::Item item{object->top(), object->height(), growth.value(object)};
        if (const auto *view = qobject_cast<const TpgxView *>(object)) {
            item.mode = view->shiftMode() == TpgxView::smDontShift ? ShiftTree::Mode::DontShift
                : view->shiftMode() == TpgxView::smWhenOverlapped  ? ShiftTree::Mode::WhenOverlapped
                                                                   : ShiftTree::Mode::Always;
        }
        items.append(item);
    }
    cached.tree->shift(items);
    for (qsizetype i = 0; i < objects.size(); ++i)
        objects[i]->setTop(items[i].top);
}

}   // namespace pgx::engine
