#pragma once

#include "platform/TaskThread.h"

#include <QtCore/QList>

#include <future>
#include <memory>

class TpgxPreviewPages;
class TpgxReportPage;

namespace pgx::prepared {

// The pages of a list in order, for a reader that takes each once (export):
// while the reader draws a page, the next one is built from its description
// on a second thread and the one before is destroyed there, which is about
// half the work of writing a page out. Pages the store's cache holds come
// from the cache (they may carry edits not yet written back), and while the
// engine fills the store every page is built where it is asked for.
//
// The store must not change while a sequence lives (asking it for pages
// is fine: its cache leaves alone the node being built). A page is valid
// until the next call of next().
class PageSequence
{
public:
    PageSequence(TpgxPreviewPages &pages, QList<int> indexes);
    ~PageSequence();
    Q_DISABLE_COPY_MOVE(PageSequence)

    bool atEnd() const { return m_position >= m_indexes.size(); }
    // The index of the page next() returns next.
    int nextIndex() const { return m_indexes.value(m_position, -1); }
    // The next page; null when it cannot be built (the store's errors()
    // say why). Throws what building or reading that page threw; the
    // sequence then goes on with the page after it.
    TpgxReportPage *next();

private:
    using Built = std::future<std::unique_ptr<TpgxReportPage>>;
    struct Pending
    {
        int index = -1;
        bool fromCache = false;
        bool unload = false;   // its node was read from the store for this
        Built built;
    };

    void schedule();
    void release(const Pending &pending);
    void dispose(std::unique_ptr<TpgxReportPage> page);

    TpgxPreviewPages &m_pages;
    QList<int> m_indexes;
    qsizetype m_position = 0;
    Pending m_pending;
    std::unique_ptr<TpgxReportPage> m_current;
    // Last, so that it goes first: its thread finishes every task (the
    // pages given to it included) before the rest of the sequence goes.
    pgx::TaskThread m_builder;
};

}   // namespace pgx::prepared
