#pragma once

#include <QtCore/QList>
#include <QtCore/QVariant>

#include <functional>

class TpgxDataBand;
class TpgxEngine;
class TpgxGroupHeader;

namespace pgx::engine {

// The groups of a data band: its group headers, outermost first, each
// breaking when the value of its Condition changes. A change closes the
// groups from the changed level inwards (footers innermost first) and opens
// them again with new headers.
class GroupRun
{
public:
    explicit GroupRun(TpgxEngine &engine) : m_engine(engine) { }

    // The band's group headers, outermost first.
    static QList<TpgxGroupHeader *> chain(const TpgxDataBand *band);

    // The headers from level `from` inwards; `initial` on the first row.
    void showHeaders(TpgxDataBand *band, int from, bool initial);
    // Before every row but the first: closes and reopens the groups whose
    // condition changed, the band's row of columns finished first.
    void check(TpgxDataBand *band, const std::function<void()> &finishBandColumns);
    void countRow(TpgxDataBand *band);
    // The footers down to level `downTo`, shown on the last record of the
    // groups they close.
    void close(TpgxDataBand *band, int downTo);

private:
    QVariant value(TpgxGroupHeader *header);
    // The footers from the innermost level out to level `downTo`.
    void showFooters(TpgxDataBand *band, int downTo);
    void applyDrillDown(TpgxDataBand *band);

    TpgxEngine &m_engine;
};

}   // namespace pgx::engine
