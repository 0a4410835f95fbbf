#include "designer/workspace/AlignmentGuides.h"

#include <algorithm>
#include <cmath>

void TpgxVirtualGuides::add(const TpgxGuideItem &item)
{
    if (!m_items.contains(item))
        m_items.append(item);
}

void TpgxVirtualGuides::addAlignments(const QList<QRectF> &moving, const QList<QRectF> &others)
{
    const auto onEachOther = [](double a, double b) { return std::abs(a - b) <= kTolerance; };
    // A diagonal line drawn up or to the left has a negative size.
    for (const QRectF &movingRect : moving) {
        const QRectF m = movingRect.normalized();
        for (const QRectF &otherRect : others) {
            const QRectF o = otherRect.normalized();
            // Drawn on the other object's edge: it is the one standing still.
            const double left = std::min(m.left(), o.left());
            const double right = std::max(m.right(), o.right());
            for (double mine : {m.top(), m.bottom()})
                for (double theirs : {o.top(), o.bottom()})
                    if (onEachOther(mine, theirs))
                        add({{left, theirs}, {right, theirs}});
            const double top = std::min(m.top(), o.top());
            const double bottom = std::max(m.bottom(), o.bottom());
            for (double mine : {m.left(), m.right()})
                for (double theirs : {o.left(), o.right()})
                    if (onEachOther(mine, theirs))
                        add({{theirs, top}, {theirs, bottom}});
        }
    }
}
