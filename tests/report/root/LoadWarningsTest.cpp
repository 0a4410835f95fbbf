// A report's warnings: what its last load dropped without a fault, its
// parent template's included, apart from the errors and gone with the next
// load.

#include "RootTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

using namespace pgx::test;

namespace {

const QByteArray kHeader = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n";

// A title whose child band is missing, on a page with an attribute no
// version of the page has.
const QByteArray kDropping = kHeader
    + "<TpgxReport>"
      "<TpgxReportPage Name=\"Page1\" Colour=\"5\">"
      "<TpgxReportTitle Name=\"ReportTitle1\" Height=\"20\" Child=\"NoSuchChild\"/>"
      "</TpgxReportPage></TpgxReport>";

const QString kUnknownColour = QStringLiteral("Page1: unknown property \"Colour\" was dropped");
const QString kNoChild = QStringLiteral(
    "ReportTitle1.Child: no object named \"NoSuchChild\"; the reference was dropped");

class LoadWarnings : public ::testing::Test
{
protected:
    void SetUp() override { registerClasses(); }
    ScriptedPrompts m_prompts;
    pgx::ScopedUserPrompts m_scope{m_prompts};
};

TEST_F(LoadWarnings, DroppedAttributesAndReferencesAreWarningsNotErrors)
{
    TpgxReport report;
    loadReport(report, kDropping);
    EXPECT_EQ(report.warnings(), (QStringList{kUnknownColour, kNoChild}));
    EXPECT_TRUE(report.errors().isEmpty());
    // Nothing is shown: a warning is no error box.
    EXPECT_TRUE(m_prompts.messages.isEmpty());
    ASSERT_TRUE(report.findObject(QStringLiteral("ReportTitle1")));
}

TEST_F(LoadWarnings, ANewLoadStartsAFreshList)
{
    struct Case
    {
        const char *what;
        QByteArray next;
    };
    const Case cases[] = {
        {"a clean template", kHeader + "<TpgxReport><TpgxReportPage Name=\"Page1\"/></TpgxReport>"},
        {"a stream that is no template", QByteArray("plain text")},
        // The same template again lists each warning once, not twice.
        {"the same template", kDropping},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TpgxReport report;
        report.engineOptions()->newSilentMode = TpgxEngineOptions::simSilent;
        loadReport(report, kDropping);
        ASSERT_EQ(report.warnings().size(), 2);
        loadReport(report, c.next);
        EXPECT_EQ(report.warnings(),
                  c.next == kDropping ? (QStringList{kUnknownColour, kNoChild}) : QStringList{});
    }
}

TEST_F(LoadWarnings, KeptWithTheErrorsOfATemplateThatEndsEarly)
{
    TpgxReport report;
    report.engineOptions()->newSilentMode = TpgxEngineOptions::simSilent;
    loadReport(report, kDropping.left(kDropping.indexOf("</TpgxReportPage>")));
    EXPECT_EQ(report.warnings(), (QStringList{kUnknownColour, kNoChild}));
    ASSERT_EQ(report.errors().size(), 1);
    EXPECT_TRUE(report.errors().first().startsWith(QStringLiteral("The file ended")));
}

TEST_F(LoadWarnings, AParentTemplatesWarningsComeWithTheReport)
{
    QTemporaryDir dir;
    const auto write = [&dir](const char *name, const QByteArray &text) {
        QFile file(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    };
    write("parent.pgr", kDropping);
    const QString child = write("child.pgr",
                                kHeader
                                    + "<TpgxReport ParentReport=\"parent.pgr\">"
                                      "<inherited Name=\"Page1\">"
                                      "<TpgxMemoView Name=\"Memo1\" Sparkle=\"2\"/>"
                                      "</inherited></TpgxReport>");
    TpgxReport report;
    ASSERT_TRUE(report.loadFromFile(child));
    EXPECT_TRUE(report.errors().isEmpty()) << qPrintable(report.errors().join(QLatin1Char('\n')));
    // The parent's first: it is read when the child names it.
    EXPECT_EQ(report.warnings(),
              (QStringList{kUnknownColour, kNoChild,
                           QStringLiteral("Memo1: unknown property \"Sparkle\" was dropped")}));
}

TEST_F(LoadWarnings, ARefusedPasswordLeavesNoWarnings)
{
    TpgxReport source;
    loadReport(source, kDropping);
    source.reportOptions()->password = QStringLiteral("kot7");
    QByteArray saved = saveReport(source);
    // The attribute the page lost is put back, as a newer version would write it.
    saved.replace("<TpgxReportPage Name=\"Page1\"", "<TpgxReportPage Name=\"Page1\" Colour=\"5\"");
    ASSERT_TRUE(saved.contains("Colour")) << saved.constData();

    m_prompts.password = std::nullopt;
    TpgxReport refused;
    loadReport(refused, saved);
    EXPECT_TRUE(refused.passwordRejected());
    EXPECT_TRUE(refused.warnings().isEmpty());

    m_prompts.password = QStringLiteral("kot7");
    TpgxReport opened;
    loadReport(opened, saved);
    EXPECT_EQ(opened.warnings(), QStringList{kUnknownColour});
}

}   // namespace
