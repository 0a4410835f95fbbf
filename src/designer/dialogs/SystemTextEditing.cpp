#include "designer/dialogs/SystemTextEditing.h"

#include "designer/form/ValueTexts.h"
#include "engine/aggregates/AggregateCalls.h"

namespace pgx::designer {

namespace {

const QStringList kFunctions{"SUM", "AVG", "MIN", "MAX", "COUNT"};

// An existing text is read as written: no report variable stands for
// another text here.
class NoNames final : public engine::AggregateScanNames
{
public:
    std::optional<QString> variableText(const QString &) const override { return std::nullopt; }
    bool isFieldReference(const QString &) const override { return false; }
};

int indexIgnoringCase(const QStringList &list, const QString &text)
{
    for (int i = 0; i < list.size(); ++i)
        if (list[i].compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

}   // namespace

SystemTextEditing::SystemTextEditing(QStringList variables, QStringList dataBands,
                                     QList<DataSourceChoice> sources, const QString &text)
    : m_variables(std::move(variables)), m_bands(std::move(dataBands)),
      m_value(std::move(sources), Value::DataField, QString())
{
    const QString t = text.trimmed();
    if (!t.startsWith(QLatin1Char('[')) || !t.endsWith(QLatin1Char(']')))
        return;
    const QString inner = t.mid(1, t.size() - 2).trimmed();
    if (const int v = indexIgnoringCase(m_variables, inner); v >= 0) {
        m_variable = v;
        return;
    }
    if (canAggregate())
        readAggregate(inner);
}

void SystemTextEditing::readAggregate(const QString &call)
{
    const QList<engine::AggregateCall> calls = engine::findAggregateCalls(call, NoNames());
    if (calls.size() != 1 || calls.first().text != call)
        return;
    const engine::AggregateCall &found = calls.first();
    m_mode = Mode::Aggregate;
    m_function = Function(qMax(0, int(kFunctions.indexOf(found.name))));
    // COUNT(band, flags); the others (value, band, flags).
    const int first = m_function == Count ? 0 : 1;
    m_band = qMax(0, indexIgnoringCase(m_bands, found.args.value(first).trimmed()));
    m_flags = valuetext::parseInteger(found.args.value(first + 1)).value_or(0)
        & (CountInvisible | Running);
    if (m_function == Count)
        return;
    const QString value = found.args.value(0).trimmed();
    const bool field = value.startsWith(QLatin1Char('<')) && value.endsWith(QLatin1Char('>'))
        && m_value.chooseFieldReference(value.mid(1, value.size() - 2));
    m_value.setKind(field ? Value::DataField : Value::Expression);
    m_value.setExpression(field ? QString() : value);
}

void SystemTextEditing::setMode(Mode mode)
{
    if (mode == Mode::Aggregate && !canAggregate())
        return;
    m_mode = mode;
}

void SystemTextEditing::chooseVariable(int index)
{
    if (index >= 0 && index < m_variables.size())
        m_variable = index;
}

QStringList SystemTextEditing::functionNames()
{
    return kFunctions;
}

void SystemTextEditing::chooseBand(int index)
{
    if (index >= 0 && index < m_bands.size())
        m_band = index;
}

void SystemTextEditing::setFlag(Flag flag, bool on)
{
    m_flags = on ? m_flags | flag : m_flags & ~flag;
}

QString SystemTextEditing::valueText() const
{
    if (value() == Value::Expression)
        return m_value.expression().trimmed();
    const QString field = m_value.fieldReference();
    return field.isEmpty() ? field : QLatin1Char('<') + field + QLatin1Char('>');
}

QString SystemTextEditing::text() const
{
    if (m_mode == Mode::Variable)
        return m_variables.isEmpty()
            ? QString()
            : QLatin1Char('[') + m_variables[m_variable] + QLatin1Char(']');
    QStringList args;
    if (hasValue()) {
        const QString value = valueText();
        if (value.isEmpty())
            return {};
        args << value;
    }
    args << m_bands[m_band];
    if (m_flags)
        args << QString::number(m_flags);
    return QLatin1Char('[') + kFunctions[m_function] + QLatin1Char('(')
        + args.join(QLatin1Char(',')) + QLatin1String(")]");
}

}   // namespace pgx::designer
