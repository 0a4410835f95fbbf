#pragma once

#include "designer/form/WindowLayout.h"

#include <QtCore/QHash>
#include <QtCore/QString>

class QMainWindow;
class QToolBar;

namespace pgx {
class KeyStore;
}

namespace pgx::designer {

class FormatBars;
class SettingsSource;

// The window's toolbars (layout::toolBars()): made in their default rows,
// put back where the settings store had them, and written back there.
class ToolBarLayout
{
public:
    explicit ToolBarLayout(QMainWindow &window);

    // The standard toolbar and the alignment palette and extra tools in the
    // first row of the top docking bar, the text and frame toolbars in the
    // second; `formatting` fills the formatting ones.
    void build(FormatBars &formatting);
    void restore(const SettingsSource &source);
    bool store(pgx::KeyStore &store) const;

private:
    QToolBar *toolBar(const QString &name) const;

    QMainWindow &m_window;
    // Where each toolbar was put, for those the window cannot measure.
    QHash<QString, ToolBarState> m_states;
};

}   // namespace pgx::designer
