#pragma once

#include <QtCore/QList>
#include <QtCore/QStringList>

class TpgxReport;

namespace pgx::designer {

// A data source a dialog offers: its name as expressions use it (the user
// name) and its fields.
struct DataSourceChoice
{
    QString name;
    QStringList fields;
};
// The report's data sets, in the order of its data-set list.
QList<DataSourceChoice> dataSourceChoices(const TpgxReport &report);

// A value the dialogs let one give either as a data field of one of the
// sources or as an expression of one's own (a group's condition, an
// aggregate's value).
class FieldChoice
{
public:
    enum class Kind { DataField, Expression };

    // Opens on the first source and its first field.
    FieldChoice(QList<DataSourceChoice> sources, Kind kind, const QString &expression);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind) { m_kind = kind; }
    QStringList sourceNames() const;
    int sourceIndex() const { return m_source; }
    // Another source: its first field.
    void chooseSource(int index);
    QStringList fields() const;
    int fieldIndex() const { return m_field; }
    void chooseField(int index);
    QString expression() const { return m_expression; }
    void setExpression(const QString &text) { m_expression = text; }

    // Chooses the field `reference` (Alias."Field") names: the first source
    // of that name (in any case) that has the field (in its case). False,
    // with nothing changed, when there is none.
    bool chooseFieldReference(const QString &reference);
    // Alias."Field" of the field chosen; empty when there is none.
    QString fieldReference() const;

private:
    QList<DataSourceChoice> m_sources;
    Kind m_kind;
    int m_source = -1;
    int m_field = -1;
    QString m_expression;
};

}   // namespace pgx::designer
