#include "engine/run/VerticalBandRun.h"

#include "engine/aggregates/TpgxAggregateList.h"
#include "engine/run/BandKinds.h"
#include "engine/run/BandPart.h"
#include "engine/run/StripLayout.h"
#include "engine/run/TpgxEngine.h"
#include "meta/ClassRegistry.h"
#include "prepared/TpgxPreviewPages.h"
#include "report/bands/Bands.h"
#include "report/bands/TpgxDataBand.h"
#include "report/data/TpgxDataSet.h"
#include "report/pages/TpgxReportPage.h"
#include "report/views/TpgxView.h"

#include <utility>

namespace pgx::engine {

void VerticalBandRun::produceCells(TpgxBand *owner)
{
    TpgxEngine &e = m_engine;
    m_owner = owner;
    owner->setAllowSplit(false);
    m_headers.clear();
    m_cellBreaks = {int(owner->objects().size())};
    e.m_curVColumn = 0;
    e.m_curX = 0;
    owner->runState().initialObjectCount = int(owner->objects().size());
    // The cells count their own rows; the band's own objects see its own.
    m_ownerLine = e.m_lineCounter;
    m_ownerAbsLine = e.m_absLineCounter;
    runLevel(e.m_curPage->runState().verticalDataBands);
    e.m_lineCounter = m_ownerLine;
    e.m_absLineCounter = m_ownerAbsLine;
    m_cellBreaks.append(int(owner->objects().size()));
}

void VerticalBandRun::runLevel(const QList<TpgxDataBand *> &level)
{
    TpgxEngine &e = m_engine;
    for (TpgxDataBand *band : level) {
        if (e.terminated())
            break;
        TpgxDataSet *source = band->effectiveDataSet();
        if (!source)
            continue;
        BandRunState &state = band->runState();
        source->first();
        state.lineCounter = 1;
        state.absLineCounter = 1;
        bool any = false;
        // ### groups of vertical bands are not shown yet.
        while (!source->eof() && !e.terminated()) {
            if (!any && state.headerBand) {
                showCell(state.headerBand);
                m_headers.append(state.headerBand);
            }
            any = true;
            e.m_lineCounter = state.lineCounter;
            e.m_absLineCounter = state.absLineCounter;
            showCell(band);
            ++state.lineCounter;
            ++state.absLineCounter;
            QList<TpgxDataBand *> details;
            for (TpgxBand *sub : state.subBands)
                details.append(static_cast<TpgxDataBand *>(sub));
            runLevel(details);
            if (band->footerAfterEach() && state.footerBand)
                showCell(state.footerBand);
            source->next();
            if (band->rowCount() != 0 && state.lineCounter > band->rowCount())
                break;
        }
        if (any) {
            m_headers.removeAll(state.headerBand);
            if (!band->footerAfterEach() && state.footerBand)
                showCell(state.footerBand);
        }
    }
}

void VerticalBandRun::showCell(TpgxBand *column)
{
    TpgxEngine &e = m_engine;
    TpgxBand *owner = m_owner;
    const auto kind = bandKindOf(column);
    const bool isFooter = kind == BandKind::Footer || kind == BandKind::GroupFooter;
    if (dataLevelOf(column) > 0)
        ++e.m_curVColumn;
    e.m_calcBand = isFooter ? column : owner;
    e.updateSystemValues();
    e.setCurrentObject(column);
    column->beforePrint();
    e.fire(column->onBeforePrint(), column);
    if (column->visible()) {
        switch (cellFit(e.m_curX, column->width(), e.m_pageWidth, e.m_curPage->endlessWidth())) {
        case CellFit::Fits:
        case CellFit::Overflows: break;
        case CellFit::WidensPage: e.m_pageWidth += column->width(); break;
        case CellFit::StartsStrip: {
            e.m_curX = 0;
            m_cellBreaks.append(int(owner->objects().size()));
            QList<TpgxBand *> headers;
            double headersWidth = 0;
            for (TpgxBand *header : std::as_const(m_headers)) {
                if (header != column) {
                    headers.append(header);
                    headersWidth += header->width();
                }
            }
            if (!stripRepeatsHeaders(headersWidth, column->width(), e.m_pageWidth))
                headers.clear();
            const int line = e.m_lineCounter;
            const int absLine = e.m_absLineCounter;
            e.m_lineCounter = m_ownerLine;
            e.m_absLineCounter = m_ownerAbsLine;
            for (TpgxBand *header : std::as_const(headers))
                showCell(header);
            e.m_lineCounter = line;
            e.m_absLineCounter = absLine;
            // The headers were calculated with the row's own counters:
            // this column's cells need its own again.
            e.m_calcBand = isFooter ? column : owner;
            e.updateSystemValues();
            e.setCurrentObject(column);
            break;
        }
        }
        const QHash<const TpgxComponent *, TpgxBand *> &homes = e.m_curPage->runState().homeBands;
        for (TpgxComponent *component : column->objects()) {
            auto *cell = qobject_cast<TpgxReportComponent *>(component);
            if (!cell || homes.value(cell) != owner)
                continue;
            e.setCurrentObject(cell);
            cell->beforePrint();
            auto *view = qobject_cast<TpgxView *>(cell);
            if (view)
                e.fire(view->onBeforePrint(), view);
            if (cell->visible()) {
                cell->fetchData();
                if (view)
                    e.fire(view->onAfterData(), view);
            }
            auto *copy = static_cast<TpgxComponent *>(
                ClassRegistry::create(QString::fromLatin1(cell->metaObject()->className()), owner));
            copy->assign(cell);
            copy->setOriginalComponent(cell);
            copy->setLeft(cell->left() + e.m_curX);
            cell->afterPrint();
        }
        e.m_curX += column->width();
    }
    e.setCurrentObject(column);
    e.fire(column->onAfterPrint(), column);
    column->afterPrint();
    if (dataLevelOf(column) > 0)
        e.m_aggregates.addValue(owner, e.m_curVColumn);
    if (isFooter)
        e.m_aggregates.resetFor(column);
    e.m_calcBand = owner;
}

void VerticalBandRun::placeStrips(TpgxBand *owner, double leftBefore)
{
    TpgxEngine &e = m_engine;
    const int page = e.m_pages.currentPage();
    const double top = e.m_curY;
    {
        BandPart part(owner->objects());
        e.m_pages.setAddAction(TpgxPreviewPages::AddAction::WriteOver);
        const int strips = int(m_cellBreaks.size()) - 1;
        for (int strip = 0; strip < strips; ++strip) {
            if (strip > 0) {
                m_reprint = true;
                e.newPage();
                m_reprint = false;
            }
            const StripRange range = stripRange(m_cellBreaks, strip);
            part.showOnly(
                [range](int i, TpgxComponent *) { return i >= range.from && i < range.to; });
            owner->setLeft(0);
            owner->setTop(top);
            e.m_pages.addObject(owner);
        }
        if (strips > 1)
            e.finishPage();
    }
    e.m_pages.setCurrentPage(page);
    e.m_curY = top;
    e.m_curX = leftBefore;
    e.m_pages.setAddAction(TpgxPreviewPages::AddAction::Append);
}

}   // namespace pgx::engine
