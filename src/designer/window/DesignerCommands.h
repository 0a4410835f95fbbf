#pragma once

#include <QtCore/QFlags>

namespace pgx::designer {

// The designer window's commands whose availability the current
// TpgxDesigner's Restrictions and the window's state decide.
enum class DesignerCommand {
    NewReport,
    NewPage,
    NewDialog,
    DeletePage,
    PageSettings,
    Open,
    Save,
    SaveAs,
    Preview,
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    Delete,
    SelectAll,
    Group,
    Ungroup,
    FitToGrid,
    BringToFront,
    SendToBack,
    Find,
    FindNext,
    Replace,
    InsertObject,
    RecentFiles,
    Options,
    Exit,
};

// What the rules look at.
struct DesignerState
{
    int restrictions = 0;           // TpgxDesigner::TpgxDesignerRestrictions
    bool previewDesigner = false;   // opened on a prepared page
    bool codePage = false;          // the code page is shown
    bool reportPage = false;        // a report page (not data, not dialog) is shown
    bool hasSelection = false;      // objects other than the page
    bool canUndo = false;
    bool canRedo = false;
    bool clipboardHasObjects = false;
    bool modified = false;
    bool deletablePage = false;   // the page shown may go (not the only page, not the data page)
    bool pageHasObjects = true;   // the page shown holds objects
    bool searched = false;        // a search was asked for (Find Next)
};

// Whether a command can be used now: a restricted command never; Undo and
// Redo never in a preview designer; the editing commands (and Fit to Grid
// and the z-order) only with a selection on a page; Select All only on a
// page with objects; Save only when there is something to save.
bool isEnabled(DesignerCommand command, const DesignerState &state);

}   // namespace pgx::designer
