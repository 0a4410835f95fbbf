#include "designer/workspace/FieldDropDown.h"

#include "designer/model/DesignerModel.h"
#include "platform/Error.h"
#include "report/bands/TpgxDataBand.h"
#include "report/views/DeviceBox.h"
#include "report/views/TpgxMemoView.h"

#include <QtGui/QPainter>
#include <QtGui/QPolygonF>

#include <algorithm>

namespace pgx::designer {

TpgxDataSet *bandDataSet(const TpgxComponent &object)
{
    const auto *band = qobject_cast<const TpgxDataBand *>(object.parentComponent());
    return band ? band->dataSet() : nullptr;
}

QStringList fieldNamesOf(const TpgxDataSet *dataSet)
{
    if (!dataSet)
        return {};
    try {
        return dataSet->fieldList();
    } catch (const pgx::Error &) {
        return {};
    }
}

bool isDropDownCandidate(const TpgxComponent &object, QPointF p)
{
    if (!qobject_cast<const TpgxMemoView *>(&object))
        return false;
    const double left = object.absLeft();
    const double top = object.absTop();
    const double right = left + object.width();
    const double bottom = top + object.height();
    if (p.x() < left || p.y() < top || p.y() > bottom || p.x() > right - kDropDownEdgeReach)
        return false;
    // Last: listing fields may ask a database.
    return !fieldNamesOf(bandDataSet(object)).isEmpty();
}

QRect dropDownButtonRect(const QRectF &objectRect)
{
    // The object's right edge is a pixel of its own (DeviceBox), the
    // button's last column lies on it.
    const int right = views::roundPixel(objectRect.right());
    const int top = views::roundPixel(objectRect.top());
    return {right - kDropDownButtonSide + 1, top, kDropDownButtonSide, kDropDownButtonSide};
}

QRect dropDownListRect(const QRect &button, const QRect &surface)
{
    const int left = std::max(button.right() + 1 - kDropDownListWidth, surface.left());
    return {left, button.bottom() + 1, kDropDownListWidth, kDropDownListHeight};
}

void paintDropDownButton(QPainter &painter, const QRect &button)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(button, QColor(0xF0, 0xF0, 0xF0));
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(button.adjusted(0, 0, -1, -1));
    const QPointF centre = QRectF(button).center();
    const QPolygonF arrow{centre + QPointF(-3.5, -2), centre + QPointF(3.5, -2),
                          centre + QPointF(0, 2)};
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(arrow);
    painter.restore();
}

void paintFieldGlyph(QPainter &painter, const QRect &rect)
{
    // A table row with a key cell: what a field is to most people.
    painter.save();
    const QRect cell = rect.adjusted(2, 4, -3, -5);
    painter.fillRect(cell, Qt::white);
    painter.fillRect(QRect(cell.left(), cell.top(), 4, cell.height()), QColor(0x30, 0x80, 0xD0));
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell);
    painter.restore();
}

bool bindToBandField(DesignerModel &model, TpgxView &object, const QString &field)
{
    TpgxDataSet *source = bandDataSet(object);
    if (!source || field.isEmpty())
        return false;
    if (object.dataSet() == source && object.dataField() == field)
        return false;
    DesignerModel::Batch step(model);
    model.setProperty(&object, "DataSet", QVariant::fromValue(source));
    model.setProperty(&object, "DataField", field);
    return true;
}

}   // namespace pgx::designer
