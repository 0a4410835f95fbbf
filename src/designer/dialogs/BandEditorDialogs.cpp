// The group dialog and the data band's data-source chooser.

#include "designer/dialogs/BandEditing.h"
#include "designer/dialogs/DialogWidgets.h"
#include "designer/dialogs/EditorDialogForms.h"
#include "designer/dialogs/EditorDialogTexts.h"
#include "designer/dialogs/FieldChoiceBox.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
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
    m_choice = new FieldChoiceBox(m_editing.choice(), this);
    column->addWidget(m_choice);
    m_buttons = okCancel(this);
    column->addWidget(m_buttons);

    connect(m_choice, &FieldChoiceBox::edited, this, &GroupEditorDialog::refresh);
    refresh();
}

void GroupEditorDialog::refresh(QWidget *typing)
{
    m_choice->refresh(true, typing);
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(m_editing.isValid());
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
