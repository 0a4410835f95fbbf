#include "engine/run/TpgxEngine.h"

#include "engine/aggregates/TpgxAggregateList.h"
#include "engine/expressions/ReportEvaluation.h"
#include "engine/run/EngineHost.h"
#include "prepared/TpgxPreviewPages.h"
#include "report/bands/Bands.h"
#include "report/component/Units.h"
#include "report/pages/TpgxReportPage.h"
#include "report/resources/TpgxResources.h"
#include "report/root/TpgxReport.h"

#include <algorithm>

TpgxBand *TpgxEngine::bandOfClass(const QMetaObject &bandClass) const
{
    if (!m_curPage)
        return nullptr;
    for (TpgxComponent *object : m_curPage->objects())
        if (object->metaObject() == &bandClass)
            return static_cast<TpgxBand *>(object);
    return nullptr;
}

void TpgxEngine::showBandOfClass(const QMetaObject &bandClass)
{
    showBand(bandOfClass(bandClass));
}

double TpgxEngine::topReservedHeight() const
{
    double height = 0;
    for (const QMetaObject *kind :
         {&TpgxColumnHeader::staticMetaObject, &TpgxPageHeader::staticMetaObject}) {
        for (const TpgxBand *band = bandOfClass(*kind); band; band = band->child())
            height += band->height();
    }
    return height;
}

double TpgxEngine::bottomReservedHeight() const
{
    double height = 0;
    if (const TpgxBand *band = bandOfClass(TpgxColumnFooter::staticMetaObject))
        height += band->height();
    if (const TpgxBand *band = bandOfClass(TpgxPageFooter::staticMetaObject))
        height += band->height();
    return height;
}

double TpgxEngine::freeSpace() const
{
    if (m_curPage && m_curPage->endlessHeight())
        return 1e6;
    return m_pageHeight - bottomReservedHeight() - m_curY;
}

void TpgxEngine::registerHeader(TpgxBand *band)
{
    if (!band)
        return;
    unregisterHeader(band);
    m_headers.append({band, m_areaLeft, m_keep.keeping()});
}

void TpgxEngine::unregisterHeader(TpgxBand *band)
{
    m_headers.removeIf([band](const HeaderEntry &entry) { return entry.band == band; });
}

void TpgxEngine::startPageTemplate(TpgxReportPage *page)
{
    m_curPage = page;
    m_headers.clear();
    TpgxBand *title = bandOfClass(TpgxReportTitle::staticMetaObject);
    TpgxBand *header = bandOfClass(TpgxPageHeader::staticMetaObject);
    m_curX = 0;
    if (page->titleBeforeHeader()) {
        registerHeader(title);
        registerHeader(header);
    } else {
        registerHeader(header);
        registerHeader(title);
    }
    m_pageHeight = (page->paperHeight() - page->topMargin() - page->bottomMargin()) * kPg01cm;
    m_pageWidth = (page->paperWidth() - page->leftMargin() - page->rightMargin()) * kPg01cm;
    m_curY = 0;
    m_curColumn = 1;
    m_areaLeft = 0;
    m_isFirstPage = true;
    m_pageFinished = false;
    if (page->resetPageNumbers())
        m_pages.closeLogicalRun();
    if (m_pages.count() > 0 && page->printOnPreviousPage()) {
        m_pages.setCurrentPage(m_pages.count() - 1);
        m_curY = m_pages.lowestBandBottom();
        unregisterHeader(title);
        showBand(title);
    } else {
        openPage();
    }
    m_columns.setColumnTop(m_curY);
    TpgxBand *columnHeader = bandOfClass(TpgxColumnHeader::staticMetaObject);
    showBand(columnHeader);
    registerHeader(columnHeader);
    unregisterHeader(title);
    m_pages.outline().levelRoot();
    addPageOutline();
}

void TpgxEngine::addPageOutline()
{
    if (m_curPage && !m_curPage->outlineText().isEmpty()) {
        m_pages.outline().levelRoot();
        m_pages.outline().addItem(m_report.calc(m_curPage->outlineText()).toString(), 0);
    }
}

void TpgxEngine::openPage()
{
    pgx::engine::EngineHost *host = m_host ? m_host : m_nullHost.get();
    m_pages.addPage(m_curPage);
    const int number = m_pages.currentPage() + 1;
    const QString key
        = m_finalPass ? QStringLiteral("prRunning") : QStringLiteral("prRunningFirst");
    host->progress(pgxResources().get(key).replace(QLatin1String("%d"), QString::number(number)),
                   number);
    host->processEvents();

    m_curY = 0;
    if (TpgxBand *overlay = bandOfClass(TpgxOverlay::staticMetaObject);
        overlay && !overlay->printOnTop())
        showBand(overlay);
    m_curY = 0;
    m_columns.setColumnTop(0);
    // Below a header that filled the page nothing is placed: newPage goes
    // on to a page without it.
    m_headersFilledPage = !reprintHeaders();
    if (!m_headersFilledPage)
        m_columns.markFreshTop();
}

bool TpgxEngine::reprintHeaders()
{
    bool roomLeft = true;
    const double savedX = m_curX;
    const QList<HeaderEntry> entries = m_headers;
    for (const HeaderEntry &entry : entries) {
        TpgxBand *band = entry.band;
        if (!band || band == m_newPageBand)
            continue;
        const bool isPageHeader = band->metaObject() == &TpgxPageHeader::staticMetaObject;
        if (isPageHeader && m_isFirstPage && !band->printOnFirstPage()) {
            if (!band->printChildIfInvisible())
                continue;
            band = band->child();
            if (!band)
                continue;
        }
        if (m_keep.keeping() && entry.duringKeep)
            continue;
        if (m_vertical.reprinting() && band->metaObject() == &TpgxHeader::staticMetaObject)
            continue;
        m_curX = entry.left;
        const int line = m_lineCounter;
        const int absLine = m_absLineCounter;
        m_lineCounter = band->runState().lineCounter;
        m_absLineCounter = band->runState().absLineCounter;
        // A title breaking to the next page reprints the headers there
        // from inside this loop: the state goes back to what it was.
        struct Restore
        {
            TpgxEngine &e;
            int line, absLine;
            bool inReprint;
            TpgxBand *reprinted;
            ~Restore()
            {
                e.m_inHeaderReprint = inReprint;
                e.m_reprintedHeader = reprinted;
                e.m_lineCounter = line;
                e.m_absLineCounter = absLine;
            }
        } restore{*this, line, absLine, m_inHeaderReprint, m_reprintedHeader};
        m_inHeaderReprint = true;
        m_reprintedHeader = entry.band;
        // The title is the first content of the report: nothing placed
        // above it but the page's frame.
        if (band->metaObject() == &TpgxReportTitle::staticMetaObject) {
            unregisterHeader(band);
            m_columns.markFreshTop();
        }
        showBand(band);
        if (isPageHeader)
            m_columns.setColumnTop(entry.band->height());
        // A data or group header that leaves no room below it on a fresh
        // page would do so on every page: it is printed this once and not
        // again.
        const bool rowHeader = entry.band
            && (qobject_cast<TpgxGroupHeader *>(entry.band)
                || entry.band->metaObject() == &TpgxHeader::staticMetaObject);
        if (rowHeader && freeSpace() < -0.0001) {
            unregisterHeader(entry.band);
            roomLeft = false;
        }
    }
    m_curX = savedX;
    return roomLeft;
}

bool TpgxEngine::reprintingRegisteredHeader() const
{
    if (!m_inHeaderReprint || !m_reprintedHeader)
        return false;
    return std::any_of(m_headers.cbegin(), m_headers.cend(), [this](const HeaderEntry &entry) {
        return entry.band == m_reprintedHeader;
    });
}

void TpgxEngine::showFooterLike(TpgxBand *band, bool applyPageRules)
{
    if (!band)
        return;
    m_curY = applyPageRules ? m_pageHeight - band->height() : 0;
    {
        calculateBand(band);
        ReleaseGuard release{*this, band};
        if (band->visible()) {
            band->setLeft(0);
            band->setTop(m_curY);
            const bool skipped = applyPageRules
                && ((m_isFirstPage && !band->printOnFirstPage())
                    || (m_pageFinished && !band->printOnLastPage()));
            if (!skipped) {
                if (!applyPageRules || !m_pages.bandOnCurrentPage(band))
                    m_pages.addObject(band);
                m_curY += band->height();
            }
        }
    }
    m_aggregates.resetFor(band);
}

void TpgxEngine::finishPage()
{
    m_columns.showFooter();
    if (!m_pageFinished) {
        m_curX = m_areaLeft;
        m_curColumn = 1;
    }
    if (m_pageFinished && !m_summaryInProgress) {
        m_summaryInProgress = true;
        struct Done
        {
            bool &flag;
            ~Done() { flag = false; }
        } done{m_summaryInProgress};
        showBand(bandOfClass(TpgxReportSummary::staticMetaObject));
    }
    showFooterLike(bandOfClass(TpgxPageFooter::staticMetaObject), true);
    if (TpgxBand *overlay = bandOfClass(TpgxOverlay::staticMetaObject);
        overlay && overlay->printOnTop())
        showFooterLike(overlay, false);
    m_isFirstPage = false;
}

void TpgxEngine::newColumn()
{
    m_columns.newColumn();
}

void TpgxEngine::newPage()
{
    const bool moving = m_keep.cut();
    finishPage();
    openPage();
    if (m_headersFilledPage) {
        // The headers that filled it are not reprinted on the next one.
        addPageOutline();
        finishPage();
        openPage();
    }
    if (moving)
        m_keep.paste();
    addPageOutline();
}
