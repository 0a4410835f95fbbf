// The designer window's menus, toolbars and the object palette, and which
// commands are available now.

#include "designer/clipboard/TpgxClipboard.h"
#include "designer/commands/AlignCommand.h"
#include "designer/commands/BandMenu.h"
#include "designer/commands/FormatCommand.h"
#include "designer/commands/ScriptLanguage.h"
#include "designer/commands/StatusTexts.h"
#include "designer/commands/Zoom.h"
#include "designer/form/DesignUnits.h"
#include "designer/form/DesignerSettings.h"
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
#include "report/pages/TpgxDialogPage.h"
#include "script/front/LanguageRegistry.h"
#include "report/root/TpgxReport.h"

#include <QtCore/QEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

using namespace pgx::designer;

namespace {

// Runs `onDoubleClick` on a double click on the watched widget.
class DoubleClickFilter : public QObject
{
public:
    DoubleClickFilter(QObject *parent, std::function<void()> onDoubleClick)
        : QObject(parent), m_onDoubleClick(std::move(onDoubleClick))
    {
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick)
            m_onDoubleClick();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onDoubleClick;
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
        if (!m_page) {
            m_code->selectAll();
            return;
        }
        // An empty scope leaves the selection as it is.
        if (const QList<TpgxComponent *> all = selectAllScope(*m_model); !all.isEmpty())
            m_model->select(all);
    });
    add(C::Find, QStringLiteral("&Find..."), QKeySequence::Find, [this] { find(); });
    add(C::FindNext, QStringLiteral("Find &Next"), QKeySequence(Qt::Key_F3), [this] { findNext(); });
    add(C::Replace, QStringLiteral("R&eplace..."), QKeySequence(Qt::CTRL | Qt::Key_R),
        [this] { replace(); });
    add(C::FitToGrid, QStringLiteral("Fit to &Grid"), {},
        [this] { applyFormat(kFitToGrid, FormatInput{}); });
    add(C::BringToFront, QStringLiteral("Bring to &Front"), {}, [this] {
        const DesignerModel::ModifiedBy by(*m_model, this);
        bringToFront(*m_model);
        m_workspace->update();
    });
    add(C::SendToBack, QStringLiteral("Send to &Back"), {}, [this] {
        const DesignerModel::ModifiedBy by(*m_model, this);
        sendToBack(*m_model);
        m_workspace->update();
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
                C::Ungroup, C::BringToFront, C::SendToBack, C::Find, C::Replace,
                C::FindNext})
        edit->addAction(action(c));
    QMenu *reportMenu = menu("2383");
    reportMenu->addAction(action(C::Preview));
    QMenu *view = menu("2387");
    QMenu *unitsMenu = view->addMenu(QStringLiteral("Units"));
    for (int i = 0; i < 3; ++i)
        unitsMenu->addAction(unitsName(i), this, [this, i] { setUnits(i); });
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
    for (C c : {C::NewReport, C::Open, C::Save, C::Preview, C::Cut, C::Copy, C::Paste, C::Undo,
                C::Redo, C::Group, C::Ungroup, C::FitToGrid})
        standard->addAction(action(c));
    // The zoom box: a pick, or Enter after typing, sets the scale.
    auto *zoom = new QComboBox(standard);
    zoom->setObjectName(QStringLiteral("ScaleCB"));
    zoom->setToolTip(QStringLiteral("Zoom"));
    zoom->setEditable(true);
    zoom->setInsertPolicy(QComboBox::NoInsert);
    zoom->addItems(zoomItems());
    const auto applyZoom = [this, zoom] {
        const double scale = m_workspace->scale() > 0 ? m_workspace->scale() : 1;
        const QSizeF page(m_workspace->width() / scale, m_workspace->height() / scale);
        if (const auto chosen = zoomFor(zoom->currentText(), m_scroll->viewport()->size(), page)) {
            m_workspace->setScale(*chosen);
            m_settings->scale = *chosen;
        }
        zoom->setCurrentText(zoomText(m_workspace->scale()));
    };
    connect(zoom->lineEdit(), &QLineEdit::returnPressed, this, applyZoom);
    connect(zoom, &QComboBox::activated, this, applyZoom);
    standard->addWidget(zoom);
    connect(m_workspace, &TpgxDesignerWorkspace::scaleChanged, zoom,
            [this, zoom] { zoom->setCurrentText(zoomText(m_workspace->scale())); });
    zoom->setCurrentText(zoomText(m_workspace->scale()));

    // Above the code: "Language:" and the language box. Another language
    // clears the code, after a question; one step.
    if (auto *column = qobject_cast<QBoxLayout *>(m_code->parentWidget()->layout())) {
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("Language:"), m_code->parentWidget()));
        auto *language = new QComboBox(m_code->parentWidget());
        language->setObjectName(QStringLiteral("LanguageCB"));
        QStringList names;
        pgx::script::languageNames(names);
        language->addItems(names);
        row->addWidget(language);
        row->addStretch(1);
        column->insertLayout(0, row);
        connect(language, &QComboBox::activated, this, [this, language] {
            commitCode();
            const auto ask = [](const QString &question) {
                return pgx::UserPrompts::current().askQuestion(question, false)
                    == pgx::UserPrompts::Answer::Yes;
            };
            if (switchScriptLanguage(m_report, language->currentText(), ask)) {
                m_rebuilding = true;
                m_code->setPlainText(m_report.scriptText().join(QLatin1Char('\n')));
                m_rebuilding = false;
                m_codeModified = false;
                const DesignerModel::ModifiedBy by(*m_model, this);
                m_model->recordChange();
            }
            language->setCurrentText(m_report.scriptLanguage());
        });
    }

    // A double click on the units panel: the next units (not on a dialog
    // page or in characters).
    m_unitsPanel->installEventFilter(new DoubleClickFilter(m_unitsPanel, [this] {
        if (m_units != nextUnits(m_units) && !qobject_cast<TpgxDialogPage *>(m_page))
            setUnits(nextUnits(m_units));
    }));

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
    bandMenu->setObjectName(QStringLiteral("BandsMenu"));
    QMenu *verticalMenu = nullptr;
    for (const BandMenuItem &item : bandMenuItems()) {
        QMenu *into = bandMenu;
        if (isVerticalBandTag(item.tag)) {
            if (!verticalMenu)
                verticalMenu = bandMenu->addMenu(QStringLiteral("Vertical bands"));
            into = verticalMenu;
        }
        QAction *a = into->addAction(QString::fromLatin1(item.caption));
        a->setObjectName(QString::fromLatin1(item.className)
                         + (isVerticalBandTag(item.tag) ? QStringLiteral("V") : QString()));
        a->setData(item.tag);
        connect(a, &QAction::triggered, this, [this, tag = item.tag] {
            // A vertical band is made and turned in one step.
            DesignerModel::Batch batch(*m_model);
            insertBand(bandClassOfTag(tag));
            if (isVerticalBandTag(tag))
                if (auto *band = qobject_cast<TpgxBand *>(m_model->selection().value(0)))
                    m_model->setProperty(band, "Vertical", true);
        });
    }
    // A page has one report title, summary, page and column header and footer.
    connect(bandMenu, &QMenu::aboutToShow, this, [this, bandMenu] {
        for (QAction *a : bandMenu->actions())
            if (!a->menu() && m_page)
                a->setEnabled(bandMenuItemEnabled(*m_page, a->data().toInt()));
    });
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
    // An inherited page stays: the ancestor report has it.
    state.deletablePage = m_page && !qobject_cast<TpgxDataPage *>(m_page) && reportPages > 1
        && !m_page->fromAncestor();
    state.pageHasObjects = !m_page || !m_page->objects().isEmpty();
    state.searched = m_searched;
    if (auto *language = findChild<QComboBox *>(QStringLiteral("LanguageCB")))
        language->setCurrentText(m_report.scriptLanguage());
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        it.value()->setEnabled(pgx::designer::isEnabled(DesignerCommand(it.key()), state));
    for (QAction *insert : m_paletteActions)
        insert->setEnabled(pgx::designer::isEnabled(DesignerCommand::InsertObject, state));
    const int selected = int(m_model->selectedObjects().size());
    updateFormatBars(m_model->modifiedBy() != this);
    m_selectionPanel->setText(selected == 1  ? selectionDescription(*m_model->selectedObjects().first())
                                  : selected ? QString::number(selected)
                                             : QString());
}
