#include "designer/workspace/RulerScale.h"

#include "report/component/Units.h"

#include <algorithm>
#include <cmath>

namespace pgx::designer {

namespace {

// Below this a unit's pitch (or beyond it an index) means a zoom or an
// offset no window can show; the ruler is then left blank rather than
// counted in indices that overflow.
constexpr double kSmallestUnit = 1e-6;
constexpr double kLargestIndex = 1e12;

constexpr double kTenthsFrom = 41;   // pixels a unit needs for its tenths
constexpr double kHalvesFrom = 21;   // and for its half mark
constexpr double kMinUnitPitch = 2;

QString unitLabel(RulerUnit unit, qint64 index)
{
    const qint64 n = index < 0 ? -index : index;
    return QString::number(unit == RulerUnit::Pixels ? n * 100 : n);
}

}   // namespace

double rulerUnitLength(RulerUnit unit, bool vertical)
{
    switch (unit) {
    case RulerUnit::Centimetres: return kPg1cm;
    case RulerUnit::Inches: return kPg1in;
    case RulerUnit::Pixels: return 100;
    case RulerUnit::Characters: return vertical ? kPg1CharY : kPg1CharX;
    }
    return kPg1cm;
}

QList<RulerMark> rulerMarks(const RulerGeometry &g, const LabelWidth &labelWidth)
{
    const double unitPx = rulerUnitLength(g.unit, g.vertical) * g.scale;
    if (!std::isfinite(unitPx) || unitPx < kSmallestUnit || !std::isfinite(g.offset)
        || g.length <= g.start)
        return {};
    const double first = std::floor((g.start - g.offset) / unitPx);
    const double last = std::ceil((g.length - g.offset) / unitPx);
    if (std::abs(first) > kLargestIndex || std::abs(last) > kLargestIndex)
        return {};

    qint64 markStride = 1;
    while (double(markStride) * unitPx < kMinUnitPitch)
        markStride *= 2;
    // The numbers grow away from 0, so the widest is at one end.
    const double widest = std::max(labelWidth(unitLabel(g.unit, qint64(first))),
                                   labelWidth(unitLabel(g.unit, qint64(last))));
    qint64 labelStride = widest > 1.5 * unitPx ? 4 : widest > 0.7 * unitPx ? 2 : 1;
    labelStride = std::max(labelStride, markStride);

    const auto pixelOf
        = [&](double tenths) { return int(std::floor(g.offset + tenths * unitPx / 10 + 0.5)); };
    QList<RulerMark> marks;
    const auto add = [&](int pixel, int length, QString label = {}) {
        if (pixel >= g.start && pixel < g.length)
            marks.append({pixel, length, std::move(label)});
    };
    const qint64 from = qint64(std::floor(first / double(markStride))) * markStride;
    for (qint64 k = from; double(k) <= last; k += markStride) {
        add(pixelOf(double(k) * 10), kUnitMark,
            k % labelStride == 0 ? unitLabel(g.unit, k) : QString());
        if (markStride > 1 || unitPx < kHalvesFrom)
            continue;
        for (int i = 1; i < 10; ++i) {
            if (i == 5)
                add(pixelOf(double(k) * 10 + i), kHalfMark);
            else if (unitPx >= kTenthsFrom)
                add(pixelOf(double(k) * 10 + i), kTenthMark);
        }
    }
    return marks;
}

}   // namespace pgx::designer
