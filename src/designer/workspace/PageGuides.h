#pragma once

#include <QtCore/QFlags>
#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QStringList>

namespace pgx::designer {

// The page guides as a report page keeps them: HGuides holds the tops of
// horizontal guides, VGuides the lefts of vertical ones, each a list of
// numbers in report units from the printable area's corner. Lists come
// from templates, so any entry may be something other than a number; such
// entries are left where they are and otherwise ignored.

inline constexpr double kGuideGrabReach = 5;    // a guide is taken this near
inline constexpr double kGuideEdgeMargin = 3;   // and let go closer to an edge is removed
inline constexpr double kGuidePullReach = 6;    // edges this near a guide land on it

// The numbers of a list, bad entries skipped.
QList<double> guidePositions(const QStringList &guides);
// A position as the list keeps it: rounded to 8 decimals, in the file
// form of numbers ("37.7953", not "37.795300").
QString guideText(double position);

// The index in `guides` of the guide nearest `point` within the reach, -1
// when there is none.
int guideAt(const QStringList &guides, double point, double reach = kGuideGrabReach);

// Whether a guide let go at `position` goes: closer than 3 units to
// either edge of a surface `extent` long, or beyond it.
bool isGuideRemovedAt(double position, double extent);

// A guide dragged from a ruler is dropped at `position`: appended when it
// lies on the surface, the list unchanged otherwise.
QStringList droppedGuide(const QStringList &guides, double position, double extent);
// The guide at `index` let go at `position`: moved there, or removed when
// it was let go at an edge.
QStringList releasedGuide(const QStringList &guides, int index, double position, double extent);

// Where a guide dragged from a ruler is drawn: the pointer's position, cut
// toward zero to whole grid steps when aligning.
double snappedGuidePosition(double position, double step, bool alignToGrid);
// Where a grabbed guide is drawn: moved from where it was taken by the
// drag's offset in whole grid steps when aligning.
double movedGuidePosition(double start, double offset, double step, bool alignToGrid);

// The edges of a rectangle that are pulled onto guides: all four when
// moving, the dragged ones when sizing, the lower edge of a band.
enum class Edge { Left = 1, Top = 2, Right = 4, Bottom = 8 };
Q_DECLARE_FLAGS(Edges, Edge)
Q_DECLARE_OPERATORS_FOR_FLAGS(Edges)
inline constexpr Edges kAllEdges = Edge::Left | Edge::Top | Edge::Right | Edge::Bottom;

// Moving: the offset that puts `rect` with the nearest of its `edges`
// within reach onto a guide, across (left and right onto `vertical`
// guides) and down (top and bottom onto `horizontal` ones) independently;
// nothing on an axis without such an edge.
QPointF guidePull(const QRectF &rect, Edges edges, const QList<double> &vertical,
                  const QList<double> &horizontal, double reach = kGuidePullReach);
// Sizing: each of `edges` within reach of a guide moved onto the nearest,
// the others staying where they are; an edge is never pulled past the
// opposite one, so no size turns negative.
QRectF pulledEdges(const QRectF &rect, Edges edges, const QList<double> &vertical,
                   const QList<double> &horizontal, double reach = kGuidePullReach);

}   // namespace pgx::designer
