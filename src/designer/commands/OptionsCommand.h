#pragma once

class QWidget;

namespace pgx::designer {

class DesignerWindow;
struct DesignerSettings;

// The Options command: the designer options dialog, and what its OK
// changes at once (the settings, the code's font, the units and grid, the
// bands' lineup).
class OptionsCommand
{
public:
    // `parent` parents the dialog.
    OptionsCommand(DesignerWindow &window, DesignerSettings &settings, QWidget *parent);

    void run();

private:
    DesignerWindow &m_window;
    DesignerSettings &m_settings;
    QWidget *m_parent;
};

}   // namespace pgx::designer
