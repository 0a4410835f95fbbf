#include "preview/dialogs/TpgxSearchDialog.h"

#include "preview/PreviewTexts.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace pgx::preview {

TpgxSearchDialog::TpgxSearchDialog(QWidget *parent) : QDialog(parent)
{
    registerPreviewTexts();
    setObjectName(QStringLiteral("TpgxSearchDialog"));
    setWindowTitle(resourceText("sdCaption"));

    textEdit = new QLineEdit;
    textEdit->setObjectName(QStringLiteral("textEdit"));
    textEdit->setMinimumWidth(240);
    auto *label = new QLabel(resourceText("sdTextToFind"));
    label->setBuddy(textEdit);

    replaceEdit = new QLineEdit;
    replaceEdit->setObjectName(QStringLiteral("replaceEdit"));
    auto *replaceLabel = new QLabel(resourceText("sdReplaceWith"));
    replaceLabel->setObjectName(QStringLiteral("replaceLabel"));
    replaceLabel->setBuddy(replaceEdit);
    replaceLabel->hide();
    replaceEdit->hide();

    fromBeginningBox = new QCheckBox(resourceText("sdFromBeginning"));
    fromBeginningBox->setObjectName(QStringLiteral("fromBeginningBox"));
    caseSensitiveBox = new QCheckBox(resourceText("sdCaseSensitive"));
    caseSensitiveBox->setObjectName(QStringLiteral("caseSensitiveBox"));
    auto *options = new QGroupBox(resourceText("sdSearchOptions"));
    options->setObjectName(QStringLiteral("optionsGroup"));
    auto *optionsLayout = new QVBoxLayout(options);
    optionsLayout->addWidget(fromBeginningBox);
    optionsLayout->addWidget(caseSensitiveBox);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->button(QDialogButtonBox::Ok)->setText(resourceText("1"));
    buttons->button(QDialogButtonBox::Cancel)->setText(resourceText("2"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // An empty text would match every line of every page.
    const auto enableOk = [this] {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(!textEdit->text().isEmpty());
    };
    connect(textEdit, &QLineEdit::textChanged, this, enableOk);
    enableOk();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(textEdit);
    layout->addWidget(replaceLabel);
    layout->addWidget(replaceEdit);
    layout->addWidget(options);
    layout->addWidget(buttons);
    setFocusProxy(textEdit);
}

TpgxSearchDialog::~TpgxSearchDialog() = default;

void TpgxSearchDialog::setText(const QString &text)
{
    textEdit->setText(text);
    textEdit->selectAll();
}

QString TpgxSearchDialog::text() const
{
    return textEdit->text();
}

bool TpgxSearchDialog::fromBeginning() const
{
    return fromBeginningBox->isChecked();
}

bool TpgxSearchDialog::caseSensitive() const
{
    return caseSensitiveBox->isChecked();
}

void TpgxSearchDialog::setReplaceMode(bool on)
{
    replaceEdit->setVisible(on);
    if (auto *label = findChild<QLabel *>(QStringLiteral("replaceLabel")))
        label->setVisible(on);
}

bool TpgxSearchDialog::replaceMode() const
{
    return !replaceEdit->isHidden();
}

void TpgxSearchDialog::setReplaceText(const QString &text)
{
    replaceEdit->setText(text);
}

QString TpgxSearchDialog::replaceText() const
{
    return replaceEdit->text();
}

}   // namespace pgx::preview
