// Groups of a data band: their counters when they open, which one a row
// changes, and whether a drill-down group shows what lies inside it.
#include "engine/run/GroupChanges.h"

#include <gtest/gtest.h>

using pgx::engine::GroupCounters;

namespace {

QList<int> lines(const QList<GroupCounters> &levels)
{
    QList<int> result;
    for (const GroupCounters &level : levels)
        result.append(level.line);
    return result;
}

QList<int> absLines(const QList<GroupCounters> &levels)
{
    QList<int> result;
    for (const GroupCounters &level : levels)
        result.append(level.absLine);
    return result;
}

}   // namespace

TEST(GroupChanges, CountersOfOpenedGroups)
{
    struct Case
    {
        const char *what;
        int from;
        bool initial;
        QList<int> lines;
        QList<int> absLines;
    };
    // Three levels, the outer one in its 3rd group (7th since the band
    // started), the middle one in its 2nd (4th), the inner one in its 5th
    // (9th).
    const Case cases[] = {
        {"the first row opens every group as the first", 0, true, {1, 1, 1}, {1, 1, 1}},
        // The outer group is the next one; the ones inside start again at
        // their first within it, but count on since the band started.
        {"the outer group changed", 0, false, {4, 1, 1}, {8, 5, 10}},
        {"the middle group changed", 1, false, {3, 3, 1}, {7, 5, 10}},
        // Nothing inside the innermost group starts again.
        {"the inner group changed", 2, false, {3, 2, 6}, {7, 4, 10}},
        // Levels outside the one opened from are left as they are.
        {"a first row from the middle level", 1, true, {3, 1, 1}, {7, 1, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QList<GroupCounters> levels = {{3, 7}, {2, 4}, {5, 9}};
        pgx::engine::openGroups(levels, c.from, c.initial);
        EXPECT_EQ(lines(levels), c.lines);
        EXPECT_EQ(absLines(levels), c.absLines);
    }
}

TEST(GroupChanges, TheOutermostChangedGroup)
{
    struct Case
    {
        const char *what;
        QList<QVariant> last;
        QList<QVariant> current;
        int changed;
        // How many conditions were worked out: none below a change.
        int evaluated;
    };
    const Case cases[] = {
        {"nothing changed", {QStringLiteral("A"), 1}, {QStringLiteral("A"), 1}, -1, 2},
        {"the inner value changed", {QStringLiteral("A"), 1}, {QStringLiteral("A"), 2}, 1, 2},
        {"the outer value changed", {QStringLiteral("A"), 1}, {QStringLiteral("B"), 1}, 0, 1},
        // A group without a condition is null every time: it never breaks.
        {"no condition", {QVariant(), 1}, {QVariant(), 2}, 1, 2},
        // No value at all is the script's empty value, which compares as 0.
        {"no value, then 0", {QVariant()}, {0}, -1, 1},
        // The script's comparison: the same number read as another type.
        {"an integer and the same float", {3}, {3.0}, -1, 1},
        {"no groups", {}, {}, -1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        int evaluated = 0;
        const int changed = pgx::engine::firstChangedGroup(c.last, [&](int level) {
            ++evaluated;
            return c.current[level];
        });
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(evaluated, c.evaluated);
    }
}

TEST(GroupChanges, DrillDownOpens)
{
    // Open by default unless toggled; closed by default unless toggled.
    EXPECT_TRUE(pgx::engine::drillDownOpen(false, true));
    EXPECT_FALSE(pgx::engine::drillDownOpen(true, true));
    EXPECT_FALSE(pgx::engine::drillDownOpen(false, false));
    EXPECT_TRUE(pgx::engine::drillDownOpen(true, false));
}
