// pgrtool --allow-read and --allow-write: without them templates and their
// scripts reach only their own folder (and write only to the temporary
// folder); a refusal is the script's error or the template's load error,
// and exit 1.
#include <gtest/gtest.h>

#include "PgrtoolRun.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QTemporaryDir>

namespace {

using pgx::test::PgrtoolRun;

class PgrtoolAccess : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (const char *folder : {"scripts", "data", "out", "tmp"})
            ASSERT_TRUE(QDir(m_dir.path()).mkdir(QString::fromLatin1(folder)));
        write("data/text.txt", "from elsewhere");
    }
    QString path(const char *relative) const { return m_dir.filePath(QString::fromUtf8(relative)); }
    QString write(const char *relative, const QByteArray &content) const
    {
        QFile file(path(relative));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    // The tool's temporary folder is one of the test's own: the system's,
    // where the test's folder lies, would be writable all through.
    PgrtoolRun pgrtool(const QStringList &args) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), path("tmp"));
        return pgx::test::runPgrtool(args, env);
    }

    QTemporaryDir m_dir;
};

TEST_F(PgrtoolAccess, AScriptReadsAnotherFolderOnlyWhenAllowed)
{
    const QString script
        = write("scripts/read.pas",
                "var l: TStringList; s: String;\nbegin\n"
                "  l := TStringList.Create;\n  l.LoadFromFile('"
                    + path("data/text.txt").toUtf8() + "');\n  s := Trim(l.Text);\nend.\n");
    const struct
    {
        const char *name;
        QStringList options;
        int exitCode;
        QString out;
        QString err;
    } cases[] = {
        {"refused",
         {},
         1,
         QString(),
         QStringLiteral("Access to '%1' is not allowed at 4:3\n").arg(path("data/text.txt"))},
        {"allowed",
         {QStringLiteral("--allow-read"), path("data")},
         0,
         QStringLiteral("s=from elsewhere\n"),
         QString()},
        {"write allows reading",
         {QStringLiteral("--allow-write"), path("data")},
         0,
         QStringLiteral("s=from elsewhere\n"),
         QString()},
        {"another folder allowed",
         {QStringLiteral("--allow-read"), path("out")},
         1,
         QString(),
         QStringLiteral("Access to '%1' is not allowed at 4:3\n").arg(path("data/text.txt"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const PgrtoolRun run = pgrtool(QStringList{QStringLiteral("script"), script,
                                                   QStringLiteral("--print"), QStringLiteral("s")}
                                       + c.options);
        EXPECT_EQ(run.exitCode, c.exitCode) << qPrintable(run.err);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
}

TEST_F(PgrtoolAccess, AScriptWritesOnlyWhereAllowed)
{
    const QString target = path("out/made.txt");
    const QString script = write("scripts/write.pas",
                                 "var l: TStringList;\nbegin\n  l := TStringList.Create;\n"
                                 "  l.Add('made');\n  l.SaveToFile('"
                                     + target.toUtf8() + "');\nend.\n");
    // Its own folder is readable, not writable.
    const QString beside = write("scripts/beside.pas",
                                 "var l: TStringList;\nbegin\n  l := TStringList.Create;\n"
                                 "  l.SaveToFile('"
                                     + path("scripts/made.txt").toUtf8() + "');\nend.\n");
    const PgrtoolRun refused = pgrtool({QStringLiteral("script"), script});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, QStringLiteral("Access to '%1' is not allowed at 5:3\n").arg(target));
    EXPECT_FALSE(QFileInfo::exists(target));
    const PgrtoolRun readOnly
        = pgrtool({QStringLiteral("script"), script, QStringLiteral("--allow-read"), path("out")});
    EXPECT_EQ(readOnly.exitCode, 1);
    const PgrtoolRun allowed
        = pgrtool({QStringLiteral("script"), script, QStringLiteral("--allow-write"), path("out")});
    EXPECT_EQ(allowed.exitCode, 0) << qPrintable(allowed.err);
    EXPECT_TRUE(QFileInfo(target).isFile());
    const PgrtoolRun own = pgrtool({QStringLiteral("script"), beside});
    EXPECT_EQ(own.exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(path("scripts/made.txt")));
    // The temporary folder is writable without a flag.
    const QString temp = write("scripts/temp.pas",
                               "var l: TStringList;\nbegin\n  l := TStringList.Create;\n"
                               "  l.SaveToFile('"
                                   + path("tmp/made.txt").toUtf8() + "');\nend.\n");
    const PgrtoolRun intoTemp = pgrtool({QStringLiteral("script"), temp});
    EXPECT_EQ(intoTemp.exitCode, 0) << qPrintable(intoTemp.err);
    EXPECT_TRUE(QFileInfo(path("tmp/made.txt")).isFile());
}

TEST_F(PgrtoolAccess, AParentReportOutsideIsALoadErrorUntilAllowed)
{
    const QString parent = write("data/base.pgr",
                                 "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<TpgxReport>"
                                 "<TpgxReportPage Name=\"Base1\"/></TpgxReport>");
    const QString child = write("scripts/child.pgr",
                                "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                                "<TpgxReport ParentReport=\""
                                    + parent.toUtf8() + "\"/>");
    const PgrtoolRun refused = pgrtool({QStringLiteral("info"), child});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.out.contains(
        QStringLiteral("Cannot load parent report '%1': Access to '%1' is not allowed")
            .arg(parent)))
        << qPrintable(refused.out);
    const PgrtoolRun allowed
        = pgrtool({QStringLiteral("info"), child, QStringLiteral("--allow-read"), path("data")});
    EXPECT_EQ(allowed.exitCode, 0) << qPrintable(allowed.out);
    EXPECT_TRUE(allowed.out.contains(QStringLiteral("Base1"))) << qPrintable(allowed.out);
}

TEST_F(PgrtoolAccess, ATemplatesScriptFollowsTheFlagsWhenPrepared)
{
    const QString source = path("data/text.txt");
    const QString templ
        = write("scripts/reads.pgr",
                "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<TpgxReport ScriptText.Text=\""
                "var l: TStringList;&#13;&#10;begin&#13;&#10;  l := TStringList.Create;&#13;&#10;"
                "  l.LoadFromFile('"
                    + source.toUtf8()
                    + "');&#13;&#10;end.\"><TpgxReportPage Name=\"Page1\"/></TpgxReport>");
    const QString out = path("out/pages.pgp");
    const PgrtoolRun refused
        = pgrtool({QStringLiteral("prepare"), templ, QStringLiteral("-o"), out});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("Access to '%1' is not allowed").arg(source)))
        << qPrintable(refused.err);
    const PgrtoolRun allowed = pgrtool({QStringLiteral("prepare"), templ, QStringLiteral("-o"), out,
                                        QStringLiteral("--allow-read"), path("data")});
    EXPECT_EQ(allowed.exitCode, 0) << qPrintable(allowed.err);
}

TEST_F(PgrtoolAccess, FlagsWithoutAFolderAreUsageErrors)
{
    const QString script = write("scripts/empty.pas", "begin\nend.\n");
    const struct
    {
        QStringList options;
        QString err;
    } cases[] = {
        {{QStringLiteral("--allow-read")},
         QStringLiteral("pgrtool script: --allow-read needs a folder\n")},
        {{QStringLiteral("--allow-write"), QStringLiteral("--print")},
         QStringLiteral("pgrtool script: --allow-write needs a folder\n")},
        {{QStringLiteral("--allow-read"), path("no-such-folder")},
         QStringLiteral("pgrtool script: --allow-read: '%1' is no folder\n")
             .arg(path("no-such-folder"))},
        {{QStringLiteral("--allow-write"), script},
         QStringLiteral("pgrtool script: --allow-write: '%1' is no folder\n").arg(script)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.options.join(u' ')));
        const PgrtoolRun run = pgrtool(QStringList{QStringLiteral("script"), script} + c.options);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, c.err);
    }
}

}   // namespace
