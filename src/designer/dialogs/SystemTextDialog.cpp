#include "designer/dialogs/DialogWidgets.h"
#include "designer/dialogs/EditorDialogForms.h"
#include "designer/dialogs/EditorDialogTexts.h"
#include "designer/dialogs/FieldChoiceBox.h"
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
    m_value = new FieldChoiceBox(m_editing.choice(), aggregate);
    form->addRow(m_value);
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
    connect(m_value, &FieldChoiceBox::edited, this, &SystemTextDialog::refresh);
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
    m_function->setEnabled(aggregate);
    m_function->setCurrentIndex(int(m_editing.function()));
    m_band->setEnabled(aggregate);
    m_band->setCurrentIndex(m_editing.bandIndex());
    m_value->refresh(hasValue, typing);
    m_countInvisible->setEnabled(aggregate);
    m_countInvisible->setChecked(m_editing.flags() & Editing::CountInvisible);
    m_running->setEnabled(aggregate);
    m_running->setChecked(m_editing.flags() & Editing::Running);

    m_text->setText(m_editing.text());
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(m_editing.isValid());
    m_filling = false;
}

}   // namespace pgx::designer
