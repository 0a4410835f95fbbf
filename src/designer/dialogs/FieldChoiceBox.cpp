#include "designer/dialogs/FieldChoiceBox.h"

#include "designer/dialogs/DialogWidgets.h"
#include "designer/dialogs/EditorDialogTexts.h"
#include "designer/dialogs/FieldChoice.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace pgx::designer {

using Kind = FieldChoice::Kind;

FieldChoiceBox::FieldChoiceBox(FieldChoice &choice, QWidget *parent)
    : QWidget(parent), m_choice(choice)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_byField = new QRadioButton(dialogText("edDataField"), this);
    m_byField->setObjectName(QStringLiteral("DataFieldRB"));
    column->addWidget(m_byField);
    auto *fieldForm = new QFormLayout;
    fieldForm->setContentsMargins(20, 0, 0, 0);
    m_sources = new QComboBox(this);
    m_sources->setObjectName(QStringLiteral("DataSetCB"));
    m_fields = new QComboBox(this);
    m_fields->setObjectName(QStringLiteral("DataFieldCB"));
    fieldForm->addRow(dialogText("edDataSet"), m_sources);
    fieldForm->addRow(dialogText("edField"), m_fields);
    column->addLayout(fieldForm);
    m_byExpression = new QRadioButton(dialogText("edExpression"), this);
    m_byExpression->setObjectName(QStringLiteral("ExpressionRB"));
    column->addWidget(m_byExpression);
    m_expression = new QLineEdit(this);
    m_expression->setObjectName(QStringLiteral("ExpressionE"));
    column->addWidget(m_expression);

    connect(m_byField, &QRadioButton::toggled, this, [this](bool on) {
        if (m_filling)
            return;
        m_choice.setKind(on ? Kind::DataField : Kind::Expression);
        emit edited(nullptr);
    });
    connect(m_sources, &QComboBox::activated, this, [this](int index) {
        m_choice.chooseSource(index);
        emit edited(nullptr);
    });
    connect(m_fields, &QComboBox::activated, this, [this](int index) {
        m_choice.chooseField(index);
        emit edited(nullptr);
    });
    connect(m_expression, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_choice.setExpression(text);
        emit edited(m_expression);
    });
}

void FieldChoiceBox::refresh(bool enabled, QWidget *typing)
{
    m_filling = true;
    const bool byField = m_choice.kind() == Kind::DataField;
    m_byField->setChecked(byField);
    m_byExpression->setChecked(!byField);
    m_byField->setEnabled(enabled && !m_choice.sourceNames().isEmpty());
    m_byExpression->setEnabled(enabled);
    dialogwidgets::showItems(m_sources, m_choice.sourceNames(), m_choice.sourceIndex());
    dialogwidgets::showItems(m_fields, m_choice.fields(), m_choice.fieldIndex());
    m_sources->setEnabled(enabled && byField);
    m_fields->setEnabled(enabled && byField);
    m_expression->setEnabled(enabled && !byField);
    if (typing != m_expression)
        m_expression->setText(m_choice.expression());
    m_filling = false;
}

}   // namespace pgx::designer
