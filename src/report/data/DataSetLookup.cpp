#include "report/data/DataSetLookup.h"

#include "report/component/TpgxComponent.h"
#include "report/data/DataSetList.h"
#include "report/data/TpgxDataSet.h"
#include "report/data/TpgxDataSetLink.h"

namespace pgx::datasets {

TpgxDataSet *findByUserName(const TpgxReport *report, const QString &name)
{
    if (!report)
        return nullptr;
    return pgx::data::findDataSet(name, report);
}

void linkByName(TpgxDataSetLink &link, const TpgxComponent *owner, const QString &name)
{
    link.setName(name);
    if (TpgxDataSet *found = name.isEmpty() ? nullptr : findByUserName(owner->report(), name))
        link.set(found);
}

}   // namespace pgx::datasets
