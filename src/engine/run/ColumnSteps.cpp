#include "engine/run/ColumnSteps.h"

namespace pgx::engine {

ColumnStep columnStep(int column, int columns, double rowBottom, double bottomLimit, bool keeping)
{
    if (column < columns)
        return ColumnStep::NextColumn;
    if (rowBottom <= bottomLimit)
        return ColumnStep::NextRow;
    return keeping ? ColumnStep::BreakColumn : ColumnStep::MoveRow;
}

}   // namespace pgx::engine
