// Find, Find Next and Replace: on a page the text objects in turn, on the
// code page the code from the caret (or from the top).

#include "designer/commands/PageSearch.h"
#include "designer/model/DesignerModel.h"
#include "designer/window/TpgxDesignerForm.h"
#include "designer/workspace/TpgxDesignerWorkspace.h"
#include "platform/UserPrompts.h"
#include "preview/dialogs/TpgxSearchDialog.h"

#include <QtGui/QTextCursor>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPlainTextEdit>

using namespace pgx::designer;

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

bool TpgxDesignerForm::askSearch(bool replacing)
{
    pgx::preview::TpgxSearchDialog dialog(this);
    dialog.setText(m_searchText);
    dialog.setReplaceMode(replacing);
    dialog.setReplaceText(m_replaceText);
    // A page is searched from its first object whatever the box says.
    dialog.fromBeginningBox->setEnabled(!m_page);
    const int result = pgx::UserPrompts::current().runDialog(dialog);
    if (result != QDialog::Accepted || dialog.text().isEmpty())
        return false;
    m_searchText = dialog.text();
    m_searchCase = dialog.caseSensitive();
    if (replacing)
        m_replaceText = dialog.replaceText();
    m_searched = true;
    if (m_page)
        m_search = std::make_unique<PageSearch>(*m_model, m_searchText, m_searchCase);
    else if (dialog.fromBeginning())
        m_code->moveCursor(QTextCursor::Start);
    updateActions();
    return true;
}

void TpgxDesignerForm::find()
{
    if (askSearch(false))
        findNext();
}

void TpgxDesignerForm::findNext()
{
    if (!m_searched || m_searchText.isEmpty())
        return;
    bool found = false;
    if (m_page) {
        if (!m_search)
            m_search = std::make_unique<PageSearch>(*m_model, m_searchText, m_searchCase);
        found = m_search->findNext() != nullptr;
        m_workspace->update();
    } else {
        found = m_code->find(m_searchText,
                             m_searchCase ? QTextDocument::FindCaseSensitively
                                          : QTextDocument::FindFlags());
    }
    if (!found)
        pgx::UserPrompts::current().showMessage(pgx::UserPrompts::Kind::Information,
                                                textNotFoundMessage(m_searchText));
}

void TpgxDesignerForm::replace()
{
    if (!askSearch(true))
        return;
    bool found = false;
    if (m_page) {
        const DesignerModel::ModifiedBy by(*m_model, this);
        m_search->replace(m_replaceText, askEach, &found);
        m_workspace->update();
    } else {
        // From the caret (the top when asked), each occurrence offered in
        // turn; the editor takes the result as one edit of its own.
        QString text = m_code->toPlainText();
        const CodeReplacement done
            = replaceInCode(text, m_code->textCursor().position(), m_searchText, m_replaceText,
                            m_searchCase ? Qt::CaseSensitive : Qt::CaseInsensitive, askEach);
        found = done.found;
        if (done.replaced > 0) {
            QTextCursor cursor(m_code->document());
            cursor.beginEditBlock();
            cursor.select(QTextCursor::Document);
            cursor.insertText(text);
            cursor.endEditBlock();
        }
        if (done.caret >= 0) {
            QTextCursor caret = m_code->textCursor();
            caret.setPosition(std::min(done.caret, int(text.size())));
            m_code->setTextCursor(caret);
        }
        // A replacement marks the report modified (the editor's change
        // signal has set the code's own flag).
        if (done.replaced > 0)
            markModified(true);
    }
    if (!found)
        pgx::UserPrompts::current().showMessage(pgx::UserPrompts::Kind::Information,
                                                textNotFoundMessage(m_searchText));
}
