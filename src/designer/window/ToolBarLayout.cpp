// The designer window's toolbars on the docking bars along the top and
// bottom, put back in the rows and places the settings store had them.

#include "designer/window/ToolBarLayout.h"

#include "designer/commands/FormatBars.h"
#include "designer/form/DesignerSettings.h"
#include "designer/form/DockLayout.h"
#include "designer/form/SettingsSource.h"
#include "designer/form/WindowLayout.h"
#include "designer/inspector/InspectorRegistries.h"
#include "platform/settings/KeyStore.h"

#include <QtWidgets/QMainWindow>
#include <QtWidgets/QToolBar>

namespace pgx::designer {

namespace {

Qt::ToolBarArea areaOf(const QString &dock)
{
    return dock == layout::kDockBottom ? Qt::BottomToolBarArea : Qt::TopToolBarArea;
}

}   // namespace

ToolBarLayout::ToolBarLayout(QMainWindow &window) : m_window(window) { }

QToolBar *ToolBarLayout::toolBar(const QString &name) const
{
    return m_window.findChild<QToolBar *>(name);
}

void ToolBarLayout::build(FormatBars &formatting)
{
    // The standard toolbar and the alignment palette and extra tools in the
    // first row of the top docking bar, the text and frame toolbars in the
    // second.
    const auto make = [this](const QString &name, const QString &title) {
        QToolBar *bar = toolBar(name);
        if (!bar) {
            bar = new QToolBar(title, &m_window);
            bar->setObjectName(name);
        }
        bar->setMovable(true);
        bar->setFloatable(true);
        bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
        return bar;
    };
    QToolBar *standard = make(layout::kStandardBar, QStringLiteral("Standard"));
    QToolBar *align = make(layout::kAlignBar, QStringLiteral("Align"));
    formatting.buildAlignBar(align);
    QToolBar *extra = make(layout::kExtraToolsBar, QStringLiteral("Extra Tools"));
    QToolBar *text = make(layout::kTextBar, QStringLiteral("Text"));
    formatting.buildTextBar(text);
    QToolBar *frame = make(layout::kFrameBar, QStringLiteral("Frame"));
    formatting.buildFrameBar(frame);
    m_window.addToolBar(Qt::TopToolBarArea, standard);
    m_window.addToolBar(Qt::TopToolBarArea, align);
    m_window.addToolBar(Qt::TopToolBarArea, extra);
    m_window.addToolBarBreak(Qt::TopToolBarArea);
    m_window.addToolBar(Qt::TopToolBarArea, text);
    m_window.addToolBar(Qt::TopToolBarArea, frame);
    align->hide();
    // Wizards that ask for a toolbar button go on the extra tools, 22 x 22;
    // the wizards themselves are still to come, so their buttons wait. The
    // bar shows only when it has buttons.
    extra->setIconSize(QSize(22, 22));
    for (const TpgxWizardCollection::Item &wizard : pgxWizards().items()) {
        if (!wizard.onToolbar)
            continue;
        QAction *a = extra->addAction(wizard.className);
        a->setObjectName(wizard.className);
        a->setEnabled(false);
        a->setToolTip(wizard.className + QStringLiteral(": comes with the report wizards"));
    }
    extra->setVisible(!extra->actions().isEmpty());
    // Until the store says otherwise.
    const auto state = [](int left, int top, bool visible) {
        ToolBarState s;
        s.left = left;
        s.top = top;
        s.visible = visible;
        s.dock = layout::kDockTop;
        return s;
    };
    m_states = {{layout::kStandardBar, state(0, 0, true)},
                {layout::kAlignBar, state(576, 0, false)},
                {layout::kExtraToolsBar, state(900, 0, false)},
                {layout::kTextBar, state(0, kToolBarRowHeight, true)},
                {layout::kFrameBar, state(651, kToolBarRowHeight, true)}};
}

void ToolBarLayout::restore(const SettingsSource &source)
{
    QList<NamedToolBar> bars;
    for (const QString &name : layout::toolBars()) {
        if (!toolBar(name))
            continue;
        ToolBarState &state = m_states[name];
        state = ToolBarState::read(source, name, state);
        bars.append({name, state});
    }
    // Taken off and put back in rows, each row from left to right.
    for (const NamedToolBar &bar : bars)
        m_window.removeToolBar(toolBar(bar.name));
    const QHash<QString, QList<QStringList>> rows = toolBarRows(bars);
    for (const QString &dock : {layout::kDockTop, layout::kDockBottom}) {
        const QList<QStringList> lines = rows.value(dock);
        for (qsizetype row = 0; row < lines.size(); ++row) {
            if (row > 0)
                m_window.addToolBarBreak(areaOf(dock));
            for (const QString &name : lines[row])
                m_window.addToolBar(areaOf(dock), toolBar(name));
        }
    }
    for (const NamedToolBar &bar : bars) {
        QToolBar *widget = toolBar(bar.name);
        if (bar.state.floating) {
            // A floating toolbar is a tool window of its own at the stored
            // rectangle, still known to the docking bar it came from.
            m_window.addToolBar(areaOf(bar.state.dock), widget);
            widget->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
            if (bar.state.width > 0 && bar.state.height > 0)
                widget->setGeometry(bar.state.left, bar.state.top, bar.state.width,
                                    bar.state.height);
            else
                widget->move(bar.state.left, bar.state.top);
        }
        widget->setVisible(bar.state.visible && !widget->actions().isEmpty());
    }
}

bool ToolBarLayout::store(pgx::KeyStore &store) const
{
    // The rows of the docked toolbars as the window laid them out; a
    // toolbar that is hidden, or a window never shown, keeps the place it
    // was given.
    QHash<QString, QList<QToolBar *>> docked;
    for (const QString &name : layout::toolBars())
        if (QToolBar *bar = toolBar(name);
            bar && m_window.isVisible() && !bar->isHidden() && !bar->isFloating())
            docked[m_window.toolBarArea(bar) == Qt::BottomToolBarArea ? layout::kDockBottom
                                                                      : layout::kDockTop]
                .append(bar);
    QHash<QToolBar *, int> rowOf;
    for (auto it = docked.cbegin(); it != docked.cend(); ++it) {
        QList<int> tops;
        for (QToolBar *bar : it.value())
            tops << bar->y();
        const QList<int> rows = rowsOfTops(tops);
        for (qsizetype i = 0; i < rows.size(); ++i)
            rowOf.insert(it.value()[i], rows[i]);
    }
    bool ok = true;
    for (const QString &name : layout::toolBars()) {
        QToolBar *bar = toolBar(name);
        if (!bar)
            continue;
        ToolBarState state = m_states.value(name);
        state.visible = !bar->isHidden();
        if (bar->isFloating()) {
            state.floating = true;
            state.left = bar->x();
            state.top = bar->y();
            state.width = bar->width();
            state.height = bar->height();
        } else if (rowOf.contains(bar)) {
            state.floating = false;
            state.dock = m_window.toolBarArea(bar) == Qt::BottomToolBarArea ? layout::kDockBottom
                                                                            : layout::kDockTop;
            state.left = bar->x();
            state.top = rowOf.value(bar) * kToolBarRowHeight;
            state.width = bar->width();
            state.height = bar->height();
        } else {
            state.floating = false;
        }
        ok &= state.write(store, name);
    }
    return ok;
}

}   // namespace pgx::designer
