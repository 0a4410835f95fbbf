#include "engine/run/TpgxEngine.h"

#include "engine/run/BandPart.h"

#include "prepared/TpgxPreviewPages.h"
#include "report/bands/TpgxBand.h"
#include "report/views/TpgxMemoView.h"
#include "report/views/TpgxSubreport.h"
#include "report/views/TpgxView.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTolerance = 0.0001;

bool overlapsHorizontally(const TpgxComponent *a, const TpgxComponent *b)
{
    return b->left() < a->left() + a->width() - kTolerance
        && b->left() + b->width() > a->left() + kTolerance;
}

}   // namespace

// A band taller than the room left is printed in parts: what fits goes on
// this page, stretchable objects print the lines that fit and continue on
// the next, and everything below an object cut short moves down with it.
void TpgxEngine::splitBand(TpgxBand *band)
{
    QList<TpgxComponent *> work;
    QHash<TpgxComponent *, double> remaining;
    pgx::engine::BandPart part(band->objects());
    for (TpgxComponent *object : band->objects()) {
        if (qobject_cast<TpgxSubreport *>(object) || !object->visible())
            continue;
        work.append(object);
        if (auto *stretching = qobject_cast<TpgxStretcheable *>(object)) {
            stretching->preparePart();
            remaining.insert(object, object->height());
        }
    }
    bool freshColumn = atFreshTop();
    double free = freeSpace();
    while (!work.isEmpty()) {
        QSet<TpgxComponent *> moved;
        QSet<TpgxComponent *> inPart;
        const auto pushDown = [&](TpgxComponent *above, double by) {
            for (TpgxComponent *other : std::as_const(work)) {
                if (other == above || moved.contains(other))
                    continue;
                if (other->top() >= above->top() + above->height()
                    && overlapsHorizontally(above, other)) {
                    other->setTop(other->top() + by);
                    moved.insert(other);
                }
            }
        };
        // An object that fits in no column is placed where it stands and
        // overflows; what lies below it keeps its distance to the column's
        // bottom, where the object is cut off, instead of to the hidden part.
        const auto overflow = [&](TpgxComponent *object) {
            inPart.insert(object);
            pushDown(object, free - object->top() - object->height());
        };
        for (qsizetype i = 0; i < work.size();) {
            TpgxComponent *object = work[i];
            auto *stretching = qobject_cast<TpgxStretcheable *>(object);
            if (object->top() + object->height() <= free) {
                inPart.insert(object);
                if (stretching)
                    stretching->drawNextPart();
                work.removeAt(i);
                continue;
            }
            if (stretching && object->top() < free) {
                const bool atColumnTop = freshColumn && object->top() < kTolerance;
                object->setHeight(free - object->top());
                double left = stretching->drawNextPart();
                if (atColumnTop && std::abs(left - object->height()) < kTolerance) {
                    // Not one line fits in a whole column: the part grows
                    // until a line does, and overflows. What lies below
                    // keeps its distance to what is left of the object.
                    const double full = remaining.value(object);
                    while (std::abs(left - object->height()) < kTolerance
                           && object->height() < full - kTolerance) {
                        object->setHeight(std::min(object->height() * 2, full));
                        left = stretching->drawNextPart();
                    }
                    const double drawn = object->height() - left;
                    object->setHeight(drawn);
                    pushDown(object, free - object->top() - drawn);
                    inPart.insert(object);
                    remaining[object] -= drawn;
                    const auto *memo = qobject_cast<TpgxCustomMemoView *>(object);
                    if (memo ? memo->remainingText().trimmed().isEmpty()
                             : remaining.value(object) < kTolerance) {
                        work.removeAt(i);
                        continue;
                    }
                    ++i;
                    continue;
                }
                pushDown(object, left);
                if (std::abs(left - object->height()) < kTolerance) {
                    object->setTop(free);
                    object->setHeight(remaining.value(object));
                } else {
                    inPart.insert(object);
                    remaining[object] -= object->height() - left;
                }
            } else if (!stretching && object->top() < free) {
                if (freshColumn && object->height() > free + kTolerance) {
                    overflow(object);
                    work.removeAt(i);
                    continue;
                }
                pushDown(object, free - object->top());
                object->setTop(free);
            }
            ++i;
        }
        if (inPart.isEmpty() && freshColumn) {
            if (free < kTolerance) {
                // No room at all (headers fill the page): what is left is
                // placed as it stands, instead of breaking for ever.
                for (TpgxComponent *object : std::as_const(work))
                    inPart.insert(object);
                work.clear();
            } else {
                // Everything lies below this column: it starts here instead
                // of leaving the column empty.
                double top = work.first()->top();
                for (const TpgxComponent *object : std::as_const(work))
                    top = std::min(top, object->top());
                for (TpgxComponent *object : std::as_const(work))
                    object->setTop(object->top() - top);
                continue;
            }
        }

        double bottom = 0;
        for (const TpgxComponent *object : std::as_const(inPart))
            bottom = std::max(bottom, object->top() + object->height());
        band->setHeight(bottom);
        if (work.isEmpty()) {
            for (TpgxComponent *object : std::as_const(inPart)) {
                auto *view = qobject_cast<TpgxView *>(object);
                if (view && view->align() == TpgxComponent::baBottom)
                    object->setTop(bottom - object->height());
                auto *stretching = qobject_cast<TpgxStretcheable *>(object);
                if (stretching && stretching->stretchMode() == TpgxStretcheable::smMaxHeight)
                    object->setHeight(bottom - object->top());
            }
        }
        part.showOnly([&](int, TpgxComponent *object) { return inPart.contains(object); });
        band->setLeft(m_curX);
        band->setTop(m_curY);
        m_pages.addObject(band);
        if (work.isEmpty()) {
            m_curY += band->height();
            break;
        }
        newColumn();
        freshColumn = true;
        for (TpgxComponent *object : std::as_const(work)) {
            object->setTop(object->top() - free);
            if (qobject_cast<TpgxStretcheable *>(object)) {
                if (object->top() < 0)
                    object->setTop(0);
                object->setHeight(remaining.value(object));
            }
        }
        free = freeSpace();
    }
}
