#include "designer/commands/StatusTexts.h"

#include "designer/form/DesignUnits.h"

#include "report/bands/Bands.h"
#include "report/bands/TpgxDataBand.h"
#include "report/data/TpgxDataSet.h"
#include "report/views/TpgxMemoView.h"
#include "report/views/TpgxView.h"

#include <algorithm>
#include <cmath>

namespace pgx::designer {

QString unitsName(int units)
{
    static const char *const names[] = {"Centimeters", "Inches", "Pixels", "Characters"};
    return QString::fromLatin1(names[std::clamp(units, 0, 3)]);
}

int nextUnits(int units)
{
    switch (units) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 0;
    default: return units;
    }
}

QString unitPairText(const QPointF &pixels, int units)
{
    const DesignUnits shown = designUnitsFrom(units);
    double x = pixelsToUnits(pixels.x(), shown, Axis::X);
    double y = pixelsToUnits(pixels.y(), shown, Axis::Y);
    if (shown == DesignUnits::Characters) {
        x = std::round(x);
        y = std::round(y);
    }
    return QStringLiteral("%1; %2").arg(x, 0, 'f', 2).arg(y, 0, 'f', 2);
}

QString selectionDescription(const TpgxComponent &object)
{
    const QString name = object.name();
    if (const auto *view = qobject_cast<const TpgxView *>(&object); view && view->isBound())
        return name + QStringLiteral(": ") + view->dataSet()->referenceName() + QLatin1Char('.')
            + QLatin1Char('"') + view->dataField() + QLatin1Char('"');
    if (const auto *text = qobject_cast<const TpgxCustomMemoView *>(&object))
        return name + QStringLiteral(": ") + text->text().left(128);
    if (const auto *band = qobject_cast<const TpgxDataBand *>(&object))
        return name + QStringLiteral(": ") + band->dataSetName();
    if (const auto *group = qobject_cast<const TpgxGroupHeader *>(&object))
        return name + QStringLiteral(": ") + group->condition();
    return name;
}

}   // namespace pgx::designer
