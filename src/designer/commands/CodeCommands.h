#pragma once

#include "designer/commands/DesignerCommands.h"

#include <QtCore/QObject>

#include <functional>

class QAction;
class QWidget;

namespace pgx::designer {

class DesignerWindow;

// The code page's commands: its toolbar with the script language box,
// opening and saving the script as a file, and the debugger's buttons
// (which wait for the code editor).
class CodeCommands : public QObject
{
    Q_OBJECT

public:
    explicit CodeCommands(DesignerWindow &window, QObject *parent = nullptr);

    // The toolbar above the code editor, with the window's actions for the
    // script commands.
    void buildBar(const std::function<QAction *(DesignerCommand)> &action);
    // The script read from a file replaces the code (as typing would).
    void openScriptFile();
    void saveScriptFile();

signals:
    // Another language replaced the script by its empty program: the code
    // shows it, one step.
    void scriptReplaced();

private:
    DesignerWindow &m_window;
};

}   // namespace pgx::designer
