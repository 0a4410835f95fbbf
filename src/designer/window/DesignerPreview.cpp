// Preview from the designer: the report runs into a preview window as it
// is being designed, and comes back afterwards exactly as it was, whatever
// its script did while it ran.

#include "designer/form/PageTabs.h"
#include "designer/form/TpgxDesigner.h"
#include "designer/model/DesignerModel.h"
#include "designer/window/TpgxDesignerForm.h"
#include "designer/workspace/TpgxDesignerWorkspace.h"
#include "engine/bindings/ScriptPreparation.h"
#include "engine/expressions/ReportEvaluation.h"
#include "platform/UserPrompts.h"
#include "prepared/TpgxPreviewPages.h"
#include "preview/window/TpgxPreview.h"
#include "preview/window/TpgxPreviewForm.h"
#include "report/root/TpgxReport.h"
#include "script/runtime/Script.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTabBar>

using namespace pgx::designer;

namespace {

// The preview window, modal, the report prepared into it as it runs.
void showPreviewWindow(TpgxReport &report)
{
    TpgxPreviewPages pages(&report);
    pgx::preview::TpgxPreviewForm form;
    form.setReport(&report, &pages);
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    QTimer::singleShot(0, &form, [&form] { form.preview()->prepare(); });
    pgx::UserPrompts::current().runWindow(form);
}

// "line:column" as the script engine reports positions, as a text offset.
int offsetOf(const QString &text, const QString &position)
{
    const QStringList parts = position.split(QLatin1Char(':'));
    const int line = parts.value(0).toInt();
    const int column = parts.value(1).toInt();
    int offset = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < line - 1 && i < lines.size(); ++i)
        offset += int(lines[i].size()) + 1;
    return std::min(int(text.size()), offset + std::max(0, column - 1));
}

}   // namespace

void TpgxDesignerForm::preview()
{
    if (!TpgxDesigner::restrictionAllowed(TpgxDesigner::drDontPreviewReport))
        return;
    m_workspace->setTool(pgx::designer::TpgxDesignerWorkspace::Tool::Select);
    m_workspace->commitInplaceEdit();
    if (m_codeModified) {
        commitCode();
        m_model->recordChange();
    }
    // A script that does not compile sends the user to the error instead.
    pgx::script::TkxScript &script = pgx::engine::ReportEvaluation::of(m_report).script();
    m_report.clearErrors();
    if (!pgx::engine::prepareReportScript(m_report, script, nullptr, nullptr)) {
        showPage(nullptr);
        QTextCursor cursor = m_code->textCursor();
        cursor.setPosition(offsetOf(m_code->toPlainText(), script.errorPosition));
        m_code->setTextCursor(cursor);
        m_codeStatus->setText(script.errorMessage);
        return;
    }
    TpgxPage *const shown = m_page;
    const int index = shown ? int(pagetabs::pagesOf(m_report).indexOf(shown)) : -1;
    detachSelection();
    showPreviewWindow(m_report);
    // Back exactly as the last step left it.
    m_model->restoreLatest();
    rebuildPageTabs(shown ? index : pagetabs::kShowCode);
}

void TpgxDesignerForm::setPreviewDesigner(bool on)
{
    if (on == m_previewDesigner)
        return;
    m_previewDesigner = on;
    if (on) {
        // A designer of its own restricts what may be done to the page.
        m_previousDesigner = TpgxDesigner::current();
        m_previewRestrictions = std::make_unique<TpgxDesigner>();
        m_previewRestrictions->setRestrictions(TpgxDesigner::kPreviewRestrictions);
    } else {
        m_previewRestrictions.reset();
        TpgxDesigner::setCurrent(m_previousDesigner);
    }
    m_tabs->setEnabled(!on);
    updateActions();
}
