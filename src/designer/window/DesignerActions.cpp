// The designer window's menus, toolbars and the object palette, and which
// commands are available now.

#include "designer/clipboard/TpgxClipboard.h"
#include "designer/commands/AlignCommand.h"
#include "designer/commands/CodeCommands.h"
#include "designer/commands/FileCommands.h"
#include "designer/commands/FormatBars.h"
#include "designer/commands/FormatCommand.h"
#include "designer/commands/HelpCommand.h"
#include "designer/commands/LanguageCommand.h"
#include "designer/commands/OptionsCommand.h"
#include "designer/commands/PaletteBar.h"
#include "designer/commands/SearchCommand.h"
#include "designer/commands/StatusTexts.h"
#include "designer/commands/Zoom.h"
#include "designer/form/DesignUnits.h"
#include "designer/form/DesignerSettings.h"
#include "designer/form/DesignerTexts.h"
#include "designer/form/PageTabs.h"
#include "designer/form/RecentFiles.h"
#include "designer/form/TpgxDesigner.h"
#include "designer/form/WindowLayout.h"
#include "designer/model/DesignerModel.h"
#include "designer/window/TpgxDesignerForm.h"
#include "designer/workspace/TpgxDesignerWorkspace.h"
#include "designer/workspace/TpgxRuler.h"
#include "platform/UserPrompts.h"
#include "preview/layout/ZoomText.h"
#include "report/bands/TpgxBand.h"
#include "report/pages/TpgxDataPage.h"
#include "report/pages/TpgxDialogPage.h"
#include "report/pages/TpgxReportPage.h"
#include "report/root/TpgxReport.h"

#include <QtCore/QEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QToolBar>

using namespace pgx::designer;

namespace {

// Runs `onDoubleClick` on a double click on the watched widget.
class DoubleClickFilter : public QObject
{
public:
    DoubleClickFilter(QObject *parent, std::function<void()> onDoubleClick)
        : QObject(parent), m_onDoubleClick(std::move(onDoubleClick))
    { }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick)
            m_onDoubleClick();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onDoubleClick;
};

// The Toolbars menu of `view`: on opening, each toolbar and tool window
// ticked when it is shown.
void buildToolbarsMenu(TpgxDesignerForm &form, QMenu *view)
{
    QMenu *bars = view->addMenu(resourceText("2388"));
    bars->setObjectName(QStringLiteral("ToolbarsMI"));
    bars->menuAction()->setProperty("pgxTextKey", QByteArray("2388"));
    const struct
    {
        const char *key;
        const char *name;
        bool toolWindow;
    } items[] = {{"2389", "StandardTB", false},      {"2390", "TextTB", false},
                 {"2391", "FrameTB", false},         {"2392", "AlignTB", false},
                 {"2393", "ExtraToolsTB", false},    {"2394", "TpgxObjectInspector", true},
                 {"2395", "TpgxDataTreeForm", true}, {"2396", "TpgxReportTreeForm", true}};
    for (const auto &item : items) {
        QAction *a = bars->addAction(resourceText(item.key));
        a->setObjectName(QString::fromLatin1(item.name) + QStringLiteral("MI"));
        a->setProperty("pgxTextKey", QByteArray(item.key));
        a->setCheckable(true);
        if (qstrcmp(item.name, "TpgxObjectInspector") == 0)
            a->setShortcut(QKeySequence(Qt::Key_F11));
        // Shown becomes hidden and back (the tick is set when the menu opens,
        // so a key may find it stale).
        QObject::connect(a, &QAction::triggered, &form,
                         [&form, a, name = QString::fromLatin1(item.name)] {
                             QWidget *window = form.toolBar(name);
                             if (!window)
                                 window = form.findChild<QDockWidget *>(name);
                             if (!window)
                                 return;
                             window->setVisible(!window->isVisible());
                             a->setChecked(window->isVisible());
                         });
    }
    QObject::connect(bars, &QMenu::aboutToShow, &form, [&form, bars] {
        for (QAction *a : bars->actions()) {
            QString name = a->objectName();
            name.chop(2);
            QWidget *window = form.toolBar(name);
            if (!window)
                window = form.findChild<QDockWidget *>(name);
            a->setChecked(window && window->isVisible());
            // The data and report trees are not built yet; the extra tools
            // bar only while it has buttons.
            a->setEnabled(
                window
                && (name != layout::kExtraToolsBar || !form.toolBar(name)->actions().isEmpty()));
            a->setVisible(name != layout::kExtraToolsBar
                          || !form.toolBar(name)->actions().isEmpty());
        }
    });
}

}   // namespace

QAction *TpgxDesignerForm::action(DesignerCommand command) const
{
    return m_actions.value(int(command));
}

void TpgxDesignerForm::buildActions()
{
    registerDesignerTexts();
    registerCommandTexts();
    using C = DesignerCommand;
    // Every command of the table: its caption, hint and keys; a pending one
    // stays disabled and says what it waits for.
    for (int i = 0; i < kDesignerCommandCount; ++i) {
        const auto command = DesignerCommand(i);
        const CommandInfo &info = commandInfo(command);
        if (!*info.name)
            continue;   // not an action of its own (the palette, the recent files)
        auto *action = new QAction(commandCaption(command), this);
        action->setObjectName(QString::fromLatin1(info.name));
        action->setProperty("pgxTextKey", QByteArray(info.captionKey));
        action->setShortcuts(commandShortcuts(command));
        action->setToolTip(commandHint(command));
        action->setEnabled(!isPending(command));
        m_actions.insert(i, action);
    }
    const auto on = [this](DesignerCommand command, auto slot) {
        connect(action(command), &QAction::triggered, this, slot);
    };
    const auto showError = [](const QString &error) {
        if (!error.isEmpty())
            pgx::UserPrompts::current().showMessage(pgx::UserPrompts::Kind::Error, error);
    };
    on(C::NewReport, [this] { m_files->newReport(); });
    on(C::NewPage, [this] { m_files->newPage(); });
    on(C::NewDialog, [this] { m_files->newDialog(); });
    on(C::DeletePage, [this] { m_files->deletePage(); });
    on(C::Open, [this] { m_files->openReport(); });
    on(C::Save, [this] { m_files->saveReport(false); });
    on(C::SaveAs, [this] { m_files->saveReport(true); });
    on(C::Preview, [this] { preview(); });
    on(C::Exit, [this] { close(); });
    // On the code page the edit commands are the code editor's.
    on(C::Undo, [this] { m_page ? m_model->undo() : m_code->undo(); });
    on(C::Redo, [this] { m_model->redo(); });
    on(C::Cut, [this, showError] {
        if (!m_page)
            return m_code->cut();
        m_clipboard->copyObjects(*m_model->page(), m_model->selectedObjects());
        showError(m_model->deleteSelection());
    });
    on(C::Copy, [this] {
        if (!m_page)
            return m_code->copy();
        m_clipboard->copyObjects(*m_model->page(), m_model->selectedObjects());
        updateActions();
    });
    on(C::Paste, [this] { m_page ? m_model->paste(*m_clipboard) : m_code->paste(); });
    on(C::Delete, [this, showError] { showError(m_model->deleteSelection()); });
    on(C::SelectAll, [this] {
        if (!m_page) {
            m_code->selectAll();
            return;
        }
        // An empty scope leaves the selection as it is.
        if (const QList<TpgxComponent *> all = selectAllScope(*m_model); !all.isEmpty())
            m_model->select(all);
    });
    on(C::Edit, [this] {
        if (TpgxComponent *object = m_model->selectedObjects().value(0))
            emit m_workspace->editRequested(object);
    });
    // The page's own editor, as a double click on the empty page runs it.
    on(C::PageSettings, [this] {
        if (m_page)
            emit m_workspace->editRequested(m_page);
    });
    on(C::Find, [this] { m_search->find(); });
    on(C::FindNext, [this] { m_search->findNext(); });
    on(C::Replace, [this] { m_search->replace(); });
    on(C::FitToGrid, [this] { m_formatBars->applyFormat(kFitToGrid, FormatInput{}); });
    on(C::BringToFront, [this] {
        const DesignerModel::ModifiedBy by(*m_model, this);
        bringToFront(*m_model);
        m_workspace->update();
    });
    on(C::SendToBack, [this] {
        const DesignerModel::ModifiedBy by(*m_model, this);
        sendToBack(*m_model);
        m_workspace->update();
    });
    on(C::Group, [this] { m_model->group(); });
    on(C::Ungroup, [this] { m_model->ungroup(); });
    on(C::AddChildBand, [this] { m_palette->addChildBand(); });
    on(C::Options, [this] { m_options->run(); });
    action(C::ShowRulers)->setCheckable(true);
    on(C::ShowRulers, [this](bool shown) {
        m_settings->showRulers = shown;
        m_topRuler->setVisible(shown && m_page);
        m_leftRuler->setVisible(shown && m_page);
        placeRulers();
    });
    action(C::ShowGuides)->setCheckable(true);
    on(C::ShowGuides, [this](bool shown) {
        m_settings->showGuides = shown;
        m_workspace->setShowGuides(shown);
    });
    on(C::DeleteGuides, [this] {
        auto *page = qobject_cast<TpgxReportPage *>(m_page);
        if (!page || (page->hGuides().isEmpty() && page->vGuides().isEmpty()))
            return;
        const DesignerModel::ModifiedBy by(*m_model, this);
        DesignerModel::Batch batch(*m_model);
        m_model->setProperty(page, "HGuides", QStringList());
        m_model->setProperty(page, "VGuides", QStringList());
        m_workspace->update();
    });
    on(C::HelpContents, [this] { m_help->run(); });
    on(C::About, [] {
        pgx::UserPrompts::current().showMessage(
            pgx::UserPrompts::Kind::Information,
            QStringLiteral("Pagoryn for Linux\nA designer of banded report templates."));
    });
    on(C::CodePage, [this] { showPage(nullptr); });
    on(C::OpenScript, [this] { m_codeCommands->openScriptFile(); });
    on(C::SaveScript, [this] { m_codeCommands->saveScriptFile(); });

    // Each menu keeps its text key, for a change of language.
    const auto menu = [this](const char *key) {
        QMenu *m = menuBar()->addMenu(resourceText(key));
        m->menuAction()->setProperty("pgxTextKey", QByteArray(key));
        return m;
    };
    const auto addAll = [this](QMenu *into, std::initializer_list<C> commands) {
        for (C c : commands)
            into->addAction(action(c));
    };
    m_fileMenu = menu("2378");
    addAll(m_fileMenu,
           {C::NewItem, C::NewReport, C::NewPage, C::NewDialog, C::Open, C::Save, C::SaveAs});
    m_fileMenu->addSeparator();
    addAll(m_fileMenu, {C::Preview, C::PageSettings});
    m_recentSeparator = m_fileMenu->addSeparator();
    m_fileMenu->addAction(action(C::Exit));
    QMenu *edit = menu("2379");
    addAll(edit, {C::Undo, C::Redo});
    edit->addSeparator();
    addAll(edit, {C::Cut, C::Copy, C::Paste, C::Delete, C::DeletePage, C::SelectAll});
    edit->addSeparator();
    addAll(edit, {C::Group, C::Ungroup, C::Edit, C::BringToFront, C::SendToBack});
    edit->addSeparator();
    addAll(edit, {C::Find, C::Replace, C::FindNext});
    QMenu *reportMenu = menu("2383");
    addAll(reportMenu, {C::ReportData, C::Variables, C::ReportStyles, C::ReportOptions});
    QMenu *view = menu("2387");
    buildToolbarsMenu(*this, view);
    view->addSeparator();
    addAll(view, {C::ShowRulers, C::ShowGuides, C::DeleteGuides});
    view->addSeparator();
    QMenu *unitsMenu = view->addMenu(QStringLiteral("Units"));
    for (int i = 0; i < 3; ++i)
        unitsMenu->addAction(unitsName(i), this, [this, i] { setUnits(i); });
    addAll(view, {C::CodePage, C::Options});
    // Only a standalone designer offers it (see showEvent); the connections
    // editor itself is not built yet.
    QAction *connections = view->addAction(resourceText("2474"));
    connections->setObjectName(QStringLiteral("ConnectionsMI"));
    connections->setEnabled(false);
    connections->setToolTip(QStringLiteral("Connections: not available yet"));
    connections->setVisible(false);
    m_languages->buildMenu(view);
    QMenu *help = menu("2401");
    addAll(help, {C::HelpContents, C::About});

    auto *standard = addToolBar(QStringLiteral("Standard"));
    standard->setObjectName(QStringLiteral("StandardTB"));
    for (C c : {C::NewReport, C::Open, C::Save, C::Preview})
        standard->addAction(action(c));
    standard->addSeparator();
    for (C c : {C::NewPage, C::NewDialog, C::DeletePage, C::PageSettings})
        standard->addAction(action(c));
    standard->addSeparator();
    standard->addAction(action(C::Variables));
    standard->addSeparator();
    for (C c : {C::Cut, C::Copy, C::Paste, C::Undo, C::Redo, C::Group, C::Ungroup, C::FitToGrid})
        standard->addAction(action(c));
    // The zoom box: a pick, or Enter after typing, sets the scale.
    auto *zoom = new QComboBox(standard);
    zoom->setObjectName(QStringLiteral("ScaleCB"));
    zoom->setToolTip(resourceText("2370"));
    zoom->setEditable(true);
    zoom->setInsertPolicy(QComboBox::NoInsert);
    zoom->addItems(pgx::preview::zoomChoices());
    const auto applyZoom = [this, zoom] {
        const double scale = m_workspace->scale() > 0 ? m_workspace->scale() : 1;
        const QSizeF page(m_workspace->width() / scale, m_workspace->height() / scale);
        if (const auto chosen = zoomFor(zoom->currentText(), m_scroll->viewport()->size(), page)) {
            m_workspace->setScale(*chosen);
            m_settings->scale = *chosen;
        }
        zoom->setCurrentText(pgx::preview::zoomText(m_workspace->scale()));
    };
    connect(zoom->lineEdit(), &QLineEdit::returnPressed, this, applyZoom);
    connect(zoom, &QComboBox::activated, this, applyZoom);
    standard->addWidget(zoom);
    connect(m_workspace, &TpgxDesignerWorkspace::scaleChanged, zoom,
            [this, zoom] { zoom->setCurrentText(pgx::preview::zoomText(m_workspace->scale())); });
    zoom->setCurrentText(pgx::preview::zoomText(m_workspace->scale()));

    m_codeCommands->buildBar([this](DesignerCommand command) { return action(command); });

    // A double click on the units panel: the next units (not on a dialog
    // page or in characters).
    m_unitsPanel->installEventFilter(new DoubleClickFilter(m_unitsPanel, [this] {
        if (m_units != nextUnits(m_units) && !qobject_cast<TpgxDialogPage *>(m_page))
            setUnits(nextUnits(m_units));
    }));

    m_palette->build(m_backWindow);
    buildContextMenus();
}

void TpgxDesignerForm::updateRecentMenu()
{
    qDeleteAll(m_recentActions);
    m_recentActions.clear();
    if (!m_fileMenu || !TpgxDesigner::restrictionAllowed(TpgxDesigner::drDontShowRecentFiles))
        return;
    // Newest first, before the separator that precedes Exit.
    QAction *before
        = m_fileMenu->actions().value(m_fileMenu->actions().indexOf(m_recentSeparator) + 1);
    for (const QString &file : m_recent->menuOrder()) {
        auto *a = new QAction(file, m_fileMenu);
        connect(a, &QAction::triggered, this, [this, file] { m_files->openReport(file); });
        m_fileMenu->insertAction(before, a);
        m_recentActions << a;
    }
    if (!m_recentActions.isEmpty()) {
        auto *separator = new QAction(m_fileMenu);
        separator->setSeparator(true);
        m_fileMenu->insertAction(before, separator);
        m_recentActions << separator;
    }
}

void TpgxDesignerForm::updateActions()
{
    // The title's "[*]" shows unsaved changes as the desktop marks them.
    setWindowModified(m_modified);
    if (m_actions.isEmpty())
        return;
    const TpgxDesigner *designer = TpgxDesigner::current();
    DesignerState state;
    state.restrictions = designer ? int(designer->restrictions()) : 0;
    state.previewDesigner = m_previewDesigner;
    state.codePage = !m_page;
    state.reportPage = qobject_cast<TpgxReportPage *>(m_page);
    state.dialogPage = qobject_cast<TpgxDialogPage *>(m_page);
    state.hasSelection = !m_model->selectedObjects().isEmpty();
    state.singleObject = m_model->selectedObjects().size() == 1;
    {
        QObject *primary = m_page ? m_model->selection().value(0) : nullptr;
        state.bandSelected = qobject_cast<TpgxBand *>(primary)
            && primary->metaObject()->indexOfProperty("Child") >= 0;
    }
    state.canUndo = m_model->canUndo();
    state.canRedo = m_model->canRedo();
    state.clipboardHasObjects = m_clipboard->holdsObjects();
    state.modified = m_modified;
    int reportPages = 0;
    for (TpgxPage *p : pagetabs::pagesOf(m_report))
        reportPages += !qobject_cast<TpgxDataPage *>(p);
    // An inherited page stays: the ancestor report has it.
    state.deletablePage = m_page && !qobject_cast<TpgxDataPage *>(m_page) && reportPages > 1
        && !m_page->fromAncestor();
    state.pageHasObjects = !m_page || !m_page->objects().isEmpty();
    state.searched = m_search->searched();
    if (auto *language = findChild<QComboBox *>(QStringLiteral("LanguageCB")))
        language->setCurrentText(m_report.scriptLanguage());
    // The zoom box on report pages only.
    if (auto *zoom = findChild<QComboBox *>(QStringLiteral("ScaleCB")))
        zoom->setEnabled(qobject_cast<TpgxReportPage *>(m_page));
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        it.value()->setEnabled(pgx::designer::isEnabled(DesignerCommand(it.key()), state));
    m_palette->update(pgx::designer::isEnabled(DesignerCommand::InsertObject, state));
    action(DesignerCommand::ShowRulers)->setChecked(m_settings->showRulers);
    action(DesignerCommand::ShowGuides)->setChecked(m_settings->showGuides);
    const int selected = int(m_model->selectedObjects().size());
    m_formatBars->updateBars(m_model->modifiedBy() != this);
    m_selectionPanel->setText(selected == 1
                                  ? selectionDescription(*m_model->selectedObjects().first())
                                  : selected ? QString::number(selected)
                                             : QString());
}
