// pgrtool --password-file: a protected template is read only with its
// password, by every verb; without it (or with a wrong one) the input is at
// fault, never an empty report passed off as the template.
#include <gtest/gtest.h>

#include "PgrtoolRun.h"
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace {

using pgx::test::PgrtoolRun;
using pgx::test::runPgrtool;

// "kot7", stored shifted down by ten as templates keep it.
const QByteArray kProtected = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                              "<TpgxReport ReportOptions.Password=\"aej-\">"
                              "<TpgxReportPage Name=\"Page1\">"
                              "<TpgxReportTitle Name=\"ReportTitle1\" Height=\"20\"/>"
                              "</TpgxReportPage></TpgxReport>";

class PgrtoolPassword : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_template = write("secret.pgr", kProtected);
        m_right = write("right.txt", "kot7\n");
        m_wrong = write("wrong.txt", "kot8\n");
    }

    QString write(const char *name, const QByteArray &content)
    {
        QFile file(m_dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    QTemporaryDir m_dir;
    QString m_template;
    QString m_right;
    QString m_wrong;
};

TEST_F(PgrtoolPassword, InfoListsTheTemplateOnlyForItsPassword)
{
    const struct
    {
        const char *what;
        QStringList options;
        int exitCode;
        const char *says;   // on stderr, or nothing for the listing
    } cases[] = {
        {"no password",
         {},
         1,
         "the template is protected by a password; give it with "
         "--password-file FILE"},
        {"a wrong one",
         {"--password-file", m_wrong},
         1,
         "the password from --password-file is wrong"},
        {"the right one", {"--password-file", m_right}, 0, nullptr},
        // The first line is the password, whatever ends it.
        {"a CR LF line", {"--password-file", write("crlf.txt", "kot7\r\nrest")}, 0, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const PgrtoolRun run
            = runPgrtool(QStringList{"info"} + c.options + QStringList{m_template});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        if (c.says) {
            EXPECT_TRUE(run.err.contains(m_template + ": " + QLatin1String(c.says)))
                << run.err.toStdString();
            EXPECT_FALSE(run.out.contains(QStringLiteral("Errors:"))) << run.out.toStdString();
        } else {
            EXPECT_TRUE(run.out.contains(QStringLiteral("ReportTitle1: TpgxReportTitle")))
                << run.out.toStdString();
            EXPECT_TRUE(run.out.contains(QStringLiteral("Errors:\n  none\n")));
        }
    }
}

TEST_F(PgrtoolPassword, OptionFaultsAreUsageErrors)
{
    const QString big = write("big.txt", QByteArray(64 * 1024 + 1, 'k'));
    const struct
    {
        const char *what;
        QStringList args;
        const char *says;
    } cases[] = {
        {"no file after it", {"--password-file"}, "--password-file needs a file"},
        {"an option after it", {"--password-file", "--force"}, "--password-file needs a file"},
        {"a folder", {"--password-file", m_dir.path()}, "not a file"},
        {"a missing file", {"--password-file", m_dir.filePath("none.txt")}, "cannot read"},
        {"too large", {"--password-file", big}, "too large for a password file"},
        {"given twice",
         {"--password-file", m_right, "--password-file", m_right},
         "may be given once"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const PgrtoolRun run = runPgrtool(QStringList{"info", m_template} + c.args);
        EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("pgrtool info: "))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(c.says))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

// The generic loader behind roundtrip asks no password of its own: a
// protected template must not be written out, unprotected or empty, to
// someone who cannot give it.
TEST_F(PgrtoolPassword, RoundtripNeedsThePasswordToWriteAnything)
{
    const QString out = m_dir.filePath(QStringLiteral("out.pgr"));
    for (const QStringList &options : {QStringList{}, QStringList{"--password-file", m_wrong}}) {
        SCOPED_TRACE(options.join(' ').toStdString());
        const PgrtoolRun run = runPgrtool(QStringList{"roundtrip", m_template, out} + options);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(QStringLiteral("password"))) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
    const PgrtoolRun run = runPgrtool({"roundtrip", m_template, out, "--password-file", m_right});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    // Still protected, by the same password.
    EXPECT_TRUE(text.contains("ReportOptions.Password=\"aej-\"")) << text.constData();
    EXPECT_TRUE(text.contains("ReportTitle1"));
}

TEST_F(PgrtoolPassword, DataRefusesAProtectedTemplateWithoutIt)
{
    const PgrtoolRun refused = runPgrtool({"data", m_template});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.startsWith(QStringLiteral("pgrtool data: ") + m_template
                                       + QStringLiteral(": the template is protected")))
        << refused.err.toStdString();
    const PgrtoolRun allowed = runPgrtool({"data", m_template, "--password-file", m_right});
    EXPECT_EQ(allowed.exitCode, 0) << allowed.err.toStdString();
}

}   // namespace
