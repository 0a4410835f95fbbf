#include "prepared/PageSequence.h"

#include "persist/XMLItem.h"
#include "prepared/TpgxPreviewPages.h"
#include "report/pages/TpgxReportPage.h"

#include <algorithm>

namespace pgx::prepared {

PageSequence::PageSequence(TpgxPreviewPages &pages, QList<int> indexes)
    : m_pages(pages), m_indexes(std::move(indexes))
{
    schedule();
}

PageSequence::~PageSequence()
{
    dispose(std::move(m_current));
    if (m_pending.built.valid()) {
        try {
            dispose(m_pending.built.get());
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
    // The node is read in here, as the store's file belongs to this thread;
    // a fault reading it is the fault of this page, told when it is asked for.
    std::packaged_task<std::unique_ptr<TpgxReportPage>(pgx::TpgxXMLItem *)> task(
        [builder = &m_pages.m_builder](pgx::TpgxXMLItem *node) { return builder->build(node); });
    p.built = task.get_future();
    pgx::TpgxXMLItem *node = nullptr;
    try {
        p.unload = !m_pages.m_file.pagesNode()->items(p.index)->inMemory();
        node = m_pages.m_file.pageNode(p.index);
    } catch (...) {
        std::promise<std::unique_ptr<TpgxReportPage>> failed;
        p.built = failed.get_future();
        failed.set_exception(std::current_exception());
        return;
    }
    m_pages.m_nodeInUse = node;
    m_builder.run(
        [task = std::make_shared<decltype(task)>(std::move(task)), node] { (*task)(node); });
}

void PageSequence::release(const Pending &pending)
{
    m_pages.m_nodeInUse = nullptr;
    if (!pending.unload)
        return;
    pgx::TpgxXMLItem *node = m_pages.m_file.pagesNode()->items(pending.index);
    // Nothing changed it since it was read: it goes without being written.
    if (node && node->swappable() && node->inMemory())
        node->clear();
}

// A page goes on the thread that made it. Report objects take no events and
// connect to their own parts directly, so the reader may use them meanwhile.
void PageSequence::dispose(std::unique_ptr<TpgxReportPage> page)
{
    if (page)
        m_builder.run([page = page.release()] { delete page; });
}

TpgxReportPage *PageSequence::next()
{
    if (atEnd())
        return nullptr;
    dispose(std::move(m_current));
    Pending pending = std::move(m_pending);
    ++m_position;
    if (pending.fromCache) {
        schedule();
        return m_pages.page(pending.index);
    }
    if (!pending.built.valid()) {   // an index out of range
        schedule();
        return nullptr;
    }
    try {
        m_current = pending.built.get();
    } catch (...) {
        release(pending);
        schedule();
        throw;
    }
    release(pending);
    schedule();
    return m_current.get();
}

}   // namespace pgx::prepared
