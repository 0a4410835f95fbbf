#include "engine/run/TpgxEngine.h"

#include "engine/aggregates/TpgxAggregateList.h"
#include "engine/expressions/ReportEvaluation.h"
#include "platform/format/NumberText.h"
#include "prepared/TpgxOutline.h"
#include "prepared/TpgxPreviewPages.h"
#include "report/bands/TpgxBand.h"
#include "report/views/TpgxMemoView.h"

#include <utility>

// A keep holds together the bands placed since it started: when the page
// breaks in the middle of them, they are taken off the page and put at the
// top of the next one. A page break consumes the keep, so a kept block
// taller than a page moves once and then overflows or breaks like any other
// content: it never moves again.

void TpgxEngine::startKeep(TpgxBand *band, int from)
{
    if (m_keeping || m_suppressKeep)
        return;
    m_keeping = true;
    m_keepBand = band;
    m_keepPage = m_pages.currentPage();
    m_keepStart = from >= 0 ? from : m_pages.currentPosition();
    TpgxOutline &outline = m_pages.outline();
    m_keepOutlineLevel = outline.currentLevel();
    m_keepOutlineIndex = outline.count();
    m_keepAnchor = m_pages.anchorCount() - 1;
    m_aggregates.beginKeep();
}

void TpgxEngine::endKeep(TpgxBand *band)
{
    if (!m_keeping || band != m_keepBand)
        return;
    dropKeep();
}

void TpgxEngine::dropKeep()
{
    m_keeping = false;
    m_keepBand = nullptr;
    m_keepOutlineLevel = nullptr;
    // Headers registered during the keep are reprinted again from now on.
    for (HeaderEntry &entry : m_headers)
        entry.duringKeep = false;
    m_aggregates.endKeep();
}

bool TpgxEngine::cutKeptObjects()
{
    if (!m_keeping)
        return false;
    // A keep begun on another page (a subreport went back to an earlier
    // one) has nothing here to move, and ends. One with nothing placed yet
    // (the kept band itself breaks the page) still moves the anchors and
    // outline entries its band's events added.
    if (m_keepPage != m_pages.currentPage()) {
        dropKeep();
        return false;
    }
    // The row a footer keep takes along counts on the next page.
    if (m_footerKeep)
        m_aggregates.revertLast(m_keepBand);
    m_movingPageTexts = takePageTexts(m_keepStart);
    m_pages.cutObjects(m_keepStart);
    m_curY = m_pages.lowestBandBottom();
    return true;
}

void TpgxEngine::pasteKeptObjects()
{
    // Rows kept apart from the page footer's totals belong to this page.
    m_aggregates.endKeep();
    const int top = int(pgx::format::roundHalfEven(m_curY));
    const int pasteBase = m_pages.currentPosition();
    m_pages.pasteObjects(m_curX, m_curY);
    renumberPageTexts(std::exchange(m_movingPageTexts, {}), pasteBase);
    m_pages.outline().shiftItemsFrom(m_keepOutlineLevel, m_keepOutlineIndex, top);
    m_pages.shiftAnchors(m_keepAnchor, top);
    m_curY = m_pages.lowestBandBottom();
    if (m_footerKeep)
        m_aggregates.replayLast(m_keepBand);
    dropKeep();
}

// A text that shows its page number is stored as this page reads it. When
// it moves to the next page with a keep, it has to read that page's number,
// and its data are gone by then: so a text that read Page or Page# while it
// may still move is worked out a second time, as the next page would show
// it, and that text replaces the stored one if it does move there.
void TpgxEngine::noteNextPageText(TpgxReportComponent *object)
{
    auto *memo = qobject_cast<TpgxCustomMemoView *>(object);
    // One that hides repeated values would compare the two texts.
    if (!memo || memo->suppressRepeated())
        return;
    pgx::engine::SystemValues &system = evaluation().systemValues();
    memo->afterPrint();
    memo->beforePrint();
    QString next;
    {
        struct Restore
        {
            pgx::engine::SystemValues &system;
            int page, pageIndex;
            ~Restore()
            {
                system.page = page;
                system.pageIndex = pageIndex;
            }
        } restore{system, system.page, system.pageIndex};
        ++system.page;
        ++system.pageIndex;
        memo->fetchData();
        next = memo->memo().join(QLatin1String("\r\n"));
    }
    // Worked out last as this page shows it, so that the object is left as
    // one calculation leaves it.
    memo->afterPrint();
    memo->beforePrint();
    memo->fetchData();
    if (memo->memo().join(QLatin1String("\r\n")) != next) {
        PageText text;
        text.nextPage = system.page + 1;
        text.nextPageIndex = system.pageIndex + 1;
        text.text = next;
        m_nextPageTexts.insert(memo, text);
    }
}

void TpgxEngine::recordPageTexts(TpgxBand *band, int objectIndex)
{
    if (m_nextPageTexts.isEmpty())
        return;
    const int page = m_pages.currentPage();
    // Texts of pages left behind can no longer move.
    m_pageTexts.removeIf([page](const PageText &text) { return text.page != page; });
    int child = 0;
    for (const TpgxComponent *object : band->objects()) {
        // The store leaves out what is not visible.
        if (!object->visible())
            continue;
        if (auto it = m_nextPageTexts.constFind(object); it != m_nextPageTexts.cend()) {
            PageText text = *it;
            text.page = page;
            text.object = objectIndex;
            text.child = child;
            m_pageTexts.append(text);
        }
        ++child;
    }
}

QList<TpgxEngine::PageText> TpgxEngine::takePageTexts(int from)
{
    QList<PageText> taken;
    const int page = m_pages.currentPage();
    m_pageTexts.removeIf([&](const PageText &text) {
        if (text.page != page || text.object < from)
            return false;
        taken.append(text);
        taken.last().object -= from;
        return true;
    });
    return taken;
}

void TpgxEngine::renumberPageTexts(const QList<PageText> &moved, int pasteBase)
{
    const int page = m_pages.currentPage();
    for (PageText text : moved) {
        text.object += pasteBase;
        // Moved within the page (the next column): they may move again.
        if (page == text.page) {
            m_pageTexts.append(text);
            continue;
        }
        // A page numbered otherwise than foreseen (numbers restarted) keeps
        // the texts as they are.
        if (m_pages.logicalPageNumber() != text.nextPage || page + 1 != text.nextPageIndex)
            continue;
        m_pages.setChildProp(text.object, text.child, "u", text.text.toUtf8());
    }
}
