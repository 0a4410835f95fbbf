#pragma once

#include "designer/commands/ObjectPalette.h"
#include "designer/form/WindowLayout.h"
#include "designer/window/DesignerCommands.h"
#include "report/pages/TpgxPage.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtWidgets/QMainWindow>

#include <functional>
#include <memory>

class QDockWidget;
class QLabel;
class QPlainTextEdit;
class QScrollArea;
class QStackedWidget;
class QTabBar;
class QToolBar;
class TpgxOptionsEditor;
class TextClipboard;
class TpgxClipboard;
class TpgxComponent;
class TpgxDesigner;
class TpgxReport;
class TpgxRuler;

namespace pgx {
class KeyStore;
}

namespace pgx::designer {
class Autosave;
class DockSites;
class SettingsSource;
class TSampleFormat;
class DesignerModel;
struct FormatInput;
class PageSearch;
class RecentFiles;
class TpgxDesignerWorkspace;
struct DesignerSettings;
}   // namespace pgx::designer

// The designer window: the page tabs with the code page and the report's
// pages, the page workspace with its rulers in a scroll box, the menus,
// toolbars and status bar, and the commands on the report as a whole (new,
// open, save, preview, pages). It edits the report in place; every change
// goes through the designer model, one undo step each.
class TpgxDesignerForm : public QMainWindow
{
    Q_OBJECT

public:
    // Opens a help page (a file path); the window's own hands it to the
    // desktop. Tests put their own.
    using HelpOpener = std::function<void(const QString &location)>;
    static void setHelpOpener(HelpOpener opener);

    explicit TpgxDesignerForm(TpgxReport &report, QWidget *parent = nullptr);
    ~TpgxDesignerForm() override;

    TpgxReport &report() const { return m_report; }
    pgx::designer::DesignerModel &model() const { return *m_model; }
    pgx::designer::TpgxDesignerWorkspace *workspace() const { return m_workspace; }
    QTabBar *pageTabs() const { return m_tabs; }
    QPlainTextEdit *codeEditor() const { return m_code; }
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

    // --- what the report and the other windows call ----------------------------
    // The window's own changes; the views make theirs through the model
    // (DesignerModel::ModifiedBy), and every other view refreshes.
    void markModified(bool value);
    bool isModified() const { return m_modified; }
    // Makes a page current; none shows the code page.
    void showPage(TpgxPage *page);
    TpgxPage *currentPage() const { return m_page; }
    QStringList scriptLines() const;
    // Empties the selection before the report is rebuilt.
    void detachSelection();
    // -1 shows the code page, -2 the first page that is not the data page,
    // else that page (the first for an index out of range).
    void rebuildPageTabs(int index);
    void reloadFromReport();
    void repaintPage();

    // Opened on a prepared page from the preview: no pages made or deleted,
    // no undo, no settings written.
    void setPreviewDesigner(bool on);
    bool isPreviewDesigner() const { return m_previewDesigner; }

    // --- commands ---------------------------------------------------------------
    // False when the user cancelled at the save question.
    bool newReport();
    void newPage();
    void newDialog();
    void deletePage();
    // With a name (a recent file) that file, else through the Open dialog.
    // False when nothing was loaded.
    bool openReport(const QString &fileName = {});
    // False when the report was not saved (cancelled or failed).
    bool saveReport(bool saveAs);
    void preview();
    // The designer options dialog; what it changes applies at once.
    void showOptions();
    // Loads the language file of `caption` from the language folder,
    // reloads the window's texts and remembers the choice in the user's
    // settings (\Software\Velmora\Resources, Language).
    void chooseLanguage(const QString &caption);
    QMenu *languageMenu() const { return m_languageMenu; }
    // Where the language files are: the program's folder unless set (tests).
    static void setLanguageFolder(const QString &folder);
    // 0 centimetres, 1 inches, 2 pixels, 3 characters.
    int units() const { return m_units; }
    void setUnits(int units);
    // Writes the crash copy now (the timer does it every few minutes while
    // there are unsaved changes).
    void autosaveNow();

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
    void buildActions();
    // DesignerDocking.cpp
    void buildToolBars();
    void buildDockSites(QMainWindow *back, QMainWindow *code);
    void restoreToolBars(const pgx::designer::SettingsSource &source);
    // DesignerFormatting.cpp: the formatting toolbars and the alignment
    // palette; with `readState` the controls show a single selected
    // object's format, else only their availability follows the selection.
    void buildTextBar(QToolBar *bar);
    void buildFrameBar(QToolBar *bar);
    void buildAlignBar(QToolBar *bar);
    void applyFormat(int tag, const pgx::designer::FormatInput &input);
    // The highlight editor on the primary selection; OK gives its highlight
    // to every selected text object, one step.
    void editHighlight();
    // The font dialog on the primary selection's font; the font chosen
    // goes to every selected object with a font.
    void chooseFont();
    void updateFormatBars(bool readState);
    // Find asks what to look for; Find Next looks for it again, on the page
    // shown or in the code.
    void find();
    void findNext();
    // Asks what to replace and with what; each text object found on a page,
    // or each occurrence in the code, is offered in turn (Yes, No, Cancel,
    // All).
    void replace();
    // The search dialog (with the replace row when `replacing`); false when
    // cancelled. Remembers what it was given.
    bool askSearch(bool replacing);
    // DesignerLanguages.cpp
    void buildLanguageMenu(QMenu *view);
    void fillLanguageMenu();
    void retranslate();
    bool storeToolBars(pgx::KeyStore &store) const;
    void updateActions();
    // After a change the view `view` made (null when none said).
    void viewChanged(QObject *view);
    void updateCaption();
    void updateRecentMenu();
    void applyGrid();
    void applySettings();
    void storeSettings() const;
    void commitCode();
    // Asks whether to save changes; false when the user cancelled.
    bool askToSave();
    void loadFile(const QString &fileName);
    // DesignerActions.cpp, DesignerPalette.cpp, DesignerCode.cpp
    void buildToolbarsMenu(QMenu *view);
    void buildPalette();
    void buildContextMenus();
    void buildCodeBar();
    void runMenu(QMenu &menu, const QPoint &globalPos);
    // The next click on the page inserts the palette entry's object.
    void startInsertion(const pgx::designer::TpgxObjectCollection::Item &item);
    // The palette's buttons for the page shown.
    void updatePalette(bool insertAllowed);
    // A child band after the selected band, one step.
    void addChildBand();
    void showHelp();
    void openScriptFile();
    void saveScriptFile();
    void insertBand(const QString &className);
    void placeRulers();
    void pageTabMoved(int from, int to);
    // After a template was loaded: a crash copy newer than it is offered.
    void offerAutosave();
    // After a template was loaded (by the designer, its host or before the
    // window opened): what the load dropped is shown once, and a file whose
    // load reported errors is remembered for saveReport's question.
    void takeLoadOutcome();

    TpgxReport &m_report;
    std::unique_ptr<pgx::designer::DesignerModel> m_model;
    std::unique_ptr<TextClipboard> m_systemClipboard;
    std::unique_ptr<TpgxClipboard> m_clipboard;
    std::unique_ptr<pgx::designer::RecentFiles> m_recent;
    std::unique_ptr<pgx::designer::DesignerSettings> m_settings;
    std::unique_ptr<pgx::designer::Autosave> m_autosave;
    std::unique_ptr<pgx::designer::TSampleFormat> m_sampleFormat;
    std::unique_ptr<pgx::designer::DockSites> m_docks;
    // Where each toolbar was put, for those the window cannot measure.
    QHash<QString, pgx::designer::ToolBarState> m_toolBarStates;
    QString m_autosavedName;      // the template name the last crash copy was made for
    QString m_loadedWithErrors;   // the template file whose load reported errors
    // A designer component of our own when the host made none.
    std::unique_ptr<TpgxDesigner> m_ownDesigner;
    TpgxDesigner *m_previousDesigner = nullptr;
    std::unique_ptr<TpgxDesigner> m_previewRestrictions;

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
    QMenu *m_languageMenu = nullptr;
    QAction *m_recentSeparator = nullptr;
    QList<QAction *> m_recentActions;
    QHash<int, QAction *> m_actions;   // by DesignerCommand
    struct PaletteSlot
    {
        QAction *action;   // the button's action (a category's widget action)
        pgx::designer::PaletteButton button;
    };
    QList<PaletteSlot> m_paletteButtons;
    QList<QAction *> m_toolButtons;   // Insert Band and the tools
    std::unique_ptr<pgx::designer::PageSearch> m_search;
    QString m_searchText;
    QString m_replaceText;
    bool m_searchCase = false;
    bool m_searched = false;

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
