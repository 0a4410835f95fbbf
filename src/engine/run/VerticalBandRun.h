#pragma once

#include <QtCore/QList>

class TpgxBand;
class TpgxDataBand;
class TpgxEngine;

namespace pgx::engine {

// A horizontal band crossed by vertical bands prints one row of cells:
// every vertical data band's rows become columns, each a copy of the cells
// that lie in that band. Columns beyond the page's width start a strip on
// the next page at the same height.
class VerticalBandRun
{
public:
    explicit VerticalBandRun(TpgxEngine &engine) : m_engine(engine) { }

    // The horizontal band whose cells are being produced; none between rows.
    TpgxBand *owner() const { return m_owner; }
    void endCells() { m_owner = nullptr; }
    // A strip after the first is opening its page: the data headers are
    // not reprinted there.
    bool reprinting() const { return m_reprint; }

    // Copies the cells of every vertical band's rows into `owner`.
    void produceCells(TpgxBand *owner);
    // One column of cells: a vertical band shown for one of its rows.
    void showCell(TpgxBand *column);
    // The strips of a row of cells, each on the next page at the same
    // height; afterwards the run goes on where the row began.
    void placeStrips(TpgxBand *owner, double leftBefore);

private:
    void runLevel(const QList<TpgxDataBand *> &level);

    TpgxEngine &m_engine;
    // The owner, the vertical headers to repeat at each strip, and where
    // each strip's cells begin among the owner's objects.
    TpgxBand *m_owner = nullptr;
    QList<TpgxBand *> m_headers;
    QList<int> m_cellBreaks;
    bool m_reprint = false;
    // The owner's own counters, which its own objects see.
    int m_ownerLine = 0;
    int m_ownerAbsLine = 0;
};

}   // namespace pgx::engine
