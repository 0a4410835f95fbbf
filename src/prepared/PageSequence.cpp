#include "prepared/PageSequence.h"

#include "persist/XMLItem.h"
#include "prepared/TpgxPreviewPages.h"
#include "report/pages/TpgxReportPage.h"

#include <algorithm>

PageSequence::PageSequence(TpgxPreviewPages &pages, QList<int> indexes)
    : m_pages(pages), m_indexes(std::move(indexes))
{
    m_builder.setMaxThreadCount(1);
    m_builder.setExpiryTimeout(-1);
    schedule();
}

PageSequence::~PageSequence()
{
    m_builder.waitForDone();
    if (m_pending.built.valid()) {
        try {
            m_pending.built.get();
        } catch (...) {   // nobody asked for that page
        }
        release(m_pending);
    }
}

// Page m_position: from the cache on this thread, or built on the builder's.
void PageSequence::schedule()
{
    m_pending = Pending();
    if (atEnd())
        return;
    Pending &p = m_pending;
    p.index = m_indexes[m_position];
    if (p.index < 0 || p.index >= m_pages.count())
        return;
    const bool cached = std::any_of(m_pages.m_pageCache.cbegin(), m_pages.m_pageCache.cend(),
                                    [&](const auto &c) { return c.index == p.index; });
    if (m_pages.m_engineRunning || cached) {
        p.fromCache = true;
        return;
    }
    // The node is read in here: the store's file belongs to this thread.
    p.unload = !m_pages.pagesNode()->items(p.index)->inMemory();
    pgx::TpgxXMLItem *node = m_pages.pageNode(p.index);
    m_pages.m_nodeInUse = node;
    std::packaged_task<std::unique_ptr<TpgxReportPage>()> task(
        [pages = &m_pages, node] { return pages->buildPage(node); });
    p.built = task.get_future();
    m_builder.start([task = std::make_shared<decltype(task)>(std::move(task))] { (*task)(); });
}

void PageSequence::release(const Pending &pending)
{
    m_pages.m_nodeInUse = nullptr;
    if (!pending.unload)
        return;
    pgx::TpgxXMLItem *node = m_pages.pagesNode()->items(pending.index);
    // Nothing changed it since it was read: it goes without being written.
    if (node && node->swappable() && node->inMemory())
        node->clear();
}

// The page drawn last goes on the builder's thread. Report objects take no
// events and connect to their own parts directly: which thread made them
// does not matter.
void PageSequence::dropCurrent()
{
    if (m_current)
        m_builder.start([page = m_current.release()] { delete page; });
}

TpgxReportPage *PageSequence::next()
{
    if (atEnd())
        return nullptr;
    dropCurrent();
    Pending pending = std::move(m_pending);
    ++m_position;
    TpgxReportPage *page = nullptr;
    if (pending.fromCache) {
        schedule();
        return m_pages.getPage(pending.index);
    }
    if (pending.built.valid()) {
        std::unique_ptr<TpgxReportPage> built;
        try {
            built = pending.built.get();
        } catch (...) {
            release(pending);
            throw;
        }
        release(pending);
        m_current = std::move(built);
        page = m_current.get();
    }
    schedule();
    return page;
}
