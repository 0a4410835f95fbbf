#include "designer/commands/TpgxHighlightEditor.h"

#include "designer/commands/HighlightCommand.h"
#include "designer/dialogs/EditorDialogs.h"
#include "report/component/TpgxFont.h"
#include "report/views/TpgxMemoView.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace pgx::designer {

namespace {

QColor toQColor(TColor c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

}   // namespace

TpgxHighlightEditor::TpgxHighlightEditor(const TpgxHighlight &highlight, QWidget *parent)
    : QDialog(parent), m_highlight(std::make_unique<TpgxHighlight>())
{
    setObjectName(QStringLiteral("TpgxHighlightEditorForm"));
    setWindowTitle(QStringLiteral("Highlight"));
    copyHighlight(*m_highlight, highlight);

    conditionEdit = new QLineEdit(m_highlight->condition());
    conditionEdit->setObjectName(QStringLiteral("ConditionE"));
    conditionEdit->setMinimumWidth(260);
    auto *conditionLabel = new QLabel(QStringLiteral("Condition:"));
    conditionLabel->setBuddy(conditionEdit);
    fontButton = new QPushButton(QStringLiteral("Font..."));
    fontButton->setObjectName(QStringLiteral("FontB"));
    colorButton = new QPushButton(QStringLiteral("Background color..."));
    colorButton->setObjectName(QStringLiteral("ColorB"));
    transparentBox = new QCheckBox(QStringLiteral("Transparent"));
    transparentBox->setObjectName(QStringLiteral("TransparentCB"));
    transparentBox->setChecked(m_highlight->color() == kClTransparent);
    sample = new QLabel(QStringLiteral("AaBbYyZz"));
    sample->setObjectName(QStringLiteral("SampleL"));
    sample->setAlignment(Qt::AlignCenter);
    sample->setMinimumHeight(40);
    sample->setAutoFillBackground(true);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    connect(conditionEdit, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_highlight->setCondition(text); });
    connect(fontButton, &QPushButton::clicked, this, [this] {
        if (editordialogs::chooseFont(*m_highlight->font()))
            showSample();
    });
    connect(colorButton, &QPushButton::clicked, this, [this] {
        const TColor current
            = m_highlight->color() == kClTransparent ? TColor(0xFFFFFF) : m_highlight->color();
        if (const auto picked = editordialogs::chooseColor(current)) {
            m_highlight->setColor(*picked);
            transparentBox->setChecked(false);
            showSample();
        }
    });
    connect(transparentBox, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_highlight->setColor(kClTransparent);
        else if (m_highlight->color() == kClTransparent)
            m_highlight->setColor(TColor(0xFFFFFF));
        showSample();
    });

    auto *grid = new QGridLayout(this);
    grid->addWidget(conditionLabel, 0, 0);
    grid->addWidget(conditionEdit, 0, 1, 1, 2);
    grid->addWidget(fontButton, 1, 1);
    grid->addWidget(colorButton, 1, 2);
    grid->addWidget(transparentBox, 2, 2);
    grid->addWidget(sample, 3, 0, 1, 3);
    grid->addWidget(buttons, 4, 0, 1, 3);
    showSample();
    setFocusProxy(conditionEdit);
}

TpgxHighlightEditor::~TpgxHighlightEditor() = default;

const TpgxHighlight &TpgxHighlightEditor::highlight() const
{
    return *m_highlight;
}

void TpgxHighlightEditor::showSample()
{
    const TpgxFont *font = m_highlight->font();
    QFont f(font->name());
    f.setPointSize(std::max(1, font->size()));
    f.setBold(font->style() & TpgxFont::fsBold);
    f.setItalic(font->style() & TpgxFont::fsItalic);
    f.setUnderline(font->style() & TpgxFont::fsUnderline);
    sample->setFont(f);
    QPalette palette = sample->palette();
    palette.setColor(QPalette::WindowText, toQColor(font->color()));
    palette.setColor(QPalette::Window,
                     m_highlight->color() == kClTransparent
                         ? this->palette().color(QPalette::Window)
                         : toQColor(m_highlight->color()));
    sample->setPalette(palette);
}

}   // namespace pgx::designer
