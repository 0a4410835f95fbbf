// The designer's own property editors: positions and sizes in the
// designer's units, paper, script events, pictures, data sets and fields,
// string lists and styles.

#include "designer/dialogs/EditorDialogs.h"
#include "designer/inspector/DialogEdits.h"
#include "designer/inspector/PropertyEditors.h"
#include "designer/inspector/ScriptScaffolding.h"

#include "designer/model/DesignerModel.h"
#include "platform/Error.h"
#include "platform/format/NumberText.h"
#include "platform/printing/CustomPrinter.h"
#include "platform/printing/Printers.h"
#include "report/bands/Bands.h"
#include "report/bands/TpgxDataBand.h"
#include "report/component/TpgxComponent.h"
#include "report/component/TpgxFrame.h"
#include "report/component/TpgxPicture.h"
#include "report/data/TpgxDataSet.h"
#include "report/pages/TpgxReportPage.h"
#include "report/resources/TpgxResources.h"
#include "report/root/ReportDataSets.h"
#include "report/root/TpgxReport.h"
#include "report/styles/TpgxStyles.h"
#include "report/views/TpgxMemoView.h"
#include "report/views/TpgxPictureView.h"
#include "report/views/TpgxView.h"

#include <QtCore/QFile>

namespace pgx::designer {

using namespace valuetext;

namespace {

// The event type of a script event property: its declared type when that
// is a Tpgx...Event, else by its name.
QString eventTypeOf(const PropertyInfo &property)
{
    if (property.typeName.startsWith(QLatin1String("Tpgx"), Qt::CaseInsensitive)
        && property.typeName.endsWith(QLatin1String("Event"), Qt::CaseInsensitive))
        return property.typeName;
    static const std::pair<const char *, const char *> kByName[] = {
        {"OnPreviewClick", "TpgxPreviewClickEvent"},
        {"OnMouseDown", "TpgxMouseEvent"},
        {"OnMouseUp", "TpgxMouseEvent"},
        {"OnMouseMove", "TpgxMouseMoveEvent"},
        {"OnKeyDown", "TpgxKeyEvent"},
        {"OnKeyUp", "TpgxKeyEvent"},
        {"OnKeyPress", "TpgxKeyPressEvent"},
        {"OnCloseQuery", "TpgxCloseQueryEvent"},
        {"OnRunDialogs", "TpgxRunDialogsEvent"},
    };
    for (const auto &[name, type] : kByName)
        if (property.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(type);
    return QStringLiteral("TpgxNotifyEvent");
}

TpgxCustomPrinter *currentPrinter()
{
    return TpgxPrinters::instance().currentPrinter();
}

// The selected components of the targets that are of class T.
template<class T>
QList<T *> componentsOf(const QList<TpgxPropertyEditor::Target> &targets)
{
    QList<T *> list;
    for (const TpgxPropertyEditor::Target &t : targets)
        if (auto *c = qobject_cast<T *>(t.component.data()); c && !list.contains(c))
            list << c;
    return list;
}

}   // namespace

// --- positions and paper --------------------------------------------------------------------

QString UnitsEditor::textOf(int target) const
{
    return unitsText(pixelsToUnits(read(target).toDouble(), environment().units, m_axis));
}

void UnitsEditor::setValueText(const QString &text)
{
    const std::optional<double> v = format::parseDecimalText(text);
    if (!v)
        throwInvalidValue();
    setValue(unitsToPixels(*v, environment().units, m_axis));
}

QString PaperUnitsEditor::textOf(int target) const
{
    return unitsText(millimetresToUnits(read(target).toDouble(), environment().units, m_axis));
}

void PaperUnitsEditor::setValueText(const QString &text)
{
    const std::optional<double> v = format::parseDecimalText(text);
    if (!v)
        throwInvalidValue();
    setValue(unitsToMillimetres(*v, environment().units, m_axis));
}

QString PaperEditor::textOf(int target) const
{
    const int code = read(target).toInt();
    TpgxCustomPrinter *printer = currentPrinter();
    if (!printer)
        return QString::number(code);
    // An unknown size shows the custom paper.
    int index = printer->findPaperIndex(code);
    if (index < 0)
        index = printer->findPaperIndex(256);
    const QString name = index < 0 ? QString() : printer->papers().at(index).name;
    return name.isEmpty() ? QString::number(code) : name;
}

void PaperEditor::setValueText(const QString &text)
{
    TpgxCustomPrinter *printer = currentPrinter();
    if (!printer)
        throwInvalidValue();
    for (const TpgxPrinterItem &paper : printer->papers())
        if (paper.name.compare(text.trimmed(), Qt::CaseInsensitive) == 0) {
            setValue(paper.code);
            return;
        }
    throwInvalidValue();
}

QStringList PaperEditor::fillValues() const
{
    TpgxCustomPrinter *printer = currentPrinter();
    return printer ? printer->paperNames() : QStringList();
}

QStringList PrinterEditor::fillValues() const
{
    QStringList names{resourceText("prDefault")};
    for (const QString &name : TpgxPrinters::instance().printerNames())
        if (!names.contains(name))
            names << name;
    return names;
}

// --- events ---------------------------------------------------------------------------------

QString EventEditor::eventType() const
{
    return eventTypeOf(property());
}

QString EventEditor::textOf(int target) const
{
    return read(target).toString();
}

void EventEditor::setValueText(const QString &text)
{
    setValue(text.trimmed());
}

QStringList EventEditor::fillValues() const
{
    return scaffolding::listHandlers(environment().currentScriptLines(),
                                     environment().report().scriptLanguage(), eventType());
}

bool EventEditor::editValue()
{
    const EditorEnvironment &env = environment();
    const QString language = env.report().scriptLanguage();
    QStringList lines = env.currentScriptLines();
    const QString current = valueText();
    const bool hasBeginWord
        = !scaffolding::languageSetting(language, QStringLiteral("begin")).isEmpty();

    if (!current.isEmpty()) {
        const int header = scaffolding::findHandler(lines, language, current);
        if (header >= 0) {
            // The first line after the header and its opening line.
            if (env.showCode)
                env.showCode(header + (hasBeginWord ? 3 : 2), 1);
            return false;
        }
    }

    // A new handler: the name the property has, else object name and
    // property name. The script is changed on a copy first, so that a
    // failure leaves the property and the script as they were.
    const Target &first = targets().first();
    const QString name = !current.isEmpty()
        ? current
        : (first.component ? first.component->name() : QString()) + propertyName();
    int bodyLine = -1;
    if (scaffolding::findHandler(lines, language, name) < 0) {
        bool blank = true;
        for (const QString &line : std::as_const(lines))
            blank = blank && line.trimmed().isEmpty();
        if (blank)
            lines = scaffolding::emptyProgram(language);
        bodyLine = scaffolding::addHandler(lines, language, eventType(), name);
    } else {
        bodyLine = scaffolding::findHandler(lines, language, name) + (hasBeginWord ? 3 : 2);
    }
    {
        DesignerModel::Batch batch(*env.model);
        setValue(name);
        if (lines != env.currentScriptLines()) {
            env.replaceScriptLines(lines);
            env.model->recordChange();
        }
    }
    if (env.showCode)
        env.showCode(bodyLine, 3);
    return true;
}

// --- pictures ---------------------------------------------------------------------------------

QString PictureEditor::textOf(int target) const
{
    const Target &t = targets().at(target);
    auto *picture = qobject_cast<TpgxPicture *>(t.property->readObject(t.object));
    return picture && !picture->isEmpty() ? resourceText("prPict") : resourceText("prNotAssigned");
}

bool PictureEditor::editValue()
{
    const std::optional<QString> file = editordialogs::choosePicture();
    if (!file)
        return false;
    TpgxPicture loaded;
    if (!file->isEmpty()) {
        // A file the user chose (not one a template names): read here, then
        // recognised as the picture view recognises any picture's bytes.
        QFile in(*file);
        constexpr qint64 kMaxPicture = 256 * 1024 * 1024;
        if (!in.open(QIODevice::ReadOnly) || in.size() > kMaxPicture)
            throw pgx::Error(resourceText("prInvProp"));
        TpgxPictureView reader;
        if (!reader.loadFromData(in.readAll()))
            throw pgx::Error(resourceText("prInvProp"));
        loaded.assign(*reader.picture());
    }
    DesignerModel *model = environment().model;
    applyToTargets([&loaded, model](const Target &t) {
        auto *picture = qobject_cast<TpgxPicture *>(t.property->readObject(t.object));
        if (!picture || *picture == loaded)
            return false;
        picture->assign(loaded);
        // Kept in the window's picture cache, so that undo and the
        // preview's restore give it back.
        if (auto *view = qobject_cast<TpgxPictureView *>(t.object))
            model->pictures().addPicture(*view);
        return true;
    });
    return true;
}

// --- data sets and fields ---------------------------------------------------------------------

void rewriteBoundText(TpgxComponent *component)
{
    auto *memo = qobject_cast<TpgxCustomMemoView *>(component);
    if (!memo || !memo->dataSet() || memo->dataField().isEmpty())
        return;
    memo->setText(QLatin1Char('[') + memo->dataSet()->referenceName() + QLatin1String(".\"")
                  + memo->dataField() + QLatin1String("\"]"));
}

QString DataSetEditor::textOf(int target) const
{
    const Target &t = targets().at(target);
    auto *dataSet = qobject_cast<TpgxDataSet *>(t.property->readObject(t.object));
    return dataSet ? dataSet->referenceName() : resourceText("prNotAssigned");
}

QStringList DataSetEditor::fillValues() const
{
    QStringList names{resourceText("prNotAssigned")};
    const TpgxReportDataSets *list = environment().report().dataSets();
    for (const TpgxDataSetItem *item : list->items())
        if (item->dataSet() && item->dataSet() != object())
            names << item->dataSet()->referenceName();
    return names;
}

void DataSetEditor::setValueText(const QString &text)
{
    const QString name = text.trimmed();
    TpgxDataSet *value = nullptr;
    if (!name.isEmpty() && name != resourceText("prNotAssigned")) {
        for (const TpgxDataSetItem *item : environment().report().dataSets()->items())
            if (item->dataSet() && item->dataSet() != object()
                && item->dataSet()->referenceName().compare(name, Qt::CaseInsensitive) == 0) {
                value = item->dataSet();
                break;
            }
        if (!value)
            throwInvalidValue();
    }
    applyToTargets([value](const Target &t) {
        if (t.property->readObject(t.object) == value)
            return false;
        if (!t.property->writeReference(t.object, value))
            throwInvalidValue();
        rewriteBoundText(t.component);
        return true;
    });
}

QStringList DataFieldEditor::fillValues() const
{
    auto *view = qobject_cast<TpgxView *>(object());
    if (!view || !view->dataSet())
        return {};
    return view->dataSet()->fieldList();
}

void DataFieldEditor::setValueText(const QString &text)
{
    applyToTargets([&text](const Target &t) {
        if (t.property->read(t.object).toString() == text)
            return false;
        t.property->write(t.object, text);
        rewriteBoundText(t.component);
        return true;
    });
}

// --- string lists and styles ------------------------------------------------------------------

QString StringsEditor::textOf(int) const
{
    return QStringLiteral("(TStrings)");
}

bool StringsEditor::editValue()
{
    const std::optional<QStringList> lines
        = editordialogs::editLines(propertyName(), read(0).toStringList());
    if (!lines)
        return false;
    setValue(*lines);
    return true;
}

QStringList StyleEditor::fillValues() const
{
    QStringList names;
    if (const TpgxStyles *styles = environment().report().styles())
        for (const TpgxStyleItem *style : styles->items())
            names << style->name();
    return names;
}

// --- editors with a dialog ---------------------------------------------------------------------

bool FrameEditor::editValue()
{
    QList<TpgxFrame *> frames;
    for (const Target &t : targets())
        if (auto *frame = qobject_cast<TpgxFrame *>(t.property->readObject(t.object)))
            frames << frame;
    return editFrames(environment(), frames);
}

bool DisplayFormatEditor::editValue()
{
    return editDisplayFormats(environment(), componentsOf<TpgxComponent>(targets()));
}

bool GroupConditionEditor::editValue()
{
    return editGroupConditions(environment(), componentsOf<TpgxGroupHeader>(targets()));
}

bool DataBandSetEditor::editValue()
{
    return chooseDataBandSources(environment(), componentsOf<TpgxDataBand>(targets()));
}

bool PageSizeEditor::editValue()
{
    const QList<TpgxReportPage *> pages = componentsOf<TpgxReportPage>(targets());
    return !pages.isEmpty() && editPageOptions(environment(), *pages.first());
}

bool SystemTextEditor::editValue()
{
    const QList<TpgxCustomMemoView *> memos = componentsOf<TpgxCustomMemoView>(targets());
    return !memos.isEmpty() && editSystemText(environment(), *memos.first());
}

}   // namespace pgx::designer
