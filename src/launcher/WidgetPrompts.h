#pragma once

#include "platform/UserPrompts.h"

namespace pgx::launcher {

// The desktop's prompts: every modal window of the program, run with
// exec(). On a platform without a screen (offscreen, minimal) nobody could
// answer a window, so each prompt goes to the console prompts instead and
// nothing waits.
// ### Moves to the first widget layer below the designer and the preview,
// which both need it, when those layers are built.
class WidgetPrompts final : public UserPrompts
{
public:
    void showMessage(Kind kind, const QString &text) override;
    // A modal password window.
    std::optional<QString> askPassword(const PasswordRequest &request) override;
    // A modal save dialog that asks before replacing a file.
    std::optional<QString> askSaveFileName(const SaveFileRequest &request) override;
    std::optional<QString> askOpenFileName(const SaveFileRequest &request) override;
    Answer askQuestion(const QString &text, bool withCancel) override;
    // Yes, No, Cancel and "Yes to All".
    EachAnswer askQuestionForEach(const QString &text) override;
    int runDialog(QDialog &dialog) override;
    // Application modal, in a local event loop that ends when the window is
    // hidden or closed.
    void runWindow(QWidget &window) override;
    QAction *runMenu(QMenu &menu, const QPoint &globalPos) override;
    bool askColour(QColor &colour) override;
    bool askFont(QFont &font) override;

    static bool canShowWindows();
};

}   // namespace pgx::launcher
