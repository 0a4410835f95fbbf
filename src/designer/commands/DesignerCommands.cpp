#include "designer/commands/DesignerCommands.h"

#include "designer/form/TpgxDesigner.h"
#include "report/resources/TpgxResources.h"

#include <QtCore/QString>

#include <vector>

namespace pgx::designer {

namespace {

using C = DesignerCommand;
constexpr QKeyCombination kNone = QKeyCombination(Qt::Key_unknown);
constexpr QKeyCombination ctrl(Qt::Key key)
{
    return QKeyCombination(Qt::ControlModifier, key);
}
constexpr QKeyCombination shift(Qt::Key key)
{
    return QKeyCombination(Qt::ShiftModifier, key);
}
constexpr QKeyCombination plain(Qt::Key key)
{
    return QKeyCombination(key);
}

constexpr const char *kWizards = "the report wizards";
constexpr const char *kReportDialogs = "the report dialogs";
constexpr const char *kDataTree = "the data tree";
constexpr const char *kDebugger = "the code editor";
constexpr const char *kDialogControls = "the dialog controls";

// In the order of DesignerCommand (checked below); one row per command.
// clang-format off
constexpr CommandInfo kCommands[] = {
    {C::NewItem, "NewItemCmd", "2418", "New...", nullptr, nullptr, {kNone, kNone}, kWizards},
    {C::NewReport, "NewReportCmd", "2419", "New Report", "2350", "New Report",
     {ctrl(Qt::Key_N), kNone}, nullptr},
    {C::NewPage, "NewPageCmd", "2420", "New Page", "2354", "New Report Page", {kNone, kNone},
     nullptr},
    {C::NewDialog, "NewDialogCmd", "2421", "New Dialog", "2355", "New Dialog Page",
     {kNone, kNone}, nullptr},
    {C::DeletePage, "DeletePageCmd", "2413", "Delete Page", "2356", "Delete Page",
     {kNone, kNone}, nullptr},
    {C::PageSettings, "PageSettingsCmd", "2426", "Page Settings...", "2357", "Page Settings",
     {kNone, kNone}, nullptr},
    {C::Open, "OpenCmd", "2422", "Open...", "2351", "Open Report", {ctrl(Qt::Key_O), kNone},
     nullptr},
    {C::Save, "SaveCmd", "2423", "Save", "2352", "Save Report", {ctrl(Qt::Key_S), kNone},
     nullptr},
    {C::SaveAs, "SaveAsCmd", "2424", "Save As...", nullptr, nullptr,
     {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_S), kNone}, nullptr},
    {C::Preview, "PreviewCmd", "2427", "Preview", "2353", "Preview", {ctrl(Qt::Key_P), kNone},
     nullptr},
    {C::Undo, "UndoCmd", "2405", "Undo", "2363", "Undo", {ctrl(Qt::Key_Z), kNone}, nullptr},
    {C::Redo, "RedoCmd", "2406", "Redo", "2364", "Redo",
     {ctrl(Qt::Key_Y), QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)},
     nullptr},
    {C::Cut, "CutCmd", "2407", "Cut", nullptr, nullptr,
     {ctrl(Qt::Key_X), shift(Qt::Key_Delete)}, nullptr},
    {C::Copy, "CopyCmd", "2408", "Copy", nullptr, nullptr,
     {ctrl(Qt::Key_C), ctrl(Qt::Key_Insert)}, nullptr},
    {C::Paste, "PasteCmd", "2409", "Paste", nullptr, nullptr,
     {ctrl(Qt::Key_V), shift(Qt::Key_Insert)}, nullptr},
    {C::Delete, "DeleteCmd", "2412", "Delete", nullptr, nullptr, {kNone, kNone}, nullptr},
    {C::SelectAll, "SelectAllCmd", "2414", "Select All", nullptr, nullptr,
     {ctrl(Qt::Key_A), kNone}, nullptr},
    {C::Group, "GroupCmd", "2410", "Group", nullptr, nullptr, {kNone, kNone}, nullptr},
    {C::Ungroup, "UngroupCmd", "2411", "Ungroup", nullptr, nullptr, {kNone, kNone}, nullptr},
    {C::Edit, "EditCmd", "2415", "Edit...", nullptr, nullptr, {kNone, kNone}, nullptr},
    {C::FitToGrid, "FitToGridCmd", "2369", "Fit to Grid", "2369", "Fit to Grid", {kNone, kNone},
     nullptr},
    {C::BringToFront, "BringToFrontCmd", "2416", "Bring to Front", nullptr, nullptr,
     {kNone, kNone}, nullptr},
    {C::SendToBack, "SendToBackCmd", "2417", "Send to Back", nullptr, nullptr, {kNone, kNone},
     nullptr},
    {C::Find, "FindCmd", "2380", "Find...", nullptr, nullptr, {ctrl(Qt::Key_F), kNone}, nullptr},
    {C::FindNext, "FindNextCmd", "2381", "Find Next", nullptr, nullptr, {plain(Qt::Key_F3), kNone},
     nullptr},
    {C::Replace, "ReplaceCmd", "2382", "Replace...", nullptr, nullptr, {ctrl(Qt::Key_R), kNone},
     nullptr},
    {C::InsertObject, "", "", "", nullptr, nullptr, {kNone, kNone}, nullptr},
    {C::RecentFiles, "", "", "", nullptr, nullptr, {kNone, kNone}, nullptr},
    {C::ReportData, "ReportDataCmd", "2384", "Data...", nullptr, nullptr, {kNone, kNone},
     kReportDialogs},
    {C::Variables, "VariablesCmd", "2425", "Variables...", "2358", "Edit Variables",
     {kNone, kNone}, kDataTree},
    {C::ReportStyles, "ReportStylesCmd", "2386", "Styles...", nullptr, nullptr, {kNone, kNone},
     kReportDialogs},
    {C::ReportOptions, "ReportOptionsCmd", "2385", "Options...", nullptr, nullptr, {kNone, kNone},
     kReportDialogs},
    {C::ShowRulers, "ShowRulersCmd", "2397", "Rulers", nullptr, nullptr, {kNone, kNone}, nullptr},
    {C::ShowGuides, "ShowGuidesCmd", "2398", "Guides", nullptr, nullptr, {kNone, kNone}, nullptr},
    {C::DeleteGuides, "DeleteGuidesCmd", "2399", "Delete Guides", nullptr, nullptr,
     {kNone, kNone}, nullptr},
    {C::Options, "OptionsCmd", "2400", "Options...", nullptr, nullptr, {kNone, kNone}, nullptr},
    {C::HelpContents, "HelpContentsCmd", "2402", "Help Contents...", nullptr, nullptr,
     {plain(Qt::Key_F1), kNone}, nullptr},
    {C::About, "AboutCmd", "2403", "About Pagoryn...", nullptr, nullptr, {kNone, kNone}, nullptr},
    {C::Exit, "ExitCmd", "2428", "Exit", nullptr, nullptr,
     {QKeyCombination(Qt::AltModifier, Qt::Key_X), ctrl(Qt::Key_Q)}, nullptr},
    {C::AddChildBand, "AddChildBandMI", "2478", "Add child band", nullptr, nullptr,
     {kNone, kNone}, nullptr},
    {C::TabOrder, "TabOrderMI", "2404", "Tab Order...", nullptr, nullptr, {kNone, kNone},
     kDialogControls},
    {C::CodePage, "CodePageCmd", "dsCode", "Code", nullptr, nullptr, {ctrl(Qt::Key_E), kNone},
     nullptr},
    {C::OpenScript, "OpenScriptB", "2300", "Open Script File", nullptr, nullptr, {kNone, kNone},
     nullptr},
    {C::SaveScript, "SaveScriptB", "2301", "Save Script to File", nullptr, nullptr,
     {kNone, kNone}, nullptr},
    {C::RunScript, "RunScriptB", "2302", "Run Script", nullptr, nullptr,
     {plain(Qt::Key_F9), kNone}, kDebugger},
    {C::RunToCursor, "RunToCursorB", "2477", "Run to cursor", nullptr, nullptr,
     {plain(Qt::Key_F4), kNone}, kDebugger},
    {C::TraceInto, "StepScriptB", "2303", "Trace Into", nullptr, nullptr,
     {plain(Qt::Key_F7), plain(Qt::Key_F8)}, kDebugger},
    {C::TerminateScript, "StopScriptB", "2304", "Terminate Script", nullptr, nullptr,
     {ctrl(Qt::Key_F2), kNone}, kDebugger},
    {C::Evaluate, "EvaluateB", "2305", "Evaluate", nullptr, nullptr, {ctrl(Qt::Key_F7), kNone},
     kDebugger},
    {C::ToggleBreakpoint, "BreakPointB", "2476", "Toggle breakpoint", nullptr, nullptr,
     {plain(Qt::Key_F5), kNone}, kDebugger},
};
// clang-format on
static_assert(std::size(kCommands) == kDesignerCommandCount, "one row per command");

constexpr bool inOrder()
{
    for (int i = 0; i < kDesignerCommandCount; ++i)
        if (int(kCommands[i].command) != i)
            return false;
    return true;
}
static_assert(inOrder(), "the rows follow DesignerCommand");

}   // namespace

const CommandInfo &commandInfo(DesignerCommand command)
{
    return kCommands[int(command)];
}

void registerCommandTexts()
{
    std::vector<KeyedText> rows;
    rows.reserve(2 * std::size(kCommands));
    for (const CommandInfo &info : kCommands) {
        rows.push_back({info.captionKey, info.caption});
        rows.push_back({info.hintKey, info.hint});
    }
    pgxResources().addDefaults(rows);
}

QString commandCaption(DesignerCommand command)
{
    return pgxResources().get(QLatin1String(commandInfo(command).captionKey));
}

QString commandHint(DesignerCommand command)
{
    const CommandInfo &info = commandInfo(command);
    QString hint
        = info.hintKey ? pgxResources().get(QLatin1String(info.hintKey)) : commandCaption(command);
    hint.remove(QLatin1Char('&'));
    if (info.pendingOn)
        hint += QLatin1String(": comes with ") + QLatin1String(info.pendingOn);
    return hint;
}

QList<QKeySequence> commandShortcuts(DesignerCommand command)
{
    QList<QKeySequence> keys;
    for (QKeyCombination key : commandInfo(command).keys)
        if (key.key() != Qt::Key_unknown)
            keys << QKeySequence(key);
    return keys;
}

bool isPending(DesignerCommand command)
{
    return commandInfo(command).pendingOn != nullptr;
}

int restrictionOf(DesignerCommand command)
{
    using D = TpgxDesigner;
    switch (command) {
    case C::NewItem:
    case C::NewReport: return D::drDontCreateReport;
    case C::NewPage:
    case C::NewDialog: return D::drDontCreatePage;
    case C::DeletePage: return D::drDontDeletePage;
    case C::PageSettings: return D::drDontChangePageOptions;
    case C::Open: return D::drDontLoadReport;
    case C::Save:
    case C::SaveAs: return D::drDontSaveReport;
    case C::Preview: return D::drDontPreviewReport;
    case C::InsertObject:
    case C::AddChildBand: return D::drDontInsertObject;
    case C::RecentFiles: return D::drDontShowRecentFiles | D::drDontLoadReport;
    case C::ReportData: return D::drDontEditReportData;
    case C::Variables: return D::drDontEditVariables;
    case C::ReportOptions: return D::drDontChangeReportOptions;
    default: return 0;
    }
}

bool isEnabled(DesignerCommand command, const DesignerState &s)
{
    if (isPending(command) || (s.restrictions & restrictionOf(command)))
        return false;
    switch (command) {
    case C::Undo: return s.codePage || (!s.previewDesigner && s.canUndo);
    case C::Redo: return !s.codePage && !s.previewDesigner && s.canRedo;
    // On the code page the code editor's clipboard.
    case C::Cut:
    case C::Copy: return s.codePage || s.hasSelection;
    case C::Paste: return s.codePage || s.clipboardHasObjects;
    case C::Delete:
    case C::Group:
    case C::Ungroup:
    case C::FitToGrid:
    case C::BringToFront:
    case C::SendToBack: return !s.codePage && s.hasSelection;
    case C::Edit: return !s.codePage && s.singleObject;
    case C::AddChildBand: return !s.codePage && s.bandSelected;
    case C::SelectAll: return s.codePage || s.pageHasObjects;
    case C::InsertObject: return !s.codePage;
    case C::DeletePage: return !s.codePage && s.deletablePage;
    case C::PageSettings:
    case C::DeleteGuides: return s.reportPage;
    case C::TabOrder: return s.dialogPage;
    case C::Save: return s.modified;
    case C::FindNext: return s.searched;
    default: return true;
    }
}

bool forwardsKeyToWorkspace(const KeyFocus &focus)
{
    return focus.dataOrDialogPage && !focus.inEditBox && !focus.inWorkspace;
}

QString helpClassFor(bool codePage, bool dialogComponentSelected, bool dialogPage)
{
    if (codePage)
        return QStringLiteral("TpgxSyntaxMemo");
    if (dialogComponentSelected)
        return QStringLiteral("TpgxDialogComponent");
    if (dialogPage)
        return QStringLiteral("TpgxDialogPage");
    return QStringLiteral("TpgxDesignerForm");
}

}   // namespace pgx::designer
