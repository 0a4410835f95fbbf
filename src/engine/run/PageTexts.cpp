#include "engine/run/PageTexts.h"

namespace pgx::engine {

QList<PageText> takePageTexts(QList<PageText> &texts, int page, int from)
{
    QList<PageText> taken;
    texts.removeIf([&](const PageText &text) {
        if (text.page != page || text.object < from)
            return false;
        taken.append(text);
        taken.last().object -= from;
        return true;
    });
    return taken;
}

MovedText movedTextFate(const PageText &text, int page, int logicalPage)
{
    if (page == text.page)
        return MovedText::MayMoveAgain;
    if (logicalPage != text.nextPage || page + 1 != text.nextPageIndex)
        return MovedText::Unchanged;
    return MovedText::ShowsNextPage;
}

}   // namespace pgx::engine
