#include "engine/run/BandSplitter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pgx::engine {

namespace {

bool overlapsHorizontally(const SplitObject &a, const SplitObject &b)
{
    return b.left < a.left + a.width - kSplitTolerance
        && b.left + b.width > a.left + kSplitTolerance;
}

}   // namespace

bool SplitContent::drawnOut(int, double remaining) const
{
    return remaining < kSplitTolerance;
}

BandSplitter::BandSplitter(QList<SplitObject> objects, SplitContent &content)
    : m_objects(std::move(objects)), m_content(content)
{ }

void BandSplitter::split(double free, bool freshColumn)
{
    const qsizetype count = m_objects.size();
    QList<int> work;
    QList<double> remaining(count, 0.0);
    for (int i = 0; i < count; ++i) {
        work.append(i);
        if (m_objects[i].stretches)
            remaining[i] = m_objects[i].height;
    }
    while (!work.isEmpty()) {
        QList<bool> moved(count, false);
        QList<bool> inPart(count, false);
        const auto pushDown = [&](int above, double by) {
            const SplitObject a = m_objects[above];
            for (const int other : std::as_const(work)) {
                if (other == above || moved[other])
                    continue;
                SplitObject &object = m_objects[other];
                if (object.top >= a.top + a.height && overlapsHorizontally(a, object)) {
                    object.top += by;
                    moved[other] = true;
                }
            }
        };
        // An object that fits in no column is placed where it stands and
        // overflows; what lies below it keeps its distance to the column's
        // bottom, where the object is cut off, instead of to the hidden part.
        const auto overflow = [&](int index) {
            inPart[index] = true;
            pushDown(index, free - m_objects[index].top - m_objects[index].height);
        };
        for (qsizetype i = 0; i < work.size();) {
            const int index = work[i];
            SplitObject &object = m_objects[index];
            if (object.top + object.height <= free) {
                inPart[index] = true;
                if (object.stretches)
                    m_content.drawNextPart(index, object);
                work.removeAt(i);
                continue;
            }
            if (object.stretches && object.top < free) {
                const bool atColumnTop = freshColumn && object.top < kSplitTolerance;
                object.height = free - object.top;
                double left = m_content.drawNextPart(index, object);
                if (atColumnTop && std::abs(left - object.height) < kSplitTolerance) {
                    // Not one line fits in a whole column: the part grows
                    // until a line does, and overflows. What lies below
                    // keeps its distance to what is left of the object.
                    const double full = remaining[index];
                    while (std::abs(left - object.height) < kSplitTolerance
                           && object.height < full - kSplitTolerance) {
                        object.height = std::min(object.height * 2, full);
                        left = m_content.drawNextPart(index, object);
                    }
                    const double drawn = object.height - left;
                    object.height = drawn;
                    pushDown(index, free - object.top - drawn);
                    inPart[index] = true;
                    remaining[index] -= drawn;
                    if (m_content.drawnOut(index, remaining[index])) {
                        work.removeAt(i);
                        continue;
                    }
                    ++i;
                    continue;
                }
                pushDown(index, left);
                if (std::abs(left - object.height) < kSplitTolerance) {
                    object.top = free;
                    object.height = remaining[index];
                } else {
                    inPart[index] = true;
                    remaining[index] -= object.height - left;
                }
            } else if (!object.stretches && object.top < free) {
                if (freshColumn && object.height > free + kSplitTolerance) {
                    overflow(index);
                    work.removeAt(i);
                    continue;
                }
                pushDown(index, free - object.top);
                object.top = free;
            }
            ++i;
        }
        if (freshColumn && !inPart.contains(true)) {
            if (free < kSplitTolerance) {
                // No room at all (headers fill the page): what is left is
                // placed as it stands, instead of breaking for ever.
                for (const int index : std::as_const(work))
                    inPart[index] = true;
                work.clear();
            } else {
                // Everything lies below this column: it starts here instead
                // of leaving the column empty.
                double top = m_objects[work.first()].top;
                for (const int index : std::as_const(work))
                    top = std::min(top, m_objects[index].top);
                for (const int index : std::as_const(work))
                    m_objects[index].top -= top;
                continue;
            }
        }

        double bottom = 0;
        for (qsizetype i = 0; i < count; ++i)
            if (inPart[i])
                bottom = std::max(bottom, m_objects[i].top + m_objects[i].height);
        const bool last = work.isEmpty();
        if (last) {
            for (qsizetype i = 0; i < count; ++i) {
                if (!inPart[i])
                    continue;
                SplitObject &object = m_objects[i];
                if (object.alignBottom)
                    object.top = bottom - object.height;
                if (object.maxHeight)
                    object.height = bottom - object.top;
            }
        }
        const double nextFree = m_content.placePart(m_objects, inPart, bottom, last);
        if (last)
            break;
        freshColumn = true;
        for (const int index : std::as_const(work)) {
            SplitObject &object = m_objects[index];
            object.top -= free;
            if (object.stretches) {
                if (object.top < 0)
                    object.top = 0;
                object.height = remaining[index];
            }
        }
        free = nextFree;
    }
}

}   // namespace pgx::engine
