#include "designer/commands/OptionsCommand.h"

#include "designer/commands/DesignerWindow.h"
#include "designer/dialogs/TpgxOptionsEditor.h"
#include "designer/form/DesignerOptions.h"
#include "designer/form/DesignerSettings.h"
#include "designer/form/TpgxDesigner.h"
#include "designer/model/DesignerModel.h"
#include "designer/workspace/TpgxDesignerWorkspace.h"
#include "platform/UserPrompts.h"

#include <QtWidgets/QPlainTextEdit>

namespace pgx::designer {

OptionsCommand::OptionsCommand(DesignerWindow &window, DesignerSettings &settings, QWidget *parent)
    : m_window(window), m_settings(settings), m_parent(parent)
{ }

void OptionsCommand::run()
{
    const TpgxDesigner *designer = TpgxDesigner::current();
    DesignerModel &model = m_window.model();
    DesignerOptions options(m_settings, m_window.savedUnits(), model.grid().kind);
    TpgxOptionsEditor dialog(options, designer && designer->standalone(), m_parent);
    if (pgx::UserPrompts::current().runDialog(dialog) != QDialog::Accepted)
        return;
    m_settings = options.accepted(m_settings);
    m_window.codeEditor()->setFont(QFont(m_settings.scriptFontName, m_settings.scriptFontSize));
    if (options.unitChoicesEnabled()) {
        // The user's choice, remembered for report pages.
        m_window.setUnits(options.acceptedUnits(m_window.savedUnits()));
    } else {
        m_window.applyGrid();
    }
    // Captions, gap and placement may have changed: the bands line up anew.
    model.arrangeShownPage();
    TpgxDesignerWorkspace *workspace = m_window.workspace();
    workspace->resize(workspace->sizeHint());
    workspace->update();
}

}   // namespace pgx::designer
