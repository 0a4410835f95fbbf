#pragma once

#include <QtWidgets/QWidget>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace pgx::designer {

class FieldChoice;

// The controls over a FieldChoice the group and system-text dialogs share:
// "Data field" (DataFieldRB) with the data set (DataSetCB) and its field
// (DataFieldCB), or "Expression" (ExpressionRB) with its text
// (ExpressionE). A control changed goes to the choice at once, then
// edited() asks the dialog to show the new state.
class FieldChoiceBox : public QWidget
{
    Q_OBJECT

public:
    FieldChoiceBox(FieldChoice &choice, QWidget *parent);
    // Shows the choice, every control disabled unless `enabled`; the
    // expression keeps its text while it is `typing`.
    void refresh(bool enabled, QWidget *typing);

signals:
    // `typing`: the expression box when its text was edited, else nullptr.
    void edited(QWidget *typing);

private:
    FieldChoice &m_choice;
    QRadioButton *m_byField = nullptr;
    QRadioButton *m_byExpression = nullptr;
    QComboBox *m_sources = nullptr;
    QComboBox *m_fields = nullptr;
    QLineEdit *m_expression = nullptr;
    bool m_filling = false;
};

}   // namespace pgx::designer
