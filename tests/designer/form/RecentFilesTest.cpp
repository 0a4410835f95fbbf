#include "designer/form/RecentFiles.h"

#include <gtest/gtest.h>

namespace pgx::designer {
namespace {

QString file(int n)
{
    return QStringLiteral("/reports/r%1.pgr").arg(n);
}

TEST(RecentFiles, NineOpensKeepTheLastEight)
{
    RecentFiles recent;
    for (int n = 1; n <= 9; ++n)
        recent.add(file(n));
    ASSERT_EQ(recent.files().size(), 8);
    EXPECT_EQ(recent.files().first(), file(2));
    EXPECT_EQ(recent.files().last(), file(9));
    EXPECT_EQ(recent.menuOrder().first(), file(9));
    EXPECT_EQ(recent.menuOrder().last(), file(2));
}

TEST(RecentFiles, OpeningAListedFileMovesItToTheEnd)
{
    struct Case
    {
        QStringList adds;
        QStringList expected;
    };
    const Case cases[] = {
        {{"/a.pgr", "/b.pgr", "/a.pgr"}, {"/b.pgr", "/a.pgr"}},
        {{"/a.pgr", "/a.pgr"}, {"/a.pgr"}},
        {{"/a.pgr", "/A.pgr"}, {"/a.pgr", "/A.pgr"}},       // paths differ in case
        {{"/a.pgr", "", "/b.pgr"}, {"/a.pgr", "/b.pgr"}},   // an unnamed report
    };
    for (const Case &c : cases) {
        RecentFiles recent;
        for (const QString &name : c.adds)
            recent.add(name);
        EXPECT_EQ(recent.files(), c.expected) << c.adds.join(QLatin1Char(' ')).toStdString();
    }
    // Re-adding a listed name to a full list drops nothing else.
    RecentFiles full;
    for (int n = 1; n <= 8; ++n)
        full.add(file(n));
    full.add(file(3));
    EXPECT_EQ(full.files().size(), 8);
    EXPECT_EQ(full.files().first(), file(1));
    EXPECT_EQ(full.files().last(), file(3));
}

TEST(RecentFiles, AStoredListIsCleanedAsAddingWould)
{
    QStringList stored;
    for (int n = 1; n <= 10; ++n)
        stored << file(n);
    stored << file(5) << QString();
    const RecentFiles recent(stored);
    EXPECT_EQ(
        recent.files(),
        QStringList({file(3), file(4), file(6), file(7), file(8), file(9), file(10), file(5)}));
}

}   // namespace
}   // namespace pgx::designer
