#include "engine/run/StripLayout.h"

namespace pgx::engine {

CellFit cellFit(double x, double width, double pageWidth, bool endlessWidth)
{
    if (x + width <= pageWidth)
        return CellFit::Fits;
    if (endlessWidth)
        return CellFit::WidensPage;
    return x > 0 ? CellFit::StartsStrip : CellFit::Overflows;
}

bool stripRepeatsHeaders(double headersWidth, double columnWidth, double pageWidth)
{
    return headersWidth + columnWidth <= pageWidth;
}

StripRange stripRange(const QList<int> &breaks, int strip)
{
    return {strip == 0 ? 0 : breaks[strip], breaks[strip + 1]};
}

}   // namespace pgx::engine
