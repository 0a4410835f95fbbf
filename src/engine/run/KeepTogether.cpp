#include "engine/run/KeepTogether.h"

#include "engine/aggregates/TpgxAggregateList.h"
#include "engine/expressions/ReportEvaluation.h"
#include "engine/run/TpgxEngine.h"
#include "platform/format/NumberText.h"
#include "prepared/TpgxOutline.h"
#include "prepared/TpgxPreviewPages.h"
#include "report/bands/TpgxBand.h"
#include "report/views/TpgxMemoView.h"

#include <utility>

namespace pgx::engine {

void KeepTogether::start(TpgxBand *band, int from)
{
    if (m_keeping || m_suppressed)
        return;
    TpgxPreviewPages &pages = m_engine.pages();
    m_keeping = true;
    m_band = band;
    m_page = pages.currentPage();
    m_start = from >= 0 ? from : pages.currentPosition();
    TpgxOutline &outline = pages.outline();
    m_outlineLevel = outline.currentLevel();
    m_outlineIndex = outline.count();
    m_anchor = pages.anchorCount() - 1;
    m_engine.m_aggregates.beginKeep();
}

void KeepTogether::end(TpgxBand *band)
{
    if (!m_keeping || band != m_band)
        return;
    drop();
}

void KeepTogether::drop()
{
    m_keeping = false;
    m_band = nullptr;
    m_outlineLevel = nullptr;
    // Headers registered during the keep are reprinted again from now on.
    for (TpgxEngine::HeaderEntry &entry : m_engine.m_headers)
        entry.duringKeep = false;
    m_engine.m_aggregates.endKeep();
}

bool KeepTogether::cut()
{
    if (!m_keeping)
        return false;
    TpgxPreviewPages &pages = m_engine.pages();
    // A keep begun on another page (a subreport went back to an earlier
    // one) has nothing here to move, and ends. One with nothing placed yet
    // (the kept band itself breaks the page) still moves the anchors and
    // outline entries its band's events added.
    if (m_page != pages.currentPage()) {
        drop();
        return false;
    }
    // The row a footer keep takes along counts on the next page.
    if (m_footerKeep)
        m_engine.m_aggregates.revertLast(m_band);
    m_movingPageTexts = takePageTexts(m_start);
    pages.cutObjects(m_start);
    m_engine.setCurY(pages.lowestBandBottom());
    return true;
}

void KeepTogether::paste()
{
    TpgxPreviewPages &pages = m_engine.pages();
    // Rows kept apart from the page footer's totals belong to this page.
    m_engine.m_aggregates.endKeep();
    const int top = int(pgx::format::roundHalfEven(m_engine.curY()));
    const int pasteBase = pages.currentPosition();
    pages.pasteObjects(m_engine.curX(), m_engine.curY());
    renumberPageTexts(std::exchange(m_movingPageTexts, {}), pasteBase);
    pages.outline().shiftItemsFrom(m_outlineLevel, m_outlineIndex, top);
    pages.shiftAnchors(m_anchor, top);
    m_engine.setCurY(pages.lowestBandBottom());
    if (m_footerKeep)
        m_engine.m_aggregates.replayLast(m_band);
    drop();
}

// A text that shows its page number is stored as this page reads it. When
// it moves to the next page with a keep, it has to read that page's number,
// and its data are gone by then: so a text that read Page or Page# while it
// may still move is worked out a second time, as the next page would show
// it, and that text replaces the stored one if it does move there.
void KeepTogether::noteNextPageText(TpgxReportComponent *object)
{
    auto *memo = qobject_cast<TpgxCustomMemoView *>(object);
    // One that hides repeated values would compare the two texts.
    if (!memo || memo->suppressRepeated())
        return;
    SystemValues &system = m_engine.evaluation().systemValues();
    memo->afterPrint();
    memo->beforePrint();
    QString next;
    {
        struct Restore
        {
            SystemValues &system;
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

void KeepTogether::forgetNextPageText(const TpgxComponent *object)
{
    if (!m_nextPageTexts.isEmpty())
        m_nextPageTexts.remove(object);
}

void KeepTogether::recordPageTexts(TpgxBand *band, int objectIndex)
{
    if (m_nextPageTexts.isEmpty())
        return;
    const int page = m_engine.pages().currentPage();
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

QList<PageText> KeepTogether::takePageTexts(int from)
{
    return pgx::engine::takePageTexts(m_pageTexts, m_engine.pages().currentPage(), from);
}

void KeepTogether::renumberPageTexts(const QList<PageText> &moved, int pasteBase)
{
    TpgxPreviewPages &pages = m_engine.pages();
    const int page = pages.currentPage();
    for (PageText text : moved) {
        text.object += pasteBase;
        switch (movedTextFate(text, page, pages.logicalPageNumber())) {
        case MovedText::MayMoveAgain: m_pageTexts.append(text); break;
        case MovedText::ShowsNextPage:
            pages.setChildProp(text.object, text.child, "u", text.text.toUtf8());
            break;
        case MovedText::Unchanged: break;
        }
    }
}

void KeepTogether::clearPageTexts()
{
    m_pageTexts.clear();
    m_movingPageTexts.clear();
    m_nextPageTexts.clear();
}

}   // namespace pgx::engine
