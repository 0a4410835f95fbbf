#include "engine/run/GroupChanges.h"

#include "script/registry/VariantBridge.h"
#include "script/value/VariantOps.h"

namespace pgx::engine {

void openGroups(QList<GroupCounters> &levels, int from, bool initial)
{
    for (qsizetype i = from; i < levels.size(); ++i) {
        if (initial) {
            levels[i].line = 1;
            levels[i].absLine = 1;
            continue;
        }
        ++levels[i].line;
        if (i + 1 < levels.size())
            levels[i + 1].line = 0;
        ++levels[i].absLine;
    }
}

int firstChangedGroup(const QList<QVariant> &last, const std::function<QVariant(int)> &current)
{
    for (qsizetype i = 0; i < last.size(); ++i) {
        if (!script::vop::equals(script::fromQVariant(current(int(i))),
                                 script::fromQVariant(last[i])))
            return int(i);
    }
    return -1;
}

}   // namespace pgx::engine
