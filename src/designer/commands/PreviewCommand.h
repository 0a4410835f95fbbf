#pragma once

class QLabel;

namespace pgx::designer {

class DesignerWindow;

// Preview from the designer: the report runs into a preview window as it
// is being designed, and comes back afterwards exactly as it was, whatever
// its script did while it ran. A script that does not compile sends the
// user to the error instead.
class PreviewCommand
{
public:
    // `codeStatus` says what the script's error is.
    PreviewCommand(DesignerWindow &window, QLabel *codeStatus);

    void run();

private:
    DesignerWindow &m_window;
    QLabel *m_codeStatus;
};

}   // namespace pgx::designer
