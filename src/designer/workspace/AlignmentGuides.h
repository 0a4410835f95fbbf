#pragma once

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QRectF>

// One alignment guide: a horizontal or vertical segment in page
// coordinates (report units), drawn while a drag or an insertion lines an
// edge up exactly with another object's.
struct TpgxGuideItem
{
    QPointF start;
    QPointF end;

    bool isHorizontal() const { return start.y() == end.y(); }
    bool operator==(const TpgxGuideItem &) const = default;
};

// The alignment guides of one step of a drag; the workspace fills it,
// paints it and empties it again.
class TpgxVirtualGuides
{
public:
    // Edges nearer than this count as lying on each other.
    static constexpr double kTolerance = 0.001;

    const QList<TpgxGuideItem> &items() const { return m_items; }
    int count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.isEmpty(); }
    void clear() { m_items.clear(); }
    // Adds `item` unless the same segment is already there (a line of no
    // height lies on both edges of whatever it meets).
    void add(const TpgxGuideItem &item);

    // A segment for every edge of a `moving` rectangle on the same kind of
    // edge of one of the `others`: tops and bottoms on tops and bottoms,
    // drawn across both objects; lefts and rights on lefts and rights,
    // drawn down both. Centres do not count: only edges are lined up.
    void addAlignments(const QList<QRectF> &moving, const QList<QRectF> &others);

private:
    QList<TpgxGuideItem> m_items;
};
