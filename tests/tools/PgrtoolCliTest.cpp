#include <gtest/gtest.h>

#include "PgrtoolRun.h"
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

namespace {

using ToolRun = pgx::test::PgrtoolRun;

ToolRun pgrtool(const QStringList &args)
{
    return pgx::test::runPgrtool(args);
}

TEST(PgrtoolCli, VersionAndHelpExitZero)
{
    ToolRun version = pgrtool({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QStringLiteral("pgrtool 4.2.16\n"));

    ToolRun help = pgrtool({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: pgrtool")));
}

TEST(PgrtoolCli, UsageErrorsExitTwo)
{
    EXPECT_EQ(pgrtool({}).exitCode, 2);
    ToolRun unknown = pgrtool({QStringLiteral("frobnicate")});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("unknown verb 'frobnicate'")));
}

// Under cron no runtime folder is set; stderr stays for the report's own
// messages, also for the verbs that need fonts (Qt warned about the folder).
TEST(PgrtoolCli, NoWarningWithoutARuntimeFolder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("PGX_VIRTUAL_PRINTER"), QStringLiteral("1"));
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QList<QStringList> runs = {
        {QStringLiteral("layout"), QStringLiteral("--width"), QStringLiteral("150"),
         QStringLiteral("Hello")},
        {QStringLiteral("prepare"), QStringLiteral(PGX_SOURCE_DIR "/examples/invoice.pgr"),
         QStringLiteral("-o"), out.filePath(QStringLiteral("invoice.pdf"))},
    };
    for (const QStringList &args : runs) {
        const ToolRun run = pgx::test::runPgrtool(args, env);
        EXPECT_EQ(run.exitCode, 0) << args.first().toStdString();
        EXPECT_EQ(run.err, QString()) << args.first().toStdString();
    }
}

}   // namespace
