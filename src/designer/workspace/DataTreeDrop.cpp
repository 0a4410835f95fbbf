#include "designer/workspace/DataTreeDrop.h"

#include "designer/model/DesignerModel.h"
#include "designer/workspace/DragMath.h"
#include "meta/ClassRegistry.h"
#include "platform/Error.h"
#include "report/data/FieldReference.h"
#include "report/data/TpgxDataSet.h"
#include "report/pages/TpgxReportPage.h"
#include "report/root/TpgxReport.h"
#include "report/views/TpgxMemoView.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QMimeData>

#include <algorithm>
#include <cmath>

namespace pgx::designer {

namespace {

constexpr int kUnknownDisplayWidth = 10;
constexpr int kWidestDisplayWidth = 100;
constexpr double kPixelsPerCharacter = 8;
constexpr double kPointerOffset = 8;

// A drag payload is a handful of bytes; anything far larger is not ours.
constexpr qsizetype kMaxPayload = 64 * 1024;

const QString kText = QStringLiteral("text");
const QString kDataTab = QStringLiteral("dataTab");
const QString kField = QStringLiteral("field");
const QString kCaption = QStringLiteral("caption");

// The drag text without its angle brackets, or all of it.
QString expressionOf(const QString &dragText)
{
    if (dragText.size() >= 2 && dragText.startsWith(QLatin1Char('<')))
        return dragText.mid(1, dragText.size() - 2);
    return dragText;
}

QString textClassFor(const TpgxPage *page)
{
    static const QString kDotMatrix = QStringLiteral("TpgxDMPMemoView");
    if (page && page->inherits("TpgxDMPPage") && ClassRegistry::find(kDotMatrix))
        return kDotMatrix;
    return QStringLiteral("TpgxMemoView");
}

// What the designer's remembered text format gives every new text object.
void applyFormat(const TpgxCustomMemoView *format, TpgxCustomMemoView &object)
{
    if (!format)
        return;
    object.setColor(format->color());
    // Dot-matrix text keeps the printer's own font.
    if (!object.inherits("TpgxDMPMemoView"))
        object.setFont(format->font());
    object.frame()->assign(*format->frame());
    object.setHAlign(format->hAlign());
    object.setVAlign(format->vAlign());
    object.setRtlReading(format->rtlReading());
}

TpgxCustomMemoView *newTextObject(DesignerModel &model, const QString &className,
                                  const QRectF &rect)
{
    TpgxComponent *object = model.insertObject(className, round8(rect));
    if (auto *memo = qobject_cast<TpgxCustomMemoView *>(object))
        return memo;
    delete object;   // a registered class that is no text object
    return nullptr;
}

}   // namespace

std::unique_ptr<QMimeData> dataTreeMimeData(const DataTreeDrag &drag)
{
    auto mime = std::make_unique<QMimeData>();
    const QJsonObject payload{{kText, drag.text},
                              {kDataTab, drag.fromDataTab},
                              {kField, drag.createField},
                              {kCaption, drag.createCaption}};
    mime->setData(QLatin1String(kDataTreeMimeType),
                  QJsonDocument(payload).toJson(QJsonDocument::Compact));
    mime->setText(drag.text);
    return mime;
}

std::optional<DataTreeDrag> dataTreeDragOf(const QMimeData *mime)
{
    if (!mime || !mime->hasFormat(QLatin1String(kDataTreeMimeType)))
        return std::nullopt;
    const QByteArray bytes = mime->data(QLatin1String(kDataTreeMimeType));
    if (bytes.size() > kMaxPayload)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject payload = document.object();
    if (!payload.value(kText).isString())
        return std::nullopt;
    DataTreeDrag drag;
    drag.text = payload.value(kText).toString();
    drag.fromDataTab = payload.value(kDataTab).toBool(drag.fromDataTab);
    drag.createField = payload.value(kField).toBool(drag.createField);
    drag.createCaption = payload.value(kCaption).toBool(drag.createCaption);
    return drag;
}

bool acceptsDataTreeDrop(const DataTreeDrag &drag, const TpgxPage *page, bool mayInsertObjects)
{
    return mayInsertObjects && !drag.text.isEmpty() && qobject_cast<const TpgxReportPage *>(page);
}

QString objectNameFromDragText(const QString &text)
{
    QString name;
    for (const QChar ch : text) {
        const bool starts = ch.isLetter() || ch == QLatin1Char('_');
        // What component names accept: a letter or underscore first.
        if (starts || (ch.isLetterOrNumber() && !name.isEmpty()))
            name += ch;
    }
    if (name.isEmpty() || 3 * name.size() < 2 * text.size())
        return {};
    return name;
}

DragField resolveDragText(const TpgxReport &report, const QString &text)
{
    if (text.size() < 2)
        return {};
    const auto reference = data::splitFieldReference(text.mid(1, text.size() - 2));
    if (!reference || reference->second.isEmpty())
        return {};
    TpgxDataSet *source = report.dataSetByAlias(reference->first);
    if (!source)
        return {};
    return {source, reference->second};
}

QString expressionTextOf(const QString &dragText)
{
    return QLatin1Char('[') + expressionOf(dragText) + QLatin1Char(']');
}

int dragDisplayWidth(const TpgxReport &report, const QString &dragText)
{
    const DragField target = resolveDragText(report, dragText);
    if (!target.dataSet)
        return 0;
    try {
        return std::max(0, target.dataSet->displayWidth(target.field));
    } catch (const pgx::Error &) {
        return 0;
    }
}

QRectF dataTreeInsertionRect(QPointF p, int displayWidth, double gridStepX, double height,
                             double scale)
{
    const double offset = kPointerOffset / (scale > 0 ? scale : 1);
    const int characters
        = displayWidth > 0 ? std::min(displayWidth, kWidestDisplayWidth) : kUnknownDisplayWidth;
    double width = characters * kPixelsPerCharacter;
    if (gridStepX > 0)
        width = std::max(1.0, std::round(width / gridStepX)) * gridStepX;
    return {p.x() - offset, p.y() - offset, width, height};
}

QList<TpgxComponent *> dropFromDataTree(DesignerModel &model, const DataTreeDrag &drag,
                                        const QRectF &insertionRect,
                                        const TpgxCustomMemoView *format)
{
    if (!drag.createField && !drag.createCaption)
        return {};
    if (drag.text.isEmpty() || !model.page())
        return {};
    const TpgxReport &report = model.report();
    const QString className = textClassFor(model.page());
    const DragField target = resolveDragText(report, drag.text);
    QList<TpgxComponent *> created;
    {
        // The new objects are set up directly: the step's one snapshot, at
        // its end, records them as they end up.
        DesignerModel::Batch step(model);
        if (drag.createField || !drag.fromDataTab) {
            if (TpgxCustomMemoView *object = newTextObject(model, className, insertionRect)) {
                const QString name = objectNameFromDragText(drag.text);
                if (!name.isEmpty() && !report.findObject(name))
                    object->setName(name);
                if (target.dataSet) {
                    object->setDataSet(target.dataSet);
                    object->setDataField(target.field);
                } else {
                    object->setMemo({expressionTextOf(drag.text)});
                }
                applyFormat(format, *object);
                created << object;
            }
        }
        if (drag.createCaption) {
            const QRectF above = insertionRect.translated(0, -insertionRect.height());
            if (TpgxCustomMemoView *caption = newTextObject(model, className, above)) {
                caption->setMemo({target.dataSet ? target.field : expressionOf(drag.text)});
                applyFormat(format, *caption);
                created << caption;
            }
        }
    }
    if (!created.isEmpty())
        model.select(created);
    return created;
}

}   // namespace pgx::designer
