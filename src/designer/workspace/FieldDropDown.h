#pragma once

#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtCore/QRectF>
#include <QtCore/QStringList>

class QPainter;
class TpgxComponent;
class TpgxDataSet;
class TpgxView;

namespace pgx::designer {

class DesignerModel;

// The drop-down list of fields on text objects of data bands: which object
// shows the button, where the button and the list go, and what choosing a
// field does. The list window is TpgxPopupForm.

inline constexpr int kDropDownButtonSide = 16;
inline constexpr int kDropDownListWidth = 140;
inline constexpr int kDropDownListHeight = 162;
// The strip along a text object's right edge where the pointer no longer
// shows the button, so that the edge stays free for sizing.
inline constexpr double kDropDownEdgeReach = 4;

// The data source of the data band `object` lies on; null when it lies on
// another band or on the page, or the band has none.
TpgxDataSet *bandDataSet(const TpgxComponent &object);
// The field names of a data source; none when it has none or cannot list
// them (a database that is not reachable).
QStringList fieldNamesOf(const TpgxDataSet *dataSet);

// Whether `object` shows the drop-down button with the pointer at
// `pagePoint` (report units on the page): a text object on a data band
// whose data source has fields, the pointer inside it and at least 4 units
// from its right edge.
bool isDropDownCandidate(const TpgxComponent &object, QPointF pagePoint);

// The button in the top-right corner of an object whose rectangle on the
// surface (report units times the scale, with the surface's offset) is
// `objectRect`.
QRect dropDownButtonRect(const QRectF &objectRect);
// The list below the button, its right edge under the button's, moved
// right when it would leave `surface` on the left.
QRect dropDownListRect(const QRect &button, const QRect &surface);

void paintDropDownButton(QPainter &painter, const QRect &button);
// The small picture of a field in the list.
void paintFieldGlyph(QPainter &painter, const QRect &rect);

// Binds `object` to its band's data source and `field`, one undo step.
// False when there is no such source or the object is bound so already.
bool bindToBandField(DesignerModel &model, TpgxView &object, const QString &field);

}   // namespace pgx::designer
