#include "engine/run/GroupRun.h"

#include "engine/aggregates/TpgxAggregateList.h"
#include "engine/run/GroupChanges.h"
#include "engine/run/TpgxEngine.h"
#include "prepared/TpgxOutline.h"
#include "prepared/TpgxPreviewPages.h"
#include "report/bands/Bands.h"
#include "report/bands/TpgxDataBand.h"
#include "report/data/TpgxDataSet.h"
#include "report/root/TpgxReport.h"
#include "report/views/TpgxMemoView.h"

#include <exception>

namespace pgx::engine {

namespace {

void forgetShownValues(TpgxBand *band)
{
    for (TpgxComponent *object : band->objects())
        if (auto *memo = qobject_cast<TpgxCustomMemoView *>(object))
            memo->resetLastShownValue();
}

}   // namespace

QList<TpgxGroupHeader *> GroupRun::chain(const TpgxDataBand *band)
{
    QList<TpgxGroupHeader *> chain;
    if (const TpgxGroupHeader *outer = band->runState().groupBand) {
        for (TpgxBand *header : outer->runState().subBands)
            chain.append(static_cast<TpgxGroupHeader *>(header));
    }
    return chain;
}

QVariant GroupRun::value(TpgxGroupHeader *header)
{
    m_engine.setCurrentObject(header);
    // A group without a condition never breaks.
    if (header->condition().trimmed().isEmpty())
        return {};
    return m_engine.report().calc(header->condition());
}

void GroupRun::showHeaders(TpgxDataBand *band, int from, bool initial)
{
    const QList<TpgxGroupHeader *> headers = chain(band);
    QList<GroupCounters> counters;
    for (const TpgxGroupHeader *header : headers)
        counters.append({header->runState().lineCounter, header->runState().absLineCounter});
    openGroups(counters, from, initial);
    for (qsizetype i = 0; i < headers.size(); ++i) {
        BandRunState &state = headers[i]->runState();
        state.lineCounter = counters[i].line;
        state.absLineCounter = counters[i].absLine;
        if (i < from)
            continue;
        if (initial)
            forgetShownValues(headers[i]);
        state.groupRows = 0;
    }
    applyDrillDown(band);
    for (qsizetype i = from; i < headers.size(); ++i) {
        TpgxGroupHeader *header = headers[i];
        BandRunState &state = header->runState();
        m_engine.m_lineCounter = state.lineCounter;
        m_engine.m_absLineCounter = state.absLineCounter;
        state.lastGroupValue = value(header);
        if (header->keepTogether())
            m_engine.m_keep.start(header);
        header->setDrillIndex(state.absLineCounter);
        m_engine.showBand(header);
        state.groupOutlined = !header->outlineText().isEmpty() && header->visible();
        m_engine.addOutline(header);
        if (header->reprintOnNewPage())
            m_engine.registerHeader(header);
    }
}

void GroupRun::close(TpgxDataBand *band, int downTo)
{
    // The footers show the last record of the group they close; a source
    // that cannot go back shows the record it is on.
    TpgxDataSet *source = band->effectiveDataSet();
    bool movedBack = false;
    try {
        source->prior();
        movedBack = true;
    } catch (const std::exception &) { }
    showFooters(band, downTo);
    if (movedBack)
        source->next();
}

void GroupRun::check(TpgxDataBand *band, const std::function<void()> &finishBandColumns)
{
    applyDrillDown(band);
    const QList<TpgxGroupHeader *> headers = chain(band);
    QList<QVariant> last;
    for (const TpgxGroupHeader *header : headers)
        last.append(header->runState().lastGroupValue);
    const int changed = firstChangedGroup(last, [&](int level) { return value(headers[level]); });
    if (changed < 0)
        return;
    finishBandColumns();
    close(band, changed);
    showHeaders(band, changed, false);
    band->runState().lineCounter = 1;
    forgetShownValues(band);
}

void GroupRun::countRow(TpgxDataBand *band)
{
    for (TpgxGroupHeader *header : chain(band))
        ++header->runState().groupRows;
}

void GroupRun::showFooters(TpgxDataBand *band, int downTo)
{
    const QList<TpgxGroupHeader *> headers = chain(band);
    for (int i = int(headers.size()) - 1; i >= downTo; --i) {
        TpgxGroupHeader *header = headers[i];
        BandRunState &state = header->runState();
        if (auto *footer = qobject_cast<TpgxGroupFooter *>(state.footerBand)) {
            // Counted per group, so that an outer group of several inner
            // groups of one row each is not taken for a group of one row.
            if (footer->hideIfSingleDataRecord() && state.groupRows < 2)
                m_engine.m_aggregates.resetFor(footer);
            else
                m_engine.showBand(footer);
        }
        if (state.groupOutlined) {
            m_engine.pages().outline().levelUp();
            state.groupOutlined = false;
        }
        m_engine.unregisterHeader(header);
        if (header->keepTogether())
            m_engine.m_keep.end(header);
    }
}

void GroupRun::applyDrillDown(TpgxDataBand *band)
{
    const QList<TpgxGroupHeader *> headers = chain(band);
    for (int i = 0; i < headers.size(); ++i) {
        TpgxGroupHeader *header = headers[i];
        if (!header->drillDown())
            continue;
        const QString key = header->name() + QLatin1Char('.')
            + QString::number(header->runState().absLineCounter);
        const bool open
            = drillDownOpen(m_engine.report().drillGroupToggled(key), header->expandDrillDown());
        for (int j = i + 1; j < headers.size(); ++j) {
            headers[j]->setVisible(open);
            if (TpgxBand *footer = headers[j]->runState().footerBand)
                footer->setVisible(open);
        }
        band->setVisible(open);
        if (TpgxBand *footer = header->runState().footerBand;
            footer && !header->showFooterIfDrillDown())
            footer->setVisible(open);
        if (!open)
            break;
    }
}

}   // namespace pgx::engine
