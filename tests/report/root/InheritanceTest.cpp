// Inherited reports: the parent template's objects, the difference form on
// saving, where parent templates are found, and conflicts.

#include "RootTestSupport.h"

#include "report/root/NewReport.h"

#include "support/FileAccessSandbox.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

using namespace pgx::test;

namespace {

class Inheritance : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerClasses();
        ASSERT_TRUE(m_dir.isValid());
        TpgxReport base;
        pgx::buildNewReport(base);
        base.setScriptLanguage(QStringLiteral("JScript"));
        base.saveToFile(m_dir.filePath(QStringLiteral("base.pgr")));
    }
    QTemporaryDir m_dir;
    // The user lets templates read the whole folder: parents above the
    // report's own folder are found, not refused.
    pgx::FileAccessPolicy m_access = [this] {
        pgx::FileAccessPolicy p;
        p.allowRead(m_dir.path());
        return p;
    }();
    ScriptedPrompts m_prompts;
    pgx::ScopedUserPrompts m_scope{m_prompts};
};

TEST_F(Inheritance, ParentObjectsComeFromTheAncestorAndOnlyDifferencesAreWritten)
{
    TpgxReport child;
    child.setFileName(m_dir.filePath(QStringLiteral("child.pgr")));
    child.setParentReport(QStringLiteral("base.pgr"));
    ASSERT_TRUE(child.ancestor());
    TpgxComponent *title = child.findObject(QStringLiteral("ReportTitle1"));
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->fromAncestor());
    EXPECT_EQ(child.scriptLanguage(), QStringLiteral("JScript"));
    title->setHeight(99);
    auto *own = new TpgxReportComponent(title);
    own->setName(QStringLiteral("Own1"));

    const QString path = m_dir.filePath(QStringLiteral("child.pgr"));
    child.saveToFile(path);
    const QByteArray saved = readFile(path);
    EXPECT_TRUE(saved.contains("ParentReport=\"base.pgr\""));
    EXPECT_TRUE(saved.contains("<inherited Name=\"ReportTitle1\" Height=\"99\">"))
        << saved.constData();
    EXPECT_TRUE(saved.contains("<TpgxReportComponent Name=\"Own1\""));
    EXPECT_FALSE(saved.contains("ScriptLanguage"));

    TpgxReport loaded;
    EXPECT_TRUE(loaded.loadFromFile(path));
    EXPECT_TRUE(loaded.errors().isEmpty()) << qPrintable(loaded.errors().join(QLatin1Char('\n')));
    EXPECT_DOUBLE_EQ(loaded.findObject(QStringLiteral("ReportTitle1"))->height(), 99);
    EXPECT_TRUE(loaded.findObject(QStringLiteral("Own1")));
    EXPECT_FALSE(loaded.findObject(QStringLiteral("Own1"))->fromAncestor());
    EXPECT_EQ(loaded.scriptLanguage(), QStringLiteral("JScript"));
    QBuffer again;
    again.open(QIODevice::WriteOnly);
    loaded.saveToStream(&again);
    EXPECT_EQ(again.data(), saved);

    // Detaching keeps the objects as the report's own.
    loaded.setParentReport(QString());
    EXPECT_FALSE(loaded.findObject(QStringLiteral("ReportTitle1"))->fromAncestor());
    EXPECT_FALSE(loaded.ancestor());
}

TEST_F(Inheritance, ParentNamesResolveAbsoluteThenBesideTheReportThenTemplateFolder)
{
    QDir(m_dir.path()).mkdir(QStringLiteral("sub"));
    QDir(m_dir.path()).mkdir(QStringLiteral("templates"));
    QFile::copy(m_dir.filePath(QStringLiteral("base.pgr")),
                m_dir.filePath(QStringLiteral("templates/shared.pgr")));
    TpgxReport::setTemplateFolder(m_dir.filePath(QStringLiteral("templates")));
    const struct
    {
        const char *parent;
        bool found;
    } cases[] = {
        {"shared.pgr", true},    // template folder
        {"../base.pgr", true},   // beside the report
        {"base.pgr", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.parent);
        const QString path = m_dir.filePath(QStringLiteral("sub/child.pgr"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<TpgxReport ParentReport=\""
                + QByteArray(c.parent) + "\"/>");
        f.close();
        TpgxReport report;
        report.setFileAccess(m_access);
        report.engineOptions()->newSilentMode = TpgxEngineOptions::simSilent;
        report.loadFromFile(path);
        EXPECT_EQ(report.findObject(QStringLiteral("MasterData1")) != nullptr, c.found);
        EXPECT_EQ(report.errors().isEmpty(), c.found);
    }
    TpgxReport absolute;
    absolute.setFileAccess(m_access);
    absolute.setParentReport(m_dir.filePath(QStringLiteral("base.pgr")));
    EXPECT_TRUE(absolute.findObject(QStringLiteral("MasterData1")));
    TpgxReport::setTemplateFolder(QString());
}

TEST(InheritanceAccess, ParentReportsOutsideTheAllowedFoldersAreRefused)
{
    registerClasses();
    pgx::test::FileAccessSandbox box;
    for (const char *file : {"allowed/sub/base.pgr", "writable/base.pgr", "outside/base.pgr"}) {
        TpgxReport base;
        pgx::buildNewReport(base);
        base.saveToFile(box.path(file));
    }
    ASSERT_TRUE(QFile::link(box.path("outside/base.pgr"), box.path("allowed/base-link.pgr")));
    const auto refused = [&](const QString &name, const QString &path) {
        return QStringLiteral("Cannot load parent report '%1': Access to '%2' is not allowed")
            .arg(name, path);
    };
    const struct
    {
        const char *name;
        QString parent;
        QString error;   // empty: the parent loads
    } cases[] = {
        {"beside the report", QStringLiteral("sub/base.pgr"), QString()},
        {"a folder the user allows", box.path("writable/base.pgr"), QString()},
        {"outside", box.path("outside/base.pgr"),
         refused(box.path("outside/base.pgr"), box.path("outside/base.pgr"))},
        {"dot dot out", QStringLiteral("../outside/base.pgr"),
         refused(QStringLiteral("../outside/base.pgr"), box.path("allowed/../outside/base.pgr"))},
        {"link out", QStringLiteral("base-link.pgr"),
         refused(QStringLiteral("base-link.pgr"), box.path("allowed/base-link.pgr"))},
        {"system file", QStringLiteral("/etc/passwd"),
         refused(QStringLiteral("/etc/passwd"), QStringLiteral("/etc/passwd"))},
        // Neither is a file to load; neither makes the load wait.
        {"fifo", QStringLiteral("fifo"), QStringLiteral("Cannot find the parent report \"fifo\"")},
        {"device", QStringLiteral("/dev/zero"),
         QStringLiteral("Cannot find the parent report \"/dev/zero\"")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = box.path("allowed/child.pgr");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<TpgxReport ParentReport=\""
                + c.parent.toUtf8() + "\"/>");
        f.close();
        TpgxReport report;
        report.setFileAccess(box.policy());
        report.engineOptions()->newSilentMode = TpgxEngineOptions::simSilent;
        report.loadFromFile(path);
        EXPECT_EQ(report.ancestor() != nullptr, c.error.isEmpty());
        EXPECT_EQ(report.errors(), c.error.isEmpty() ? QStringList() : QStringList{c.error});
        // The name is kept, so that saving does not lose the link.
        EXPECT_EQ(report.parentReport(), c.parent);
    }
}

TEST_F(Inheritance, ParentsThatAreNoTemplatesAreNamedWithTheReason)
{
    const auto write = [&](const char *name, const QByteArray &content) {
        QFile f(m_dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    };
    const QByteArray header = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n";
    write("text.pgr", "plain text");
    write("page.pgr", header + "<TpgxReportPage Name=\"Page1\"/>");
    write("empty.pgr", "");
    const struct
    {
        const char *parent;
        const char *reason;   // after "Cannot load parent report '<parent>': "
    } cases[] = {
        {"page.pgr", "it holds a TpgxReportPage, not a report"},
        {"text.pgr", nullptr},   // the XML reader's own reason
        {"empty.pgr", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.parent);
        TpgxReport report;
        report.setFileName(m_dir.filePath(QStringLiteral("child.pgr")));
        report.setParentReport(QString::fromLatin1(c.parent));
        EXPECT_FALSE(report.ancestor());
        ASSERT_EQ(report.errors().size(), 1);
        const QString prefix = QStringLiteral("Cannot load parent report '%1': ").arg(c.parent);
        EXPECT_TRUE(report.errors()[0].startsWith(prefix)) << qPrintable(report.errors()[0]);
        if (c.reason) {
            EXPECT_EQ(report.errors()[0], prefix + QLatin1String(c.reason));
        } else {
            EXPECT_GT(report.errors()[0].size(), prefix.size());
        }
    }
}

TEST_F(Inheritance, ParentReportCyclesAreNamed)
{
    const auto write = [&](const char *name, const char *parent) {
        QFile f(m_dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<TpgxReport ParentReport=\"")
            + parent + "\"><TpgxReportPage Name=\"Page1\"/></TpgxReport>");
    };
    write("loop.pgr", "loop.pgr");
    write("a.pgr", "b.pgr");
    write("b.pgr", "a.pgr");
    write("c.pgr", "a.pgr");
    const struct
    {
        const char *file;
        const char *error;
    } cases[] = {
        {"loop.pgr", "Parent report cycle: loop.pgr -> loop.pgr"},
        {"a.pgr", "Parent report cycle: a.pgr -> b.pgr -> a.pgr"},
        // A template outside the cycle that leads into it.
        {"c.pgr", "Parent report cycle: c.pgr -> a.pgr -> b.pgr -> a.pgr"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        TpgxReport report;
        report.engineOptions()->newSilentMode = TpgxEngineOptions::simSilent;
        report.loadFromFile(m_dir.filePath(QString::fromLatin1(c.file)));
        EXPECT_TRUE(report.errors().contains(QString::fromLatin1(c.error)))
            << qPrintable(report.errors().join(QLatin1Char('\n')));
        EXPECT_NE(report.findObject(QStringLiteral("Page1")), nullptr);
    }
}

TEST_F(Inheritance, InheritFromAskAboutDuplicatesAndCanBeCancelled)
{
    TpgxReport::setTemplateFolder(m_dir.path());
    const QString base = m_dir.filePath(QStringLiteral("base.pgr"));
    const auto makeReport = [](TpgxReport &r) {
        pgx::buildBlankReport(r);
        auto *title = new TpgxReportComponent(r.findObject(QStringLiteral("Page1")));
        title->setName(QStringLiteral("MasterData1"));   // clashes with the template
        auto *mine = new TpgxReportComponent(r.findObject(QStringLiteral("Page1")));
        mine->setName(QStringLiteral("Mine1"));
        r.setScriptText({QStringLiteral("// mine")});
    };
    QStringList asked;
    {
        TpgxReport r;
        makeReport(r);
        EXPECT_FALSE(r.inheritFrom(base, [&](const QStringList &names) {
            asked = names;
            return TpgxReport::InheritConflict::Cancel;
        }));
        EXPECT_EQ(asked, QStringList{QStringLiteral("MasterData1")});
        EXPECT_TRUE(r.parentReport().isEmpty());
        EXPECT_TRUE(r.findObject(QStringLiteral("Mine1")));
        EXPECT_FALSE(r.findObject(QStringLiteral("ReportTitle1")));
    }
    for (auto answer : {TpgxReport::InheritConflict::DeleteDuplicates,
                        TpgxReport::InheritConflict::RenameDuplicates}) {
        TpgxReport r;
        makeReport(r);
        EXPECT_TRUE(r.inheritFrom(base, [&](const QStringList &) { return answer; }));
        EXPECT_EQ(r.parentReport(), QStringLiteral("base.pgr"));
        EXPECT_TRUE(r.findObject(QStringLiteral("ReportTitle1"))->fromAncestor());
        EXPECT_TRUE(r.findObject(QStringLiteral("Mine1")));
        EXPECT_FALSE(r.findObject(QStringLiteral("Mine1"))->fromAncestor());
        EXPECT_EQ(r.findObject(QStringLiteral("ReportComponent1")) != nullptr,
                  answer == TpgxReport::InheritConflict::RenameDuplicates);
        EXPECT_EQ(r.scriptText(), QStringList{QStringLiteral("// mine")});
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        r.saveToStream(&out);
        TpgxReport back;
        back.setFileName(m_dir.filePath(QStringLiteral("x.pgr")));
        loadReport(back, out.data());
        EXPECT_TRUE(back.errors().isEmpty()) << qPrintable(back.errors().join(QLatin1Char('\n')));
        EXPECT_TRUE(back.findObject(QStringLiteral("Mine1")));
    }
    TpgxReport::setTemplateFolder(QString());
}

}   // namespace
