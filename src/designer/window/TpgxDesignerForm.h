#pragma once

#include "designer/commands/DesignerCommands.h"
#include "designer/commands/DesignerWindow.h"
#include "report/pages/TpgxPage.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtWidgets/QMainWindow>

#include <memory>

class QDockWidget;
class QLabel;
class QPlainTextEdit;
class QScrollArea;
class QStackedWidget;
class QTabBar;
class QToolBar;
namespace pgx::designer {
class TextClipboard;
}
class TpgxClipboard;
class TpgxComponent;
class TpgxDesigner;
class TpgxReport;
class TpgxRuler;

namespace pgx::designer {
class CodeCommands;
class DockSites;
class FileCommands;
class FormatBars;
class HelpCommand;
class LanguageCommand;
class OptionsCommand;
class PaletteBar;
class PreviewCommand;
class RecentFiles;
class SearchCommand;
class TSampleFormat;
class ToolBarLayout;
class TpgxDesignerWorkspace;
struct DesignerSettings;
}   // namespace pgx::designer

// The designer window: the page tabs with the code page and the report's
// pages, the page workspace with its rulers in a scroll box, the menus,
// toolbars and status bar. It builds the widgets and wires the actions to
// the command classes (designer/commands), which it serves as their
// DesignerWindow. It edits the report in place; every change goes through
// the designer model, one undo step each.
class TpgxDesignerForm : public QMainWindow, public pgx::designer::DesignerWindow
{
    Q_OBJECT

public:
    explicit TpgxDesignerForm(TpgxReport &report, QWidget *parent = nullptr);
    ~TpgxDesignerForm() override;

    TpgxReport &report() const override { return m_report; }
    pgx::designer::DesignerModel &model() const override { return *m_model; }
    pgx::designer::TpgxDesignerWorkspace *workspace() const override { return m_workspace; }
    QTabBar *pageTabs() const { return m_tabs; }
    QPlainTextEdit *codeEditor() const override { return m_code; }
    QAction *action(pgx::designer::DesignerCommand command) const;
    const QStringList &recentFiles() const;
    const pgx::designer::DesignerSettings &settings() const { return *m_settings; }
    // StandardTB, TextTB, FrameTB, AlignTB, ExtraToolsTB (layout::toolBars()).
    QToolBar *toolBar(const QString &name) const;

    // --- tool windows -------------------------------------------------------------
    // Adds a tool window: a QDockWidget whose object name is the class name
    // the settings store knows it by ("TpgxObjectInspector"). It goes where
    // the store last had it (a dock site, or floating), else into
    // `defaultSite`, one of layout::dockSites() ("LeftDockSite2").
    void addToolWindow(QDockWidget *window, const QString &defaultSite);
    // The four dock sites, for moving a tool window to another one.
    pgx::designer::DockSites &dockSites() const { return *m_docks; }

    // --- what the report, the other windows and the commands call -------------
    // The window's own changes; the views make theirs through the model
    // (DesignerModel::ModifiedBy), and every other view refreshes.
    void markModified(bool value) override;
    void setModified(bool value) override;
    bool isModified() const override { return m_modified; }
    // Makes a page current; none shows the code page.
    void showPage(TpgxPage *page) override;
    TpgxPage *currentPage() const override { return m_page; }
    QStringList scriptLines() const;
    void commitCode() override;
    void commitCodeStep() override;
    // Empties the selection before the report is rebuilt.
    void detachSelection() override;
    // -1 shows the code page, -2 the first page that is not the data page,
    // else that page (the first for an index out of range).
    void rebuildPageTabs(int index) override;
    void reloadFromReport() override;
    void repaintPage();
    void updateActions() override;

    // Opened on a prepared page from the preview: no pages made or deleted,
    // no undo, no settings written.
    void setPreviewDesigner(bool on);
    bool isPreviewDesigner() const override { return m_previewDesigner; }

    // --- commands (FileCommands, PreviewCommand, LanguageCommand) -----------------
    // New, open and save, pages and dialogs: what the File menu runs.
    pgx::designer::FileCommands &fileCommands() const { return *m_files; }
    void preview();
    void chooseLanguage(const QString &caption);
    QMenu *languageMenu() const;
    // Writes the crash copy now (the timer does it every few minutes while
    // there are unsaved changes).
    void autosaveNow();

    // 0 centimetres, 1 inches, 2 pixels, 3 characters.
    int units() const override { return m_units; }
    int savedUnits() const override { return m_savedUnits; }
    void setUnits(int units) override;
    void applyGrid() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    // Keys typed anywhere in the window on the data page or a dialog page
    // go to the workspace (forwardsKeyToWorkspace).
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The first time: "Connections..." for a standalone designer, the
    // host's OnShow, then (posted, as a message to the window) its
    // OnShowStartupScreen when the startup option is on.
    void showEvent(QShowEvent *event) override;

private:
    // The code page's dock site is never taller than this.
    static constexpr int kCodeSiteMaxHeight = 350;

    void buildLayout();
    // DesignerActions.cpp
    void buildActions();
    void updateRecentMenu();
    // DesignerMenus.cpp: the page and tab menus.
    void buildContextMenus();
    void placeRulers();
    void applySettings();
    void storeSettings() const;

    TpgxReport &m_report;
    std::unique_ptr<pgx::designer::DesignerModel> m_model;
    std::unique_ptr<pgx::designer::TextClipboard> m_systemClipboard;
    std::unique_ptr<TpgxClipboard> m_clipboard;
    std::unique_ptr<pgx::designer::RecentFiles> m_recent;
    std::unique_ptr<pgx::designer::DesignerSettings> m_settings;
    std::unique_ptr<pgx::designer::TSampleFormat> m_sampleFormat;
    std::unique_ptr<pgx::designer::DockSites> m_docks;
    std::unique_ptr<pgx::designer::ToolBarLayout> m_toolBars;
    // A designer component of our own when the host made none.
    std::unique_ptr<TpgxDesigner> m_ownDesigner;
    TpgxDesigner *m_previousDesigner = nullptr;
    std::unique_ptr<TpgxDesigner> m_previewRestrictions;

    // The commands.
    pgx::designer::FileCommands *m_files = nullptr;
    pgx::designer::FormatBars *m_formatBars = nullptr;
    pgx::designer::CodeCommands *m_codeCommands = nullptr;
    pgx::designer::PaletteBar *m_palette = nullptr;
    pgx::designer::LanguageCommand *m_languages = nullptr;
    std::unique_ptr<pgx::designer::SearchCommand> m_search;
    std::unique_ptr<pgx::designer::PreviewCommand> m_preview;
    std::unique_ptr<pgx::designer::OptionsCommand> m_options;
    std::unique_ptr<pgx::designer::HelpCommand> m_help;

    QMainWindow *m_backWindow = nullptr;   // LeftDockSite2, RightDockSite, the palette
    QMainWindow *m_codeWindow = nullptr;   // CodeDockSite
    QTabBar *m_tabs = nullptr;
    QStackedWidget *m_panels = nullptr;
    QScrollArea *m_scroll = nullptr;
    TpgxRuler *m_topRuler = nullptr;
    TpgxRuler *m_leftRuler = nullptr;
    pgx::designer::TpgxDesignerWorkspace *m_workspace = nullptr;
    QPlainTextEdit *m_code = nullptr;
    QLabel *m_codeStatus = nullptr;
    QLabel *m_unitsPanel = nullptr;
    QLabel *m_positionPanel = nullptr;
    QLabel *m_selectionPanel = nullptr;
    QMenu *m_fileMenu = nullptr;
    QAction *m_recentSeparator = nullptr;
    QList<QAction *> m_recentActions;
    QHash<int, QAction *> m_actions;   // by DesignerCommand

    // Guarded: clearing or restoring the report deletes its pages before the
    // tabs are rebuilt.
    QPointer<TpgxPage> m_page;
    bool m_modified = false;
    bool m_codeModified = false;
    bool m_previewDesigner = false;
    bool m_rebuilding = false;
    bool m_shown = false;
    int m_units = 0;
    int m_savedUnits = 0;
};
