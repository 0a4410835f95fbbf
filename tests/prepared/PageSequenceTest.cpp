// Pages built ahead on a second thread, for export: the same pages as the
// cache builds, in list order, with the file cache left as it was.

#include "PreparedTestSupport.h"

#include "persist/XMLItem.h"
#include "persist/serializer/XMLSerializer.h"
#include "platform/Error.h"
#include "prepared/PageSequence.h"
#include "report/root/ReportOptions.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

namespace pgx::test {
namespace {

using prepared::PageSequence;

// A page as its description: what a built page holds, object by object.
QByteArray described(TpgxReportPage *page)
{
    TpgxXMLItem item;
    TpgxXMLSerializer serializer;
    serializer.writeTree(page, true, &item);
    QByteArray text;
    const std::function<void(const TpgxXMLItem &)> add = [&](const TpgxXMLItem &node) {
        text += node.name() + ' ' + node.text() + '\n';
        for (int i = 0; i < node.count(); ++i)
            add(*node.items(i));
    };
    add(item);
    return text;
}

TEST(PageSequence, GivesThePagesTheCacheBuildsInListOrderAndLeavesTheFileCacheAlone)
{
    QTemporaryDir temp;
    PreparedReport r;
    r.swapEveryPage(temp.path(), 1);
    r.run(6, 2);
    const auto places = [&r] { return pageOffsets(r.store); };
    QList<QByteArray> expected;
    for (int i = 0; i < 6; ++i)
        expected << described(r.store.page(i));
    r.store.dropPageCache();
    const QList<qint64> before = places();
    ASSERT_GE(before[2], 0);   // some pages live in the file

    // Repeats, a page out of range, and a list that is dropped half read.
    const QList<int> order{3, 0, 3, 5, 9, 2, 4, 1};
    PageSequence sequence(r.store, order);
    for (int i : order) {
        ASSERT_FALSE(sequence.atEnd());
        EXPECT_EQ(sequence.nextIndex(), i);
        TpgxReportPage *page = sequence.next();
        if (i >= 6) {
            EXPECT_FALSE(page) << i;
            continue;
        }
        ASSERT_TRUE(page) << i;
        EXPECT_EQ(described(page), expected[i]) << i;
        auto *memo = builtObject<TpgxMemoView>(page, QStringLiteral("Name"));
        ASSERT_TRUE(memo) << i;
        EXPECT_EQ(memo->memo().value(0), QStringLiteral("Row %1").arg(2 * i + 1));
    }
    EXPECT_TRUE(sequence.atEnd());
    EXPECT_FALSE(sequence.next());
    // Read from the file and let go unchanged: nothing was written again.
    EXPECT_EQ(places(), before);
    EXPECT_TRUE(r.store.errors().isEmpty());

    PageSequence unfinished(r.store, {0, 1, 2});
    EXPECT_TRUE(unfinished.next());
}

// The preview may look at pages while a sequence runs: the cache, of one
// page here, lets nodes go, but not the one the builder may be reading.
TEST(PageSequence, PagesAskedOfTheStoreMeanwhileLeaveTheBuilderItsNode)
{
    QTemporaryDir temp;
    PreparedReport r;
    r.swapEveryPage(temp.path(), 1);
    r.run(8, 2);
    QList<QByteArray> expected;
    for (int i = 0; i < 8; ++i)
        expected << described(r.store.page(i));
    r.store.dropPageCache();
    for (int round = 0; round < 20; ++round) {
        PageSequence sequence(r.store, {2, 3, 4, 5, 6, 7});
        for (int i = 2; i < 8; ++i) {
            TpgxReportPage *page = sequence.next();
            ASSERT_TRUE(page) << i;
            EXPECT_EQ(described(page), expected[i]) << i;
            ASSERT_TRUE(r.store.page(i + 1 < 8 ? i + 1 : 0));
            ASSERT_TRUE(r.store.page((i + 3) % 8));
        }
    }
}

// A page that cannot be read back from its file is that page's fault: the
// pages before it come, and the sequence goes on after it.
TEST(PageSequence, APageThatCannotBeReadFailsAloneWhenItsTurnComes)
{
    PreparedReport r;
    r.run(5, 1);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("orders.pgp"));
    ASSERT_EQ(r.store.saveToFile(path), QString());
    TpgxReport report;
    TpgxPreviewPages loaded(&report);
    ASSERT_TRUE(loaded.loadFromFile(path));
    TpgxXMLItem *pages = loaded.document().root()->findItem("previewpages");
    ASSERT_FALSE(pages->items(3)->inMemory());
    // The fourth page's first object damaged in the file.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    qsizetype at = bytes.indexOf("<previewpages>");
    for (int page = 0; page < 4; ++page)
        at = bytes.indexOf("<page0", at + 1);
    at = bytes.indexOf("<m", at);
    ASSERT_GT(at, 0);
    bytes.replace(at, 2, "</");
    ASSERT_TRUE(file.seek(0));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();

    PageSequence sequence(loaded, {1, 2, 3, 4});
    for (int i : {1, 2}) {
        auto *memo = builtObject<TpgxMemoView>(sequence.next(), QStringLiteral("Name"));
        ASSERT_TRUE(memo) << i;
        EXPECT_EQ(memo->memo().value(0), QStringLiteral("Row %1").arg(i + 1));
    }
    EXPECT_EQ(sequence.nextIndex(), 3);
    EXPECT_THROW(sequence.next(), pgx::Error);
    auto *memo = builtObject<TpgxMemoView>(sequence.next(), QStringLiteral("Name"));
    ASSERT_TRUE(memo);
    EXPECT_EQ(memo->memo().value(0), QStringLiteral("Row 5"));
    EXPECT_TRUE(sequence.atEnd());
}

// A cached page may hold edits its node does not have yet: the sequence
// hands out that very page.
TEST(PageSequence, PagesInTheCacheComeFromTheCache)
{
    PreparedReport r;
    r.run(3, 1);
    TpgxReportPage *cached = r.store.page(1);
    builtObject<TpgxMemoView>(cached, QStringLiteral("Name"))->setText(QStringLiteral("edited"));
    PageSequence sequence(r.store, {0, 1, 2});
    EXPECT_NE(sequence.next(), cached);
    EXPECT_EQ(sequence.next(), cached);
    auto *memo = builtObject<TpgxMemoView>(sequence.next(), QStringLiteral("Name"));
    ASSERT_TRUE(memo);
    EXPECT_EQ(memo->memo().value(0), QStringLiteral("Row 3"));
}

// What cannot be built is reported as building in the cache reports it,
// from the builder's thread.
TEST(PageSequence, FaultsOfAPageAreTheStoresErrors)
{
    PreparedReport source;
    source.run(2, 1);
    QByteArray damaged = source.saved();
    const qsizetype at = damaged.indexOf("<m2 ", damaged.indexOf("<previewpages>"));
    ASSERT_GE(at, 0);
    damaged.replace(at, 4, "<TNoSuchView ");
    PreparedReport r;
    QBuffer in;
    in.setData(damaged);
    in.open(QIODevice::ReadOnly);
    ASSERT_EQ(r.store.loadFromStream(in), QString());
    PageSequence sequence(r.store, {0, 1});
    TpgxReportPage *first = sequence.next();
    ASSERT_TRUE(first);
    EXPECT_TRUE(sequence.next());
    EXPECT_TRUE(
        r.store.errors().contains(QStringLiteral("Unknown object TNoSuchView on a prepared page")))
        << r.store.errors().join(u'|').toStdString();
}

}   // namespace
}   // namespace pgx::test
