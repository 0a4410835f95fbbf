// The report-wide commands on a window of the test's own: what they decide
// is seen in the report, the window's flags and the prompts.

#include "designer/DesignerTestSupport.h"

#include "designer/commands/DesignerWindow.h"
#include "designer/commands/FileCommands.h"
#include "designer/form/NewReport.h"
#include "designer/form/PageTabs.h"
#include "designer/model/DesignerModel.h"
#include "designer/workspace/TpgxDesignerWorkspace.h"
#include "report/pages/TpgxReportPage.h"
#include "report/root/TpgxReport.h"
#include "support/ScriptedPrompts.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QPlainTextEdit>

namespace pgx::designer {
namespace {

using Answer = UserPrompts::Answer;

// Records what the commands ask of the window.
struct TestWindow : DesignerWindow
{
    TpgxReport &m_report;
    mutable DesignerModel m_model;
    mutable TpgxDesignerWorkspace m_workspace;
    mutable QPlainTextEdit m_code;
    TpgxPage *page = nullptr;
    bool modified = false;
    bool previewDesigner = false;
    QList<int> rebuilt;   // the indexes the tabs were rebuilt on
    int reloads = 0;

    explicit TestWindow(TpgxReport &report)
        : m_report(report), m_model(report), m_workspace(m_model)
    { }

    TpgxReport &report() const override { return m_report; }
    DesignerModel &model() const override { return m_model; }
    TpgxDesignerWorkspace *workspace() const override { return &m_workspace; }
    QPlainTextEdit *codeEditor() const override { return &m_code; }
    TpgxPage *currentPage() const override { return page; }
    void showPage(TpgxPage *shown) override { page = shown; }
    void rebuildPageTabs(int index) override
    {
        rebuilt << index;
        page = nullptr;
    }
    void reloadFromReport() override { ++reloads; }
    void detachSelection() override { m_model.select({}); }
    void commitCode() override { }
    void commitCodeStep() override { }
    void markModified(bool value) override { modified = value; }
    void setModified(bool value) override { modified = value; }
    bool isModified() const override { return modified; }
    bool isPreviewDesigner() const override { return previewDesigner; }
    void updateActions() override { }
    int units() const override { return 0; }
    int savedUnits() const override { return 0; }
    void setUnits(int) override { }
    void applyGrid() override { }
};

struct Fixture
{
    bool ready = (test::designerApplication(), true);
    QTemporaryDir dir;
    test::ScriptedPrompts prompts;
    ScopedUserPrompts usePrompts{prompts};
    TpgxReport report;
    bool pages = ensurePages(report);
    TestWindow window{report};
    FileCommands files{window};

    Fixture() { qputenv("XDG_STATE_HOME", dir.filePath(QStringLiteral("state")).toUtf8()); }
    ~Fixture() { qunsetenv("XDG_STATE_HOME"); }
    TpgxPage *pageNamed(const char *name) const
    {
        for (TpgxPage *p : pagetabs::pagesOf(report))
            if (p->name() == QLatin1String(name))
                return p;
        return nullptr;
    }
};

TEST(FileCommands, TheSaveQuestionFollowsTheAnswerAndTheKindOfDesigner)
{
    const struct
    {
        const char *name;
        bool modified;
        bool previewDesigner;
        std::optional<Answer> answer;
        bool goesOn;          // what askToSave says
        bool modifiedAfter;   // the window's flag afterwards
        int questions;
        int fileDialogs;
    } cases[] = {
        {"nothing to lose", false, false, std::nullopt, true, false, 0, 0},
        {"no: the changes go, the flag stays", true, false, Answer::No, true, true, 1, 0},
        {"cancel", true, false, Answer::Cancel, false, true, 1, 0},
        {"yes, the save dialog cancelled", true, false, Answer::Yes, false, true, 1, 1},
        {"preview, yes: the page goes back as it is", true, true, Answer::Yes, true, true, 1, 0},
        {"preview, no: nothing to give back", true, true, Answer::No, true, false, 1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.window.modified = c.modified;
        f.window.previewDesigner = c.previewDesigner;
        if (c.answer)
            f.prompts.answers << *c.answer;
        EXPECT_EQ(f.files.askToSave(), c.goesOn);
        EXPECT_EQ(f.window.modified, c.modifiedAfter);
        EXPECT_EQ(f.prompts.questions.size(), c.questions);
        EXPECT_EQ(f.prompts.fileRequests.size(), c.fileDialogs);
    }
}

TEST(FileCommands, APageIsDeletedOnlyWhenAnotherReportPageStays)
{
    const struct
    {
        const char *name;
        const char *shown;   // none: the code page
        bool secondPage;
        bool previewDesigner;
        bool deleted;
    } cases[] = {
        {"the code page", nullptr, true, false, false},
        {"the data page", "Data", true, false, false},
        {"the only report page", "Page1", false, false, false},
        {"one of two report pages", "Page1", true, false, true},
        {"a preview designer's", "Page1", true, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        if (c.secondPage) {
            auto *second = new TpgxReportPage(&f.report);
            second->makeUniqueName();
        }
        f.window.previewDesigner = c.previewDesigner;
        f.window.page = c.shown ? f.pageNamed(c.shown) : nullptr;
        const qsizetype before = pagetabs::pagesOf(f.report).size();
        f.files.deletePage();
        EXPECT_EQ(pagetabs::pagesOf(f.report).size(), c.deleted ? before - 1 : before);
        EXPECT_EQ(f.window.rebuilt,
                  c.deleted ? QList<int>{pagetabs::kShowFirstPage} : QList<int>{});
        EXPECT_NE(f.report.findObject(QStringLiteral("Data")), nullptr);
    }
}

TEST(FileCommands, NewPagesAreNotMadeInAPreviewDesigner)
{
    for (const bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "preview designer" : "designer");
        Fixture f;
        f.window.previewDesigner = preview;
        const qsizetype before = pagetabs::pagesOf(f.report).size();
        f.files.newPage();
        f.files.newDialog();
        EXPECT_EQ(pagetabs::pagesOf(f.report).size(), preview ? before : before + 2);
        // Each new page is shown: the last tab.
        EXPECT_EQ(f.window.rebuilt,
                  preview ? QList<int>{} : (QList<int>{int(before), int(before) + 1}));
    }
}

TEST(FileCommands, SavingNamesTheFileItWentToAndSaysSo)
{
    const struct
    {
        const char *name;
        const char *chosen;    // in the Save As dialog; null: cancelled
        const char *written;   // the file saved to; null: none
    } cases[] = {
        {"no extension: the template's", "plain", "plain.pgr"},
        {"an extension of its own stays", "other.rep", "other.rep"},
        {"cancelled", nullptr, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.window.modified = true;
        if (c.chosen)
            f.prompts.fileNames << f.dir.filePath(QLatin1String(c.chosen));
        QSignalSpy saved(&f.files, &FileCommands::saved);
        EXPECT_EQ(f.files.saveReport(false), c.written != nullptr);
        if (!c.written) {
            EXPECT_EQ(saved.count(), 0);
            EXPECT_TRUE(f.report.fileName().isEmpty());
            continue;
        }
        const QString written = f.dir.filePath(QLatin1String(c.written));
        ASSERT_EQ(saved.count(), 1);
        EXPECT_EQ(saved.first().first().toString(), written);
        EXPECT_EQ(f.report.fileName(), written);
        EXPECT_TRUE(QFileInfo::exists(written));
        // The flag is the window's to clear, on the signal.
        EXPECT_TRUE(f.window.modified);
    }
}

}   // namespace
}   // namespace pgx::designer
