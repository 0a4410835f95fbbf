#include "designer/inspector/InspectorRegistries.h"
#include "designer/dialogs/EditorDialogTexts.h"

#include "designer/inspector/ComponentEditors.h"
#include "designer/inspector/PropertyEditors.h"
#include "designer/inspector/ScriptScaffolding.h"
#include "meta/ClassRegistry.h"
#include "platform/KeyedTexts.h"
#include "prepared/export/ExportFilters.h"
#include "report/bands/Bands.h"
#include "report/bands/TpgxBand.h"
#include "report/bands/TpgxDataBand.h"
#include "report/component/TpgxComponent.h"
#include "report/component/TpgxFont.h"
#include "report/component/TpgxFrame.h"
#include "report/pages/TpgxDataPage.h"
#include "report/pages/TpgxReportPage.h"
#include "report/resources/TpgxResources.h"
#include "report/root/ReportOptions.h"
#include "report/root/TpgxReport.h"
#include "report/views/TpgxLineView.h"
#include "report/views/TpgxMemoView.h"
#include "report/views/TpgxPictureView.h"
#include "report/views/TpgxSubreport.h"
#include "report/views/TpgxView.h"

namespace pgx::designer {

namespace {

bool inheritsName(const QMetaObject *meta, const char *className)
{
    for (; meta; meta = meta->superClass())
        if (qstrcmp(meta->className(), className) == 0)
            return true;
    return false;
}

}   // namespace

// --- insertable objects ---------------------------------------------------------------------

TpgxObjectCollection &pgxObjects()
{
    static TpgxObjectCollection collection;
    return collection;
}

void TpgxObjectCollection::registerObject(const QString &className, int imageIndex,
                                          const QString &hint, const QString &category, int flags,
                                          int pageKinds)
{
    const ClassDescriptor *descriptor = ClassRegistry::find(className);
    if (!descriptor || !descriptor->metaObject)
        return;   // only classes templates can hold
    for (const Item &item : std::as_const(m_items))
        if (item.className == className && item.flags == flags)
            return;
    if (pageKinds == 0) {
        const QMetaObject *meta = descriptor->metaObject;
        if (inheritsName(meta, "TpgxDataSet") || inheritsName(meta, "TpgxSQLConnection"))
            pageKinds = DataPage;
        else if (inheritsName(meta, "TpgxDialogComponent")
                 || inheritsName(meta, "TpgxDialogControl"))
            pageKinds = DialogPage;
        else
            pageKinds = ReportPage;
    }
    m_items << Item{className, imageIndex, hint, category, flags, pageKinds};
}

void TpgxObjectCollection::registerCategory(const QString &name, int imageIndex,
                                            const QString &hint)
{
    for (const Item &item : std::as_const(m_items))
        if (item.isCategory() && item.category == name)
            return;
    m_items << Item{{}, imageIndex, hint, name, 0, ReportPage};
}

QString TpgxObjectCollection::hintText(const Item &item)
{
    if (!item.hint.isEmpty())
        return pgxResources().get(item.hint);
    if (item.isCategory())
        return item.category;
    return pgxResources().get(QStringLiteral("ob") + classNameStem(item.className));
}

// --- property editors -----------------------------------------------------------------------

TpgxPropertyEditorCollection &pgxPropertyEditors()
{
    static TpgxPropertyEditorCollection collection;
    return collection;
}

void TpgxPropertyEditorCollection::registerEditor(const QString &propertyType,
                                                  const QMetaObject *componentClass,
                                                  const QString &propertyName,
                                                  PropertyEditorFactory editor)
{
    m_items << Item{propertyType, componentClass, propertyName, std::move(editor)};
}

const TpgxPropertyEditorCollection::Item *
TpgxPropertyEditorCollection::find(const QString &propertyType, const QObject *object,
                                   const QString &propertyName) const
{
    const Item *typeOnly = nullptr;
    const auto sameType = [&propertyType](const Item &item) {
        return item.propertyType.compare(propertyType, Qt::CaseInsensitive) == 0;
    };
    const auto inherits = [object](const Item &item) {
        return object && item.componentClass && object->metaObject()->inherits(item.componentClass);
    };
    for (qsizetype i = m_items.size() - 1; i >= 0; --i) {
        const Item &item = m_items[i];
        if (!item.propertyName.isEmpty()) {
            if (item.propertyName.compare(propertyName, Qt::CaseInsensitive) != 0)
                continue;
            if ((!item.componentClass && sameType(item)) || inherits(item))
                return &item;
        } else if (sameType(item) && (!item.componentClass || inherits(item))) {
            // Among type registrations the oldest wins: keep looking.
            typeOnly = &item;
        }
    }
    return typeOnly;
}

// --- component editors ------------------------------------------------------------------------

TpgxComponentEditorCollection &pgxComponentEditors()
{
    static TpgxComponentEditorCollection collection;
    return collection;
}

void TpgxComponentEditorCollection::registerEditor(const QMetaObject *componentClass,
                                                   ComponentEditorFactory editor)
{
    m_items << Item{componentClass, std::move(editor)};
}

std::unique_ptr<TpgxComponentEditor>
TpgxComponentEditorCollection::create(TpgxComponent &component,
                                      const EditorEnvironment &environment) const
{
    const QMetaObject *own = component.metaObject();
    for (const Item &item : m_items)
        if (qstrcmp(item.componentClass->className(), own->className()) == 0)
            return item.editor(component, environment);
    for (qsizetype i = m_items.size() - 1; i >= 0; --i)
        if (own->inherits(m_items[i].componentClass))
            return m_items[i].editor(component, environment);
    return nullptr;
}

// --- wizards and export filters -------------------------------------------------------------

TpgxWizardCollection &pgxWizards()
{
    static TpgxWizardCollection collection;
    return collection;
}

void TpgxWizardCollection::registerWizard(const QString &className, int imageIndex, bool onToolbar)
{
    for (const Item &item : std::as_const(m_items))
        if (item.className == className)
            return;
    m_items << Item{className, imageIndex, onToolbar};
}

TpgxExportFilterCollection &pgxExportFilters()
{
    static TpgxExportFilterCollection collection;
    return collection;
}

const QList<prepared::ExportFilter> &TpgxExportFilterCollection::filters() const
{
    return prepared::exportFilters();
}

void TpgxExportFilterCollection::registerFilter(prepared::ExportFilter filter)
{
    prepared::registerExportFilter(std::move(filter));
}

// --- the designer's registrations -------------------------------------------------------------

namespace {

constexpr KeyedText kInspectorTexts[] = {
    {"prInvProp", "Invalid property value"},
    {"prNotAssigned", "(Not assigned)"},
    {"prPict", "(Picture)"},
    {"oiProp", "Properties"},
    {"oiEvent", "Events"},
    {"obCatDraw", "Draw"},
    {"obCatOther", "Other objects"},
    {"obDiagLine", "Diagonal line"},
    {"obRect", "Rectangle"},
    {"obRoundRect", "Rounded rectangle"},
    {"obEllipse", "Ellipse"},
    {"obTrian", "Triangle"},
    {"obDiamond", "Diamond"},
    {"mvShift", "Shift"},
    {"mvShiftOver", "Shift When Overlapped"},
    {"mvVisible", "Visible"},
    {"mvPrintable", "Printable"},
    {"mvFormat", "Display Format..."},
    {"mvClear", "Clear Contents"},
    {"mvAutoWidth", "Auto Width"},
    {"mvWWrap", "Word Wrap"},
    {"mvSuppress", "Suppress Repeated Values"},
    {"mvHideZ", "Hide Zeros"},
    {"mvExpr", "Allow Expressions"},
    {"mvHTML", "Allow HTML Tags"},
    {"mvStretch", "Stretch"},
    {"mvStretchToMax", "Stretch to Max Height"},
    {"lvDiagonal", "Diagonal"},
    {"pvAutoSize", "Auto Size"},
    {"pvCenter", "Center"},
    {"pvAspect", "Keep Aspect Ratio"},
    {"bvSplit", "Allow Split"},
    {"bvKeepChild", "Keep Child Together"},
    {"bvPrintChild", "Print Child If Invisible"},
    {"bvStartPage", "Start New Page"},
    {"bvPrintIfEmpty", "Print If Detail Empty"},
    {"bvFooterAfterEach", "Footer After Each Row"},
    {"bvKeepDetail", "Keep Detail Together"},
    {"bvKeepFooter", "Keep Footer Together"},
    {"bvKeepHeader", "Keep Header Together"},
    {"bvReprint", "Reprint On New Page"},
    {"bvOnFirst", "Print On First Page"},
    {"bvOnLast", "Print On Last Page"},
    {"bvKeepGroup", "Keep Together"},
    {"bvDrillDown", "Drill-Down"},
    {"bvResetPageNo", "Reset Page Numbers"},
    {"srParent", "Print On Parent"},
};

template<class Editor, class... Args>
PropertyEditorFactory make(Args... args)
{
    return
        [args...](const EditorEnvironment &env) { return std::make_unique<Editor>(env, args...); };
}

void registerTexts()
{
    pgxResources().addDefaults(kInspectorTexts);
    scaffolding::registerScaffoldingTexts();
    registerEditorDialogTexts();
}

void registerObjects()
{
    TpgxObjectCollection &objects = pgxObjects();
    using K = TpgxObjectCollection::PageKind;
    objects.registerObject(QStringLiteral("TpgxMemoView"), 2, {}, {}, 0,
                           K::DataPage | K::ReportPage);
    objects.registerObject(QStringLiteral("TpgxPictureView"), 3);
    objects.registerObject(QStringLiteral("TpgxSubreport"), 4, {}, {}, 0,
                           K::ReportPage | K::DotMatrixPage);
    objects.registerObject(QStringLiteral("TpgxSysMemoView"), 32);
    const QString draw = QStringLiteral("Draw");
    objects.registerCategory(draw, 6, QStringLiteral("obCatDraw"));
    objects.registerObject(QStringLiteral("TpgxLineView"), 5, {}, draw, 0,
                           K::DataPage | K::ReportPage);
    objects.registerObject(QStringLiteral("TpgxLineView"), 7, QStringLiteral("obDiagLine"), draw,
                           1);
    for (int variant : {2, 3, 4})
        objects.registerObject(QStringLiteral("TpgxLineView"), 61 + variant,
                               QStringLiteral("obDiagLine"), draw, variant);
    const std::pair<const char *, int> shapes[] = {
        {"obRect", 8}, {"obRoundRect", 9}, {"obEllipse", 10}, {"obTrian", 11}, {"obDiamond", 31}};
    for (int variant = 0; variant < 5; ++variant)
        objects.registerObject(QStringLiteral("TpgxShapeView"), shapes[variant].second,
                               QString::fromLatin1(shapes[variant].first), draw, variant);
    objects.registerCategory(QStringLiteral("Other"), 66, QStringLiteral("obCatOther"));
    // Objects of later layers, when they are there.
    objects.registerObject(QStringLiteral("TpgxBarCodeView"), 23, QStringLiteral("obBarC"),
                           QStringLiteral("Other"));
}

void registerPropertyEditors()
{
    TpgxPropertyEditorCollection &editors = pgxPropertyEditors();
    using valuetext::Axis;
    const QMetaObject *component = &TpgxComponent::staticMetaObject;

    editors.registerEditor(QStringLiteral("Boolean"), nullptr, {}, make<BooleanEditor>());
    editors.registerEditor(QStringLiteral("TColor"), nullptr, {}, make<ColorEditor>());
    editors.registerEditor(QStringLiteral("TpgxFont"), nullptr, {}, make<FontEditor>());
    editors.registerEditor(QStringLiteral("String"), &TpgxFont::staticMetaObject,
                           QStringLiteral("Name"), make<FontNameEditor>());
    editors.registerEditor(
        QStringLiteral("TFontCharset"), nullptr, {}, [](const EditorEnvironment &e) {
            return std::make_unique<IdentifierEditor>(e, valuetext::fontCharsets(), true);
        });
    editors.registerEditor(QStringLiteral("TCursor"), nullptr, {}, [](const EditorEnvironment &e) {
        return std::make_unique<IdentifierEditor>(e, valuetext::cursors(), true);
    });
    editors.registerEditor(
        QStringLiteral("TModalResult"), nullptr, {}, [](const EditorEnvironment &e) {
            return std::make_unique<IdentifierEditor>(e, valuetext::modalResults(), false);
        });
    editors.registerEditor(QStringLiteral("TStrings"), nullptr, {}, make<StringsEditor>());
    editors.registerEditor(QStringLiteral("TpgxPicture"), nullptr, {}, make<PictureEditor>());
    editors.registerEditor(QStringLiteral("TPicture"), nullptr, {}, make<PictureEditor>());
    editors.registerEditor(QStringLiteral("TpgxDataSet"), nullptr, {}, make<DataSetEditor>());
    editors.registerEditor({}, component, QStringLiteral("Name"), make<NameEditor>());

    // Positions and sizes in the designer's units; paper in millimetres.
    for (const char *name : {"Left", "Width"})
        editors.registerEditor({}, component, QString::fromLatin1(name),
                               make<UnitsEditor>(Axis::X));
    for (const char *name : {"Top", "Height"})
        editors.registerEditor({}, component, QString::fromLatin1(name),
                               make<UnitsEditor>(Axis::Y));
    for (const char *name : {"ColumnWidth", "ColumnGap"})
        editors.registerEditor({}, &TpgxDataBand::staticMetaObject, QString::fromLatin1(name),
                               make<UnitsEditor>(Axis::X));
    for (const char *name : {"NextCrossGap", "AddWidth"})
        editors.registerEditor(QStringLiteral("Extended"), nullptr, QString::fromLatin1(name),
                               make<UnitsEditor>(Axis::X));
    editors.registerEditor(QStringLiteral("Extended"), nullptr, QStringLiteral("AddHeight"),
                           make<UnitsEditor>(Axis::Y));
    const QMetaObject *reportPage = &TpgxReportPage::staticMetaObject;
    for (const char *name : {"PaperWidth", "LeftMargin", "RightMargin"})
        editors.registerEditor({}, reportPage, QString::fromLatin1(name),
                               make<PaperUnitsEditor>(Axis::X));
    for (const char *name : {"PaperHeight", "TopMargin", "BottomMargin"})
        editors.registerEditor({}, reportPage, QString::fromLatin1(name),
                               make<PaperUnitsEditor>(Axis::Y));
    editors.registerEditor({}, reportPage, QStringLiteral("PaperSize"), make<PageSizeEditor>());
    editors.registerEditor({}, &TpgxPrintOptions::staticMetaObject, QStringLiteral("PrintOnSheet"),
                           make<PaperEditor>());
    editors.registerEditor({}, &TpgxPrintOptions::staticMetaObject, QStringLiteral("Printer"),
                           make<PrinterEditor>());
    editors.registerEditor({}, &TpgxView::staticMetaObject, QStringLiteral("DataField"),
                           make<DataFieldEditor>());
    editors.registerEditor({}, &TpgxMemoView::staticMetaObject, QStringLiteral("Style"),
                           make<StyleEditor>());
    editors.setEventEditor(make<EventEditor>());

    // Editors with a dialog of their own.
    editors.registerEditor(QStringLiteral("TpgxFrame"), nullptr, {}, make<FrameEditor>());
    editors.registerEditor({}, &TpgxCustomMemoView::staticMetaObject,
                           QStringLiteral("DisplayFormat"), make<DisplayFormatEditor>());
    editors.registerEditor({}, &TpgxGroupHeader::staticMetaObject, QStringLiteral("Condition"),
                           make<GroupConditionEditor>());
    editors.registerEditor({}, &TpgxDataBand::staticMetaObject, QStringLiteral("DataSet"),
                           make<DataBandSetEditor>());
    editors.registerEditor({}, &TpgxSysMemoView::staticMetaObject, QStringLiteral("Memo"),
                           make<SystemTextEditor>());

    // Hidden properties.
    const auto hide
        = [&editors](const QMetaObject *meta, std::initializer_list<const char *> names) {
              for (const char *name : names)
                  editors.hide(meta, QString::fromLatin1(name));
          };
    hide(&TpgxReport::staticMetaObject,
         {"DefaultLanguage", "IniFile", "Name", "Preview", "ScriptLanguage", "ScriptText", "Tag",
          "Variables", "DataSetName", "DotMatrixReport", "OldStyleProgress", "ShowProgress",
          "StoreInDFM", "ParentReport"});
    hide(&TpgxEngineOptions::staticMetaObject,
         {"NewSilentMode", "MaxMemSize", "PrintIfEmpty", "SilentMode", "TempDir", "UseFileCache"});
    hide(&TpgxPreviewOptions::staticMetaObject,
         {"AllowEdit", "Buttons", "DoubleBuffered", "Maximized", "MDIChild", "Modal",
          "ShowCaptions", "Zoom", "ZoomMode"});
    hide(&TpgxReportOptions::staticMetaObject,
         {"CreateDate", "LastChange", "Compressed", "Password"});
    hide(reportPage,
         {"Bin", "BinOtherPages", "ColumnWidth", "ColumnPositions", "DataSetName", "HGuides",
          "VGuides"});
    hide(&TpgxReportComponent::staticMetaObject, {"GroupIndex"});
    hide(&TpgxView::staticMetaObject, {"DataSetName"});
    hide(&TpgxDataBand::staticMetaObject, {"DataSetName"});
    hide(&TpgxBand::staticMetaObject, {"Vertical"});
    hide(&TpgxFont::staticMetaObject, {"Height", "Pitch"});
    hide(&TpgxHighlight::staticMetaObject, {"Active"});
    hide(&TpgxPictureView::staticMetaObject, {"ImageIndex"});
    hide(&TpgxSubreport::staticMetaObject, {"Page"});
    hide(&TpgxDataPage::staticMetaObject, {"Left", "Tag", "Top", "Visible"});
    hide(&TpgxCustomMemoView::staticMetaObject, {"FirstParaBreak", "LastParaBreak"});
}

}   // namespace

void registerDesignerEditors()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    registerTexts();
    registerObjects();
    registerPropertyEditors();
    registerComponentEditors();
}

}   // namespace pgx::designer
