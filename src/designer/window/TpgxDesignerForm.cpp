#include "designer/window/TpgxDesignerForm.h"

#include "designer/clipboard/TextClipboard.h"
#include "designer/clipboard/TpgxClipboard.h"
#include "designer/commands/CodeCommands.h"
#include "designer/commands/FileCommands.h"
#include "designer/commands/FormatBars.h"
#include "designer/commands/HelpCommand.h"
#include "designer/commands/LanguageCommand.h"
#include "designer/commands/OptionsCommand.h"
#include "designer/commands/PaletteBar.h"
#include "designer/commands/PreviewCommand.h"
#include "designer/commands/SearchCommand.h"
#include "designer/commands/StatusTexts.h"
#include "designer/form/Autosave.h"
#include "designer/form/DesignUnits.h"
#include "designer/form/DesignerSettings.h"
#include "designer/form/DesignerTexts.h"
#include "designer/form/NewReport.h"
#include "designer/form/PageTabs.h"
#include "designer/form/RecentFiles.h"
#include "designer/form/SettingsSource.h"
#include "designer/form/TSampleFormat.h"
#include "designer/form/TpgxDesigner.h"
#include "designer/form/WindowLayout.h"
#include "designer/inspector/TpgxObjectInspector.h"
#include "designer/model/DesignerModel.h"
#include "designer/window/DockSites.h"
#include "designer/window/InspectorDock.h"
#include "designer/window/ToolBarLayout.h"
#include "designer/workspace/TpgxDesignerWorkspace.h"
#include "designer/workspace/TpgxRuler.h"
#include "platform/FileAccessPolicy.h"
#include "platform/format/CommaText.h"
#include "platform/settings/KeyStore.h"
#include "report/pages/TpgxDataPage.h"
#include "report/pages/TpgxDialogPage.h"
#include "report/root/TpgxReport.h"
#include "report/views/TpgxMemoView.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QShowEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

#include <utility>

using namespace pgx::designer;

namespace {

// The panels of the stacked client area.
constexpr int kWorkspacePanel = 0;
constexpr int kCodePanel = 1;

}   // namespace

TpgxDesignerForm::TpgxDesignerForm(TpgxReport &report, QWidget *parent)
    : QMainWindow(parent), m_report(report), m_recent(std::make_unique<RecentFiles>()),
      m_settings(std::make_unique<DesignerSettings>()), m_docks(std::make_unique<DockSites>()),
      m_toolBars(std::make_unique<ToolBarLayout>(*this))
{
    setObjectName(QStringLiteral("TpgxDesignerForm"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    registerDesignerTexts();
    if (!TpgxDesigner::current()) {
        m_ownDesigner = std::make_unique<TpgxDesigner>();
    }
    ensurePages(m_report);
    m_model = std::make_unique<DesignerModel>(m_report);
    // New text objects take the remembered format.
    m_sampleFormat = std::make_unique<TSampleFormat>(TpgxDesigner::current());
    m_model->setInsertInitializer([this](TpgxComponent &object) {
        if (auto *memo = qobject_cast<TpgxCustomMemoView *>(&object))
            m_sampleFormat->applyTo(*memo);
    });
    connect(m_model.get(), &DesignerModel::inserted, this, [this](TpgxComponent *object) {
        if (const TpgxDesigner *designer = TpgxDesigner::current();
            designer && designer->onInsertObject())
            designer->onInsertObject()(object);
    });
    m_systemClipboard = std::make_unique<pgx::designer::SystemClipboard>();
    m_clipboard = std::make_unique<TpgxClipboard>(*m_systemClipboard, m_model->pictures());
    m_files = new FileCommands(*this, this);
    m_formatBars = new FormatBars(*this, m_sampleFormat.get(), this);
    m_codeCommands = new CodeCommands(*this, this);
    m_palette = new PaletteBar(*this, this);
    m_languages = new LanguageCommand(this);
    m_search = std::make_unique<SearchCommand>(*this, this);
    m_options = std::make_unique<OptionsCommand>(*this, *m_settings, this);
    m_help = std::make_unique<HelpCommand>(*this);
    buildLayout();
    m_preview = std::make_unique<PreviewCommand>(*this, m_codeStatus);
    buildActions();
    m_toolBars->build(*m_formatBars);
    addInspectorDock(*this);
    // The window sees keys before its controls (the data and dialog pages).
    qApp->installEventFilter(this);
    applySettings();
    reloadFromReport();
    m_files->takeLoadOutcome();
    m_files->offerAutosave();

    auto *autosaveTimer = new QTimer(this);
    autosaveTimer->setInterval(Autosave::kIntervalMs);
    connect(autosaveTimer, &QTimer::timeout, this, &TpgxDesignerForm::autosaveNow);
    autosaveTimer->start();

    connect(m_model.get(), &DesignerModel::modified, this, [this] {
        m_modified = true;
        updateActions();
    });
    connect(m_model.get(), &DesignerModel::changedBy, this, [this](QObject *view) {
        // The inspector renamed the page: its tab says so. (The toolbars are
        // re-read here for changes the window did not make, once they show
        // the selection's format.)
        if (view && view != this && view->objectName() == layout::kObjectInspector && m_page
            && m_model->selection().value(0) == static_cast<TpgxComponent *>(m_page.data())
            && !m_rebuilding)
            rebuildPageTabs(int(pagetabs::pagesOf(m_report).indexOf(m_page)));
    });
    connect(m_files, &FileCommands::saved, this, [this](const QString &fileName) {
        m_recent->add(fileName);
        updateRecentMenu();
        setWindowTitle(windowCaption(m_report.fileName()) + QStringLiteral("[*]"));
        m_modified = false;
        updateActions();
    });
    connect(m_codeCommands, &CodeCommands::scriptReplaced, this, [this] {
        m_rebuilding = true;
        m_code->setPlainText(m_report.scriptText().join(QLatin1Char('\n')));
        m_rebuilding = false;
        m_codeModified = false;
        const DesignerModel::ModifiedBy by(*m_model, this);
        m_model->recordChange();
    });
    connect(m_languages, &LanguageCommand::languageChanged, this, [this] {
        for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
            it.value()->setToolTip(commandHint(DesignerCommand(it.key())));
        // The tab captions ("Code", "Data", "Page") come from the texts too.
        rebuildPageTabs(m_page ? int(pagetabs::pagesOf(m_report).indexOf(m_page.data()))
                               : pagetabs::kShowCode);
        setWindowTitle(windowCaption(m_report.fileName()) + QStringLiteral("[*]"));
    });
    connect(m_model.get(), &DesignerModel::selectionChanged, this,
            &TpgxDesignerForm::updateActions);
    connect(m_model.get(), &DesignerModel::reloaded, this, [this] {
        // An undo step replaced the report's objects: the tabs follow, and
        // the code shows the script the step gave back (unless it holds
        // typing not taken into the report yet).
        const int index = pagetabs::pagesOf(m_report).indexOf(m_model->page());
        m_modified = true;
        if (const QString script = m_report.scriptText().join(QLatin1Char('\n'));
            !m_codeModified && m_code->toPlainText() != script) {
            m_rebuilding = true;
            m_code->setPlainText(script);
            m_rebuilding = false;
        }
        rebuildPageTabs(index < 0 ? pagetabs::kShowFirstPage : index);
    });
}

TpgxDesignerForm::~TpgxDesignerForm()
{
    if (m_previewRestrictions)
        TpgxDesigner::setCurrent(m_previousDesigner);
    // The children go after this body, in QWidget's destructor, and may
    // still signal on the way: the tool bars give up their widgets, so a box
    // that had the focus applies its text. Neither this window nor the
    // command objects, half destroyed by then, may be reached.
    const QList<QObject *> children = findChildren<QObject *>();
    for (QObject *child : children)
        child->blockSignals(true);
}

// --- layout -----------------------------------------------------------------

void TpgxDesignerForm::buildLayout()
{
    // The client area is a main window of its own: the object palette on
    // its left, then the left and right dock sites either side of the page,
    // so that the designer's own left dock site lies outside the palette.
    // (A QMainWindow is always made a window; it becomes a plain widget
    // before it gets its parent.)
    m_backWindow = new QMainWindow;
    m_backWindow->setWindowFlags(Qt::Widget);
    m_backWindow->setObjectName(QStringLiteral("BackPanel"));
    m_backWindow->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
    auto *back = new QWidget(m_backWindow);
    back->setObjectName(QStringLiteral("PagePanel"));
    auto *column = new QVBoxLayout(back);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_tabs = new QTabBar(back);
    m_tabs->setObjectName(QStringLiteral("TabPanel"));
    m_tabs->setExpanding(false);
    // Pages are put in order by dragging their tabs; the code tab and the
    // first page's stay where they are.
    m_tabs->setMovable(true);
    connect(m_tabs, &QTabBar::tabMoved, this, [this](int from, int to) {
        if (m_rebuilding)
            return;
        if (m_previewDesigner || !pagetabs::canMoveTab(from, to, m_tabs->count())) {
            m_rebuilding = true;
            m_tabs->moveTab(to, from);   // back where it was
            m_rebuilding = false;
            return;
        }
        const QList<TpgxPage *> pages = pagetabs::pagesOf(m_report);
        TpgxPage *moved = pages.value(from - 1);
        TpgxPage *target = pages.value(to - 1);
        m_report.moveObject(m_report.objects().indexOf(moved), m_report.objects().indexOf(target));
        m_model->recordChange();
        rebuildPageTabs(int(pagetabs::pagesOf(m_report).indexOf(moved)));
    });
    m_tabs->setFixedHeight(22);
    column->addWidget(m_tabs);
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int tab) {
        if (m_rebuilding || tab < 0)
            return;
        showPage(pagetabs::pageOfTab(m_report, tab));
    });

    m_panels = new QStackedWidget(back);
    column->addWidget(m_panels, 1);

    // The workspace in its scroll box, the rulers along it.
    auto *scrollPanel = new QWidget(m_panels);
    scrollPanel->setObjectName(QStringLiteral("ScrollBoxPanel"));
    auto *grid = new QGridLayout(scrollPanel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    m_topRuler = new TpgxRuler(Qt::Horizontal, scrollPanel);
    m_leftRuler = new TpgxRuler(Qt::Vertical, scrollPanel);
    m_scroll = new QScrollArea(scrollPanel);
    m_scroll->setObjectName(QStringLiteral("ScrollBox"));
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_workspace = new TpgxDesignerWorkspace(*m_model);
    m_workspace->setSampleFormat(&m_sampleFormat->memo());
    m_scroll->setWidget(m_workspace);
    m_workspace->attachRulers(m_topRuler, m_leftRuler);
    grid->addWidget(m_topRuler, 0, 1);
    grid->addWidget(m_leftRuler, 1, 0);
    grid->addWidget(m_scroll, 1, 1);
    m_panels->insertWidget(kWorkspacePanel, scrollPanel);
    connect(m_scroll->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &TpgxDesignerForm::placeRulers);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &TpgxDesignerForm::placeRulers);
    connect(m_workspace, &TpgxDesignerWorkspace::scaleChanged, this,
            &TpgxDesignerForm::placeRulers);
    connect(m_workspace, &TpgxDesignerWorkspace::positionChanged, this, [this](const QRectF &r) {
        m_topRuler->setPosition(r.left());
        m_topRuler->setSize(r.width());
        m_leftRuler->setPosition(r.top());
        m_leftRuler->setSize(r.height());
        m_positionPanel->setText(unitPairText(r.topLeft(), m_units) + QStringLiteral("   ")
                                 + unitPairText(r.size(), m_units));
    });

    // The code page: a plain editor until the code editor proper exists,
    // with its dock site below it.
    m_codeWindow = new QMainWindow;
    m_codeWindow->setWindowFlags(Qt::Widget);
    m_codeWindow->setObjectName(QStringLiteral("CodePanel"));
    auto *codePanel = new QWidget(m_codeWindow);
    m_codeWindow->setCentralWidget(codePanel);
    auto *codeColumn = new QVBoxLayout(codePanel);
    codeColumn->setContentsMargins(0, 0, 0, 0);
    m_code = new QPlainTextEdit(codePanel);
    m_code->setObjectName(QStringLiteral("CodeEditor"));
    m_code->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_code->setFont(QFont(QStringLiteral("Courier New"), 10));
    m_codeStatus = new QLabel(codePanel);
    m_codeStatus->setObjectName(QStringLiteral("CodeStatus"));
    codeColumn->addWidget(m_code, 1);
    codeColumn->addWidget(m_codeStatus);
    m_panels->insertWidget(kCodePanel, m_codeWindow);
    connect(m_code, &QPlainTextEdit::textChanged, this, [this] {
        if (m_rebuilding)
            return;
        // Typing only marks the report; the text goes in when the page changes.
        m_codeModified = true;
        m_modified = true;
        updateActions();
    });

    m_backWindow->setCentralWidget(back);
    setCentralWidget(m_backWindow);
    m_docks->addSite(layout::kLeftSite1, this, Qt::LeftDockWidgetArea);
    m_docks->addSite(layout::kLeftSite2, m_backWindow, Qt::LeftDockWidgetArea);
    m_docks->addSite(layout::kRightSite, m_backWindow, Qt::RightDockWidgetArea);
    m_docks->addSite(layout::kCodeSite, m_codeWindow, Qt::BottomDockWidgetArea, kCodeSiteMaxHeight);
    // Toolbars stay on the docking bars; the sites take tool windows only.
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);

    m_unitsPanel = new QLabel(this);
    m_unitsPanel->setMinimumWidth(75);
    m_positionPanel = new QLabel(this);
    m_positionPanel->setMinimumWidth(230);
    m_selectionPanel = new QLabel(this);
    m_selectionPanel->setMinimumWidth(50);
    statusBar()->addWidget(m_unitsPanel);
    statusBar()->addWidget(m_positionPanel);
    statusBar()->addWidget(m_selectionPanel, 1);
    resize(1000, 700);
}

void TpgxDesignerForm::placeRulers()
{
    // The rulers' zero lies where the printable area's corner is in view.
    const QPoint corner = m_workspace->toWidget({0, 0}).toPoint() + m_workspace->pos();
    m_topRuler->setScale(m_workspace->scale());
    m_leftRuler->setScale(m_workspace->scale());
    m_topRuler->setOffset(corner.x());
    m_leftRuler->setOffset(corner.y());
}

// --- the nine operations ------------------------------------------------------

void TpgxDesignerForm::markModified(bool value)
{
    commitCode();
    m_modified = value;
    if (value) {
        const DesignerModel::ModifiedBy by(*m_model, this);
        m_model->recordChange();
    }
    updateActions();
    m_workspace->update();
}

QStringList TpgxDesignerForm::scriptLines() const
{
    return m_code->toPlainText().split(QLatin1Char('\n'));
}

void TpgxDesignerForm::commitCode()
{
    // Text typed on the page counts as much as text typed in the code, and
    // as a value typed in the inspector.
    m_workspace->commitInplaceEdit();
    if (auto *inspector = findChild<pgx::designer::TpgxObjectInspector *>())
        inspector->commitEdit();
    if (!m_codeModified)
        return;
    m_codeModified = false;
    m_report.setScriptText(scriptLines());
}

void TpgxDesignerForm::commitCodeStep()
{
    if (!m_codeModified)
        return;
    commitCode();
    m_model->recordChange();
}

void TpgxDesignerForm::setModified(bool value)
{
    m_modified = value;
    updateActions();
}

void TpgxDesignerForm::detachSelection()
{
    m_workspace->commitInplaceEdit();
    m_model->select({});
    m_workspace->setInsertion({});
}

void TpgxDesignerForm::rebuildPageTabs(int index)
{
    m_rebuilding = true;
    while (m_tabs->count() > 0)
        m_tabs->removeTab(0);
    for (const QString &caption : pagetabs::captions(m_report))
        m_tabs->addTab(caption);
    const int tab = pagetabs::selectedTab(m_report, index);
    m_tabs->setCurrentIndex(tab);
    m_rebuilding = false;
    showPage(pagetabs::pageOfTab(m_report, tab));
}

void TpgxDesignerForm::showPage(TpgxPage *page)
{
    // Leaving the code page takes its text into the report, one step.
    if (!m_page && page)
        commitCodeStep();
    m_page = page;
    m_rebuilding = true;
    m_tabs->setCurrentIndex(page ? pagetabs::pagesOf(m_report).indexOf(page) + 1
                                 : pagetabs::kCodeTab);
    m_rebuilding = false;
    if (!page) {
        m_panels->setCurrentIndex(kCodePanel);
        m_code->setFocus();
        updateActions();
        return;
    }
    m_panels->setCurrentIndex(kWorkspacePanel);
    // Another page starts with the Select tool.
    if (page != m_model->page())
        m_workspace->setTool(TpgxDesignerWorkspace::Tool::Select);
    // The page's units before the model shows it: the inspector reads them
    // when the selection follows the page.
    const bool dialogOrData
        = qobject_cast<TpgxDialogPage *>(page) || qobject_cast<TpgxDataPage *>(page);
    m_units = dialogOrData ? int(DesignUnits::Pixels) : m_savedUnits;
    if (page != m_model->page())
        m_model->setPage(page);
    applyGrid();
    // Lined up by the page's own grid, as every later change lines them up.
    m_model->arrangeShownPage();
    m_workspace->setScale(dialogOrData ? 1 : m_settings->scale);
    m_workspace->resize(m_workspace->sizeHint());
    m_model->select({page});
    m_scroll->setFocus();
    placeRulers();
    updateActions();
}

void TpgxDesignerForm::reloadFromReport()
{
    ensurePages(m_report);
    m_rebuilding = true;
    m_code->setPlainText(m_report.scriptText().join(QLatin1Char('\n')));
    m_rebuilding = false;
    m_codeModified = false;
    m_model->reload();
    rebuildPageTabs(pagetabs::kShowFirstPage);
    if (!m_report.fileName().isEmpty())
        m_recent->add(m_report.fileName());
    updateRecentMenu();
    setWindowTitle(windowCaption(m_report.fileName()) + QStringLiteral("[*]"));
    m_modified = false;
    updateActions();
}

void TpgxDesignerForm::repaintPage()
{
    m_workspace->update();
}

const QStringList &TpgxDesignerForm::recentFiles() const
{
    return m_recent->files();
}

// --- units and grids ------------------------------------------------------------

void TpgxDesignerForm::setUnits(int units)
{
    m_units = std::clamp(units, 0, 3);
    if (units != int(DesignUnits::Characters))
        m_savedUnits = m_units;
    applyGrid();
}

void TpgxDesignerForm::applyGrid()
{
    const GridSteps steps{m_settings->grid1, m_settings->grid2, m_settings->grid3,
                          m_settings->grid4};
    const UnitGrid unit = qobject_cast<TpgxDialogPage *>(m_page)
        ? dialogGrid(steps)
        : unitGrid(designUnitsFrom(m_units), steps);
    DesignerModel::Grid grid = m_model->grid();
    grid.kind = unit.kind;
    grid.stepX = unit.stepX;
    grid.stepY = unit.stepY;
    grid.show = m_settings->showGrid;
    grid.align = m_settings->gridAlign;
    grid.lcdColours = m_settings->gridLcd;
    grid.gap = m_settings->bandsGap;
    grid.freeBandPlacement = m_settings->freeBands;
    grid.captionHeight = m_settings->showBandCaptions ? captionHeightFor(unit.kind) : 0;
    m_model->setGrid(grid);
    m_workspace->setShowGuides(m_settings->showGuides);
    m_workspace->setDropFields(m_settings->dropFields);
    m_topRuler->setVisible(m_settings->showRulers);
    m_leftRuler->setVisible(m_settings->showRulers);
    const auto rulerUnits = TpgxRuler::TpgxRulerUnits(std::clamp(m_units, 0, 3));
    m_topRuler->setUnits(rulerUnits);
    m_leftRuler->setUnits(rulerUnits);
    m_unitsPanel->setText(unitsName(m_units));
    m_workspace->update();
}

// --- settings ---------------------------------------------------------------------

void TpgxDesignerForm::applySettings()
{
    const std::unique_ptr<pgx::KeyStore> store = m_report.settingsStore();
    if (store) {
        const KeyStoreSource source(*store);
        // A store never written (or unreadable) gives the default layout.
        const MemorySettings defaults = defaultLayout();
        *m_settings = DesignerSettings::read(
            usesDefaultLayout(source) ? static_cast<const SettingsSource &>(defaults) : source);
    }
    *m_recent = RecentFiles(m_settings->recentFiles);
    m_savedUnits = m_units = m_settings->savedUnits;
    m_code->setFont(QFont(m_settings->scriptFontName, m_settings->scriptFontSize));
    if (store) {
        // The folders the user lets report scripts and templates read and
        // write ("read=DIR", "write=DIR" entries).
        m_report.setFileAccess(pgx::FileAccessPolicy::fromSettings(pgx::format::fromCommaText(
            store->readString(designerSection(), QStringLiteral("FileAccess")))));
        // Where the window and its toolbar were, or the default layout's.
        const KeyStoreSource stored(*store);
        const MemorySettings defaults = defaultLayout();
        const SettingsSource &source
            = usesDefaultLayout(stored) ? static_cast<const SettingsSource &>(defaults) : stored;
        const WindowState window = WindowState::read(
            source, layout::kDesignerForm, {x(), y(), width(), height(), false, true, {}});
        if (window.maximized)
            setWindowState(windowState() | Qt::WindowMaximized);
        else if (window.width > 0 && window.height > 0)
            setGeometry(window.left, window.top, window.width, window.height);
        m_toolBars->restore(source);
        m_docks->readSites(source);
    }
}

void TpgxDesignerForm::storeSettings() const
{
    if (m_previewDesigner)
        return;
    const std::unique_ptr<pgx::KeyStore> store = m_report.settingsStore();
    if (!store)
        return;
    DesignerSettings settings = *m_settings;
    settings.scale = m_workspace->scale();
    settings.units = settings.savedUnits = m_savedUnits;
    settings.recentFiles = m_recent->files();
    const QRect frame = normalGeometry();
    WindowState window{frame.x(), frame.y(), frame.width(), frame.height(), isMaximized(),
                       true,      {}};
    bool written = settings.write(*store) && window.write(*store, layout::kDesignerForm)
        && store->writeString(designerSection(), QStringLiteral("FileAccess"),
                              pgx::format::toCommaText(m_report.fileAccess().toSettings()));
    written = written && m_toolBars->store(*store) && m_docks->write(*store);
    if (written)
        store->save();
}

// --- showing --------------------------------------------------------------------------

void TpgxDesignerForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (std::exchange(m_shown, true))
        return;
    const TpgxDesigner *designer = TpgxDesigner::current();
    if (QAction *connections = findChild<QAction *>(QStringLiteral("ConnectionsMI")))
        connections->setVisible(designer && designer->standalone());
    if (designer && designer->onShow())
        designer->onShow()(this);
    // The startup screen is the host's, asked for once the window is up.
    QTimer::singleShot(0, this, [this] {
        const TpgxDesigner *current = TpgxDesigner::current();
        if (m_settings->showStartup && current && current->onShowStartupScreen())
            current->onShowStartupScreen()(this);
    });
}

// --- the commands ----------------------------------------------------------------

void TpgxDesignerForm::autosaveNow()
{
    m_files->autosaveNow();
}

void TpgxDesignerForm::preview()
{
    m_preview->run();
}

void TpgxDesignerForm::chooseLanguage(const QString &caption)
{
    m_languages->chooseLanguage(caption);
}

QMenu *TpgxDesignerForm::languageMenu() const
{
    return m_languages->menu();
}

void TpgxDesignerForm::closeEvent(QCloseEvent *event)
{
    if (!m_files->askToSave()) {
        event->ignore();
        return;
    }
    storeSettings();
    m_files->closed();
    event->accept();
}

void TpgxDesignerForm::setPreviewDesigner(bool on)
{
    if (on == m_previewDesigner)
        return;
    m_previewDesigner = on;
    if (on) {
        // A designer of its own restricts what may be done to the page.
        m_previousDesigner = TpgxDesigner::current();
        m_previewRestrictions = std::make_unique<TpgxDesigner>();
        m_previewRestrictions->setRestrictions(TpgxDesigner::kPreviewRestrictions);
    } else {
        m_previewRestrictions.reset();
        TpgxDesigner::setCurrent(m_previousDesigner);
    }
    m_tabs->setEnabled(!on);
    updateActions();
}

// --- tool windows -------------------------------------------------------------

QToolBar *TpgxDesignerForm::toolBar(const QString &name) const
{
    return findChild<QToolBar *>(name);
}

void TpgxDesignerForm::addToolWindow(QDockWidget *window, const QString &defaultSite)
{
    if (!window)
        return;
    // A designer opened on a prepared page puts them where they belong by
    // default, whatever the store says.
    const std::unique_ptr<pgx::KeyStore> store
        = m_previewDesigner ? nullptr : m_report.settingsStore();
    if (!store) {
        m_docks->place(window, defaultSite);
        return;
    }
    const KeyStoreSource stored(*store);
    const MemorySettings defaults = defaultLayout();
    m_docks->place(
        window, usesDefaultLayout(stored) ? static_cast<const SettingsSource &>(defaults) : stored,
        defaultSite);
}
