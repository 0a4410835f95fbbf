#pragma once

#include <QtCore/QList>
#include <QtCore/QVariant>

#include <functional>

namespace pgx::engine {

// "Line" and "Line#" of a group: which group it is within the group around
// it, and since its data band started.
struct GroupCounters
{
    int line = 0;
    int absLine = 0;
};

// Opens the groups from level `from` inwards (0 the outermost). On the
// first row (`initial`) every group is the first; after a change the
// changed group is the next one within the group around it and the ones
// inside it start again at their first.
void openGroups(QList<GroupCounters> &levels, int from, bool initial);

// The outermost level whose value changed, -1 when none did. `current`
// works a level's value out and is asked level by level, outermost first,
// until one differs: a condition is not evaluated below a change.
int firstChangedGroup(const QList<QVariant> &last, const std::function<QVariant(int)> &current);

// Whether a drill-down group shows what lies inside it: as it opens by
// default, unless the user toggled it.
inline bool drillDownOpen(bool toggled, bool expandedByDefault)
{
    return toggled != expandedByDefault;
}

}   // namespace pgx::engine
