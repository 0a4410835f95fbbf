#include "designer/inspector/ComponentEditors.h"

#include "designer/dialogs/EditorDialogs.h"
#include "designer/inspector/DialogEdits.h"
#include "designer/inspector/InspectorRegistries.h"
#include "designer/model/DesignerModel.h"
#include "meta/ClassDescriptor.h"
#include "report/bands/Bands.h"
#include "report/bands/TpgxBand.h"
#include "report/bands/TpgxDataBand.h"
#include "report/pages/TpgxReportPage.h"
#include "report/resources/TpgxResources.h"
#include "report/views/TpgxLineView.h"
#include "report/views/TpgxMemoView.h"
#include "report/views/TpgxPictureView.h"
#include "report/views/TpgxSubreport.h"
#include "report/views/TpgxView.h"

namespace pgx::designer {

namespace {

using Scope = MenuToggle::Scope;

constexpr MenuToggle kSeparator{"-"};

// The items every view has, after the class's own.
const QList<MenuToggle> kViewItems{
    {"mvShift", 50, "ShiftMode", "smAlways", "smDontShift"},
    {"mvShiftOver", 51, "ShiftMode", "smWhenOverlapped", "smDontShift"},
    {"mvVisible", 52, "Visible"},
    {"mvPrintable", 53, "Printable"},
};

const QList<MenuToggle> kMemoItems{
    {"mvAutoWidth", 3, "AutoWidth"},
    {"mvWWrap", 4, "WordWrap"},
    {"mvSuppress", 5, "SuppressRepeated"},
    {"mvHideZ", 6, "HideZeros"},
    {"mvExpr", 7, "AllowExpressions"},
    {"mvHTML", 8, "AllowHTMLTags"},
    kSeparator,
    {"mvStretch", 40, "StretchMode", "smActualHeight", "smDontStretch"},
    {"mvStretchToMax", 41, "StretchMode", "smMaxHeight", "smDontStretch"},
    kSeparator,
};

const QList<MenuToggle> kLineItems{
    {"lvDiagonal", 0, "Diagonal"},
    {"mvStretch", 1, "StretchMode", "smMaxHeight", "smDontStretch"},
    kSeparator,
};

const QList<MenuToggle> kPictureItems{
    {"pvAutoSize", 0, "AutoSize"},
    {"mvStretch", 1, "Stretched"},
    {"pvCenter", 2, "Center"},
    {"pvAspect", 3, "KeepAspectRatio"},
    kSeparator,
};

// Band items act on the band the editor was made for; a band class
// without the property does not offer the item.
const QList<MenuToggle> kBandItems{
    {"mvStretch", 10, "Stretched", "True", "False", Scope::Primary},
    {"bvSplit", 11, "AllowSplit", "True", "False", Scope::Primary},
    {"bvKeepChild", 12, "KeepChild", "True", "False", Scope::Primary},
    {"bvPrintChild", 13, "PrintChildIfInvisible", "True", "False", Scope::Primary},
    {"bvStartPage", 14, "StartNewPage", "True", "False", Scope::Primary},
};

const QList<MenuToggle> kDataBandItems{
    {"bvPrintIfEmpty", 0, "PrintIfDetailEmpty", "True", "False", Scope::Primary},
    {"bvFooterAfterEach", 1, "FooterAfterEach", "True", "False", Scope::Primary},
    {"bvKeepDetail", 2, "KeepTogether", "True", "False", Scope::Primary},
    {"bvKeepFooter", 3, "KeepFooter", "True", "False", Scope::Primary},
    {"bvKeepHeader", 4, "KeepHeader", "True", "False", Scope::Primary},
};

const QList<MenuToggle> kGroupHeaderItems{
    {"bvKeepGroup", 0, "KeepTogether", "True", "False", Scope::Primary},
    {"bvReprint", 1, "ReprintOnNewPage", "True", "False", Scope::Primary},
    {"bvDrillDown", 2, "DrillDown", "True", "False", Scope::Primary},
    {"bvResetPageNo", 3, "ResetPageNumbers", "True", "False", Scope::Primary},
};

// Writes an element name or "True"/"False" through the reflection.
bool writeText(QObject *object, const PropertyInfo &property, const QString &text)
{
    const int ordinal = property.ordinalOf(text);
    if (ordinal < 0 || property.readOrdinal(object) == ordinal)
        return false;
    return property.writeOrdinal(object, ordinal);
}

bool modifiable(const TpgxComponent *component)
{
    return !(component->restrictions() & TpgxComponent::rfDontModify);
}

template<class Editor>
ComponentEditorFactory factory(QList<MenuToggle> toggles)
{
    return [toggles](TpgxComponent &component, const EditorEnvironment &env) {
        return std::make_unique<Editor>(component, env, toggles);
    };
}

}   // namespace

ToggleEditor::ToggleEditor(TpgxComponent &component, const EditorEnvironment &environment,
                           QList<MenuToggle> toggles)
    : TpgxComponentEditor(component, environment), m_toggles(std::move(toggles))
{ }

bool ToggleEditor::offers(const MenuToggle &toggle) const
{
    if (!toggle.property)
        return true;
    const PropertyInfo *p = describe(&component()).find(QString::fromLatin1(toggle.property));
    if (!p || !p->isWritable())
        return false;
    // Bands: split, keeping and new pages make no sense for page and column
    // headers and footers.
    const TpgxComponent *c = &component();
    const bool pageOrColumnBand = qobject_cast<const TpgxPageHeader *>(c)
        || qobject_cast<const TpgxPageFooter *>(c) || qobject_cast<const TpgxColumnHeader *>(c)
        || qobject_cast<const TpgxColumnFooter *>(c);
    if (toggle.scope == Scope::Primary && pageOrColumnBand
        && (toggle.tag == 11 || toggle.tag == 12 || toggle.tag == 14))
        return false;
    if (toggle.tag == 14 && toggle.scope == Scope::Primary
        && (qobject_cast<const TpgxFooter *>(c) || qobject_cast<const TpgxGroupFooter *>(c)))
        return false;
    // Keeping a data band's detail, footer and header: horizontal bands only.
    if (auto *band = qobject_cast<const TpgxDataBand *>(c); band && band->vertical()
        && (qstrcmp(toggle.captionKey, "bvKeepDetail") == 0
            || qstrcmp(toggle.captionKey, "bvKeepFooter") == 0
            || qstrcmp(toggle.captionKey, "bvKeepHeader") == 0))
        return false;
    return true;
}

bool ToggleEditor::isChecked(const MenuToggle &toggle) const
{
    const PropertyInfo *p = describe(&component()).find(QString::fromLatin1(toggle.property));
    return p && p->readOrdinal(&component()) == p->ordinalOf(QString::fromLatin1(toggle.on));
}

void ToggleEditor::addMenuItems()
{
    // Band items only for one selected band.
    const DesignerModel *model = environment().model;
    const bool single = !model || model->selection().size() <= 1;
    bool lastWasSeparator = true;
    for (const MenuToggle &toggle : m_toggles) {
        if (!toggle.property) {
            if (!lastWasSeparator)
                appendMenuItem(QStringLiteral("-"), -1, false);
            lastWasSeparator = true;
            continue;
        }
        if (!offers(toggle) || (toggle.scope == Scope::Primary && !single))
            continue;
        appendMenuItem(pgxResources().get(QString::fromLatin1(toggle.captionKey)), toggle.tag,
                       isChecked(toggle));
        lastWasSeparator = false;
    }
}

QList<TpgxComponent *> ToggleEditor::targetsOf(MenuToggle::Scope scope, const char *property) const
{
    QList<TpgxComponent *> targets;
    const DesignerModel *model = environment().model;
    if (scope == Scope::Primary || !model || !model->selection().contains(&component())) {
        if (modifiable(&component()))
            targets << &component();
        return targets;
    }
    for (TpgxComponent *object : model->selection())
        if (modifiable(object) && describe(object).find(QString::fromLatin1(property)))
            targets << object;
    return targets;
}

bool ToggleEditor::runMenuItem(int tag, bool checked)
{
    for (const MenuToggle &toggle : m_toggles) {
        if (!toggle.property || toggle.tag != tag || !offers(toggle))
            continue;
        DesignerModel *model = environment().model;
        Q_ASSERT(model);
        DesignerModel::Batch batch(*model);
        bool changed = false;
        const QString value = QLatin1String(checked ? toggle.on : toggle.off);
        for (TpgxComponent *target : targetsOf(toggle.scope, toggle.property)) {
            const PropertyInfo *p = describe(target).find(QString::fromLatin1(toggle.property));
            if (p && writeText(target, *p, value)) {
                changed = true;
                model->recordChange();
            }
            // Resetting page numbers starts a new page.
            if (checked && qstrcmp(toggle.captionKey, "bvResetPageNo") == 0) {
                if (const PropertyInfo *start = describe(target).find(u"StartNewPage");
                    start && writeText(target, *start, QStringLiteral("True"))) {
                    changed = true;
                    model->recordChange();
                }
            }
        }
        return changed;
    }
    return false;
}

void MemoComponentEditor::addMenuItems()
{
    appendMenuItem(pgxResources().get(QStringLiteral("mvFormat")), 1, false);
    appendMenuItem(pgxResources().get(QStringLiteral("mvClear")), 2, false);
    appendMenuItem(QStringLiteral("-"), -1, false);
    ToggleEditor::addMenuItems();
}

bool MemoComponentEditor::runMenuItem(int tag, bool checked)
{
    if (tag == 1)
        return editDisplayFormats(environment(), targetsOf(Scope::Selection, "DisplayFormat"));
    if (tag != 2)
        return ToggleEditor::runMenuItem(tag, checked);
    DesignerModel *model = environment().model;
    Q_ASSERT(model);
    DesignerModel::Batch batch(*model);
    bool changed = false;
    for (TpgxComponent *target : targetsOf(Scope::Selection, "Memo"))
        if (auto *memo = qobject_cast<TpgxCustomMemoView *>(target);
            memo && !memo->text().isEmpty()) {
            memo->setText(QString());
            changed = true;
            model->recordChange();
        }
    return changed;
}

bool MemoComponentEditor::editComponent()
{
    auto *memo = qobject_cast<TpgxCustomMemoView *>(&component());
    if (!memo || !modifiable(memo))
        return false;
    const std::optional<QStringList> lines = editordialogs::editLines(memo->name(), memo->memo());
    if (!lines || *lines == memo->memo())
        return false;
    memo->setMemo(*lines);
    environment().model->recordChange();
    return true;
}

bool SysMemoComponentEditor::editComponent()
{
    auto *memo = qobject_cast<TpgxCustomMemoView *>(&component());
    return memo && editSystemText(environment(), *memo);
}

bool DataBandComponentEditor::editComponent()
{
    auto *band = qobject_cast<TpgxDataBand *>(&component());
    return band && chooseDataBandSources(environment(), {band});
}

bool GroupHeaderComponentEditor::editComponent()
{
    auto *header = qobject_cast<TpgxGroupHeader *>(&component());
    return header && editGroupConditions(environment(), {header});
}

bool PageComponentEditor::canEdit() const
{
    auto *page = qobject_cast<TpgxReportPage *>(&component());
    return page && !page->subReport();
}

bool PageComponentEditor::editComponent()
{
    auto *page = qobject_cast<TpgxReportPage *>(&component());
    return page && editPageOptions(environment(), *page);
}

bool SubreportComponentEditor::editComponent()
{
    auto *subreport = qobject_cast<TpgxSubreport *>(&component());
    if (subreport && subreport->reportPage() && environment().showPage)
        environment().showPage(subreport->reportPage());
    return false;   // showing is no modification
}

void registerComponentEditors()
{
    TpgxComponentEditorCollection &editors = pgxComponentEditors();
    editors.registerEditor(&TpgxView::staticMetaObject, factory<ToggleEditor>(kViewItems));
    editors.registerEditor(&TpgxCustomMemoView::staticMetaObject,
                           factory<MemoComponentEditor>(kMemoItems + kViewItems));
    editors.registerEditor(&TpgxSysMemoView::staticMetaObject,
                           factory<SysMemoComponentEditor>(kMemoItems + kViewItems));
    editors.registerEditor(&TpgxCustomLineView::staticMetaObject,
                           factory<ToggleEditor>(kLineItems + kViewItems));
    editors.registerEditor(&TpgxPictureView::staticMetaObject,
                           factory<ToggleEditor>(kPictureItems + kViewItems));
    editors.registerEditor(&TpgxBand::staticMetaObject, factory<ToggleEditor>(kBandItems));
    editors.registerEditor(&TpgxDataBand::staticMetaObject,
                           factory<DataBandComponentEditor>(
                               kBandItems + QList<MenuToggle>{kSeparator} + kDataBandItems));
    editors.registerEditor(
        &TpgxHeader::staticMetaObject,
        factory<ToggleEditor>(kBandItems
                              + QList<MenuToggle>{kSeparator,
                                                  {"bvReprint", 0, "ReprintOnNewPage", "True",
                                                   "False", Scope::Primary}}));
    editors.registerEditor(
        &TpgxPageHeader::staticMetaObject,
        factory<ToggleEditor>(kBandItems
                              + QList<MenuToggle>{kSeparator,
                                                  {"bvOnFirst", 0, "PrintOnFirstPage", "True",
                                                   "False", Scope::Primary}}));
    editors.registerEditor(
        &TpgxPageFooter::staticMetaObject,
        factory<ToggleEditor>(
            {{"bvOnFirst", 0, "PrintOnFirstPage", "True", "False", Scope::Primary},
             {"bvOnLast", 1, "PrintOnLastPage", "True", "False", Scope::Primary}}));
    editors.registerEditor(&TpgxGroupHeader::staticMetaObject,
                           factory<GroupHeaderComponentEditor>(
                               kBandItems + QList<MenuToggle>{kSeparator} + kGroupHeaderItems));
    editors.registerEditor(&TpgxReportPage::staticMetaObject,
                           [](TpgxComponent &component, const EditorEnvironment &env) {
                               return std::make_unique<PageComponentEditor>(component, env);
                           });
    editors.registerEditor(&TpgxSubreport::staticMetaObject,
                           factory<SubreportComponentEditor>(
                               QList<MenuToggle>{{"srParent", 0, "PrintOnParent"}} + kViewItems));
}

}   // namespace pgx::designer
