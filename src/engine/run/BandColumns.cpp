#include "engine/run/BandColumns.h"

#include "engine/aggregates/TpgxAggregateList.h"
#include "engine/run/ColumnSteps.h"
#include "engine/run/TpgxEngine.h"
#include "prepared/TpgxPreviewPages.h"
#include "report/bands/Bands.h"
#include "report/bands/TpgxDataBand.h"
#include "report/component/Units.h"
#include "report/pages/TpgxReportPage.h"

#include <algorithm>

namespace pgx::engine {

void BandColumns::advance(TpgxDataBand *band, double rowTop, int rowStart)
{
    if (band->columns() <= 1)
        return;
    TpgxEngine &e = m_engine;
    BandRunState &state = band->runState();
    state.columnRowBottom = std::max(state.columnRowBottom, e.m_curY);
    switch (columnStep(band->curColumn(), band->columns(), state.columnRowBottom,
                       e.m_pageHeight - e.bottomReservedHeight(), e.m_keep.keeping())) {
    case ColumnStep::NextColumn: e.m_curY = rowTop; break;
    case ColumnStep::NextRow: e.m_curY = state.columnRowBottom; break;
    case ColumnStep::BreakColumn: e.newColumn(); break;
    case ColumnStep::MoveRow: {
        const double rowHeight = state.columnRowBottom - rowTop;
        const QList<PageText> pageTexts = e.m_keep.takePageTexts(rowStart);
        e.m_pages.cutObjects(rowStart);
        e.newColumn();
        const int pasteBase = e.m_pages.currentPosition();
        e.m_pages.pasteObjects(e.m_curX, e.m_curY);
        e.m_keep.renumberPageTexts(pageTexts, pasteBase);
        e.m_curY += rowHeight;
        break;
    }
    }
    if (band->visible()) {
        band->selectColumn(band->curColumn() + 1);
        if (band->curColumn() == 1)
            state.columnRowBottom = 0;
    }
}

void BandColumns::finishRow(TpgxDataBand *band, double rowTop, int rowStart)
{
    if (band->columns() > 1 && band->curColumn() != 1) {
        band->selectColumn(band->columns());
        advance(band, rowTop, rowStart);
    }
}

void BandColumns::showFooter()
{
    TpgxEngine &e = m_engine;
    TpgxBand *footer = e.bandOfClass(TpgxColumnFooter::staticMetaObject);
    if (!footer)
        return;
    {
        e.calculateBand(footer);
        TpgxEngine::ReleaseGuard release{e, footer};
        if (footer->visible()) {
            footer->setLeft(e.m_curX - e.m_areaLeft);
            footer->setTop(e.m_curY);
            e.m_pages.addObject(footer);
            e.m_curY += footer->height();
        }
    }
    e.m_aggregates.resetFor(footer);
}

void BandColumns::newColumn()
{
    TpgxEngine &e = m_engine;
    if (!e.m_curPage || !pageHasNextColumn(e.m_curColumn, e.m_curPage->columns())) {
        e.newPage();
        return;
    }
    showFooter();
    ++e.m_curColumn;
    const double offset
        = e.m_curPage->columnPositions().value(e.m_curColumn - 1).toDouble() * kPg01cm;
    e.m_curY = m_columnTop;
    // The bands at the top of every column again, but the page header.
    const QList<TpgxEngine::HeaderEntry> entries = e.m_headers;
    for (const TpgxEngine::HeaderEntry &entry : entries) {
        if (!entry.band || entry.band->metaObject() == &TpgxPageHeader::staticMetaObject)
            continue;
        e.m_curX = entry.left + offset;
        for (TpgxBand *band = entry.band; band;) {
            {
                e.calculateBand(band);
                TpgxEngine::ReleaseGuard release{e, band};
                if (band->visible()) {
                    band->setLeft(e.m_curX);
                    band->setTop(e.m_curY);
                    e.m_pages.addObject(band);
                    e.m_curY += band->height();
                }
            }
            band = band->visible() || band->printChildIfInvisible() ? band->child() : nullptr;
        }
    }
    e.m_curX = e.m_areaLeft + offset;
    markFreshTop();
}

void BandColumns::markFreshTop()
{
    const TpgxEngine &e = m_engine;
    m_engine.m_headersFilledPage = false;
    m_freshPage = e.m_pages.currentPage();
    m_freshColumn = e.m_curColumn;
    m_freshY = e.m_curY;
}

bool BandColumns::atFreshTop() const
{
    const TpgxEngine &e = m_engine;
    return e.m_pages.currentPage() == m_freshPage && e.m_curColumn == m_freshColumn
        && e.m_curY <= m_freshY + 0.0001;
}

}   // namespace pgx::engine
