#pragma once

#include <QtCore/QFlags>
#include <QtGui/QKeySequence>

namespace pgx::designer {

// The designer window's commands: their texts, keys and which of them the
// current TpgxDesigner's Restrictions and the window's state allow.
enum class DesignerCommand {
    NewItem,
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
    Edit,
    FitToGrid,
    BringToFront,
    SendToBack,
    Find,
    FindNext,
    Replace,
    InsertObject,
    RecentFiles,
    ReportData,
    Variables,
    ReportStyles,
    ReportOptions,
    ShowRulers,
    ShowGuides,
    DeleteGuides,
    Options,
    HelpContents,
    About,
    Exit,
    AddChildBand,
    TabOrder,
    CodePage,
    OpenScript,
    SaveScript,
    RunScript,
    RunToCursor,
    TraceInto,
    TerminateScript,
    Evaluate,
    ToggleBreakpoint,
};
inline constexpr int kDesignerCommandCount = int(DesignerCommand::ToggleBreakpoint) + 1;

// A command's texts (resource keys with the built-in wording), its keys and
// the part of the designer it waits for while that is not built.
struct CommandInfo
{
    DesignerCommand command;
    const char *name;         // the action's object name ("NewPageCmd")
    const char *captionKey;   // menu caption
    const char *caption;
    const char *hintKey;   // toolbar hint; null: the caption
    const char *hint;
    QKeyCombination keys[2];   // shortcuts; none: Qt::Key_unknown
    const char *pendingOn;     // null when it works; else what it waits for
};
const CommandInfo &commandInfo(DesignerCommand command);
// Adds the commands' captions and hints to the resources (only keys they
// do not have yet, so a language file read earlier keeps its wording).
void registerCommandTexts();
// The caption as the resources word it; the hint, or the caption when the
// command has no hint of its own; for a pending command the hint says what
// it waits for.
QString commandCaption(DesignerCommand command);
QString commandHint(DesignerCommand command);
// The shortcuts of a command (empty when it has none).
QList<QKeySequence> commandShortcuts(DesignerCommand command);
// Whether the command waits for a part of the designer not built yet: its
// action stays disabled and says so in its tooltip.
bool isPending(DesignerCommand command);
// The restriction (TpgxDesigner::TpgxDesignerRestriction) that takes the
// command away; 0 when none does.
int restrictionOf(DesignerCommand command);

// What the rules look at.
struct DesignerState
{
    int restrictions = 0;           // TpgxDesigner::TpgxDesignerRestrictions
    bool previewDesigner = false;   // opened on a prepared page
    bool codePage = false;          // the code page is shown
    bool reportPage = false;        // a report page (not data, not dialog) is shown
    bool dialogPage = false;        // a dialog page is shown
    bool hasSelection = false;      // objects other than the page
    bool singleObject = false;      // exactly one object other than the page
    bool bandSelected = false;      // the primary selection is a band
    bool canUndo = false;
    bool canRedo = false;
    bool clipboardHasObjects = false;
    bool modified = false;
    bool deletablePage = false;   // the page shown may go (not the only page, not the data page)
    bool pageHasObjects = true;   // the page shown holds objects
    bool searched = false;        // a search was asked for (Find Next)
};

// Whether a command can be used now: a pending or restricted command never;
// Undo and Redo never in a preview designer; the editing commands (and Fit
// to Grid and the z-order) only with a selection on a page, Cut, Copy,
// Paste and Undo always on the code page (the code editor's); Select All
// only on a page with objects; Save only when there is something to save.
bool isEnabled(DesignerCommand command, const DesignerState &state);

// Keys the window looks at before its controls: on the data page and on a
// dialog page every key goes to the page's workspace, unless an edit box
// (the inspector's, a toolbar's box, the code) has the focus or the
// workspace has it already.
struct KeyFocus
{
    bool dataOrDialogPage = false;
    bool inEditBox = false;
    bool inWorkspace = false;
};
bool forwardsKeyToWorkspace(const KeyFocus &focus);

// The help topic's class for F1: the code page's editor, a selected dialog
// component, the dialog page, else the designer.
QString helpClassFor(bool codePage, bool dialogComponentSelected, bool dialogPage);

}   // namespace pgx::designer
