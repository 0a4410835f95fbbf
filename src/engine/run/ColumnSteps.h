#pragma once

namespace pgx::engine {

// Where a band with band columns goes on after a row.
enum class ColumnStep {
    // Back up to the row's top, in the next column.
    NextColumn,
    // The row of columns is complete and fits: below its tallest cell.
    NextRow,
    // The row does not fit and a keep runs: the keep moves it along.
    BreakColumn,
    // The row does not fit: it moves whole to the next column or page.
    MoveRow,
};

// After the row in band column `column` of `columns`, the row of columns
// reaching down to `rowBottom` and the page's room ending at `bottomLimit`.
ColumnStep columnStep(int column, int columns, double rowBottom, double bottomLimit, bool keeping);

// The left of band column `column` (from 1), the band's area starting at
// `areaLeft`.
inline double bandColumnLeft(double areaLeft, int column, double columnWidth, double columnGap)
{
    return areaLeft + (column - 1) * (columnWidth + columnGap);
}

// Whether the page has a column after `column` (from 1) of its `columns`;
// else the next column is the next page's first.
inline bool pageHasNextColumn(int column, int columns)
{
    return column < columns;
}

}   // namespace pgx::engine
