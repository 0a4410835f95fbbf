// The store's pages as objects: the page cache, and the editing of pages
// (preview).

#include "prepared/TpgxPreviewPages.h"

#include "persist/serializer/XMLSerializer.h"
#include "report/pages/TpgxReportPage.h"
#include "report/root/ReportOptions.h"
#include "report/root/TpgxReport.h"

#include <cmath>

using pgx::TpgxXMLItem;
using pgx::prepared::PageBuilder;

TpgxReportPage *TpgxPreviewPages::page(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    for (auto it = m_pageCache.begin(); it != m_pageCache.end(); ++it) {
        if (it->index != index)
            continue;
        if (m_engineRunning) {
            m_pageCache.erase(it);
            break;
        }
        m_pageCache.splice(m_pageCache.begin(), m_pageCache, it);
        return m_pageCache.front().page.get();
    }
    const TpgxXMLItem *item = m_file.pagesNode()->items(index);
    const bool fromStore = !m_engineRunning && !item->inMemory();
    std::unique_ptr<TpgxReportPage> built = m_builder.build(m_file.pageNode(index));
    if (!built)
        return nullptr;
    m_pageCache.push_front({index, std::move(built), fromStore});
    const int limit = std::max(1, m_report->previewOptions()->pagesInCache);
    while (int(m_pageCache.size()) > limit) {
        const CachedPage &dropped = m_pageCache.back();
        TpgxXMLItem *node = m_file.pagesNode()->items(dropped.index);
        // A PageSequence may be building a page from that node right now.
        if (node && node != m_nodeInUse && node->swappable() && node->inMemory()) {
            // Its store still holds what it read: nothing to write.
            if (dropped.unchangedFromStore)
                node->clear();
            else if (m_report->engineOptions()->useFileCache)
                m_file.document().swapOut(node);
        }
        m_pageCache.pop_back();
    }
    return m_pageCache.front().page.get();
}

void TpgxPreviewPages::markPageChanged(int index)
{
    for (CachedPage &cached : m_pageCache)
        if (cached.index == index)
            cached.unchangedFromStore = false;
}

void TpgxPreviewPages::setEngineRunning(bool on)
{
    m_engineRunning = on;
    if (on)
        for (CachedPage &cached : m_pageCache)
            cached.unchangedFromStore = false;
}

QSize TpgxPreviewPages::pageSize(int index)
{
    if (index < 0 || index >= count())
        return {};
    const TpgxXMLItem *item = m_file.pagesNode()->items(index);
    const TpgxReportPage *sized = sourcePage(PageBuilder::sourceIndexOfNode(item->name()));
    if (!sized)
        sized = page(index);
    if (!sized)
        return {};
    return {int(std::lround(sized->width())), int(std::lround(sized->height()))};
}

void TpgxPreviewPages::addEmptyPage(int index)
{
    if (index < 0 || index >= count())
        return;
    dropPageCache();
    auto *item = new TpgxXMLItem;
    item->setName(m_file.pagesNode()->items(index)->name());
    m_file.pagesNode()->insertItem(index, item);
}

void TpgxPreviewPages::deletePage(int index)
{
    if (count() < 2 || index < 0 || index >= count())
        return;
    dropPageCache();
    delete m_file.pagesNode()->items(index);
    if (m_currentPage >= count())
        m_currentPage = count() - 1;
}

void TpgxPreviewPages::modifyPage(int index, TpgxReportPage *page)
{
    if (index < 0 || index >= count() || !page)
        return;
    // Written before the cache goes: the page is usually one of its pages.
    auto *item = new TpgxXMLItem;
    pgx::TpgxXMLSerializer serializer;
    serializer.writeTree(page, true, item);
    item->setSwappable(false);
    dropPageCache();
    delete m_file.pagesNode()->items(index);
    m_file.pagesNode()->insertItem(index, item);
}

void TpgxPreviewPages::addPagesOf(TpgxPreviewPages &other)
{
    if (&other == this)
        return;
    dropPageCache();
    for (int i = 0; i < other.count(); ++i) {
        TpgxReportPage *page = other.page(i);
        if (!page)
            continue;
        TpgxXMLItem *item = m_file.pagesNode()->add();
        pgx::TpgxXMLSerializer serializer;
        serializer.writeTree(page, true, item);
    }
    m_currentPage = count() - 1;
}
