#include "designer/commands/HelpCommand.h"

#include "designer/commands/DesignerCommands.h"
#include "designer/commands/DesignerWindow.h"
#include "designer/model/DesignerModel.h"
#include "report/pages/TpgxDialogPage.h"
#include "report/resources/Help.h"

#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

namespace pgx::designer {

namespace {

HelpCommand::Opener &installedOpener()
{
    static HelpCommand::Opener opener;
    return opener;
}

}   // namespace

void HelpCommand::setOpener(Opener opener)
{
    installedOpener() = std::move(opener);
}

void HelpCommand::run()
{
    bool component = false;
    for (TpgxComponent *object : m_window.model().selectedObjects())
        component = component || object->inherits("TpgxDialogComponent");
    TpgxPage *page = m_window.currentPage();
    const QString location = pgx::helpLocation(
        helpClassFor(!page, component, qobject_cast<TpgxDialogPage *>(page) != nullptr));
    if (installedOpener())
        installedOpener()(location);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(location));
}

}   // namespace pgx::designer
