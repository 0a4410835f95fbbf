#pragma once

#include <QtCore/QPointF>
#include <QtCore/QSizeF>
#include <QtCore/QString>

class TpgxComponent;

namespace pgx::designer {

// The status bar's units panel: "Centimeters", "Inches", "Pixels",
// "Characters" (units 0..3, as the settings store numbers them).
QString unitsName(int units);
// What a double click on the units panel makes of `units`: centimetres,
// inches, pixels, centimetres again; characters stay.
int nextUnits(int units);

// A pair of pixel values in `units`, as the position and size panel writes
// it: "1.00; 2.00"; characters are whole numbers.
QString unitPairText(const QPointF &pixels, int units);
inline QString unitPairText(const QSizeF &pixels, int units)
{
    return unitPairText(QPointF(pixels.width(), pixels.height()), units);
}

// Panel 2 for a single selected object: its name; a view bound to a data
// field adds ': DataSet."Field"'; other text objects ": " and the first 128
// characters of their text; a data band ": " and its data set's name; a
// group header ": " and its condition.
QString selectionDescription(const TpgxComponent &object);

}   // namespace pgx::designer
