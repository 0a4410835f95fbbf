#include "designer/inspector/DialogEdits.h"

#include "designer/dialogs/BandEditing.h"
#include "designer/dialogs/EditorDialogs.h"
#include "designer/dialogs/FormatEditing.h"
#include "designer/dialogs/FrameEditing.h"
#include "designer/dialogs/PageOptionsEditing.h"
#include "designer/dialogs/SystemTextEditing.h"
#include "designer/model/DesignerModel.h"
#include "platform/printing/Printers.h"
#include "report/bands/Bands.h"
#include "report/bands/TpgxDataBand.h"
#include "report/data/TpgxDataSet.h"
#include "report/root/ReportDataSets.h"
#include "report/root/TpgxReport.h"
#include "report/views/TpgxMemoView.h"

namespace pgx::designer {

namespace {

bool modifiable(const TpgxComponent &component)
{
    return !(component.restrictions() & TpgxComponent::rfDontModify);
}

// Runs `change` as one undo step of the model; true when it changed
// something.
template<class Change>
bool oneStep(const EditorEnvironment &env, Change change)
{
    Q_ASSERT(env.model);
    DesignerModel::Batch batch(*env.model);
    if (!change())
        return false;
    env.model->recordChange();
    return true;
}

}   // namespace

bool editFrames(const EditorEnvironment &env, const QList<TpgxFrame *> &frames)
{
    if (frames.isEmpty() || !frames.first())
        return false;
    FrameEditing editing(*frames.first());
    if (!editordialogs::editFrame(editing))
        return false;
    return oneStep(env, [&] {
        bool changed = false;
        for (TpgxFrame *frame : frames)
            if (frame && !(*frame == editing.frame())) {
                frame->assign(editing.frame());
                changed = true;
            }
        return changed;
    });
}

bool editDisplayFormats(const EditorEnvironment &env, const QList<TpgxComponent *> &objects)
{
    QList<TpgxCustomMemoView *> memos;
    for (TpgxComponent *object : objects)
        if (auto *memo = qobject_cast<TpgxCustomMemoView *>(object); memo && modifiable(*memo))
            memos << memo;
    if (memos.isEmpty())
        return false;
    FormatEditing editing(FormatEditing::formatOf(*memos.first()->displayFormat()));
    if (!editordialogs::editDisplayFormat(editing))
        return false;
    return oneStep(env, [&] {
        bool changed = false;
        for (TpgxCustomMemoView *memo : std::as_const(memos))
            changed |= FormatEditing::assign(editing.format(), *memo->displayFormat());
        return changed;
    });
}

template<class T>
static QList<T *> modifiableOf(const QList<T *> &objects)
{
    QList<T *> result;
    for (T *object : objects)
        if (object && modifiable(*object))
            result << object;
    return result;
}

bool editGroupConditions(const EditorEnvironment &env, const QList<TpgxGroupHeader *> &headers)
{
    const QList<TpgxGroupHeader *> targets = modifiableOf(headers);
    if (targets.isEmpty())
        return false;
    GroupEditing editing(dataSourceChoices(env.report()), targets.first()->condition());
    if (!editordialogs::editGroup(editing) || !editing.isValid())
        return false;
    return oneStep(env, [&] {
        bool changed = false;
        for (TpgxGroupHeader *header : targets)
            if (header->condition() != editing.condition()) {
                header->setCondition(editing.condition());
                changed = true;
            }
        return changed;
    });
}

bool chooseDataBandSources(const EditorEnvironment &env, const QList<TpgxDataBand *> &bands)
{
    const QList<TpgxDataBand *> targets = modifiableOf(bands);
    if (targets.isEmpty())
        return false;
    QList<TpgxDataSet *> sets;
    QStringList names;
    for (const TpgxDataSetItem *item : env.report().dataSets()->items())
        if (item->dataSet()) {
            sets << item->dataSet();
            names << item->dataSet()->referenceName();
        }
    const TpgxDataBand &first = *targets.first();
    DataBandEditing editing(names, first.dataSet() ? first.dataSet()->referenceName() : QString(),
                            first.rowCount());
    if (!editordialogs::chooseDataSource(editing))
        return false;
    TpgxDataSet *chosen = nullptr;
    if (const QString name = editing.source(); !name.isEmpty())
        chosen = sets.value(int(names.indexOf(name)));
    return oneStep(env, [&] {
        bool changed = false;
        for (TpgxDataBand *band : targets) {
            if (band->dataSet() != chosen) {
                band->setDataSet(chosen);
                changed = true;
            }
            if (!chosen && band->rowCount() != editing.rowCount()) {
                band->setRowCount(editing.rowCount());
                changed = true;
            }
        }
        return changed;
    });
}

bool editPageOptions(const EditorEnvironment &env, TpgxReportPage &page)
{
    TpgxCustomPrinter *printer = TpgxPrinters::instance().currentPrinter();
    if (!printer || page.subReport() || !modifiable(page))
        return false;
    PageOptionsEditing editing(*printer, env.units, pageOptionsOf(page));
    if (!editordialogs::editPageOptions(editing) || !editing.isValid())
        return false;
    const PageOptions options = editing.options();
    return oneStep(env, [&] {
        bool changed = false;
        for (TpgxReportPage *shared : pagesSharingSettings(page))
            changed |= applyPageOptions(options, *shared);
        return changed;
    });
}

bool editSystemText(const EditorEnvironment &env, TpgxCustomMemoView &memo)
{
    if (!modifiable(memo))
        return false;
    QStringList bands;
    if (const TpgxPage *page = memo.page())
        for (const TpgxComponent *object : page->allObjects())
            if (qobject_cast<const TpgxDataBand *>(object))
                bands << object->name();
    SystemTextEditing editing(env.report().systemVariables(), bands,
                              dataSourceChoices(env.report()), memo.text());
    if (!editordialogs::editSystemText(editing) || !editing.isValid()
        || memo.memo() == QStringList{editing.text()})
        return false;
    return oneStep(env, [&] {
        memo.setText(editing.text());
        return true;
    });
}

}   // namespace pgx::designer
