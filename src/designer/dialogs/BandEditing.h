#pragma once

#include "designer/dialogs/FieldChoice.h"

namespace pgx::designer {

// The group dialog's rules: a group header breaks when its condition's
// value changes; the condition is either a data field (Alias."Field") or
// an expression of one's own.
class GroupEditing
{
public:
    using Mode = FieldChoice::Kind;

    // A condition naming a field of one of `sources` opens on that field;
    // anything else opens as an expression, with the first source chosen.
    GroupEditing(QList<DataSourceChoice> sources, const QString &condition);

    Mode mode() const { return m_choice.kind(); }
    void setMode(Mode mode) { m_choice.setKind(mode); }
    // The source, field and expression.
    FieldChoice &choice() { return m_choice; }
    const FieldChoice &choice() const { return m_choice; }

    // Alias."Field" or the trimmed expression; empty when there is none.
    QString condition() const;
    // A group without a condition never breaks: OK needs one.
    bool isValid() const { return !condition().isEmpty(); }

private:
    FieldChoice m_choice;
};

// The data band's data-source chooser: one of the report's data sets, or
// none, and then the number of rows printed without one (RowCount).
class DataBandEditing
{
public:
    DataBandEditing(QStringList sourceNames, const QString &current, int rowCount);

    // "(Not assigned)" first, then the data sets sorted by name.
    QStringList entries() const;
    int index() const { return m_index; }
    void choose(int index);
    // The data set chosen, empty for none.
    QString source() const;
    // The row count applies without a data set only; with one the band
    // keeps the count it has (a cap on the rows).
    bool hasRowCount() const { return m_index == 0; }
    QString rowCountText() const { return QString::number(m_rowCount); }
    // A whole number, 0 or more; false, with nothing changed, otherwise.
    bool setRowCountText(const QString &text);
    int rowCount() const { return m_rowCount; }

private:
    QStringList m_names;   // sorted
    int m_index = 0;
    int m_rowCount = 0;
};

}   // namespace pgx::designer
