#include "designer/commands/HighlightCommand.h"

#include "designer/model/DesignerModel.h"
#include "report/component/TpgxFont.h"
#include "report/views/TpgxMemoView.h"

namespace pgx::designer {

void copyHighlight(TpgxHighlight &to, const TpgxHighlight &from)
{
    to.setCondition(from.condition());
    to.setColor(from.color());
    to.font()->assign(*from.font());
}

int applyHighlight(DesignerModel &model, const TpgxHighlight &edited)
{
    int changed = 0;
    DesignerModel::Batch batch(model);
    for (TpgxComponent *object : model.selectedObjects()) {
        auto *memo = qobject_cast<TpgxCustomMemoView *>(object);
        if (!memo || object->restrictions().testFlag(TpgxComponent::rfDontModify))
            continue;
        copyHighlight(*memo->highlight(), edited);
        model.recordChange();
        ++changed;
    }
    return changed;
}

}   // namespace pgx::designer
