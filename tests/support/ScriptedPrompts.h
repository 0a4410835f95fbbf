#pragma once

// The prompts every suite answers the program's modal windows with: what
// was asked is recorded, and each window is answered as the test says, or
// cancelled. Nothing is ever shown, so no test blocks on a window.

#include "platform/UserPrompts.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtGui/QAction>

#include <functional>
#include <optional>

namespace pgx::test {

class ScriptedPrompts : public UserPrompts
{
public:
    // --- messages and questions ------------------------------------------------------
    QStringList messages;
    QList<Kind> kinds;   // of the messages
    QStringList questions;
    // Answered in the order given; then `otherAnswer`, or without one as
    // the console answers (Cancel, or No without a cancel button).
    QList<Answer> answers;
    std::optional<Answer> otherAnswer;
    QList<EachAnswer> eachAnswers;   // for askQuestionForEach; then Cancel

    // --- file and password dialogs ---------------------------------------------------
    // Files chosen by the save and open dialogs in turn; then Cancel.
    QStringList fileNames;
    QList<SaveFileRequest> fileRequests;
    std::optional<QString> password;   // for every password window; none: Cancel
    QList<PasswordRequest> passwordRequests;

    // --- forms, windows, menus, colours and fonts ------------------------------------
    // Each gets the window as the program made it: a test fills in a dialog,
    // clicks its buttons (or calls accept()) and answers dialog.result(), or
    // answers QDialog::Accepted or Rejected at once. Unset: rejected,
    // nothing chosen, cancelled.
    std::function<int(QDialog &dialog)> onDialog;
    std::function<void(QWidget &window)> onWindow;
    // The item to choose, which is then triggered; null for none.
    std::function<QAction *(QMenu &menu, const QPoint &globalPos)> onMenu;
    // Puts the choice in its argument and says OK (true) or Cancel.
    std::function<bool(QColor &colour)> onColour;
    std::function<bool(QFont &font)> onFont;
    int dialogsRun = 0;
    int windowsRun = 0;
    int menusRun = 0;

    void showMessage(Kind kind, const QString &text) override
    {
        kinds << kind;
        messages << text;
    }
    Answer askQuestion(const QString &text, bool withCancel) override
    {
        questions << text;
        if (!answers.isEmpty())
            return answers.takeFirst();
        return otherAnswer ? *otherAnswer : UserPrompts::askQuestion(text, withCancel);
    }
    EachAnswer askQuestionForEach(const QString &text) override
    {
        questions << text;
        return eachAnswers.isEmpty() ? EachAnswer::Cancel : eachAnswers.takeFirst();
    }
    std::optional<QString> askSaveFileName(const SaveFileRequest &request) override
    {
        fileRequests << request;
        if (fileNames.isEmpty())
            return std::nullopt;
        return fileNames.takeFirst();
    }
    std::optional<QString> askOpenFileName(const SaveFileRequest &request) override
    {
        return askSaveFileName(request);
    }
    std::optional<QString> askPassword(const PasswordRequest &request) override
    {
        passwordRequests << request;
        return password;
    }
    int runDialog(QDialog &dialog) override
    {
        ++dialogsRun;
        return onDialog ? onDialog(dialog) : 0;
    }
    void runWindow(QWidget &window) override
    {
        ++windowsRun;
        if (onWindow)
            onWindow(window);
    }
    QAction *runMenu(QMenu &menu, const QPoint &globalPos) override
    {
        ++menusRun;
        QAction *chosen = onMenu ? onMenu(menu, globalPos) : nullptr;
        if (chosen)
            chosen->trigger();
        return chosen;
    }
    bool askColour(QColor &colour) override { return onColour && onColour(colour); }
    bool askFont(QFont &font) override { return onFont && onFont(font); }
};

}   // namespace pgx::test
