#pragma once

#include "engine/bindings/TpgxCustomEngine.h"
#include "engine/run/BandColumns.h"
#include "engine/run/BandShiftTrees.h"
#include "engine/run/GroupRun.h"
#include "engine/run/KeepTogether.h"
#include "engine/run/SubreportRun.h"
#include "engine/run/VerticalBandRun.h"

#include <QtCore/QList>
#include <QtCore/QPointer>

#include <memory>

class TpgxAggregateList;
class TpgxComponent;
class TpgxDataBand;
class TpgxReportPage;

namespace pgx::engine {
class EngineHost;
class ReportEvaluation;
}   // namespace pgx::engine

// The report engine: turns a report's pages, bands and data sources into
// prepared pages. One run goes: band trees and checks, dialog pages, one or
// two passes over the report pages (each page's frame of titles, headers,
// footers and overlays around the loop over its data bands), then the
// finishing steps, which run whatever happens in between.
//
// The engine runs the pages, their frames and their data bands, and places
// bands; the parts of the run with state or rules of their own are classes
// of their own, which work on the engine's position and pages: KeepTogether
// (bands kept together across a page break), GroupRun (group headers and
// footers), BandColumns (the page's and data bands' columns), splitBand
// (bands placed part by part), VerticalBandRun (cells of vertical bands),
// SubreportRun and BandShiftTrees (objects moving below grown ones).
//
// Its own work is split over files by concern: EngineRun.cpp (the run, the
// passes, report pages), PageFrame.cpp (starting, finishing and breaking
// pages), DataLoop.cpp (the rows of data bands, master and detail) and
// BandOutput.cpp (calculating and placing one band).
class TpgxEngine : public TpgxCustomEngine
{
    Q_OBJECT

public:
    TpgxEngine(TpgxReport &report, TpgxPreviewPages &pages);
    ~TpgxEngine() override;

    // Not owned; null runs headless (EngineHost's defaults).
    void setHost(pgx::engine::EngineHost *host) { m_host = host; }

    void finishPage() override;
    void newColumn() override;
    void newPage() override;
    void showBand(TpgxBand *band) override;
    void showBandOfClass(const QMetaObject &bandClass) override;
    double topReservedHeight() const override;
    double bottomReservedHeight() const override;
    double freeSpace() const override;
    QVariant computeAggregate(const QString &name, const QString &expression, TpgxBand *band,
                              int flags) override;
    bool run() override;

    // The band whose objects are being calculated.
    TpgxBand *calcBand() const { return m_calcBand; }

private:
    // The parts of the run work on the engine's state.
    friend class pgx::engine::BandColumns;
    friend class pgx::engine::GroupRun;
    friend class pgx::engine::KeepTogether;
    friend class pgx::engine::SubreportRun;
    friend class pgx::engine::VerticalBandRun;

    // Releases a calculated band when it goes out of scope, also when
    // placing it failed.
    struct ReleaseGuard
    {
        TpgxEngine &engine;
        TpgxBand *band;
        ~ReleaseGuard() { engine.releaseBand(band); }
    };
    struct HeaderEntry
    {
        QPointer<TpgxBand> band;
        double left = 0;
        bool duringKeep = false;
    };

    // EngineRun.cpp
    void runPass();
    void runReportPages();
    void runPage(TpgxReportPage *page);
    void buildPage(TpgxReportPage *page);
    // The views placed on the page itself, outside any band.
    void showPageObjects(TpgxReportPage *page);
    void fitEndlessPage(TpgxReportPage *page);
    // PageFrame.cpp
    void startPageTemplate(TpgxReportPage *page);
    void openPage();
    // False when a reprinted header left no room on the page.
    bool reprintHeaders();
    // A header still registered for reprinting is being reprinted: breaking
    // the page for it would open a page that reprints it again, so it goes
    // where it is, whatever room it takes (its child bands as well).
    bool reprintingRegisteredHeader() const;
    void showFooterLike(TpgxBand *band, bool applyPageRules);
    void registerHeader(TpgxBand *band);
    void unregisterHeader(TpgxBand *band);
    void addPageOutline();
    TpgxBand *bandOfClass(const QMetaObject &bandClass) const;
    // DataLoop.cpp
    void runDataLevel(const QList<TpgxDataBand *> &level);
    void runDataBand(TpgxDataBand *band);
    bool rowPrintable(TpgxDataBand *band, bool printIfDetailEmpty);
    bool levelHasPrintableRow(const QList<TpgxDataBand *> &level, bool printIfDetailEmpty);
    // BandOutput.cpp
    void outputBand(TpgxBand *band);
    void calculateBand(TpgxBand *band);
    void releaseBand(TpgxBand *band);
    void placeBand(TpgxBand *band);
    void addOutline(TpgxBand *band);
    void updateSystemValues();
    void fire(const QString &handler, QObject *object);
    void setCurrentObject(const TpgxComponent *object);

    pgx::engine::ReportEvaluation &evaluation() const;
    bool terminated() const;

    pgx::engine::EngineHost *m_host = nullptr;
    std::unique_ptr<pgx::engine::EngineHost> m_nullHost;
    std::unique_ptr<TpgxAggregateList> m_aggregateList;
    TpgxAggregateList &m_aggregates;

    pgx::engine::KeepTogether m_keep{*this};
    pgx::engine::GroupRun m_groups{*this};
    pgx::engine::BandColumns m_columns{*this};
    pgx::engine::VerticalBandRun m_vertical{*this};
    pgx::engine::SubreportRun m_subreports{*this};
    pgx::engine::BandShiftTrees m_shiftTrees;

    TpgxBand *m_calcBand = nullptr;
    TpgxReportPage *m_curPage = nullptr;
    QList<HeaderEntry> m_headers;
    TpgxBand *m_newPageBand = nullptr;
    double m_areaLeft = 0;
    bool m_inHeaderReprint = false;
    // The headers reprinted on the current page left no room below them.
    bool m_headersFilledPage = false;
    TpgxBand *m_reprintedHeader = nullptr;
    bool m_summaryInProgress = false;
    bool m_firstPageOfRun = false;
    bool m_isFirstPage = false;
    bool m_pageFinished = false;
    // Source pages the store held before this run (an appended report).
    int m_sourcePageBase = 0;
};
