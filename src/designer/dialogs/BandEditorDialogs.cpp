// The group dialog and the data band's data-source chooser.

#include "designer/dialogs/BandEditing.h"
#include "designer/dialogs/DialogWidgets.h"
#include "designer/dialogs/EditorDialogForms.h"
#include "designer/dialogs/EditorDialogTexts.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace pgx::designer {

using namespace dialogwidgets;

GroupEditorDialog::GroupEditorDialog(GroupEditing &editing, QWidget *parent)
    : QDialog(parent), m_editing(editing)
{
    setObjectName(QStringLiteral("GroupEditorForm"));
    setWindowTitle(dialogText("edGroup"));
    auto *column = new QVBoxLayout(this);
    column->addWidget(new QLabel(dialogText("edBreakOn"), this));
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
    m_buttons = okCancel(this);
    column->addWidget(m_buttons);

    connect(m_byField, &QRadioButton::toggled, this, [this](bool on) {
        if (m_filling)
            return;
        m_editing.setMode(on ? GroupEditing::Mode::DataField : GroupEditing::Mode::Expression);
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
    refresh();
}

void GroupEditorDialog::refresh(QWidget *typing)
{
    m_filling = true;
    const bool byField = m_editing.mode() == GroupEditing::Mode::DataField;
    m_byField->setChecked(byField);
    m_byExpression->setChecked(!byField);
    m_byField->setEnabled(!m_editing.sourceNames().isEmpty());
    showItems(m_sources, m_editing.sourceNames(), m_editing.sourceIndex());
    showItems(m_fields, m_editing.fields(), m_editing.fieldIndex());
    m_sources->setEnabled(byField);
    m_fields->setEnabled(byField);
    m_expression->setEnabled(!byField);
    if (typing != m_expression)
        m_expression->setText(m_editing.expression());
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(m_editing.isValid());
    m_filling = false;
}

DataBandEditorDialog::DataBandEditorDialog(DataBandEditing &editing, QWidget *parent)
    : QDialog(parent), m_editing(editing)
{
    setObjectName(QStringLiteral("DataBandEditorForm"));
    setWindowTitle(dialogText("edDataBand"));
    auto *column = new QVBoxLayout(this);
    m_sources = new QListWidget(this);
    m_sources->setObjectName(QStringLiteral("DataSetsLB"));
    m_sources->addItems(m_editing.entries());
    column->addWidget(m_sources);
    auto *form = new QFormLayout;
    m_rowCount = new QLineEdit(this);
    m_rowCount->setObjectName(QStringLiteral("RecordsE"));
    form->addRow(dialogText("edRecords"), m_rowCount);
    column->addLayout(form);
    m_buttons = okCancel(this);
    column->addWidget(m_buttons);

    connect(m_sources, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_filling)
            return;
        m_editing.choose(row);
        refresh();
    });
    // A double click is OK.
    connect(m_sources, &QListWidget::itemDoubleClicked, this, [this] {
        if (m_buttons->button(QDialogButtonBox::Ok)->isEnabled())
            accept();
    });
    connect(m_rowCount, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_rowCountReadable = m_editing.setRowCountText(text);
        refresh(m_rowCount);
    });
    refresh();
}

void DataBandEditorDialog::refresh(QWidget *typing)
{
    m_filling = true;
    m_sources->setCurrentRow(m_editing.index());
    m_rowCount->setEnabled(m_editing.hasRowCount());
    if (typing != m_rowCount) {
        m_rowCount->setText(m_editing.rowCountText());
        m_rowCountReadable = true;
    }
    m_buttons->button(QDialogButtonBox::Ok)
        ->setEnabled(m_rowCountReadable || !m_editing.hasRowCount());
    m_filling = false;
}

}   // namespace pgx::designer
