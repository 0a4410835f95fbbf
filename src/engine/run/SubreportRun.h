#pragma once

#include <QtCore/QList>

class TpgxBand;
class TpgxEngine;
class TpgxNullBand;
class TpgxReportPage;

namespace pgx::engine {

// Subreports: the report pages a band's subreport objects name, run where
// the objects stand. One prints its pages below the band, side by side with
// the band's other subreports, and the run goes on below the one that went
// furthest; one that prints on its parent has its views collected into the
// band itself.
class SubreportRun
{
public:
    explicit SubreportRun(TpgxEngine &engine) : m_engine(engine) { }

    // While a band's subreports on its parent are run, the band that
    // collects what they print; none otherwise.
    TpgxNullBand *collector() const { return m_collector; }
    // A run starts: nothing is being collected or run.
    void clear();

    void print(TpgxBand *band);
    void collectOnParent(TpgxBand *band);

private:
    void runPage(TpgxReportPage *page);

    TpgxEngine &m_engine;
    TpgxNullBand *m_collector = nullptr;
    // Subreport pages being run, against a page that prints itself.
    QList<TpgxReportPage *> m_pages;
};

}   // namespace pgx::engine
