// The designer window's menus, toolbars and the object palette, and which
// commands are available now.

#include "designer/clipboard/TpgxClipboard.h"
#include "designer/form/DesignUnits.h"
#include "designer/form/DesignerTexts.h"
#include "designer/form/PageTabs.h"
#include "designer/form/RecentFiles.h"
#include "designer/form/TpgxDesigner.h"
#include "designer/inspector/InspectorRegistries.h"
#include "designer/model/DesignerModel.h"
#include "designer/window/TpgxDesignerForm.h"
#include "designer/workspace/TpgxDesignerWorkspace.h"
#include "platform/UserPrompts.h"
#include "report/bands/TpgxBand.h"
#include "report/pages/TpgxDataPage.h"
#include "report/pages/TpgxReportPage.h"
#include "report/root/TpgxReport.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

using namespace pgx::designer;

namespace {

// The band menu, in the order the page prints them.
constexpr std::pair<const char *, const char *> kBands[] = {
    {"TpgxReportTitle", "Report Title"},
    {"TpgxReportSummary", "Report Summary"},
    {"TpgxPageHeader", "Page Header"},
    {"TpgxPageFooter", "Page Footer"},
    {"TpgxHeader", "Header"},
    {"TpgxFooter", "Footer"},
    {"TpgxMasterData", "Master Data"},
    {"TpgxDetailData", "Detail Data"},
    {"TpgxSubdetailData", "Subdetail Data"},
    {"TpgxGroupHeader", "Group Header"},
    {"TpgxGroupFooter", "Group Footer"},
    {"TpgxChild", "Child"},
    {"TpgxColumnHeader", "Column Header"},
    {"TpgxColumnFooter", "Column Footer"},
    {"TpgxOverlay", "Overlay"},
};

}   // namespace

QAction *TpgxDesignerForm::action(DesignerCommand command) const
{
    return m_actions.value(int(command));
}

void TpgxDesignerForm::buildActions()
{
    const auto add
        = [this](DesignerCommand command, const QString &text, QKeySequence keys, auto slot) {
              auto *action = new QAction(text, this);
              action->setShortcut(keys);
              connect(action, &QAction::triggered, this, slot);
              m_actions.insert(int(command), action);
              return action;
          };
    using C = DesignerCommand;
    add(C::NewReport, QStringLiteral("&New Report"), QKeySequence::New, [this] { newReport(); });
    add(C::NewPage, QStringLiteral("New &Page"), {}, [this] { newPage(); });
    add(C::NewDialog, QStringLiteral("New &Dialog"), {}, [this] { newDialog(); });
    add(C::DeletePage, QStringLiteral("De&lete Page"), {}, [this] { deletePage(); });
    add(C::Open, QStringLiteral("&Open..."), QKeySequence::Open, [this] { openReport(); });
    add(C::Save, QStringLiteral("&Save"), QKeySequence::Save, [this] { saveReport(false); });
    add(C::SaveAs, QStringLiteral("Save &As..."), QKeySequence::SaveAs,
        [this] { saveReport(true); });
    add(C::Preview, QStringLiteral("Pre&view"), QKeySequence(Qt::CTRL | Qt::Key_P),
        [this] { preview(); });
    add(C::Exit, QStringLiteral("E&xit"), QKeySequence::Quit, [this] { close(); });
    add(C::Undo, QStringLiteral("&Undo"), QKeySequence::Undo, [this] { m_model->undo(); });
    add(C::Redo, QStringLiteral("&Redo"), QKeySequence::Redo, [this] { m_model->redo(); });
    add(C::Cut, QStringLiteral("Cu&t"), QKeySequence::Cut, [this] {
        m_clipboard->copyObjects(*m_model->page(), m_model->selectedObjects());
        if (const QString error = m_model->deleteSelection(); !error.isEmpty())
            pgx::UserPrompts::current().showMessage(pgx::UserPrompts::Kind::Error, error);
    });
    add(C::Copy, QStringLiteral("&Copy"), QKeySequence::Copy, [this] {
        m_clipboard->copyObjects(*m_model->page(), m_model->selectedObjects());
        updateActions();
    });
    add(C::Paste, QStringLiteral("&Paste"), QKeySequence::Paste,
        [this] { m_model->paste(*m_clipboard); });
    add(C::Delete, QStringLiteral("&Delete"), {}, [this] {
        if (const QString error = m_model->deleteSelection(); !error.isEmpty())
            pgx::UserPrompts::current().showMessage(pgx::UserPrompts::Kind::Error, error);
    });
    add(C::SelectAll, QStringLiteral("Select &All"), QKeySequence::SelectAll, [this] {
        QList<TpgxComponent *> all;
        for (TpgxComponent *object : m_model->page()->allObjects())
            if (!qobject_cast<TpgxBand *>(object))
                all << object;
        m_model->select(all);
    });
    add(C::Group, QStringLiteral("&Group"), {}, [this] { m_model->group(); });
    add(C::Ungroup, QStringLiteral("U&ngroup"), {}, [this] { m_model->ungroup(); });
    add(C::Options, QStringLiteral("&Options..."), {}, [this] { showOptions(); });

    // Each menu keeps its text key, for a change of language.
    const auto menu = [this](const char *key) {
        QMenu *m = menuBar()->addMenu(designerText(key));
        m->menuAction()->setProperty("pgxTextKey", QByteArray(key));
        return m;
    };
    m_fileMenu = menu("2378");
    for (C c : {C::NewReport, C::NewPage, C::NewDialog, C::Open, C::Save, C::SaveAs, C::DeletePage})
        m_fileMenu->addAction(action(c));
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(action(C::Preview));
    m_recentSeparator = m_fileMenu->addSeparator();
    m_fileMenu->addAction(action(C::Exit));
    QMenu *edit = menu("2379");
    for (C c : {C::Undo, C::Redo, C::Cut, C::Copy, C::Paste, C::Delete, C::SelectAll, C::Group,
                C::Ungroup})
        edit->addAction(action(c));
    QMenu *reportMenu = menu("2383");
    reportMenu->addAction(action(C::Preview));
    QMenu *view = menu("2387");
    QMenu *unitsMenu = view->addMenu(QStringLiteral("Units"));
    const char *const unitNames[] = {"Centimeters", "Inches", "Pixels"};
    for (int i = 0; i < 3; ++i)
        unitsMenu->addAction(QString::fromLatin1(unitNames[i]), this, [this, i] { setUnits(i); });
    view->addAction(action(C::Options));
    // Only a standalone designer offers it (see showEvent); the connections
    // editor itself is not built yet.
    QAction *connections = view->addAction(designerText("2474"));
    connections->setObjectName(QStringLiteral("ConnectionsMI"));
    connections->setEnabled(false);
    connections->setToolTip(QStringLiteral("Connections: not available yet"));
    connections->setVisible(false);
    buildLanguageMenu(view);

    auto *standard = addToolBar(QStringLiteral("Standard"));
    standard->setObjectName(QStringLiteral("StandardTB"));
    for (C c :
         {C::NewReport, C::Open, C::Save, C::Preview, C::Cut, C::Copy, C::Paste, C::Undo, C::Redo})
        standard->addAction(action(c));

    // The object palette down the left side: the tools, then what it inserts.
    auto *palette = new QToolBar(QStringLiteral("Objects"), m_backWindow);
    palette->setObjectName(QStringLiteral("ObjectsTB1"));
    palette->setMovable(false);
    m_backWindow->addToolBar(Qt::LeftToolBarArea, palette);
    const auto tool = [this, palette](const QString &text, TpgxDesignerWorkspace::Tool tool) {
        palette->addAction(text, this, [this, tool] { m_workspace->setTool(tool); });
    };
    tool(QStringLiteral("Select"), TpgxDesignerWorkspace::Tool::Select);
    tool(QStringLiteral("Hand"), TpgxDesignerWorkspace::Tool::Hand);
    tool(QStringLiteral("Zoom"), TpgxDesignerWorkspace::Tool::Zoom);
    tool(QStringLiteral("Edit Text"), TpgxDesignerWorkspace::Tool::EditText);
    tool(QStringLiteral("Copy Format"), TpgxDesignerWorkspace::Tool::CopyFormat);
    palette->addSeparator();
    auto *bandButton = new QToolButton(palette);
    bandButton->setText(QStringLiteral("Bands"));
    bandButton->setPopupMode(QToolButton::InstantPopup);
    auto *bandMenu = new QMenu(bandButton);
    for (const auto &[className, caption] : kBands) {
        QAction *a = bandMenu->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(className));
        connect(a, &QAction::triggered, this,
                [this, name = QString::fromLatin1(className)] { insertBand(name); });
    }
    bandButton->setMenu(bandMenu);
    palette->addWidget(bandButton);
    // What the palette inserts: the registered objects of report pages
    // (their first variant; the variants come with the palette's categories).
    registerDesignerEditors();
    for (const TpgxObjectCollection::Item &entry : pgxObjects().items()) {
        if (entry.isCategory() || entry.flags != 0
            || !(entry.pageKinds & TpgxObjectCollection::ReportPage))
            continue;
        const auto kind = entry.className == QLatin1String("TpgxLineView")
            ? TpgxDesignerWorkspace::InsertKind::Line
            : TpgxDesignerWorkspace::InsertKind::Object;
        QAction *a = palette->addAction(TpgxObjectCollection::hintText(entry));
        a->setObjectName(entry.className);
        m_paletteActions << a;
        connect(a, &QAction::triggered, this, [this, className = entry.className, kind] {
            const QSizeF size = defaultInsertionSize(designUnitsFrom(m_units));
            m_workspace->setInsertion(className, size, kind,
                                      kind != TpgxDesignerWorkspace::InsertKind::Object);
        });
    }
}

void TpgxDesignerForm::insertBand(const QString &className)
{
    auto *page = qobject_cast<TpgxReportPage *>(m_page);
    if (!page || !TpgxDesigner::restrictionAllowed(TpgxDesigner::drDontInsertObject))
        return;
    const DesignerModel::Grid &grid = m_model->grid();
    const double top
        = bandInsertionTop(*page, grid.freeBandPlacement, grid.captionHeight, grid.stepY);
    m_workspace->setTool(TpgxDesignerWorkspace::Tool::Select);
    m_model->insertObject(
        className,
        QRectF(0, top, page->printableWidth() * 3.77953, bandHeight(designUnitsFrom(m_units))));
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
        connect(a, &QAction::triggered, this, [this, file] { openReport(file); });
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
    if (m_actions.isEmpty())
        return;
    const TpgxDesigner *designer = TpgxDesigner::current();
    DesignerState state;
    state.restrictions = designer ? int(designer->restrictions()) : 0;
    state.previewDesigner = m_previewDesigner;
    state.codePage = !m_page;
    state.reportPage = qobject_cast<TpgxReportPage *>(m_page);
    state.hasSelection = !m_model->selectedObjects().isEmpty();
    state.canUndo = m_model->canUndo();
    state.canRedo = m_model->canRedo();
    state.clipboardHasObjects = m_clipboard->holdsObjects();
    state.modified = m_modified;
    int reportPages = 0;
    for (TpgxPage *p : pagetabs::pagesOf(m_report))
        reportPages += !qobject_cast<TpgxDataPage *>(p);
    state.deletablePage = m_page && !qobject_cast<TpgxDataPage *>(m_page) && reportPages > 1;
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        it.value()->setEnabled(pgx::designer::isEnabled(DesignerCommand(it.key()), state));
    for (QAction *insert : m_paletteActions)
        insert->setEnabled(pgx::designer::isEnabled(DesignerCommand::InsertObject, state));
    const int selected = int(m_model->selectedObjects().size());
    m_selectionPanel->setText(selected == 1  ? m_model->selectedObjects().first()->name()
                                  : selected ? QString::number(selected)
                                             : QString());
}
