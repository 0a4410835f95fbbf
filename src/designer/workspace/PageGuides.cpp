#include "designer/workspace/PageGuides.h"

#include "designer/workspace/DragMath.h"
#include "platform/format/NumberText.h"

#include <cmath>
#include <optional>

namespace pgx::designer {

QList<double> guidePositions(const QStringList &guides)
{
    QList<double> positions;
    for (const QString &entry : guides)
        if (const std::optional<double> value = format::parseFileFloat(entry))
            positions.append(*value);
    return positions;
}

QString guideText(double position)
{
    double rounded = round8(position);
    if (rounded == 0)
        rounded = 0;   // never "-0"
    return format::fileFloatText(rounded);
}

int guideAt(const QStringList &guides, double point, double reach)
{
    int best = -1;
    double bestDistance = 0;
    for (int i = 0; i < guides.size(); ++i) {
        const std::optional<double> value = format::parseFileFloat(guides[i]);
        if (!value)
            continue;
        const double distance = std::abs(*value - point);
        if (distance <= reach && (best < 0 || distance < bestDistance)) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

bool isGuideRemovedAt(double position, double extent)
{
    // Written so that a position that is not a number is removed as well.
    return !(position >= kGuideEdgeMargin && position <= extent - kGuideEdgeMargin);
}

QStringList droppedGuide(const QStringList &guides, double position, double extent)
{
    QStringList result = guides;
    if (position >= 0 && position <= extent)
        result.append(guideText(position));
    return result;
}

QStringList releasedGuide(const QStringList &guides, int index, double position, double extent)
{
    QStringList result = guides;
    if (index < 0 || index >= result.size())
        return result;
    if (isGuideRemovedAt(position, extent))
        result.removeAt(index);
    else
        result[index] = guideText(position);
    return result;
}

double snappedGuidePosition(double position, double step, bool alignToGrid)
{
    if (!alignToGrid || !(step > 0))
        return position;
    return std::trunc(position / step) * step;
}

double movedGuidePosition(double start, double offset, double step, bool alignToGrid)
{
    return start + snappedOffset({offset, 0}, step, step, alignToGrid).x();
}

namespace {

// The nearest guide to `edge` within reach.
std::optional<double> nearestGuide(double edge, const QList<double> &guides, double reach)
{
    std::optional<double> best;
    for (double g : guides)
        if (std::abs(g - edge) <= reach && (!best || std::abs(g - edge) < std::abs(*best - edge)))
            best = g;
    return best;
}

// How far the nearer of two edges (either may be left out) moves onto its
// guide; 0 when neither is in reach.
double pullOf(std::optional<double> low, std::optional<double> high, const QList<double> &guides,
              double reach)
{
    std::optional<double> shift;
    for (const std::optional<double> &edge : {low, high}) {
        if (!edge)
            continue;
        if (const std::optional<double> g = nearestGuide(*edge, guides, reach))
            if (!shift || std::abs(*g - *edge) < std::abs(*shift))
                shift = *g - *edge;
    }
    return shift.value_or(0);
}

std::optional<double> edgeIf(bool wanted, double value)
{
    return wanted ? std::optional<double>(value) : std::nullopt;
}

}   // namespace

QPointF guidePull(const QRectF &rect, Edges edges, const QList<double> &vertical,
                  const QList<double> &horizontal, double reach)
{
    const double dx = pullOf(edgeIf(edges.testFlag(Edge::Left), rect.left()),
                             edgeIf(edges.testFlag(Edge::Right), rect.right()), vertical, reach);
    const double dy
        = pullOf(edgeIf(edges.testFlag(Edge::Top), rect.top()),
                 edgeIf(edges.testFlag(Edge::Bottom), rect.bottom()), horizontal, reach);
    return {dx, dy};
}

QRectF pulledEdges(const QRectF &rect, Edges edges, const QList<double> &vertical,
                   const QList<double> &horizontal, double reach)
{
    double left = rect.left(), top = rect.top();
    double right = rect.right(), bottom = rect.bottom();
    const auto pull = [reach](double &edge, const QList<double> &guides, bool wanted, auto fits) {
        if (!wanted)
            return;
        if (const std::optional<double> g = nearestGuide(edge, guides, reach); g && fits(*g))
            edge = *g;
    };
    // Right and bottom are pulled against where left and top already went.
    pull(left, vertical, edges.testFlag(Edge::Left), [&](double g) { return g <= right; });
    pull(top, horizontal, edges.testFlag(Edge::Top), [&](double g) { return g <= bottom; });
    pull(right, vertical, edges.testFlag(Edge::Right), [&](double g) { return g >= left; });
    pull(bottom, horizontal, edges.testFlag(Edge::Bottom), [&](double g) { return g >= top; });
    return QRectF(left, top, right - left, bottom - top);
}

}   // namespace pgx::designer
