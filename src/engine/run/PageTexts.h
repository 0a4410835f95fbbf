#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

namespace pgx::engine {

// A placed text that shows its page: where it is in the store (page,
// object, child), and the text it shows on the page after, numbered
// nextPage (logical) and nextPageIndex (Page#).
struct PageText
{
    int page = 0;
    int object = 0;
    int child = 0;
    int nextPage = 0;
    int nextPageIndex = 0;
    QString text;
};

// Cutting from object `from` on page `page`: the texts that go leave
// `texts` and come back numbered by their place among the cut objects.
QList<PageText> takePageTexts(QList<PageText> &texts, int page, int from);

// What becomes of a moved text once pasted.
enum class MovedText {
    // Moved within its page (the next column): it may move again.
    MayMoveAgain,
    // On the page it was worked out for: it shows its next-page text.
    ShowsNextPage,
    // On a page numbered otherwise than foreseen (numbers restarted): it
    // stays as it is.
    Unchanged,
};
// A text pasted on page `page` (store index), which the pages number
// `logicalPage`.
MovedText movedTextFate(const PageText &text, int page, int logicalPage);

}   // namespace pgx::engine
