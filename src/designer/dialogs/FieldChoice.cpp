#include "designer/dialogs/FieldChoice.h"

#include "report/data/FieldReference.h"
#include "report/data/TpgxDataSet.h"
#include "report/root/ReportDataSets.h"
#include "report/root/TpgxReport.h"

namespace pgx::designer {

QList<DataSourceChoice> dataSourceChoices(const TpgxReport &report)
{
    QList<DataSourceChoice> sources;
    for (const TpgxDataSetItem *item : report.dataSets()->items())
        if (TpgxDataSet *dataSet = item->dataSet())
            sources << DataSourceChoice{dataSet->referenceName(), dataSet->fieldList()};
    return sources;
}

FieldChoice::FieldChoice(QList<DataSourceChoice> sources, Kind kind, const QString &expression)
    : m_sources(std::move(sources)), m_kind(kind), m_expression(expression)
{
    if (!m_sources.isEmpty())
        chooseSource(0);
}

QStringList FieldChoice::sourceNames() const
{
    QStringList names;
    for (const DataSourceChoice &source : m_sources)
        names << source.name;
    return names;
}

void FieldChoice::chooseSource(int index)
{
    if (index < 0 || index >= m_sources.size())
        return;
    m_source = index;
    m_field = m_sources[index].fields.isEmpty() ? -1 : 0;
}

QStringList FieldChoice::fields() const
{
    return m_source < 0 ? QStringList() : m_sources[m_source].fields;
}

void FieldChoice::chooseField(int index)
{
    if (index >= 0 && index < fields().size())
        m_field = index;
}

bool FieldChoice::chooseFieldReference(const QString &reference)
{
    const auto field = data::splitFieldReference(reference);
    if (!field)
        return false;
    for (int s = 0; s < m_sources.size(); ++s) {
        if (m_sources[s].name.compare(field->first, Qt::CaseInsensitive) != 0)
            continue;
        const int f = int(m_sources[s].fields.indexOf(field->second));
        if (f < 0)
            continue;
        m_source = s;
        m_field = f;
        return true;
    }
    return false;
}

QString FieldChoice::fieldReference() const
{
    if (m_source < 0 || m_field < 0)
        return {};
    return data::fieldReference(m_sources[m_source].name, m_sources[m_source].fields[m_field]);
}

}   // namespace pgx::designer
