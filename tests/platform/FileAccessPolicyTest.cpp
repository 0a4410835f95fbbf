// The file-access policy: which paths a report's scripts and templates may
// reach, and that what is opened is what was checked.
#include "platform/FileAccessPolicy.h"
#include "support/FileAccessSandbox.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace pgx {
namespace {

using test::FileAccessSandbox;
using Access = FileAccessPolicy::Access;
using R = FileOutcome::Refusal;

TEST(FileAccessPolicy, PathsAreCheckedAfterLinksAndDotsAreResolved)
{
    FileAccessSandbox box;
    const FileAccessPolicy policy = box.policy();
    const struct
    {
        const char *name;
        QString path;
        Access access;
        R expected;
    } cases[] = {
        {"allowed file", box.path("allowed/a.txt"), Access::Read, R::None},
        {"missing in allowed", box.path("allowed/none.txt"), Access::Read, R::NotFound},
        {"passwd", QStringLiteral("/etc/passwd"), Access::Read, R::NotAllowed},
        {"proc environ", QStringLiteral("/proc/self/environ"), Access::Read, R::NotAllowed},
        {"dev zero", QStringLiteral("/dev/zero"), Access::Read, R::NotAllowed},
        {"0600 outside", box.path("outside/secret.txt"), Access::Read, R::NotAllowed},
        // Whether a file exists outside is not told.
        {"missing outside", box.path("outside/none.txt"), Access::Read, R::NotAllowed},
        {"fifo in allowed", box.path("allowed/fifo"), Access::Read, R::NotAllowed},
        {"folder in allowed", box.path("allowed/sub"), Access::Read, R::NotAllowed},
        {"link out", box.path("allowed/link-out"), Access::Read, R::NotAllowed},
        {"link in", box.path("allowed/link-in"), Access::Read, R::None},
        {"through linked folder", box.path("allowed/folder-out/secret.txt"), Access::Read,
         R::NotAllowed},
        {"dangling link", box.path("allowed/dangling"), Access::Read, R::NotFound},
        {"dot dot out", box.path("allowed/../outside/secret.txt"), Access::Read, R::NotAllowed},
        {"dot dot in", box.path("allowed/sub/../a.txt"), Access::Read, R::None},
        {"prefix is no folder", box.path("allowed-twin/a.txt"), Access::Read, R::NotAllowed},
        {"writable is readable", box.path("writable/w.txt"), Access::Read, R::None},
        {"temp not written here", box.path("temp/stale.txt"), Access::Read, R::NotAllowed},
        {"write etc", QStringLiteral("/etc/pgx-policy-test"), Access::Write, R::NotAllowed},
        {"write read-only folder", box.path("allowed/new.txt"), Access::Write, R::NotAllowed},
        {"write writable", box.path("writable/new.txt"), Access::Write, R::NotFound},
        {"overwrite writable", box.path("writable/w.txt"), Access::Write, R::None},
        {"write temp", box.path("temp/new.txt"), Access::Write, R::NotFound},
        {"write outside", box.path("outside/new.txt"), Access::Write, R::NotAllowed},
        {"write dev", QStringLiteral("/dev/null"), Access::Write, R::NotAllowed},
        {"empty name", QString(), Access::Read, R::NotFound},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const FileOutcome outcome = policy.check(c.path, c.access);
        EXPECT_EQ(outcome.refusal, c.expected) << qPrintable(outcome.message);
        if (c.expected == R::NotAllowed) {
            EXPECT_EQ(outcome.message, QStringLiteral("Access to '%1' is not allowed").arg(c.path));
        }
    }
}

TEST(FileAccessPolicy, SystemFoldersStayClosedWhenTheUserAllowsEverything)
{
    FileAccessPolicy policy;
    policy.allowRead(QStringLiteral("/"));
    const struct
    {
        const char *path;
        R expected;
    } cases[] = {
        {"/etc/passwd", R::None},
        {"/proc/self/environ", R::NotAllowed},
        {"/proc/self/status", R::NotAllowed},
        {"/dev/zero", R::NotAllowed},
        {"/dev/../proc/self/environ", R::NotAllowed},
        {"/sys/kernel/mm/transparent_hugepage/enabled", R::NotAllowed},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(policy.check(QString::fromLatin1(c.path), Access::Read).refusal, c.expected);
    }
}

TEST(FileAccessPolicy, RelativeNamesAreTakenFromTheCurrentFolder)
{
    FileAccessSandbox box;
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(box.path("allowed/sub")));
    const FileAccessPolicy policy = box.policy();
    EXPECT_TRUE(policy.check(QStringLiteral("../a.txt"), Access::Read).ok());
    EXPECT_EQ(policy.check(QStringLiteral("../../outside/secret.txt"), Access::Read).refusal,
              R::NotAllowed);
    QDir::setCurrent(saved);
}

TEST(FileAccessPolicy, NothingIsReachableByDefaultButTheTemporaryFolder)
{
    FileAccessSandbox box;
    FileAccessPolicy policy;
    EXPECT_EQ(policy.tempFolder(), QDir::tempPath());
    EXPECT_EQ(policy.check(box.path("allowed/a.txt"), Access::Read).refusal, R::NotAllowed);
    EXPECT_EQ(policy.check(box.path("writable/new.txt"), Access::Write).refusal, R::NotFound);
    policy.setTempFolder(QString());
    EXPECT_EQ(policy.check(box.path("writable/new.txt"), Access::Write).refusal, R::NotAllowed);
}

TEST(FileAccessPolicy, OpeningKeepsToTheModes)
{
    FileAccessSandbox box;
    const FileAccessPolicy policy = box.policy();
    const struct
    {
        const char *name;
        const char *file;
        QIODevice::OpenMode mode;
        R expected;
        QByteArray after;   // the file's content once opened and closed
    } cases[] = {
        {"read", "allowed/a.txt", QIODevice::ReadOnly, R::None, "allowed text"},
        {"write keeps content", "writable/w.txt", QIODevice::WriteOnly | QIODevice::ExistingOnly,
         R::None, "writable text"},
        {"truncate empties", "writable/w.txt", QIODevice::ReadWrite | QIODevice::Truncate, R::None,
         ""},
        {"existing only", "writable/none.txt", QIODevice::WriteOnly | QIODevice::ExistingOnly,
         R::NotFound, "<missing>"},
        {"creates", "writable/made.txt", QIODevice::WriteOnly, R::None, ""},
        {"never creates through a dangling link", "writable/dangling", QIODevice::WriteOnly,
         R::NotFound, "<missing>"},
        // Writing may destroy a temporary file, but not read it.
        {"read back stale temp", "temp/stale.txt", QIODevice::ReadWrite, R::NotAllowed,
         "someone else's temporary file"},
        {"empty stale temp", "temp/stale.txt", QIODevice::ReadWrite | QIODevice::Truncate, R::None,
         ""},
        {"fifo never waits", "allowed/fifo", QIODevice::ReadOnly, R::NotAllowed, "<missing>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FileOutcome outcome;
        std::unique_ptr<QFile> file = policy.open(box.path(c.file), c.mode, &outcome);
        EXPECT_EQ(outcome.refusal, c.expected) << qPrintable(outcome.message);
        EXPECT_EQ(file != nullptr, c.expected == R::None);
        file.reset();
        if (QString::fromLatin1(c.file) != QLatin1String("allowed/fifo")) {
            EXPECT_EQ(box.contentOf(c.file), c.after);
        }
    }
}

TEST(FileAccessPolicy, ATemporaryFileIsReadableOnceWrittenThroughThePolicyOrACopy)
{
    FileAccessSandbox box;
    const FileAccessPolicy policy = box.policy();
    const FileAccessPolicy copy = policy;
    const QString path = box.path("temp/mine.txt");
    EXPECT_TRUE(policy.save(path, "mine").ok());
    FileOutcome outcome;
    EXPECT_EQ(copy.read(path, &outcome).value_or("<refused>"), QByteArray("mine"));
    EXPECT_EQ(FileAccessPolicy().read(path, &outcome), std::nullopt);
    EXPECT_EQ(outcome.refusal, R::NotAllowed);
}

TEST(FileAccessPolicy, ReadsStopAtTheCeiling)
{
    FileAccessSandbox box;
    box.write("allowed/ten.txt", "0123456789");
    FileAccessPolicy policy = box.policy();
    for (const qint64 limit : {9, 10}) {
        SCOPED_TRACE(limit);
        policy.setMaxReadBytes(limit);
        FileOutcome outcome;
        const std::optional<QByteArray> bytes = policy.read(box.path("allowed/ten.txt"), &outcome);
        EXPECT_EQ(bytes.has_value(), limit == 10);
        EXPECT_EQ(outcome.refusal, limit == 10 ? R::None : R::TooLarge);
        EXPECT_TRUE(limit == 10 || outcome.refusedByPolicy());
    }
    policy.setMaxReadBytes(0);
    EXPECT_EQ(policy.maxReadBytes(), FileAccessPolicy::kDefaultMaxReadBytes);
}

TEST(FileAccessPolicy, SavingReplacesOnlyWhereWritingIsAllowed)
{
    FileAccessSandbox box;
    const FileAccessPolicy policy = box.policy();
    const struct
    {
        const char *file;
        R expected;
    } cases[] = {
        {"writable/w.txt", R::None},        {"writable/fresh.txt", R::None},
        {"temp/fresh.txt", R::None},        {"allowed/a.txt", R::NotAllowed},
        {"allowed/link-in", R::NotAllowed}, {"writable/no/such/folder.txt", R::NotFound},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(policy.save(box.path(c.file), "saved").refusal, c.expected);
        if (c.expected == R::None) {
            EXPECT_EQ(box.contentOf(c.file), QByteArray("saved"));
        }
    }
    EXPECT_EQ(box.contentOf("allowed/a.txt"), QByteArray("allowed text"));
}

TEST(FileAccessPolicy, SettingsListRoundTripsAndNamesWhatItCannotTake)
{
    QStringList errors;
    const FileAccessPolicy policy = FileAccessPolicy::fromSettings(
        {QStringLiteral("read=/srv/reports"), QStringLiteral(" write = /srv/out "),
         QStringLiteral("read=/srv/a=b"), QStringLiteral("max-read-bytes=1024"),
         QStringLiteral("max-read-bytes=lots"), QStringLiteral("read="),
         QStringLiteral("execute=/bin"), QString()},
        &errors);
    EXPECT_EQ(policy.readFolders(), QStringList({"/srv/reports", "/srv/a=b"}));
    EXPECT_EQ(policy.writeFolders(), QStringList({"/srv/out"}));
    EXPECT_EQ(policy.maxReadBytes(), 1024);
    EXPECT_EQ(errors.size(), 3) << qPrintable(errors.join(u'\n'));
    const FileAccessPolicy back = FileAccessPolicy::fromSettings(policy.toSettings());
    EXPECT_EQ(back.toSettings(), policy.toSettings());
    EXPECT_EQ(FileAccessPolicy().toSettings(), QStringList());
}

}   // namespace
}   // namespace pgx
