#include <gtest/gtest.h>

#include "PgrtoolRun.h"
#include "support/GoldenFile.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

namespace {

using ToolResult = pgx::test::PgrtoolRun;

ToolResult roundtrip(const QStringList &args)
{
    return pgx::test::runPgrtool(QStringList{QStringLiteral("roundtrip")} + args);
}

QString data(const char *name)
{
    return QStringLiteral(PGX_TEST_DATA "/persist/serializer/roundtrip/") + QLatin1String(name);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(PgrtoolRoundtrip, RewritesInOwnFormAndIsStableAfterwards)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.pgr"));
    const QString again = dir.filePath(QStringLiteral("again.pgr"));
    const ToolResult first = roundtrip({data("report.pgr"), out});
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_TRUE(pgx::test::matchesGoldenFile(contents(out), data("report.expected.pgr")));
    EXPECT_EQ(roundtrip({out, again}).exitCode, 0);
    EXPECT_EQ(contents(again), contents(out));
}

// The bundled examples are written in the program's own form: loading and
// saving one gives back the very same bytes.
TEST(PgrtoolRoundtrip, EveryExampleIsWrittenBackByteForByte)
{
    QTemporaryDir dir;
    const QDir examples(QStringLiteral(PGX_SOURCE_DIR "/examples"));
    const QStringList names = examples.entryList({QStringLiteral("*.pgr")}, QDir::Files);
    ASSERT_GE(names.size(), 6);
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString out = dir.filePath(name);
        const ToolResult run = roundtrip({examples.filePath(name), out});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(contents(out) == contents(examples.filePath(name)))
            << pgx::test::lineDifference(contents(examples.filePath(name)), contents(out))
                   .toStdString();
    }
}

TEST(PgrtoolRoundtrip, LoadErrorsGoToStderrAfterWritingWhatWasLoaded)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.pgr"));
    const ToolResult run = roundtrip({data("faults.pgr"), out});
    EXPECT_EQ(run.exitCode, 1);
    const QString in = data("faults.pgr");
    EXPECT_EQ(run.err,
              in + QStringLiteral(": 'x' is not a valid integer value\n") + in
                  + QStringLiteral(": Cannot find class TUnknownThing\n") + in
                  + QStringLiteral(": The file ended before the document was complete: "
                                   "only the part up to its end was loaded\n"));
    EXPECT_TRUE(pgx::test::matchesGoldenFile(contents(out), data("faults.expected.pgr")));
}

TEST(PgrtoolRoundtrip, InputThatIsNoTemplateLeavesTheOutputAlone)
{
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("bad.pgr"));
    const QString out = dir.filePath(QStringLiteral("out.pgr"));
    for (const QByteArray &text :
         {QByteArray("plain text"), QByteArray("<?xml?><TpgxReport><a></b>"),
          QByteArray("<?xml?><TNoSuchRoot/>")}) {
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        QFile previous(out);
        ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
        previous.write("old");
        previous.close();
        const ToolResult run = roundtrip({bad, out});
        EXPECT_EQ(run.exitCode, 1) << text.constData();
        EXPECT_FALSE(run.err.isEmpty());
        EXPECT_EQ(contents(out), "old") << text.constData();
    }
    EXPECT_EQ(roundtrip({dir.filePath(QStringLiteral("missing.pgr")), out}).exitCode, 1);
}

// A template whose parent cannot be had saved as it was read: the parent's
// name kept, the reason on stderr, exit 1.
TEST(PgrtoolRoundtrip, ParentReportErrorsAreLoadErrors)
{
    QTemporaryDir dir;
    const auto write = [&](const char *name, const QByteArray &content) {
        QFile file(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    };
    write("text.pgr", "no template");
    const struct
    {
        const char *parent;
        const char *error;
    } cases[] = {
        {"missing.pgr", "Cannot find the parent report \"missing.pgr\""},
        {"text.pgr", "Cannot load parent report 'text.pgr': "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.parent);
        const QString in = write("child.pgr",
                                 "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                                 "<TpgxReport ParentReport=\""
                                     + QByteArray(c.parent) + "\"/>");
        const QString out = dir.filePath(QStringLiteral("out.pgr"));
        const ToolResult run = roundtrip({in, out});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.startsWith(in + QStringLiteral(": ") + QLatin1String(c.error)))
            << qPrintable(run.err);
        EXPECT_TRUE(contents(out).contains("ParentReport=\"" + QByteArray(c.parent) + '"'));
    }
}

QString writeFile(const QTemporaryDir &dir, const char *name, const QByteArray &content)
{
    QFile file(dir.filePath(QLatin1String(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return file.fileName();
}

// What the load dropped is said after its errors, marked as warnings; the
// exit code is the errors' alone.
TEST(PgrtoolRoundtrip, WarningsFollowTheErrorsWithoutChangingTheExitCode)
{
    const struct
    {
        const char *what;
        const char *titleHeight;
        const char *errors;
        int exitCode;
    } cases[] = {
        {"warnings alone", "20", "", 0},
        {"with an error", "x", ": 'x' is not a valid floating point value\n", 1},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString in
            = writeFile(dir, "dropping.pgr",
                        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                        "<TpgxReport><TpgxReportPage Name=\"Page1\" Colour=\"5\">"
                        "<TpgxReportTitle Name=\"ReportTitle1\" Height=\""
                            + QByteArray(c.titleHeight)
                            + "\" Child=\"NoSuchChild\"/></TpgxReportPage></TpgxReport>");
        const QString out = dir.filePath(QStringLiteral("out.pgr"));
        const ToolResult run = roundtrip({in, out});
        EXPECT_EQ(run.exitCode, c.exitCode);
        const QString errors = *c.errors ? in + QLatin1String(c.errors) : QString();
        EXPECT_EQ(run.err.toStdString(),
                  (errors + in
                   + QStringLiteral(": warning: Page1: unknown property \"Colour\" was dropped\n")
                   + in
                   + QStringLiteral(": warning: ReportTitle1.Child: no object named "
                                    "\"NoSuchChild\"; the reference was dropped\n"))
                      .toStdString());
        EXPECT_FALSE(contents(out).contains("Colour"));
    }
}

// Over the file it loaded, a roundtrip after a load with errors would keep
// only what could be read: it refuses, whichever name leads there.
TEST(PgrtoolRoundtrip, SavingOverATemplateLoadedWithErrorsNeedsForce)
{
    QTemporaryDir dir;
    const QByteArray faulty = contents(data("faults.pgr"));
    const QString in = writeFile(dir, "faults.pgr", faulty);
    const QString link = dir.filePath(QStringLiteral("link.pgr"));
    ASSERT_TRUE(QFile::link(in, link));
    const struct
    {
        const char *what;
        QStringList args;
    } cases[] = {
        {"the same name", {in, in}},
        {"through a link", {in, link}},
        {"loaded through the link", {link, in}},
        {"another spelling", {in, dir.path() + QStringLiteral("/./faults.pgr")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ToolResult run = roundtrip(c.args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(contents(in), faulty);
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        // The reasons first, then why nothing was written.
        EXPECT_TRUE(run.err.startsWith(c.args[0] + QStringLiteral(": 'x' is not a valid")))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral(" not written: it is the template loaded")))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("--force"))) << run.err.toStdString();
    }

    const ToolResult forced = roundtrip({in, in, QStringLiteral("--force")});
    EXPECT_EQ(forced.exitCode, 1);   // the load still had its errors
    EXPECT_FALSE(forced.err.contains(QStringLiteral("not written")));
    EXPECT_TRUE(pgx::test::matchesGoldenFile(contents(in), data("faults.expected.pgr")));

    // A template read without errors is saved over itself as asked.
    const QString clean = writeFile(dir, "clean.pgr", contents(data("report.pgr")));
    const ToolResult again = roundtrip({clean, clean});
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_TRUE(pgx::test::matchesGoldenFile(contents(clean), data("report.expected.pgr")));
}

TEST(PgrtoolRoundtrip, UsageErrorsExitTwo)
{
    for (const QStringList &args :
         {QStringList{}, QStringList{QStringLiteral("a.pgr")},
          QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
          QStringList{QStringLiteral("-x"), QStringLiteral("b")}}) {
        const ToolResult run = roundtrip(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("Usage: pgrtool roundtrip IN OUT")));
    }
}

}   // namespace
