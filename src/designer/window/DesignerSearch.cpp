// Find and Find Next: on a page the text objects in turn, on the code page
// the code from the caret.

#include "designer/commands/PageSearch.h"
#include "designer/model/DesignerModel.h"
#include "designer/window/TpgxDesignerForm.h"
#include "designer/workspace/TpgxDesignerWorkspace.h"
#include "platform/UserPrompts.h"
#include "preview/dialogs/TpgxSearchDialog.h"

#include <QtGui/QTextCursor>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPlainTextEdit>

using namespace pgx::designer;

void TpgxDesignerForm::find()
{
    pgx::preview::TpgxSearchDialog dialog(this);
    dialog.setText(m_searchText);
    // A page is searched from its first object whatever the box says.
    dialog.fromBeginningBox->setEnabled(!m_page);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_searchText = dialog.text();
    m_searchCase = dialog.caseSensitive();
    m_searched = true;
    if (m_page)
        m_search = std::make_unique<PageSearch>(*m_model, m_searchText, m_searchCase);
    else if (dialog.fromBeginning())
        m_code->moveCursor(QTextCursor::Start);
    updateActions();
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
        found = m_code->find(m_searchText, m_searchCase ? QTextDocument::FindCaseSensitively
                                                        : QTextDocument::FindFlags());
    }
    if (!found)
        pgx::UserPrompts::current().showMessage(pgx::UserPrompts::Kind::Information,
                                                textNotFoundMessage(m_searchText));
}

void TpgxDesignerForm::replace()
{
    pgx::preview::TpgxSearchDialog dialog(this);
    dialog.setText(m_searchText);
    dialog.fromBeginningBox->setEnabled(!m_page);
    if (dialog.exec() != QDialog::Accepted)
        return;
    bool ok = false;
    const QString with = QInputDialog::getText(this, QStringLiteral("Replace"),
                                               QStringLiteral("Replace with:"), QLineEdit::Normal,
                                               m_replaceText, &ok);
    if (!ok)
        return;
    m_searchText = dialog.text();
    m_searchCase = dialog.caseSensitive();
    m_replaceText = with;
    m_searched = true;
    updateActions();
    bool found = false;
    if (m_page) {
        m_search = std::make_unique<PageSearch>(*m_model, m_searchText, m_searchCase);
        const auto ask = [this](const QString &question) {
            switch (QMessageBox::question(this, windowTitle(), question,
                                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                                              | QMessageBox::YesToAll)) {
            case QMessageBox::Yes: return PageSearch::Answer::Yes;
            case QMessageBox::No: return PageSearch::Answer::No;
            case QMessageBox::YesToAll: return PageSearch::Answer::All;
            default: return PageSearch::Answer::Cancel;
            }
        };
        const DesignerModel::ModifiedBy by(*m_model, this);
        m_search->replace(m_replaceText, ask, &found);
        m_workspace->update();
    } else {
        if (dialog.fromBeginning())
            m_code->moveCursor(QTextCursor::Start);
        found = m_code->find(m_searchText, m_searchCase ? QTextDocument::FindCaseSensitively
                                                        : QTextDocument::FindFlags());
        if (found)
            m_code->textCursor().insertText(m_replaceText);
    }
    if (!found)
        pgx::UserPrompts::current().showMessage(pgx::UserPrompts::Kind::Information,
                                                textNotFoundMessage(m_searchText));
}
