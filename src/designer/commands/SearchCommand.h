#pragma once

#include <QtCore/QString>

#include <memory>

class QWidget;

namespace pgx::designer {

class DesignerWindow;
class PageSearch;

// Find, Find Next and Replace: on a page the text objects in turn, on the
// code page the code from the caret (or from the top). Remembers what it
// was asked for, for the next Find Next.
class SearchCommand
{
public:
    // `view` parents the search dialog and is the view the changes are
    // made by.
    SearchCommand(DesignerWindow &window, QWidget *view);
    ~SearchCommand();

    // Find asks what to look for; Find Next looks for it again, on the page
    // shown or in the code.
    void find();
    void findNext();
    // Asks what to replace and with what; each text object found on a page,
    // or each occurrence in the code, is offered in turn (Yes, No, Cancel,
    // All).
    void replace();
    // A search was asked for (Find Next has something to look for).
    bool searched() const { return m_searched; }

private:
    // The search dialog (with the replace row when `replacing`); false when
    // cancelled. Remembers what it was given.
    bool askSearch(bool replacing);

    DesignerWindow &m_window;
    QWidget *m_view;
    std::unique_ptr<PageSearch> m_search;
    QString m_searchText;
    QString m_replaceText;
    bool m_searchCase = false;
    bool m_searched = false;
};

}   // namespace pgx::designer
