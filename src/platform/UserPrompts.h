#pragma once

#include <QtCore/QString>

#include <optional>

// Passed by reference only: this layer links no Gui and no Widgets.
class QAction;
class QColor;
class QDialog;
class QFont;
class QMenu;
class QPoint;
class QWidget;

namespace pgx {

// The seam in front of every modal window of the program: message boxes,
// questions, file, password, colour and font dialogs, every modal form (a
// QDialog: the print dialog, the editors' dialogs, the options...), modal
// windows that are not dialogs and popup menus. Nothing else calls exec()
// on a dialog or a menu, so tests (and headless runs) answer or record
// each of them instead of a user, and no test ever blocks on one.
// The widget implementation lives with the windows and calls exec(); this
// layer only knows the interface and which implementation is current.
//
// A new dialog is made, filled in and run like this, and read back on OK:
//     TpgxSomeForm form(rules, parent);
//     if (UserPrompts::current().runDialog(form) != QDialog::Accepted)
//         return false;
// and its test answers it through tests/support/ScriptedPrompts.h:
//     prompts.onDialog = [](QDialog &dialog) {
//         auto &form = dynamic_cast<TpgxSomeForm &>(dialog);
//         ... fill in the controls, then click OK ...
//         return form.result();
//     };
class UserPrompts
{
public:
    // The captions of the program's message boxes.
    enum class Kind { Error, Information };

    virtual ~UserPrompts() = default;
    virtual void showMessage(Kind kind, const QString &text) = 0;

    // The texts of a password window; each comes from the caller's resources.
    struct PasswordRequest
    {
        QString caption;      // "Password"
        QString label;        // "Enter the password:"
        QString okText;       // "OK"
        QString cancelText;   // "Cancel"
    };
    // Asks for a password in a field that shows "*" for each character; the
    // text confirmed, or nullopt when the user cancels. Where nobody can
    // answer (the console prompts), it is cancelled.
    virtual std::optional<QString> askPassword(const PasswordRequest &request);

    // A save dialog: `filter` as Qt writes it ("Printer files (*.prn)");
    // the file chosen, or nullopt when the user cancels. Where nobody can
    // answer (the console prompts), it is cancelled.
    struct SaveFileRequest
    {
        QString caption;
        QString filter;
        QString fileName;   // proposed
    };
    virtual std::optional<QString> askSaveFileName(const SaveFileRequest &request);
    // An open dialog with the same texts; the existing file chosen.
    virtual std::optional<QString> askOpenFileName(const SaveFileRequest &request);

    // A question in a box captioned "Confirm", answered Yes, No or (with
    // `withCancel`) Cancel. Where nobody can answer, Cancel, or No without
    // a cancel button: nothing is done that the user did not ask for.
    enum class Answer { Yes, No, Cancel };
    virtual Answer askQuestion(const QString &text, bool withCancel = true);

    // A question asked about each of several things in turn (each
    // occurrence to replace): Yes, No, Cancel, or All (yes to this one and
    // to every one after it, without asking again). The default asks
    // askQuestion with a cancel button, so prompts that know no "All"
    // still answer one at a time.
    enum class EachAnswer { Yes, No, Cancel, All };
    virtual EachAnswer askQuestionForEach(const QString &text);

    // A modal form, made and filled in by the caller: runs it until it is
    // closed and answers its result, QDialog::Accepted (1) or Rejected (0).
    // Where nobody can answer, it is rejected without being shown.
    virtual int runDialog(QDialog &dialog);
    // A window that is not a dialog (the designer's preview), shown modally
    // until it is hidden or closed. Where nobody can answer, it is not shown.
    virtual void runWindow(QWidget &window);
    // A popup menu at `globalPos`: the item chosen is triggered, as a click
    // on it does, and answered; null when none was (and where nobody can
    // answer).
    virtual QAction *runMenu(QMenu &menu, const QPoint &globalPos);
    // The colour and font dialogs, opened on `colour` or `font`: true with
    // the choice put there when confirmed; false, and it unchanged, for
    // Cancel and where nobody can answer.
    virtual bool askColour(QColor &colour);
    virtual bool askFont(QFont &font);

    static QString caption(Kind kind);

    // The process-wide prompts; never null (the default is console()).
    static UserPrompts &current();
    // Prompts that write the caption and text to stderr and answer at once:
    // for runs without a window system.
    static UserPrompts &console();
    // Installs `prompts` (not owned) and returns the one it replaces;
    // nullptr restores the default.
    static UserPrompts *install(UserPrompts *prompts);
};

// For the lifetime of a scope (a test, a headless run), prompts go to `prompts`.
class ScopedUserPrompts
{
public:
    explicit ScopedUserPrompts(UserPrompts &prompts)
        : m_previous(UserPrompts::install(&prompts)) { }
    ~ScopedUserPrompts() { UserPrompts::install(m_previous); }
    ScopedUserPrompts(const ScopedUserPrompts &) = delete;
    ScopedUserPrompts &operator=(const ScopedUserPrompts &) = delete;

private:
    UserPrompts *m_previous;
};

}   // namespace pgx
