#pragma once

#include "designer/dialogs/FieldChoice.h"

#include <QtCore/QStringList>

namespace pgx::designer {

// The system-text dialog's rules: the text of a system text object is one
// bracketed expression, either a system variable ("[Page#]") or an
// aggregate over a data band ("[SUM(<Orders."Total">,MasterData1,2)]").
class SystemTextEditing
{
public:
    enum class Mode { Variable, Aggregate };
    enum Function { Sum, Avg, Min, Max, Count };
    // The aggregate's value: a data field or an expression of one's own.
    using Value = FieldChoice::Kind;
    // The flags of an aggregate call.
    enum Flag { CountInvisible = 1, Running = 2 };

    // `variables`: the report's system variables; `dataBands`: the names
    // of the data bands an aggregate may total (those of the object's
    // page). The current text opens as what it is; any other text opens on
    // the first variable.
    SystemTextEditing(QStringList variables, QStringList dataBands, QList<DataSourceChoice> sources,
                      const QString &text);

    Mode mode() const { return m_mode; }
    // No data band, no aggregate.
    bool canAggregate() const { return !m_bands.isEmpty(); }
    void setMode(Mode mode);

    const QStringList &variables() const { return m_variables; }
    int variableIndex() const { return m_variable; }
    void chooseVariable(int index);

    static QStringList functionNames();   // "SUM", "AVG", "MIN", "MAX", "COUNT"
    Function function() const { return m_function; }
    void setFunction(Function function) { m_function = function; }
    const QStringList &dataBands() const { return m_bands; }
    int bandIndex() const { return m_band; }
    void chooseBand(int index);
    int flags() const { return m_flags; }
    void setFlag(Flag flag, bool on);

    // The value COUNT has none.
    bool hasValue() const { return m_function != Count; }
    Value value() const { return m_value.kind(); }
    void setValue(Value value) { m_value.setKind(value); }
    // The value's source, field and expression.
    FieldChoice &choice() { return m_value; }
    const FieldChoice &choice() const { return m_value; }

    // The object's text: "[" variable "]", or "[" FUNCTION "(" value ","
    // band ["," flags] ")]" with the value left out for COUNT and the flags
    // left out when none. Empty while an aggregate lacks its value.
    QString text() const;
    bool isValid() const { return !text().isEmpty(); }

private:
    void readAggregate(const QString &call);
    QString valueText() const;

    QStringList m_variables;
    QStringList m_bands;
    Mode m_mode = Mode::Variable;
    int m_variable = 0;
    Function m_function = Sum;
    int m_band = 0;
    int m_flags = 0;
    FieldChoice m_value;
};

}   // namespace pgx::designer
