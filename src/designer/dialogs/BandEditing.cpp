#include "designer/dialogs/BandEditing.h"

#include "designer/form/ValueTexts.h"
#include "report/resources/TpgxResources.h"

namespace pgx::designer {

// --- group ------------------------------------------------------------------------------------

GroupEditing::GroupEditing(QList<DataSourceChoice> sources, const QString &condition)
    : m_choice(std::move(sources), Mode::Expression, condition.trimmed())
{
    if (m_choice.chooseFieldReference(m_choice.expression()))
        m_choice.setKind(Mode::DataField);
}

QString GroupEditing::condition() const
{
    return mode() == Mode::Expression ? m_choice.expression().trimmed() : m_choice.fieldReference();
}

// --- data band --------------------------------------------------------------------------------

DataBandEditing::DataBandEditing(QStringList sourceNames, const QString &current, int rowCount)
    : m_names(std::move(sourceNames)), m_rowCount(qMax(0, rowCount))
{
    m_names.sort(Qt::CaseInsensitive);
    for (int i = 0; i < m_names.size(); ++i)
        if (!current.isEmpty() && m_names[i].compare(current, Qt::CaseInsensitive) == 0)
            m_index = i + 1;
}

QStringList DataBandEditing::entries() const
{
    return QStringList{pgxResources().get(QStringLiteral("prNotAssigned"))} + m_names;
}

void DataBandEditing::choose(int index)
{
    if (index >= 0 && index <= m_names.size())
        m_index = index;
}

QString DataBandEditing::source() const
{
    return m_index == 0 ? QString() : m_names[m_index - 1];
}

bool DataBandEditing::setRowCountText(const QString &text)
{
    const std::optional<int> count = valuetext::parseInteger(text);
    if (!count || *count < 0)
        return false;
    m_rowCount = *count;
    return true;
}

}   // namespace pgx::designer
