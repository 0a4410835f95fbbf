#include "designer/dialogs/DialogWidgets.h"
#include "designer/dialogs/EditorDialogForms.h"
#include "designer/dialogs/EditorDialogTexts.h"
#include "designer/dialogs/SystemTextEditing.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace pgx::designer {

using namespace dialogwidgets;
using Editing = SystemTextEditing;

SystemTextDialog::SystemTextDialog(SystemTextEditing &editing, QWidget *parent)
    : QDialog(parent), m_editing(editing)
{
    setObjectName(QStringLiteral("SysMemoEditorForm"));
    setWindowTitle(dialogText("edSysMemo"));
    setMinimumWidth(380);   // room for an aggregate's whole text
    auto *column = new QVBoxLayout(this);
    m_variableMode = new QRadioButton(dialogText("edSysVar"), this);
    m_variableMode->setObjectName(QStringLiteral("SysVarRB"));
    column->addWidget(m_variableMode);
    m_variables = new QListWidget(this);
    m_variables->setObjectName(QStringLiteral("SysVarLB"));
    m_variables->addItems(m_editing.variables());
    m_variables->setMaximumHeight(120);
    column->addWidget(m_variables);

    m_aggregateMode = new QRadioButton(dialogText("edAggregate"), this);
    m_aggregateMode->setObjectName(QStringLiteral("AggregateRB"));
    column->addWidget(m_aggregateMode);
    auto *aggregate = new QGroupBox(this);
    auto *form = new QFormLayout(aggregate);
    m_function = new QComboBox(aggregate);
    m_function->setObjectName(QStringLiteral("FunctionCB"));
    m_function->addItems(Editing::functionNames());
    form->addRow(dialogText("edFunction"), m_function);
    m_band = new QComboBox(aggregate);
    m_band->setObjectName(QStringLiteral("DataBandCB"));
    m_band->addItems(m_editing.dataBands());
    form->addRow(dialogText("edBand"), m_band);
    m_byField = new QRadioButton(dialogText("edDataField"), aggregate);
    m_byField->setObjectName(QStringLiteral("DataFieldRB"));
    form->addRow(m_byField);
    m_sources = new QComboBox(aggregate);
    m_sources->setObjectName(QStringLiteral("DataSetCB"));
    form->addRow(dialogText("edDataSet"), m_sources);
    m_fields = new QComboBox(aggregate);
    m_fields->setObjectName(QStringLiteral("DataFieldCB"));
    form->addRow(dialogText("edField"), m_fields);
    m_byExpression = new QRadioButton(dialogText("edExpression"), aggregate);
    m_byExpression->setObjectName(QStringLiteral("ExpressionRB"));
    form->addRow(m_byExpression);
    m_expression = new QLineEdit(aggregate);
    m_expression->setObjectName(QStringLiteral("ExpressionE"));
    form->addRow(m_expression);
    m_countInvisible = new QCheckBox(dialogText("edCountInvisible"), aggregate);
    m_countInvisible->setObjectName(QStringLiteral("CountInvisibleCB"));
    form->addRow(m_countInvisible);
    m_running = new QCheckBox(dialogText("edRunning"), aggregate);
    m_running->setObjectName(QStringLiteral("RunningTotalCB"));
    form->addRow(m_running);
    column->addWidget(aggregate);

    auto *textForm = new QFormLayout;
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("TextE"));
    m_text->setReadOnly(true);
    textForm->addRow(dialogText("edText"), m_text);
    column->addLayout(textForm);
    m_buttons = okCancel(this);
    column->addWidget(m_buttons);

    // The two pairs of radio buttons are exclusive within their parents.
    connect(m_variableMode, &QRadioButton::toggled, this, [this](bool on) {
        if (m_filling)
            return;
        m_editing.setMode(on ? Editing::Mode::Variable : Editing::Mode::Aggregate);
        refresh();
    });
    connect(m_variables, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_filling)
            return;
        m_editing.chooseVariable(row);
        refresh();
    });
    connect(m_variables, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    connect(m_function, &QComboBox::activated, this, [this](int index) {
        m_editing.setFunction(Editing::Function(index));
        refresh();
    });
    connect(m_band, &QComboBox::activated, this, [this](int index) {
        m_editing.chooseBand(index);
        refresh();
    });
    connect(m_byField, &QRadioButton::toggled, this, [this](bool on) {
        if (m_filling)
            return;
        m_editing.setValue(on ? Editing::Value::DataField : Editing::Value::Expression);
        refresh();
    });
    connect(m_sources, &QComboBox::activated, this, [this](int index) {
        m_editing.chooseSource(index);
        refresh();
    });
    connect(m_fields, &QComboBox::activated, this, [this](int index) {
        m_editing.chooseField(index);
        refresh();
    });
    connect(m_expression, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_editing.setExpression(text);
        refresh(m_expression);
    });
    connect(m_countInvisible, &QCheckBox::toggled, this, [this](bool on) {
        if (m_filling)
            return;
        m_editing.setFlag(Editing::CountInvisible, on);
        refresh();
    });
    connect(m_running, &QCheckBox::toggled, this, [this](bool on) {
        if (m_filling)
            return;
        m_editing.setFlag(Editing::Running, on);
        refresh();
    });
    refresh();
}

void SystemTextDialog::refresh(QWidget *typing)
{
    m_filling = true;
    const bool variable = m_editing.mode() == Editing::Mode::Variable;
    m_variableMode->setChecked(variable);
    m_aggregateMode->setChecked(!variable);
    m_aggregateMode->setEnabled(m_editing.canAggregate());
    m_variables->setEnabled(variable);
    m_variables->setCurrentRow(m_editing.variableIndex());

    const bool aggregate = !variable;
    const bool hasValue = aggregate && m_editing.hasValue();
    const bool byField = m_editing.value() == Editing::Value::DataField;
    m_function->setEnabled(aggregate);
    m_function->setCurrentIndex(int(m_editing.function()));
    m_band->setEnabled(aggregate);
    m_band->setCurrentIndex(m_editing.bandIndex());
    m_byField->setEnabled(hasValue && !m_editing.sourceNames().isEmpty());
    m_byExpression->setEnabled(hasValue);
    m_byField->setChecked(byField);
    m_byExpression->setChecked(!byField);
    showItems(m_sources, m_editing.sourceNames(), m_editing.sourceIndex());
    showItems(m_fields, m_editing.fields(), m_editing.fieldIndex());
    m_sources->setEnabled(hasValue && byField);
    m_fields->setEnabled(hasValue && byField);
    m_expression->setEnabled(hasValue && !byField);
    if (typing != m_expression)
        m_expression->setText(m_editing.expression());
    m_countInvisible->setEnabled(aggregate);
    m_countInvisible->setChecked(m_editing.flags() & Editing::CountInvisible);
    m_running->setEnabled(aggregate);
    m_running->setChecked(m_editing.flags() & Editing::Running);

    m_text->setText(m_editing.text());
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(m_editing.isValid());
    m_filling = false;
}

}   // namespace pgx::designer
