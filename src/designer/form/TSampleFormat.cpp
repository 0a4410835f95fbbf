#include "designer/form/TSampleFormat.h"

#include "designer/form/TpgxDesigner.h"

namespace pgx::designer {

namespace {

bool isDotMatrixText(const TpgxCustomMemoView &object)
{
    return object.inherits("TpgxDMPMemoView");
}

void copyFormat(const TpgxCustomMemoView &from, TpgxCustomMemoView &to)
{
    to.setColor(from.color());
    if (!isDotMatrixText(from) && !isDotMatrixText(to))
        to.setFont(from.font());
    to.frame()->assign(*from.frame());
    to.setHAlign(from.hAlign());
    to.setVAlign(from.vAlign());
    to.setRtlReading(from.rtlReading());
}

}   // namespace

TSampleFormat::TSampleFormat(const TpgxDesigner *designer)
{
    if (!designer)
        return;
    m_memo.setFont(designer->defaultFont());
    m_memo.setRtlReading(designer->rtlLanguage());
}

void TSampleFormat::applyTo(TpgxCustomMemoView &object) const
{
    copyFormat(m_memo, object);
}

void TSampleFormat::remember(const TpgxCustomMemoView &object)
{
    copyFormat(object, m_memo);
}

}   // namespace pgx::designer
