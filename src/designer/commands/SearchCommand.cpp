#include "designer/commands/SearchCommand.h"

#include "designer/commands/DesignerWindow.h"
#include "designer/commands/PageSearch.h"
#include "designer/model/DesignerModel.h"
#include "designer/workspace/TpgxDesignerWorkspace.h"
#include "platform/UserPrompts.h"
#include "preview/dialogs/TpgxSearchDialog.h"

#include <QtGui/QTextCursor>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPlainTextEdit>

namespace pgx::designer {

namespace {

// Yes, No, Cancel or All, asked through the prompts.
ReplaceAnswer askEach(const QString &question)
{
    using E = pgx::UserPrompts::EachAnswer;
    switch (pgx::UserPrompts::current().askQuestionForEach(question)) {
    case E::Yes: return ReplaceAnswer::Yes;
    case E::No: return ReplaceAnswer::No;
    case E::All: return ReplaceAnswer::All;
    case E::Cancel: break;
    }
    return ReplaceAnswer::Cancel;
}

}   // namespace

SearchCommand::SearchCommand(DesignerWindow &window, QWidget *view) : m_window(window), m_view(view)
{ }

SearchCommand::~SearchCommand() = default;

bool SearchCommand::askSearch(bool replacing)
{
    const bool onPage = m_window.currentPage() != nullptr;
    pgx::preview::TpgxSearchDialog dialog(m_view);
    dialog.setText(m_searchText);
    dialog.setReplaceMode(replacing);
    dialog.setReplaceText(m_replaceText);
    // A page is searched from its first object whatever the box says.
    dialog.fromBeginningBox->setEnabled(!onPage);
    const int result = pgx::UserPrompts::current().runDialog(dialog);
    if (result != QDialog::Accepted || dialog.text().isEmpty())
        return false;
    m_searchText = dialog.text();
    m_searchCase = dialog.caseSensitive();
    if (replacing)
        m_replaceText = dialog.replaceText();
    m_searched = true;
    if (onPage)
        m_search = std::make_unique<PageSearch>(m_window.model(), m_searchText, m_searchCase);
    else if (dialog.fromBeginning())
        m_window.codeEditor()->moveCursor(QTextCursor::Start);
    m_window.updateActions();
    return true;
}

void SearchCommand::find()
{
    if (askSearch(false))
        findNext();
}

void SearchCommand::findNext()
{
    if (!m_searched || m_searchText.isEmpty())
        return;
    bool found = false;
    if (m_window.currentPage()) {
        if (!m_search)
            m_search = std::make_unique<PageSearch>(m_window.model(), m_searchText, m_searchCase);
        found = m_search->findNext() != nullptr;
        m_window.workspace()->update();
    } else {
        found = m_window.codeEditor()->find(m_searchText,
                                            m_searchCase ? QTextDocument::FindCaseSensitively
                                                         : QTextDocument::FindFlags());
    }
    if (!found)
        pgx::UserPrompts::current().showMessage(pgx::UserPrompts::Kind::Information,
                                                textNotFoundMessage(m_searchText));
}

void SearchCommand::replace()
{
    if (!askSearch(true))
        return;
    bool found = false;
    if (m_window.currentPage()) {
        const DesignerModel::ModifiedBy by(m_window.model(), m_view);
        m_search->replace(m_replaceText, askEach, &found);
        m_window.workspace()->update();
    } else {
        // From the caret (the top when asked), each occurrence offered in
        // turn; the editor takes the result as one edit of its own.
        QPlainTextEdit *code = m_window.codeEditor();
        QString text = code->toPlainText();
        const CodeReplacement done
            = replaceInCode(text, code->textCursor().position(), m_searchText, m_replaceText,
                            m_searchCase ? Qt::CaseSensitive : Qt::CaseInsensitive, askEach);
        found = done.found;
        if (done.replaced > 0) {
            QTextCursor cursor(code->document());
            cursor.beginEditBlock();
            cursor.select(QTextCursor::Document);
            cursor.insertText(text);
            cursor.endEditBlock();
        }
        if (done.caret >= 0) {
            QTextCursor caret = code->textCursor();
            caret.setPosition(std::min(done.caret, int(text.size())));
            code->setTextCursor(caret);
        }
        // A replacement marks the report modified (the editor's change
        // signal has set the code's own flag).
        if (done.replaced > 0)
            m_window.markModified(true);
    }
    if (!found)
        pgx::UserPrompts::current().showMessage(pgx::UserPrompts::Kind::Information,
                                                textNotFoundMessage(m_searchText));
}

}   // namespace pgx::designer
