#pragma once

class TpgxDataBand;
class TpgxEngine;

namespace pgx::engine {

// Columns, of the page and of data bands. The page's columns: a new column
// ends the current one with its footer and starts the next at the columns'
// top, with the headers repeated (the next page after the last). A band
// with band columns places its rows side by side, each row of columns below
// the tallest cell of the one before; a row that does not fit moves whole.
//
// It also knows whether anything was placed yet in this column of this
// page: a band that does not fit at such a "fresh top" fits nowhere, and
// overflows instead of breaking again.
class BandColumns
{
public:
    explicit BandColumns(TpgxEngine &engine) : m_engine(engine) { }

    // After a row of a band with band columns: the next column, or the next
    // row of columns below the tallest cell.
    void advance(TpgxDataBand *band, double rowTop, int rowStart);
    // The band's last row of columns is done: below its tallest cell.
    void finishRow(TpgxDataBand *band, double rowTop, int rowStart);

    // The page's next column, or the next page after its last column.
    void newColumn();
    void showFooter();

    // Where the page's columns start, below the page header.
    double columnTop() const { return m_columnTop; }
    void setColumnTop(double top) { m_columnTop = top; }

    // Nothing was placed yet in this column of this page.
    bool atFreshTop() const;
    void markFreshTop();

private:
    TpgxEngine &m_engine;
    int m_freshPage = -1;
    int m_freshColumn = 0;
    double m_freshY = 0;
    double m_columnTop = 0;
};

}   // namespace pgx::engine
