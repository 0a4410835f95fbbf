// The texts that show their page, moved with kept objects: which ones go
// with a cut, and what each shows where it is pasted.
#include "engine/run/PageTexts.h"

#include <gtest/gtest.h>

using pgx::engine::MovedText;
using pgx::engine::PageText;

namespace {

PageText placed(int page, int object, int child)
{
    PageText text;
    text.page = page;
    text.object = object;
    text.child = child;
    return text;
}

}   // namespace

TEST(PageTexts, ACutTakesTheTextsOfItsPageFromItsStart)
{
    QList<PageText> texts = {
        placed(2, 3, 0), placed(2, 7, 0), placed(1, 9, 0), placed(2, 5, 1), placed(2, 4, 2),
    };
    // Page 2 from object 5: objects 7 and 5 go, numbered from the cut
    // (2 and 0) in the order they were placed; 3 and 4 lie above the cut,
    // and page 1's text lies on another page, whatever its index.
    const QList<PageText> taken = pgx::engine::takePageTexts(texts, 2, 5);
    ASSERT_EQ(taken.size(), 2);
    EXPECT_EQ(taken[0].object, 2);
    EXPECT_EQ(taken[1].object, 0);
    EXPECT_EQ(taken[1].child, 1);
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0].object, 3);
    EXPECT_EQ(texts[1].page, 1);
    EXPECT_EQ(texts[2].object, 4);
}

TEST(PageTexts, WhatAMovedTextShows)
{
    // Worked out on store page 2 (Page# 3, logical page 3): the next page
    // it foresaw is Page# 4, logical page 4.
    PageText text;
    text.page = 2;
    text.nextPage = 4;
    text.nextPageIndex = 4;
    struct Case
    {
        const char *what;
        int page;
        int logicalPage;
        MovedText fate;
    };
    const Case cases[] = {
        // The next column of the same page: still where it may be cut again.
        {"moved within its page", 2, 3, MovedText::MayMoveAgain},
        {"on the page it was worked out for", 3, 4, MovedText::ShowsNextPage},
        // The numbers started again on the new page: the text it worked out
        // would show a number this page does not have.
        {"on a page numbered afresh", 3, 1, MovedText::Unchanged},
        // A header that filled a page sent the kept objects one page further.
        {"a page further than foreseen", 4, 5, MovedText::Unchanged},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pgx::engine::movedTextFate(text, c.page, c.logicalPage), c.fate);
    }
}
