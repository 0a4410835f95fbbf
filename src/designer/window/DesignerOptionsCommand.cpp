// The Options command: the designer options dialog, and what its OK
// changes in the window.

#include "designer/form/DesignerOptions.h"
#include "designer/form/DesignerSettings.h"
#include "designer/form/TpgxDesigner.h"
#include "designer/model/DesignerModel.h"
#include "designer/window/TpgxDesignerForm.h"
#include "designer/window/TpgxOptionsEditor.h"
#include "designer/workspace/TpgxDesignerWorkspace.h"
#include "platform/UserPrompts.h"

#include <QtWidgets/QPlainTextEdit>

using namespace pgx::designer;

void TpgxDesignerForm::showOptions()
{
    const TpgxDesigner *designer = TpgxDesigner::current();
    DesignerOptions options(*m_settings, m_savedUnits, m_model->grid().kind);
    TpgxOptionsEditor dialog(options, designer && designer->standalone(), this);
    if (pgx::UserPrompts::current().runDialog(dialog) != QDialog::Accepted)
        return;
    *m_settings = options.accepted(*m_settings);
    m_code->setFont(QFont(m_settings->scriptFontName, m_settings->scriptFontSize));
    if (options.unitChoicesEnabled()) {
        // The user's choice, remembered for report pages.
        setUnits(options.acceptedUnits(m_savedUnits));
    } else {
        applyGrid();
    }
    // Captions, gap and placement may have changed: the bands line up anew.
    m_model->arrangeShownPage();
    m_workspace->resize(m_workspace->sizeHint());
    m_workspace->update();
}
