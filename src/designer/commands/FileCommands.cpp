#include "designer/commands/FileCommands.h"

#include "designer/commands/DesignerWindow.h"
#include "designer/form/Autosave.h"
#include "designer/form/DesignUnits.h"
#include "designer/form/DesignerTexts.h"
#include "designer/form/NewReport.h"
#include "designer/form/PageTabs.h"
#include "designer/form/TpgxDesigner.h"
#include "designer/model/DesignerModel.h"
#include "designer/workspace/TpgxDesignerWorkspace.h"
#include "platform/Error.h"
#include "platform/UserPrompts.h"
#include "platform/format/DateTime.h"
#include "report/pages/TpgxDataPage.h"
#include "report/pages/TpgxDialogPage.h"
#include "report/pages/TpgxReportPage.h"
#include "report/root/TpgxReport.h"

#include <QtCore/QFileInfo>

namespace pgx::designer {

namespace {

bool allowed(TpgxDesigner::TpgxDesignerRestriction flag)
{
    return TpgxDesigner::restrictionAllowed(flag);
}

void showError(const QString &text)
{
    pgx::UserPrompts::current().showMessage(pgx::UserPrompts::Kind::Error, text);
}

// Both names lead to one file (through links or another spelling); a file
// that is gone is compared by its absolute name.
bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}

}   // namespace

FileCommands::FileCommands(DesignerWindow &window, QObject *parent)
    : QObject(parent), m_window(window), m_autosave(std::make_unique<Autosave>())
{ }

FileCommands::~FileCommands() = default;

bool FileCommands::askToSave()
{
    m_window.commitCode();
    const TpgxDesigner *designer = TpgxDesigner::current();
    const bool preview = m_window.isPreviewDesigner();
    if (!m_window.isModified() || (designer && !designer->closeQuery())
        || !allowed(TpgxDesigner::drDontSaveReport))
        return true;
    switch (pgx::UserPrompts::current().askQuestion(
        saveQuestion(m_window.report().fileName(), preview))) {
    case pgx::UserPrompts::Answer::Yes:
        if (preview)
            return true;   // the preview takes the page back as it is
        return saveReport(false);
    case pgx::UserPrompts::Answer::No:
        if (preview)
            m_window.setModified(false);
        m_autosave->remove(m_autosavedName);   // the user let the changes go
        return true;
    case pgx::UserPrompts::Answer::Cancel: break;
    }
    return false;
}

bool FileCommands::newReport()
{
    if (!allowed(TpgxDesigner::drDontCreateReport) || !askToSave())
        return false;
    TpgxReport &report = m_window.report();
    DesignerModel &model = m_window.model();
    TpgxDesignerWorkspace *workspace = m_window.workspace();
    workspace->setTool(TpgxDesignerWorkspace::Tool::Select);
    m_window.detachSelection();
    workspace->setFrozen(true);
    model.setPage(nullptr);
    // The window's page goes with the report's pages (it is guarded).
    report.clear();
    report.setFileName({});
    m_loadedWithErrors.clear();
    buildNewReport(report, TpgxDesigner::current(), designUnitsFrom(m_window.savedUnits()),
                   model.grid().gap);
    model.setPage(nullptr);
    workspace->setFrozen(false);
    m_window.reloadFromReport();
    return true;
}

void FileCommands::newPage()
{
    if (!allowed(TpgxDesigner::drDontCreatePage) || m_window.isPreviewDesigner())
        return;
    m_window.detachSelection();
    TpgxReport &report = m_window.report();
    auto *page = new TpgxReportPage(&report);
    page->makeUniqueName();
    page->setLeftMargin(10);
    page->setRightMargin(10);
    page->setTopMargin(10);
    page->setBottomMargin(10);
    m_window.model().recordChange();
    m_window.rebuildPageTabs(int(pagetabs::pagesOf(report).size()) - 1);
}

void FileCommands::newDialog()
{
    if (!allowed(TpgxDesigner::drDontCreatePage) || m_window.isPreviewDesigner())
        return;
    m_window.detachSelection();
    TpgxReport &report = m_window.report();
    auto *page = new TpgxDialogPage(&report);
    page->makeUniqueName();
    page->setBounds(265, 150, 300, 200);
    m_window.model().recordChange();
    m_window.rebuildPageTabs(int(pagetabs::pagesOf(report).size()) - 1);
}

void FileCommands::deletePage()
{
    TpgxPage *page = m_window.currentPage();
    if (!page || !allowed(TpgxDesigner::drDontDeletePage) || m_window.isPreviewDesigner()
        || qobject_cast<TpgxDataPage *>(page))
        return;
    // The last report page stays: a report always has one to design on.
    int reportPages = 0;
    for (TpgxPage *p : pagetabs::pagesOf(m_window.report()))
        reportPages += !qobject_cast<TpgxDataPage *>(p);
    if (reportPages <= 1)
        return;
    m_window.detachSelection();
    m_window.model().setPage(nullptr);
    delete page;   // the window's page is guarded
    m_window.model().recordChange();
    m_window.rebuildPageTabs(pagetabs::kShowFirstPage);
}

void FileCommands::loadFile(const QString &fileName)
{
    TpgxReport &report = m_window.report();
    m_window.detachSelection();
    m_window.workspace()->setFrozen(true);
    m_window.model().setPage(nullptr);
    bool loaded = false;
    try {
        loaded = report.loadFromFile(fileName, true);
    } catch (const pgx::Error &) {
        loaded = false;
    }
    if (!loaded) {
        showError(resourceText("dsCantLoad") + QLatin1Char('\n') + fileName);
        report.clear();
        ensurePages(report);
        m_loadedWithErrors.clear();
    } else {
        // What could not be read is said once (a report that is not silent
        // said it itself); the rest is there to edit.
        if (!report.errors().isEmpty() && report.engineOptions()->silentMode())
            showError(report.errors().join(QLatin1Char('\n')));
        takeLoadOutcome();
    }
    m_window.workspace()->setFrozen(false);
    m_window.reloadFromReport();
    offerAutosave();
}

void FileCommands::takeLoadOutcome()
{
    // Saving over a template whose load reported errors would lose what
    // could not be read for good: saveReport asks first.
    const TpgxReport &report = m_window.report();
    m_loadedWithErrors = report.errors().isEmpty() ? QString() : report.fileName();
    if (!report.warnings().isEmpty())
        pgx::UserPrompts::current().showMessage(
            pgx::UserPrompts::Kind::Information,
            loadWarningsMessage(report.fileName(), report.warnings()));
}

bool FileCommands::openReport(const QString &fileName)
{
    if (!allowed(TpgxDesigner::drDontLoadReport))
        return false;
    QString name = fileName;
    if (const TpgxDesigner *host = TpgxDesigner::current();
        name.isEmpty() && host && host->onLoadReport()) {
        // The host program opens reports its own way.
        if (!askToSave())
            return false;
        m_window.detachSelection();
        const bool loaded = host->onLoadReport()(m_window.report());
        if (loaded) {
            takeLoadOutcome();
            m_window.reloadFromReport();
        } else
            m_window.rebuildPageTabs(pagetabs::kShowFirstPage);
        return loaded;
    }
    if (name.isEmpty()) {
        const TpgxDesigner *designer = TpgxDesigner::current();
        const std::optional<QString> chosen = pgx::UserPrompts::current().askOpenFileName(
            {QStringLiteral("Open"), qtFileFilter(resourceText("dsRepFilter")),
             designer ? designer->openDir() : QString()});
        if (!chosen)
            return false;
        name = *chosen;
    }
    if (!askToSave())
        return false;
    loadFile(name);
    return true;
}

bool FileCommands::saveReport(bool saveAs)
{
    if (!allowed(TpgxDesigner::drDontSaveReport))
        return false;
    m_window.commitCode();
    TpgxReport &report = m_window.report();
    if (const TpgxDesigner *host = TpgxDesigner::current(); host && host->onSaveReport()) {
        // The host program keeps reports its own way; its save counts as
        // done either way.
        report.reportOptions()->lastChange = pgx::format::currentDateTime();
        if (host->onSaveReport()(report, saveAs))
            emit saved(report.fileName());
        return true;
    }
    QString name = report.fileName();
    if (saveAs || name.isEmpty()) {
        const TpgxDesigner *designer = TpgxDesigner::current();
        const QString proposed
            = name.isEmpty() ? (designer ? designer->saveDir() : QString()) : name;
        const std::optional<QString> chosen = pgx::UserPrompts::current().askSaveFileName(
            {QStringLiteral("Save As"), qtFileFilter(resourceText("dsRepFilter")), proposed});
        if (!chosen)
            return false;
        name = *chosen;
        if (!name.endsWith(QLatin1String(".pgr"), Qt::CaseInsensitive)
            && !name.contains(QLatin1Char('.')))
            name += QLatin1String(".pgr");
    }
    // Over the template whose load reported errors the user decides; No
    // leaves the report as it is, its change time included.
    const bool overLoadErrors = !m_loadedWithErrors.isEmpty() && sameFile(name, m_loadedWithErrors);
    if (overLoadErrors
        && pgx::UserPrompts::current().askQuestion(saveOverErrorsQuestion(name), false)
            != pgx::UserPrompts::Answer::Yes)
        return false;
    const double lastChange = report.reportOptions()->lastChange;
    report.reportOptions()->lastChange = pgx::format::currentDateTime();
    try {
        report.saveToFile(name);
    } catch (const pgx::Error &error) {
        // The report and its name stay as they were: nothing is lost.
        report.reportOptions()->lastChange = lastChange;
        showError(error.message());
        return false;
    }
    if (overLoadErrors)
        m_loadedWithErrors.clear();   // the file now holds what the designer has
    // The crash copy of the changes just saved is no longer needed.
    m_autosave->remove(m_autosavedName);
    report.setFileName(name);
    emit saved(name);
    return true;
}

// --- crash copies -------------------------------------------------------------------

void FileCommands::autosaveNow()
{
    if (!m_window.isModified() || m_window.isPreviewDesigner())
        return;
    m_window.commitCode();
    if (m_autosave->write(m_window.report()).isEmpty())
        m_autosavedName = m_window.report().fileName();
}

void FileCommands::offerAutosave()
{
    if (m_window.isPreviewDesigner())
        return;
    TpgxReport &report = m_window.report();
    const QString name = report.fileName();
    const std::optional<QString> copy = m_autosave->leftOver(name);
    if (!copy)
        return;
    const QString shown = shownName(name);
    const QString question
        = QStringLiteral("%1 was not closed properly. An automatic copy with changes that were "
                         "not saved is there, from %2. Open the copy?")
              .arg(shown, QFileInfo(*copy).lastModified().toString(Qt::ISODate));
    if (pgx::UserPrompts::current().askQuestion(question, false) != pgx::UserPrompts::Answer::Yes) {
        m_autosave->remove(name);
        return;
    }
    m_window.detachSelection();
    m_window.workspace()->setFrozen(true);
    m_window.model().setPage(nullptr);
    try {
        report.loadFromFile(*copy, true);
    } catch (const pgx::Error &error) {
        pgx::UserPrompts::current().showMessage(pgx::UserPrompts::Kind::Error, error.message());
    }
    // The copy stands for the template: saving goes to the template.
    report.setFileName(name);
    m_window.workspace()->setFrozen(false);
    m_window.reloadFromReport();
    m_window.setModified(true);
}

void FileCommands::closed()
{
    m_autosave->remove(m_autosavedName);
    m_autosave->remove(m_window.report().fileName());
}

}   // namespace pgx::designer
