// The designer window's commands on the report as a whole: new report and
// pages, open, save, and the question before changes would be lost.

#include "designer/form/DesignUnits.h"
#include "designer/form/DesignerTexts.h"
#include "designer/form/NewReport.h"
#include "designer/form/PageTabs.h"
#include "designer/form/RecentFiles.h"
#include "designer/form/TpgxDesigner.h"
#include "designer/model/DesignerModel.h"
#include "designer/window/Autosave.h"
#include "designer/window/TpgxDesignerForm.h"
#include "designer/workspace/TpgxDesignerWorkspace.h"
#include "platform/Error.h"
#include "platform/UserPrompts.h"
#include "platform/format/DateTime.h"
#include "report/pages/TpgxDataPage.h"
#include "report/pages/TpgxDialogPage.h"
#include "report/pages/TpgxReportPage.h"
#include "report/root/TpgxReport.h"

#include <QtCore/QFileInfo>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QPlainTextEdit>

using namespace pgx::designer;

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

bool TpgxDesignerForm::askToSave()
{
    commitCode();
    const TpgxDesigner *designer = TpgxDesigner::current();
    if (!m_modified || (designer && !designer->closeQuery())
        || !allowed(TpgxDesigner::drDontSaveReport))
        return true;
    switch (pgx::UserPrompts::current().askQuestion(
        saveQuestion(m_report.fileName(), m_previewDesigner))) {
    case pgx::UserPrompts::Answer::Yes:
        if (m_previewDesigner)
            return true;   // the preview takes the page back as it is
        return saveReport(false);
    case pgx::UserPrompts::Answer::No:
        if (m_previewDesigner)
            m_modified = false;
        m_autosave->remove(m_autosavedName);   // the user let the changes go
        return true;
    case pgx::UserPrompts::Answer::Cancel: break;
    }
    return false;
}

bool TpgxDesignerForm::newReport()
{
    if (!allowed(TpgxDesigner::drDontCreateReport) || !askToSave())
        return false;
    m_workspace->setTool(TpgxDesignerWorkspace::Tool::Select);
    detachSelection();
    m_workspace->setFrozen(true);
    m_model->setPage(nullptr);
    m_page = nullptr;
    m_report.clear();
    m_report.setFileName({});
    m_loadedWithErrors.clear();
    buildNewReport(m_report, TpgxDesigner::current(), designUnitsFrom(m_savedUnits),
                   m_model->grid().gap);
    m_model->setPage(nullptr);
    m_workspace->setFrozen(false);
    reloadFromReport();
    return true;
}

void TpgxDesignerForm::newPage()
{
    if (!allowed(TpgxDesigner::drDontCreatePage) || m_previewDesigner)
        return;
    detachSelection();
    auto *page = new TpgxReportPage(&m_report);
    page->makeUniqueName();
    page->setLeftMargin(10);
    page->setRightMargin(10);
    page->setTopMargin(10);
    page->setBottomMargin(10);
    m_model->recordChange();
    rebuildPageTabs(int(pagetabs::pagesOf(m_report).size()) - 1);
}

void TpgxDesignerForm::newDialog()
{
    if (!allowed(TpgxDesigner::drDontCreatePage) || m_previewDesigner)
        return;
    detachSelection();
    auto *page = new TpgxDialogPage(&m_report);
    page->makeUniqueName();
    page->setBounds(265, 150, 300, 200);
    m_model->recordChange();
    rebuildPageTabs(int(pagetabs::pagesOf(m_report).size()) - 1);
}

void TpgxDesignerForm::deletePage()
{
    TpgxPage *page = m_page;
    if (!page || !allowed(TpgxDesigner::drDontDeletePage) || m_previewDesigner
        || qobject_cast<TpgxDataPage *>(page))
        return;
    // The last report page stays: a report always has one to design on.
    int reportPages = 0;
    for (TpgxPage *p : pagetabs::pagesOf(m_report))
        reportPages += !qobject_cast<TpgxDataPage *>(p);
    if (reportPages <= 1)
        return;
    detachSelection();
    m_model->setPage(nullptr);
    m_page = nullptr;
    delete page;
    m_model->recordChange();
    rebuildPageTabs(pagetabs::kShowFirstPage);
}

void TpgxDesignerForm::loadFile(const QString &fileName)
{
    detachSelection();
    m_workspace->setFrozen(true);
    m_model->setPage(nullptr);
    bool loaded = false;
    try {
        loaded = m_report.loadFromFile(fileName, true);
    } catch (const pgx::Error &) {
        loaded = false;
    }
    if (!loaded) {
        showError(resourceText("dsCantLoad") + QLatin1Char('\n') + fileName);
        m_report.clear();
        ensurePages(m_report);
        m_loadedWithErrors.clear();
    } else {
        // What could not be read is said once (a report that is not silent
        // said it itself); the rest is there to edit.
        if (!m_report.errors().isEmpty() && m_report.engineOptions()->silentMode())
            showError(m_report.errors().join(QLatin1Char('\n')));
        takeLoadOutcome();
    }
    m_workspace->setFrozen(false);
    reloadFromReport();
    offerAutosave();
}

void TpgxDesignerForm::takeLoadOutcome()
{
    // Saving over a template whose load reported errors would lose what
    // could not be read for good: saveReport asks first.
    m_loadedWithErrors = m_report.errors().isEmpty() ? QString() : m_report.fileName();
    if (!m_report.warnings().isEmpty())
        pgx::UserPrompts::current().showMessage(
            pgx::UserPrompts::Kind::Information,
            loadWarningsMessage(m_report.fileName(), m_report.warnings()));
}

bool TpgxDesignerForm::openReport(const QString &fileName)
{
    if (!allowed(TpgxDesigner::drDontLoadReport))
        return false;
    QString name = fileName;
    if (const TpgxDesigner *host = TpgxDesigner::current();
        name.isEmpty() && host && host->onLoadReport()) {
        // The host program opens reports its own way.
        if (!askToSave())
            return false;
        detachSelection();
        const bool loaded = host->onLoadReport()(m_report);
        if (loaded) {
            takeLoadOutcome();
            reloadFromReport();
        } else
            rebuildPageTabs(pagetabs::kShowFirstPage);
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

bool TpgxDesignerForm::saveReport(bool saveAs)
{
    if (!allowed(TpgxDesigner::drDontSaveReport))
        return false;
    commitCode();
    if (const TpgxDesigner *host = TpgxDesigner::current(); host && host->onSaveReport()) {
        // The host program keeps reports its own way; its save counts as
        // done either way.
        m_report.reportOptions()->lastChange = pgx::format::currentDateTime();
        if (host->onSaveReport()(m_report, saveAs)) {
            m_recent->add(m_report.fileName());
            updateRecentMenu();
            updateCaption();
            m_modified = false;
            updateActions();
        }
        return true;
    }
    QString name = m_report.fileName();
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
    const double lastChange = m_report.reportOptions()->lastChange;
    m_report.reportOptions()->lastChange = pgx::format::currentDateTime();
    try {
        m_report.saveToFile(name);
    } catch (const pgx::Error &error) {
        // The report and its name stay as they were: nothing is lost.
        m_report.reportOptions()->lastChange = lastChange;
        showError(error.message());
        return false;
    }
    if (overLoadErrors)
        m_loadedWithErrors.clear();   // the file now holds what the designer has
    // The crash copy of the changes just saved is no longer needed.
    m_autosave->remove(m_autosavedName);
    m_report.setFileName(name);
    m_recent->add(name);
    updateRecentMenu();
    updateCaption();
    m_modified = false;
    updateActions();
    return true;
}

void TpgxDesignerForm::closeEvent(QCloseEvent *event)
{
    if (!askToSave()) {
        event->ignore();
        return;
    }
    storeSettings();
    m_autosave->remove(m_autosavedName);
    m_autosave->remove(m_report.fileName());
    event->accept();
}
