#include "designer/commands/PreviewCommand.h"

#include "designer/commands/DesignerWindow.h"
#include "designer/form/PageTabs.h"
#include "designer/form/TpgxDesigner.h"
#include "designer/model/DesignerModel.h"
#include "designer/workspace/TpgxDesignerWorkspace.h"
#include "engine/bindings/ScriptPreparation.h"
#include "engine/expressions/ReportEvaluation.h"
#include "platform/UserPrompts.h"
#include "prepared/TpgxPreviewPages.h"
#include "preview/window/TpgxPreview.h"
#include "preview/window/TpgxPreviewForm.h"
#include "report/root/TpgxReport.h"
#include "script/runtime/Script.h"

#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

namespace pgx::designer {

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

PreviewCommand::PreviewCommand(DesignerWindow &window, QLabel *codeStatus)
    : m_window(window), m_codeStatus(codeStatus)
{ }

void PreviewCommand::run()
{
    if (!TpgxDesigner::restrictionAllowed(TpgxDesigner::drDontPreviewReport))
        return;
    TpgxReport &report = m_window.report();
    TpgxDesignerWorkspace *workspace = m_window.workspace();
    workspace->setTool(TpgxDesignerWorkspace::Tool::Select);
    workspace->commitInplaceEdit();
    m_window.commitCodeStep();
    pgx::script::TkxScript &script = pgx::engine::ReportEvaluation::of(report).script();
    report.clearErrors();
    if (!pgx::engine::prepareReportScript(report, script, nullptr, nullptr)) {
        m_window.showPage(nullptr);
        QPlainTextEdit *code = m_window.codeEditor();
        QTextCursor cursor = code->textCursor();
        cursor.setPosition(offsetOf(code->toPlainText(), script.errorPosition));
        code->setTextCursor(cursor);
        m_codeStatus->setText(script.errorMessage);
        return;
    }
    TpgxPage *const shown = m_window.currentPage();
    const int index = shown ? int(pagetabs::pagesOf(report).indexOf(shown)) : -1;
    m_window.detachSelection();
    // Restoring the report reloads it, which marks it as an undo step does;
    // but a preview changes nothing, so it leaves the mark as it found it.
    const bool wasModified = m_window.isModified();
    showPreviewWindow(report);
    // Back exactly as the last step left it.
    m_window.model().restoreLatest();
    m_window.rebuildPageTabs(shown ? index : pagetabs::kShowCode);
    m_window.setModified(wasModified);
}

}   // namespace pgx::designer
