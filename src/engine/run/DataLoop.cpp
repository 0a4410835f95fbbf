#include "engine/run/TpgxEngine.h"

#include "engine/run/EngineHost.h"
#include "prepared/TpgxPreviewPages.h"
#include "report/bands/TpgxDataBand.h"
#include "report/data/TpgxDataSet.h"
#include "report/root/TpgxReport.h"
#include "report/views/TpgxMemoView.h"

namespace {

QList<TpgxDataBand *> detailsOf(const TpgxDataBand *band)
{
    QList<TpgxDataBand *> details;
    for (TpgxBand *sub : band->runState().subBands)
        details.append(static_cast<TpgxDataBand *>(sub));
    return details;
}

}   // namespace

void TpgxEngine::runDataLevel(const QList<TpgxDataBand *> &level)
{
    (m_host ? m_host : m_nullHost.get())->processEvents();
    for (TpgxDataBand *band : level) {
        if (terminated())
            break;
        runDataBand(band);
    }
}

void TpgxEngine::runDataBand(TpgxDataBand *band)
{
    TpgxDataSet *source = band->effectiveDataSet();
    if (!source)
        return;
    pgx::BandRunState &state = band->runState();
    source->first();
    state.lineCounter = 1;
    state.absLineCounter = 1;
    band->selectColumn(1);
    for (TpgxComponent *object : band->objects())
        if (auto *memo = qobject_cast<TpgxCustomMemoView *>(object))
            memo->resetLastShownValue();
    const int rowLimit = band->rowCount();
    const bool grouped = state.groupBand != nullptr;
    int rowStart = 0;
    double rowTop = 0;
    // Below the tallest cell of the last row of columns.
    const auto finishBandColumns = [&] { m_columns.finishRow(band, rowTop, rowStart); };
    bool firstRow = true;
    bool printedAny = false;
    // Where the last row began (store page, object index), for a footer
    // that keeps it.
    int footerKeepPage = -1;
    int footerKeepStart = -1;
    // Rows that a footer keep or a row of band columns may still move.
    const bool movable = band->keepFooter() || band->columns() > 1;
    struct Movable
    {
        pgx::engine::KeepTogether &keep;
        bool on;
        ~Movable()
        {
            if (on)
                keep.endMovableRun();
        }
    } movableRun{m_keep, movable};
    if (movable)
        m_keep.beginMovableRun();
    while (!source->eof() && !terminated()) {
        if (rowPrintable(band, band->printIfDetailEmpty())) {
            if (firstRow) {
                if (band->keepTogether())
                    m_keep.start(band);
                if (band->keepHeader() && state.headerBand)
                    m_keep.start(band);
                if (state.headerBand && state.headerBand->reprintOnNewPage())
                    registerHeader(state.headerBand);
                showBand(state.headerBand);
            } else if (!grouped && band->keepTogether()) {
                m_keep.start(band);
            }
            if (grouped) {
                if (firstRow)
                    m_groups.showHeaders(band, 0, true);
                else
                    m_groups.check(band, finishBandColumns);
            }
            if (band->keepFooter()) {
                footerKeepPage = m_pages.currentPage();
                footerKeepStart = m_pages.currentPosition();
            }
            if (band->columns() > 1 && band->curColumn() == 1)
                rowStart = m_pages.currentPosition();
            rowTop = m_curY;
            m_lineCounter = state.lineCounter;
            m_absLineCounter = state.absLineCounter;
            showBand(band);
            if (firstRow && band->keepHeader() && state.headerBand)
                m_keep.end(band);
            ++state.lineCounter;
            ++state.absLineCounter;
            m_columns.advance(band, rowTop, rowStart);
            m_groups.countRow(band);
            addOutline(band);
            runDataLevel(detailsOf(band));
            if (!band->outlineText().isEmpty())
                m_pages.outline().levelUp();
            firstRow = false;
            printedAny = true;
        }
        m_keep.setSuppressed(false);
        if (band->footerAfterEach())
            showBand(state.footerBand);
        if (!grouped && band->keepTogether())
            m_keep.end(band);
        source->next();
        if (rowLimit != 0 && state.lineCounter > rowLimit)
            break;
    }
    finishBandColumns();
    if (printedAny) {
        // After the last record too, the footers see the last one.
        if (grouped)
            m_groups.close(band, 0);
        if (!band->footerAfterEach()) {
            // The last row travels with the footer, unless a page break
            // already parted them.
            if (band->keepFooter())
                m_keep.start(band, footerKeepPage == m_pages.currentPage() ? footerKeepStart : -1);
            m_keep.setFooterKeep(true);
            struct FooterDone
            {
                pgx::engine::KeepTogether &keep;
                ~FooterDone() { keep.setFooterKeep(false); }
            } footerDone{m_keep};
            showBand(state.footerBand);
            if (band->keepFooter())
                m_keep.end(band);
        }
        unregisterHeader(state.headerBand);
        if (grouped && band->keepTogether())
            m_keep.end(band);
    }
    m_keep.setSuppressed(false);
}

bool TpgxEngine::levelHasPrintableRow(const QList<TpgxDataBand *> &level, bool printIfDetailEmpty)
{
    if (printIfDetailEmpty)
        return true;
    for (TpgxDataBand *detail : level) {
        TpgxDataSet *source = detail->effectiveDataSet();
        if (!source)
            continue;
        fire(detail->onMasterDetail(), detail);
        source->first();
        while (!source->eof()) {
            if (rowPrintable(detail, detail->printIfDetailEmpty()))
                return true;
            source->next();
        }
    }
    return false;
}

bool TpgxEngine::rowPrintable(TpgxDataBand *band, bool printIfDetailEmpty)
{
    if (printIfDetailEmpty)
        return true;
    const QList<TpgxDataBand *> details = detailsOf(band);
    return details.isEmpty() || levelHasPrintableRow(details, false);
}
