#include "designer/window/DesignerCommands.h"

#include "designer/form/TpgxDesigner.h"

namespace pgx::designer {

namespace {

// The restriction that takes a command away, or 0.
int restrictionOf(DesignerCommand command)
{
    using D = TpgxDesigner;
    switch (command) {
    case DesignerCommand::NewReport: return D::drDontCreateReport;
    case DesignerCommand::NewPage:
    case DesignerCommand::NewDialog: return D::drDontCreatePage;
    case DesignerCommand::DeletePage: return D::drDontDeletePage;
    case DesignerCommand::PageSettings: return D::drDontChangePageOptions;
    case DesignerCommand::Open: return D::drDontLoadReport;
    case DesignerCommand::Save:
    case DesignerCommand::SaveAs: return D::drDontSaveReport;
    case DesignerCommand::Preview: return D::drDontPreviewReport;
    case DesignerCommand::InsertObject: return D::drDontInsertObject;
    case DesignerCommand::RecentFiles: return D::drDontShowRecentFiles | D::drDontLoadReport;
    default: return 0;
    }
}

}   // namespace

bool isEnabled(DesignerCommand command, const DesignerState &s)
{
    if (s.restrictions & restrictionOf(command))
        return false;
    switch (command) {
    case DesignerCommand::Undo: return !s.previewDesigner && s.canUndo;
    case DesignerCommand::Redo: return !s.previewDesigner && s.canRedo;
    case DesignerCommand::Cut:
    case DesignerCommand::Copy:
    case DesignerCommand::Delete:
    case DesignerCommand::Group:
    case DesignerCommand::Ungroup:
    case DesignerCommand::FitToGrid:
    case DesignerCommand::BringToFront:
    case DesignerCommand::SendToBack: return !s.codePage && s.hasSelection;
    case DesignerCommand::Paste: return !s.codePage && s.clipboardHasObjects;
    case DesignerCommand::SelectAll: return !s.codePage && s.pageHasObjects;
    case DesignerCommand::InsertObject: return !s.codePage;
    case DesignerCommand::DeletePage: return !s.codePage && s.deletablePage;
    case DesignerCommand::PageSettings: return s.reportPage;
    case DesignerCommand::Save: return s.modified;
    case DesignerCommand::FindNext: return s.searched;
    default: return true;
    }
}

}   // namespace pgx::designer
