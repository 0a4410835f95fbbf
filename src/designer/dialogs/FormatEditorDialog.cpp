#include "designer/dialogs/DialogWidgets.h"
#include "designer/dialogs/EditorDialogForms.h"
#include "designer/dialogs/EditorDialogTexts.h"
#include "designer/dialogs/FormatEditing.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QVBoxLayout>

namespace pgx::designer {

FormatEditorDialog::FormatEditorDialog(FormatEditing &editing, QWidget *parent)
    : QDialog(parent), m_editing(editing)
{
    setObjectName(QStringLiteral("FormatEditorForm"));
    setWindowTitle(dialogText("edFormat"));
    auto *column = new QVBoxLayout(this);
    auto *lists = new QGridLayout;
    lists->addWidget(new QLabel(dialogText("edCategory"), this), 0, 0);
    lists->addWidget(new QLabel(dialogText("edFormats"), this), 0, 1);
    m_categories = new QListWidget(this);
    m_categories->setObjectName(QStringLiteral("CategoryLB"));
    m_categories->addItems(FormatEditing::categories());
    m_formats = new QListWidget(this);
    m_formats->setObjectName(QStringLiteral("FormatLB"));
    lists->addWidget(m_categories, 1, 0);
    lists->addWidget(m_formats, 1, 1);
    lists->setColumnStretch(1, 2);
    column->addLayout(lists);
    auto *form = new QFormLayout;
    m_formatStr = new QLineEdit(this);
    m_formatStr->setObjectName(QStringLiteral("FormatE"));
    form->addRow(dialogText("edFormatStr"), m_formatStr);
    m_separator = new QLineEdit(this);
    m_separator->setObjectName(QStringLiteral("SeparatorE"));
    m_separator->setMaxLength(1);
    form->addRow(dialogText("edDecimalSep"), m_separator);
    m_sample = new QLabel(this);
    m_sample->setObjectName(QStringLiteral("SampleL"));
    form->addRow(dialogText("edSample"), m_sample);
    column->addLayout(form);
    auto *buttons = dialogwidgets::okCancel(this);
    column->addWidget(buttons);

    connect(m_categories, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_filling || row < 0)
            return;
        m_editing.setKind(FormatEditing::Kind(row));
        refresh();
    });
    connect(m_formats, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_filling || row < 0)
            return;
        m_editing.choosePreset(row);
        refresh();
    });
    connect(m_formatStr, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_editing.setFormatStr(text);
        refresh(m_formatStr);
    });
    connect(m_separator, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_editing.setDecimalSeparator(text);
        refresh(m_separator);
    });
    refresh();
}

void FormatEditorDialog::refresh(QWidget *typing)
{
    m_filling = true;
    const views::DisplayFormat &format = m_editing.format();
    m_categories->setCurrentRow(int(format.kind));
    const QStringList presets = m_editing.presetTexts();
    QStringList shown;
    for (int i = 0; i < m_formats->count(); ++i)
        shown << m_formats->item(i)->text();
    if (shown != presets) {
        m_formats->clear();
        m_formats->addItems(presets);
    }
    m_formats->setCurrentRow(m_editing.presetIndex());
    m_formatStr->setEnabled(format.kind != FormatEditing::Kind::Text);
    if (typing != m_formatStr)
        m_formatStr->setText(format.formatStr);
    m_separator->setEnabled(m_editing.hasDecimalSeparator());
    if (typing != m_separator)
        m_separator->setText(format.decimalSeparator);
    m_sample->setText(m_editing.sample());
    m_filling = false;
}

}   // namespace pgx::designer
