#pragma once

#include <QtCore/QString>

#include <functional>

namespace pgx::designer {

class DesignerWindow;

// Help Contents (F1): the help page of what is being worked on (the code
// page's editor, a selected dialog component, the dialog page, else the
// designer), opened on the desktop.
class HelpCommand
{
public:
    // Opens a help page (a file path); the desktop's unless set. Tests put
    // their own.
    using Opener = std::function<void(const QString &location)>;
    static void setOpener(Opener opener);

    explicit HelpCommand(DesignerWindow &window) : m_window(window) { }

    void run();

private:
    DesignerWindow &m_window;
};

}   // namespace pgx::designer
