// The object palette with its categories and variants and the tools, the
// page and tab menus, the keys the window sees before its controls, and
// the help.

#include "designer/commands/BandMenu.h"
#include "designer/commands/ObjectPalette.h"
#include "designer/form/DesignUnits.h"
#include "designer/form/DesignerTexts.h"
#include "designer/form/TpgxDesigner.h"
#include "designer/inspector/TpgxObjectInspector.h"
#include "designer/model/DesignerModel.h"
#include "designer/window/TpgxDesignerForm.h"
#include "designer/workspace/TpgxDesignerWorkspace.h"
#include "platform/UserPrompts.h"
#include "report/bands/TpgxBand.h"
#include "report/pages/TpgxDataPage.h"
#include "report/pages/TpgxDialogPage.h"
#include "report/pages/TpgxReportPage.h"
#include "report/resources/Help.h"
#include "report/root/TpgxReport.h"

#include <QtCore/QUrl>
#include <QtGui/QActionGroup>
#include <QtGui/QDesktopServices>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

using namespace pgx::designer;

namespace {

TpgxDesignerForm::HelpOpener &helpOpener()
{
    static TpgxDesignerForm::HelpOpener opener;
    return opener;
}

using Tool = TpgxDesignerWorkspace::Tool;

}   // namespace

void TpgxDesignerForm::setHelpOpener(HelpOpener opener)
{
    helpOpener() = std::move(opener);
}

void TpgxDesignerForm::runMenu(QMenu &menu, const QPoint &globalPos)
{
    if (menu.isEmpty())
        return;
    pgx::UserPrompts::current().runMenu(menu, globalPos);
}

// --- the object palette ------------------------------------------------------------------

void TpgxDesignerForm::buildPalette()
{
    auto *palette = new QToolBar(QStringLiteral("Objects"), m_backWindow);
    palette->setObjectName(QStringLiteral("ObjectsTB1"));
    palette->setMovable(false);
    m_backWindow->addToolBar(Qt::LeftToolBarArea, palette);
    // The objects and the tools are one group of check buttons: what the
    // next click on the page does.
    auto *group = new QActionGroup(palette);
    group->setExclusive(true);
    registerDesignerEditors();
    for (const PaletteButton &button : paletteButtons(pgxObjects().items())) {
        QAction *slot = nullptr;
        if (!button.isCategory()) {
            slot = palette->addAction(paletteText(button.item));
            slot->setObjectName(paletteName(button.item));
            slot->setCheckable(true);
            group->addAction(slot);
            connect(slot, &QAction::triggered, this,
                    [this, item = button.item] { startInsertion(item); });
        } else {
            // The category's button opens a menu of its objects.
            auto *category = new QToolButton(palette);
            category->setObjectName(paletteName(button.item));
            category->setText(paletteText(button.item));
            category->setToolTip(paletteText(button.item));
            category->setPopupMode(QToolButton::InstantPopup);
            auto *menu = new QMenu(category);
            menu->setObjectName(button.item.category + QStringLiteral("Menu"));
            connect(menu, &QMenu::aboutToShow, this, [this, menu, button] {
                menu->clear();
                for (const TpgxObjectCollection::Item &item :
                     categoryMenu(button, m_report.dotMatrixReport())) {
                    QAction *a = menu->addAction(paletteText(item));
                    a->setObjectName(paletteName(item));
                    connect(a, &QAction::triggered, this, [this, item] { startInsertion(item); });
                }
            });
            category->setMenu(menu);
            slot = palette->addWidget(category);
        }
        m_paletteButtons.append({slot, button});
    }
    palette->addSeparator();

    // The fixed buttons: Insert Band, then the tools.
    auto *bandButton = new QToolButton(palette);
    bandButton->setObjectName(QStringLiteral("InsertBandB"));
    bandButton->setText(resourceText("2377"));
    bandButton->setToolTip(resourceText("2377"));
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
    m_toolButtons << palette->addWidget(bandButton);
    const struct
    {
        const char *name;
        const char *hint;
        Tool tool;
    } tools[] = {{"CopyFormatB", "2376", Tool::CopyFormat},
                 {"EditTextB", "2375", Tool::EditText},
                 {"ZoomB", "2374", Tool::Zoom},
                 {"HandB", "2373", Tool::Hand},
                 {"SelectB", "2372", Tool::Select}};
    for (const auto &t : tools) {
        // "Select Tool" shows as "Select".
        QString text = resourceText(t.hint);
        if (text.endsWith(QLatin1String(" Tool")))
            text.chop(5);
        QAction *a = palette->addAction(text);
        a->setObjectName(QString::fromLatin1(t.name));
        a->setToolTip(resourceText(t.hint));
        a->setCheckable(true);
        a->setData(int(t.tool));
        group->addAction(a);
        connect(a, &QAction::triggered, this,
                [this, tool = t.tool] { m_workspace->setTool(tool); });
        m_toolButtons << a;
    }
    m_toolButtons.last()->setChecked(true);   // Select, down at start
}

void TpgxDesignerForm::startInsertion(const TpgxObjectCollection::Item &item)
{
    if (!m_page)
        return;
    // Lines are drawn, along their direction or corner to corner, and stay
    // chosen for the next; anything else is inserted once.
    auto kind = TpgxDesignerWorkspace::InsertKind::Object;
    if (item.className == QLatin1String("TpgxLineView"))
        kind = item.flags == 0 ? TpgxDesignerWorkspace::InsertKind::Line
                               : TpgxDesignerWorkspace::InsertKind::DiagonalLine;
    const QSizeF size = defaultInsertionSize(designUnitsFrom(m_units));
    m_workspace->setInsertion(item.className, size, kind,
                              kind != TpgxDesignerWorkspace::InsertKind::Object, item.flags);
}

void TpgxDesignerForm::updatePalette(bool insertAllowed)
{
    const PalettePage page = palettePageOf(m_page);
    for (const PaletteSlot &slot : std::as_const(m_paletteButtons)) {
        slot.action->setVisible(isButtonShown(slot.button, page));
        slot.action->setEnabled(insertAllowed);
    }
    // The hand, zoom and edit-text tools work on report pages only.
    const bool tools = areToolsShown(page);
    for (QAction *a : std::as_const(m_toolButtons)) {
        a->setVisible(tools);
        const QVariant tool = a->data();
        if (tool.isValid()
            && (Tool(tool.toInt()) == Tool::Hand || Tool(tool.toInt()) == Tool::Zoom
                || Tool(tool.toInt()) == Tool::EditText))
            a->setEnabled(page == PalettePage::Report);
    }
    // The button of the tool in use is down; none while inserting.
    for (QAction *a : std::as_const(m_toolButtons))
        if (a->data().isValid() && Tool(a->data().toInt()) == m_workspace->tool()
            && m_workspace->insertion().isEmpty())
            a->setChecked(true);
}

// --- the page menu and the tab menu --------------------------------------------------------

void TpgxDesignerForm::buildContextMenus()
{
    using C = DesignerCommand;
    connect(m_workspace, &TpgxDesignerWorkspace::pageMenuRequested, this, [this](const QPoint &at) {
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("PagePopup"));
        QAction *edit = action(C::Edit);
        menu.addAction(edit);
        menu.setDefaultAction(edit);
        if (action(C::AddChildBand)->isEnabled())
            menu.addAction(action(C::AddChildBand));
        menu.addSeparator();
        // The selected object's own editor items.
        if (auto *inspector = findChild<TpgxObjectInspector *>())
            inspector->fillContextMenu(menu);
        menu.addSeparator();
        for (C c :
             {C::Cut, C::Copy, C::Paste, C::Delete, C::SelectAll, C::BringToFront, C::SendToBack})
            menu.addAction(action(c));
        if (qobject_cast<TpgxDialogPage *>(m_page))
            menu.addAction(action(C::TabOrder));
        runMenu(menu, at);
    });
    m_tabs->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tabs, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("TabPopup"));
        for (C c : {C::NewPage, C::NewDialog, C::DeletePage, C::PageSettings})
            menu.addAction(action(c));
        runMenu(menu, m_tabs->mapToGlobal(at));
    });
}

void TpgxDesignerForm::addChildBand()
{
    auto *band = qobject_cast<TpgxBand *>(m_model->selection().value(0));
    if (!band || band->metaObject()->indexOfProperty("Child") < 0)
        return;
    // One step: the new child follows the band, and the band's old child
    // (if any) follows the new one, so no link is lost.
    TpgxChild *old = band->child();
    DesignerModel::Batch batch(*m_model);
    insertBand(QStringLiteral("TpgxChild"));
    auto *child = qobject_cast<TpgxChild *>(m_model->selection().value(0));
    if (!child)
        return;
    if (old)
        m_model->setProperty(child, "Child", QVariant::fromValue(old));
    m_model->setProperty(band, "Child", QVariant::fromValue(child));
}

// --- keys seen before the controls ------------------------------------------------------

bool TpgxDesignerForm::eventFilter(QObject *watched, QEvent *event)
{
    // A key the workspace ignores travels up its parents; it is not sent
    // to the workspace again.
    static bool forwarding = false;
    if (!forwarding && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == this && isActiveWindow()
            && !widget->isAncestorOf(m_workspace)) {
            KeyFocus focus;
            focus.dataOrDialogPage
                = qobject_cast<TpgxDataPage *>(m_page) || qobject_cast<TpgxDialogPage *>(m_page);
            focus.inEditBox = qobject_cast<QLineEdit *>(widget)
                || qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QComboBox *>(widget)
                || qobject_cast<QPlainTextEdit *>(widget) || qobject_cast<QTextEdit *>(widget)
                || (widget->parentWidget()
                    && qobject_cast<QPlainTextEdit *>(widget->parentWidget()));
            focus.inWorkspace = m_workspace->isAncestorOf(widget) || widget == m_workspace;
            if (forwardsKeyToWorkspace(focus)) {
                forwarding = true;
                QCoreApplication::sendEvent(m_workspace, event);
                forwarding = false;
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- help -----------------------------------------------------------------------------

void TpgxDesignerForm::showHelp()
{
    bool component = false;
    for (TpgxComponent *object : m_model->selectedObjects())
        component = component || object->inherits("TpgxDialogComponent");
    const QString location = pgx::helpLocation(
        helpClassFor(!m_page, component, qobject_cast<TpgxDialogPage *>(m_page) != nullptr));
    if (helpOpener())
        helpOpener()(location);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(location));
}
