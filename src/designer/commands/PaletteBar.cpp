// The object palette with its categories and variants, Insert Band and
// the tools: what the next click on the page does.

#include "designer/commands/PaletteBar.h"

#include "designer/commands/BandMenu.h"
#include "designer/commands/DesignerWindow.h"
#include "designer/form/DesignUnits.h"
#include "designer/form/DesignerTexts.h"
#include "designer/form/TpgxDesigner.h"
#include "designer/inspector/InspectorRegistries.h"
#include "designer/model/DesignerModel.h"
#include "designer/workspace/TpgxDesignerWorkspace.h"
#include "report/bands/TpgxBand.h"
#include "report/pages/TpgxReportPage.h"
#include "report/root/TpgxReport.h"

#include <QtGui/QActionGroup>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

namespace pgx::designer {

namespace {

using Tool = TpgxDesignerWorkspace::Tool;

}   // namespace

PaletteBar::PaletteBar(DesignerWindow &window, QObject *parent) : QObject(parent), m_window(window)
{ }

void PaletteBar::build(QMainWindow *window)
{
    auto *palette = new QToolBar(QStringLiteral("Objects"), window);
    palette->setObjectName(QStringLiteral("ObjectsTB1"));
    palette->setMovable(false);
    window->addToolBar(Qt::LeftToolBarArea, palette);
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
                     categoryMenu(button, m_window.report().dotMatrixReport())) {
                    QAction *a = menu->addAction(paletteText(item));
                    a->setObjectName(paletteName(item));
                    connect(a, &QAction::triggered, this, [this, item] { startInsertion(item); });
                }
            });
            category->setMenu(menu);
            slot = palette->addWidget(category);
        }
        m_buttons.append({slot, button});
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
            DesignerModel::Batch batch(m_window.model());
            insertBand(bandClassOfTag(tag));
            if (isVerticalBandTag(tag))
                if (auto *band = qobject_cast<TpgxBand *>(m_window.model().selection().value(0)))
                    m_window.model().setProperty(band, "Vertical", true);
        });
    }
    // A page has one report title, summary, page and column header and footer.
    connect(bandMenu, &QMenu::aboutToShow, this, [this, bandMenu] {
        for (QAction *a : bandMenu->actions())
            if (!a->menu() && m_window.currentPage())
                a->setEnabled(bandMenuItemEnabled(*m_window.currentPage(), a->data().toInt()));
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
                [this, tool = t.tool] { m_window.workspace()->setTool(tool); });
        m_toolButtons << a;
    }
    m_toolButtons.last()->setChecked(true);   // Select, down at start
}

void PaletteBar::startInsertion(const TpgxObjectCollection::Item &item)
{
    if (!m_window.currentPage())
        return;
    // Lines are drawn, along their direction or corner to corner, and stay
    // chosen for the next; anything else is inserted once.
    auto kind = TpgxDesignerWorkspace::InsertKind::Object;
    if (item.className == QLatin1String("TpgxLineView"))
        kind = item.flags == 0 ? TpgxDesignerWorkspace::InsertKind::Line
                               : TpgxDesignerWorkspace::InsertKind::DiagonalLine;
    const QSizeF size = defaultInsertionSize(designUnitsFrom(m_window.units()));
    m_window.workspace()->setInsertion(
        item.className, size, kind, kind != TpgxDesignerWorkspace::InsertKind::Object, item.flags);
}

void PaletteBar::update(bool insertAllowed)
{
    const PalettePage page = palettePageOf(m_window.currentPage());
    for (const Slot &slot : std::as_const(m_buttons)) {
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
        if (a->data().isValid() && Tool(a->data().toInt()) == m_window.workspace()->tool()
            && m_window.workspace()->insertion().isEmpty())
            a->setChecked(true);
}

void PaletteBar::insertBand(const QString &className)
{
    auto *page = qobject_cast<TpgxReportPage *>(m_window.currentPage());
    if (!page || !TpgxDesigner::restrictionAllowed(TpgxDesigner::drDontInsertObject))
        return;
    const DesignerModel::Grid &grid = m_window.model().grid();
    const double top
        = bandInsertionTop(*page, grid.freeBandPlacement, grid.captionHeight, grid.stepY);
    m_window.workspace()->setTool(TpgxDesignerWorkspace::Tool::Select);
    m_window.model().insertObject(className,
                                  QRectF(0, top, page->printableWidth() * 3.77953,
                                         bandHeight(designUnitsFrom(m_window.units()))));
}

void PaletteBar::addChildBand()
{
    auto *band = qobject_cast<TpgxBand *>(m_window.model().selection().value(0));
    if (!band || band->metaObject()->indexOfProperty("Child") < 0)
        return;
    // One step: the new child follows the band, and the band's old child
    // (if any) follows the new one, so no link is lost.
    TpgxChild *old = band->child();
    DesignerModel::Batch batch(m_window.model());
    insertBand(QStringLiteral("TpgxChild"));
    auto *child = qobject_cast<TpgxChild *>(m_window.model().selection().value(0));
    if (!child)
        return;
    if (old)
        m_window.model().setProperty(child, "Child", QVariant::fromValue(old));
    m_window.model().setProperty(band, "Child", QVariant::fromValue(child));
}

}   // namespace pgx::designer
