#include "engine/run/TpgxEngine.h"

#include "engine/aggregates/TpgxAggregateList.h"
#include "engine/expressions/ReportEvaluation.h"
#include "engine/run/BandFit.h"
#include "engine/run/BandKinds.h"
#include "engine/run/BandSplit.h"
#include "engine/run/ColumnSteps.h"
#include "prepared/TpgxPreviewPages.h"
#include "report/bands/Bands.h"
#include "report/bands/TpgxDataBand.h"
#include "report/root/TpgxReport.h"
#include "report/views/TpgxMemoView.h"
#include "report/views/TpgxSubreport.h"
#include "report/views/TpgxView.h"

#include <algorithm>
#include <cmath>

using pgx::BandKind;

namespace {

bool isMultiColumnData(const TpgxBand *band)
{
    const auto *data = qobject_cast<const TpgxDataBand *>(band);
    return data && data->columns() > 1;
}

}   // namespace

void TpgxEngine::showBand(TpgxBand *band)
{
    if (!band)
        return;
    const bool keepChild = band->keepChild();
    if (keepChild)
        m_keep.start(band);
    outputBand(band);
    if (TpgxBand *child = band->child();
        child && (band->visible() || band->printChildIfInvisible()))
        showBand(child);
    if (keepChild)
        m_keep.end(band);
    if (qobject_cast<TpgxDataBand *>(band))
        m_aggregates.addValue(band, 0);
}

void TpgxEngine::outputBand(TpgxBand *band)
{
    if (band->vertical()) {
        if (m_vertical.owner())
            m_vertical.showCell(band);
        return;
    }
    const bool crossed
        = band->runState().crossedByVerticalBands && !m_vertical.owner() && m_curPage;
    const double leftBefore = m_curX;
    if (crossed) {
        setCurrentObject(band);
        fire(band->onBeforePrint(), band);
        m_vertical.produceCells(band);
        m_curX = 0;
        m_pages.setAddAction(TpgxPreviewPages::AddAction::Append);
    }
    struct EndCells
    {
        TpgxEngine &e;
        bool on;
        ~EndCells()
        {
            if (on)
                e.m_vertical.endCells();
        }
    } endCells{*this, crossed};
    const auto kind = pgx::engine::bandKindOf(band);
    const bool isNull = !kind && qobject_cast<TpgxNullBand *>(band);
    if (!m_inHeaderReprint && band->visible() && band->startNewPage()
        && !m_subreports.collector()) {
        const bool countsRows
            = (kind && pgx::engine::isDataKind(*kind)) || kind == BandKind::GroupHeader;
        if (!countsRows || band->runState().lineCounter != 1) {
            m_newPageBand = band;
            if (auto *group = qobject_cast<TpgxGroupHeader *>(band);
                group && group->resetPageNumbers())
                m_pages.closeLogicalRun();
            newPage();
            m_newPageBand = nullptr;
        }
    }

    {
        const int pageReads = evaluation().systemValues().pageReads;
        calculateBand(band);
        // A band that shows its page is worked out again when it breaks
        // to the next page, so that it shows the page it is on.
        const bool readsPage = evaluation().systemValues().pageReads != pageReads;
        ReleaseGuard release{*this, band};
        band->runState().calculatedHeight = band->height();
        if (band->visible()) {
            pgx::engine::BandFitFacts facts;
            facts.breaks = !isMultiColumnData(band) && kind != BandKind::Overlay && !isNull;
            facts.height = band->height();
            facts.freeSpace = freeSpace();
            facts.reprintingRegisteredHeader = reprintingRegisteredHeader();
            facts.atFreshTop = m_columns.atFreshTop();
            facts.collecting = m_subreports.collector() != nullptr;
            facts.allowSplit = band->allowSplit();
            const pgx::engine::BandFit fit = pgx::engine::bandFit(facts);
            if (fit == pgx::engine::BandFit::Split) {
                pgx::engine::splitBand(*this, band, facts.atFreshTop);
                m_aggregates.resetFor(band);
                if (band->visible())
                    m_subreports.print(band);
                return;
            }
            if (fit == pgx::engine::BandFit::BreakFirst) {
                bool forgot = false;
                for (TpgxComponent *object : band->objects()) {
                    auto *memo = qobject_cast<TpgxCustomMemoView *>(object);
                    if (memo && memo->suppressRepeated()) {
                        memo->resetLastShownValue();
                        forgot = true;
                    }
                }
                if (forgot) {
                    releaseBand(band);
                    calculateBand(band);
                }
                const int page = m_pages.currentPage();
                newColumn();
                if (readsPage && !crossed && m_pages.currentPage() != page) {
                    releaseBand(band);
                    calculateBand(band);
                    band->runState().calculatedHeight = band->height();
                }
            }
            if (!isNull) {
                double left = m_curX;
                if (auto *data = qobject_cast<TpgxDataBand *>(band);
                    data && isMultiColumnData(band))
                    left = pgx::engine::bandColumnLeft(m_curX, data->curColumn(),
                                                       data->columnWidth(), data->columnGap());
                band->setLeft(left);
                band->setTop(m_curY);
            }
            if (crossed)
                m_vertical.placeStrips(band, leftBefore);
            else
                placeBand(band);
            m_curY += band->height();
        }
    }
    m_aggregates.resetFor(band);
    if (band->visible())
        m_subreports.print(band);
}

void TpgxEngine::placeBand(TpgxBand *band)
{
    if (m_subreports.collector()) {
        auto *copy = new TpgxBand(m_subreports.collector());
        copy->assignTree(band);
        return;
    }
    if (m_inHeaderReprint && m_pages.bandOnCurrentPage(band))
        return;
    const int objectIndex = m_pages.currentPosition();
    m_pages.addObject(band);
    if (m_keep.placedObjectsMayMove())
        m_keep.recordPageTexts(band, objectIndex);
}

void TpgxEngine::setCurrentObject(const TpgxComponent *object)
{
    evaluation().setCurrentObjectName(object ? object->name() : QString());
}

void TpgxEngine::updateSystemValues()
{
    pgx::engine::SystemValues &system = evaluation().systemValues();
    system.page = m_pages.logicalPageNumber();
    system.pageIndex = m_pages.currentPage() + 1;
    system.totalPages = m_pages.logicalTotalPages(m_totalPages);
    system.totalPagesNo = m_totalPages;
    system.line = m_lineCounter;
    system.lineNo = m_absLineCounter;
}

void TpgxEngine::calculateBand(TpgxBand *band)
{
    m_calcBand = band;
    updateSystemValues();
    const pgx::engine::SystemValues &system = evaluation().systemValues();
    setCurrentObject(band);
    band->beforePrint();
    // The band whose cells were made has had its events and its cells
    // their data.
    const bool ownsCells = band == m_vertical.owner();
    const int firstCell = ownsCells ? band->runState().initialObjectCount : -1;
    if (!ownsCells)
        fire(band->onBeforePrint(), band);

    QHash<TpgxComponent *, double> growth;
    bool collectsSubreports = false;
    const QList<TpgxComponent *> objects = band->objects();
    for (qsizetype index = 0; index < objects.size(); ++index) {
        auto *object = qobject_cast<TpgxReportComponent *>(objects[index]);
        if (!object)
            continue;
        auto *view = qobject_cast<TpgxView *>(object);
        if (auto *sub = qobject_cast<TpgxSubreport *>(object); sub && sub->printOnParent())
            collectsSubreports = true;
        setCurrentObject(object);
        object->beforePrint();
        const bool isCell = ownsCells && index >= firstCell;
        if (view && band->visible() && !isCell)
            fire(view->onBeforePrint(), view);
        m_keep.forgetNextPageText(object);
        if (object->visible() && !isCell) {
            const int pageReads = system.pageReads;
            object->fetchData();
            if (system.pageReads != pageReads && m_keep.placedObjectsMayMove())
                m_keep.noteNextPageText(object);
            if (view)
                fire(view->onAfterData(), view);
        }
        auto *stretching = qobject_cast<TpgxStretcheable *>(object);
        if (band->visible() && object->visible() && stretching
            && stretching->stretchMode() != TpgxStretcheable::smDontStretch) {
            const double needed = stretching->calcHeight();
            if (needed > stretching->height()) {
                growth.insert(stretching, needed - stretching->height());
                stretching->setHeight(needed);
            }
        }
    }
    if (!band->visible())
        return;
    if (!growth.isEmpty())
        m_shiftTrees.shift(band, growth);
    if (collectsSubreports)
        m_subreports.collectOnParent(band);

    double bottom = 0;
    for (const TpgxComponent *object : band->objects())
        bottom = std::max(bottom, object->top() + object->height());
    if (band->stretched())
        band->setHeight(bottom);
    setCurrentObject(band);
    fire(band->onAfterCalcHeight(), band);
    for (TpgxComponent *object : band->objects()) {
        auto *stretching = qobject_cast<TpgxStretcheable *>(object);
        if (stretching && stretching->stretchMode() == TpgxStretcheable::smMaxHeight)
            stretching->setHeight(bottom - stretching->top());
    }
}

void TpgxEngine::releaseBand(TpgxBand *band)
{
    if (band->visible()) {
        for (TpgxComponent *object : band->objects()) {
            if (auto *view = qobject_cast<TpgxView *>(object)) {
                setCurrentObject(view);
                fire(view->onAfterPrint(), view);
            }
        }
    }
    for (TpgxComponent *component : band->objects())
        if (auto *object = qobject_cast<TpgxReportComponent *>(component))
            object->afterPrint();
    setCurrentObject(band);
    fire(band->onAfterPrint(), band);
    band->afterPrint();
    pgx::BandRunState &state = band->runState();
    if (state.initialObjectCount >= 0) {
        while (band->objects().size() > state.initialObjectCount)
            delete band->objects().last();
        state.initialObjectCount = -1;
    }
}

void TpgxEngine::addOutline(TpgxBand *band)
{
    if (band->outlineText().isEmpty() || !band->visible())
        return;
    const double height = band->stretched() ? band->runState().calculatedHeight : band->height();
    // A page break while the band was shown calculated the reprinted
    // headers with their own line numbers since.
    updateSystemValues();
    m_pages.outline().addItem(m_report.calc(band->outlineText()).toString(),
                              int(std::round(m_curY - height)));
}

QVariant TpgxEngine::computeAggregate(const QString &name, const QString &expression,
                                      TpgxBand *band, int flags)
{
    return m_aggregates.value(m_calcBand, m_curVColumn, name, expression, band, flags);
}
