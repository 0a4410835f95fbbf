#include "designer/dialogs/BandEditing.h"

#include "designer/inspector/ValueTexts.h"
#include "report/data/FieldReference.h"
#include "report/data/TpgxDataSet.h"
#include "report/resources/TpgxResources.h"
#include "report/root/ReportDataSets.h"
#include "report/root/TpgxReport.h"

namespace pgx::designer {

QList<DataSourceChoice> dataSourceChoices(const TpgxReport &report)
{
    QList<DataSourceChoice> sources;
    for (const TpgxDataSetItem *item : report.dataSets()->items())
        if (TpgxDataSet *dataSet = item->dataSet())
            sources << DataSourceChoice{dataSet->referenceName(), dataSet->getFieldList()};
    return sources;
}

// --- group ------------------------------------------------------------------------------------

GroupEditing::GroupEditing(QList<DataSourceChoice> sources, const QString &condition)
    : m_sources(std::move(sources)), m_expression(condition.trimmed())
{
    if (!m_sources.isEmpty())
        chooseSource(0);
    const auto field = data::splitFieldReference(m_expression);
    if (!field)
        return;
    for (int s = 0; s < m_sources.size(); ++s) {
        if (m_sources[s].name.compare(field->first, Qt::CaseInsensitive) != 0)
            continue;
        const int f = int(m_sources[s].fields.indexOf(field->second));
        if (f < 0)
            continue;
        m_source = s;
        m_field = f;
        m_mode = Mode::DataField;
        return;
    }
}

QStringList GroupEditing::sourceNames() const
{
    QStringList names;
    for (const DataSourceChoice &source : m_sources)
        names << source.name;
    return names;
}

void GroupEditing::chooseSource(int index)
{
    if (index < 0 || index >= m_sources.size())
        return;
    m_source = index;
    m_field = m_sources[index].fields.isEmpty() ? -1 : 0;
}

QStringList GroupEditing::fields() const
{
    return m_source < 0 ? QStringList() : m_sources[m_source].fields;
}

void GroupEditing::chooseField(int index)
{
    if (index >= 0 && index < fields().size())
        m_field = index;
}

QString GroupEditing::condition() const
{
    if (m_mode == Mode::Expression)
        return m_expression.trimmed();
    if (m_source < 0 || m_field < 0)
        return {};
    return data::fieldReference(m_sources[m_source].name, m_sources[m_source].fields[m_field]);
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
