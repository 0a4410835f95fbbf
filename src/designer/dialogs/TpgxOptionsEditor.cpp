#include "designer/dialogs/TpgxOptionsEditor.h"

#include "designer/form/DesignerOptions.h"
#include "designer/form/DesignerTexts.h"
#include "platform/UserPrompts.h"
#include "report/views/DeviceBox.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFontComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

using namespace pgx::designer;

namespace {

// The swatch beside each colour button, outlined in grey.
constexpr int kSwatchWidth = 161;
constexpr int kSwatchHeight = 21;

template<class W>
W *named(W *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QCheckBox *checkBox(const char *key, const char *name)
{
    return named(new QCheckBox(resourceText(key)), name);
}

QComboBox *sizeBox(const char *name)
{
    auto *box = named(new QComboBox, name);
    box->setEditable(true);
    for (int size : DesignerOptions::fontSizes())
        box->addItem(QString::number(size));
    return box;
}

QDoubleSpinBox *gridSize(const char *name)
{
    auto *edit = named(new QDoubleSpinBox, name);
    edit->setDecimals(3);
    edit->setRange(0.001, 1000);
    return edit;
}

int sizeOf(const QComboBox *box)
{
    bool ok = false;
    const int size = box->currentText().trimmed().toInt(&ok);
    return ok ? size : 0;
}

}   // namespace

TpgxOptionsEditor::TpgxOptionsEditor(DesignerOptions &options, bool showStartupOption,
                                     QWidget *parent)
    : QDialog(parent), m_options(options)
{
    registerDesignerTexts();
    setObjectName(QStringLiteral("TpgxOptionsEditor"));
    setWindowTitle(resourceText("3000"));

    auto *grid = named(new QGroupBox(resourceText("3001")), "GridGB");
    auto *gridLayout = new QGridLayout(grid);
    const char *const unitKeys[] = {"3018", "3019", "3020"};
    const char *const unitNames[] = {"CMRB", "InchesRB", "PixelsRB"};
    const char *const sizeNames[] = {"CME", "InchesE", "PixelsE"};
    for (int i = 0; i < 3; ++i) {
        m_units[i] = named(new QRadioButton(resourceText(unitKeys[i])), unitNames[i]);
        m_sizes[i] = gridSize(sizeNames[i]);
        gridLayout->addWidget(m_units[i], i, 0);
        gridLayout->addWidget(m_sizes[i], i, 1);
    }
    gridLayout->addWidget(new QLabel(resourceText("3004")), 3, 0);
    m_dialogSize = gridSize("DialogFormE");
    gridLayout->addWidget(m_dialogSize, 3, 1);
    m_showGrid = checkBox("3021", "ShowGridCB");
    m_alignGrid = checkBox("3022", "AlignGridCB");
    gridLayout->addWidget(m_showGrid, 4, 0, 1, 2);
    gridLayout->addWidget(m_alignGrid, 5, 0, 1, 2);

    auto *fonts = named(new QGroupBox(resourceText("3006")), "FontsGB");
    auto *fontLayout = new QGridLayout(fonts);
    m_codeFont = named(new QFontComboBox, "CodeWindowFontCB");
    m_codeSize = sizeBox("CodeWindowSizeCB");
    m_memoFont = named(new QFontComboBox, "MemoFontCB");
    m_memoSize = sizeBox("MemoSizeCB");
    fontLayout->addWidget(new QLabel(resourceText("3007")), 0, 0);
    fontLayout->addWidget(m_codeFont, 0, 1);
    fontLayout->addWidget(m_codeSize, 0, 2);
    fontLayout->addWidget(new QLabel(resourceText("3008")), 1, 0);
    fontLayout->addWidget(m_memoFont, 1, 1);
    fontLayout->addWidget(m_memoSize, 1, 2);
    m_useObjectFont = checkBox("3024", "UseObjectFontCB");
    fontLayout->addWidget(m_useObjectFont, 2, 0, 1, 3);

    auto *colors = named(new QGroupBox(resourceText("3011")), "ColorsGB");
    auto *colorLayout = new QGridLayout(colors);
    auto *workspaceButton = named(new QPushButton(resourceText("3025")), "WorkspaceB");
    auto *toolButton = named(new QPushButton(resourceText("3026")), "ToolB");
    m_workspaceSwatch = named(new QFrame, "WorkspaceSwatch");
    m_toolSwatch = named(new QFrame, "ToolSwatch");
    for (QFrame *swatch : {m_workspaceSwatch, m_toolSwatch})
        swatch->setFixedSize(kSwatchWidth, kSwatchHeight);
    colorLayout->addWidget(workspaceButton, 0, 0);
    colorLayout->addWidget(m_workspaceSwatch, 0, 1);
    colorLayout->addWidget(toolButton, 1, 0);
    colorLayout->addWidget(m_toolSwatch, 1, 1);
    m_lcdGrid = checkBox("3027", "LCDCB");
    colorLayout->addWidget(m_lcdGrid, 2, 0, 1, 2);
    connect(workspaceButton, &QPushButton::clicked, this,
            [this] { pickColor(m_workspaceColor, m_workspaceSwatch); });
    connect(toolButton, &QPushButton::clicked, this,
            [this] { pickColor(m_toolsColor, m_toolSwatch); });

    auto *other = named(new QGroupBox(resourceText("3005")), "OtherGB");
    auto *otherLayout = new QGridLayout(other);
    m_gap = named(new QSpinBox, "GapE");
    m_gap->setRange(0, 1000);
    otherLayout->addWidget(new QLabel(resourceText("3012")), 0, 0);
    otherLayout->addWidget(m_gap, 0, 1);
    m_editAfterInsert = checkBox("3023", "EditAfterInsCB");
    m_freeBands = checkBox("3028", "FreeBandsCB");
    m_bandCaptions = checkBox("3032", "BandCaptionsCB");
    m_dropFields = checkBox("3029", "DropFieldsCB");
    m_startup = checkBox("3030", "StartupCB");
    m_startup->setVisible(showStartupOption);
    int row = 1;
    for (QCheckBox *box : {m_editAfterInsert, m_freeBands, m_bandCaptions, m_dropFields, m_startup})
        otherLayout->addWidget(box, row++, 0, 1, 2);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKB"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelB"));
    QPushButton *restore = buttons->addButton(resourceText("3031"), QDialogButtonBox::ResetRole);
    restore->setObjectName(QStringLiteral("RestoreDefaultsB"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TpgxOptionsEditor::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TpgxOptionsEditor::reject);
    connect(restore, &QPushButton::clicked, this, [this] {
        // The defaults go in as they are, and the dialog closes as OK does.
        m_options.restoreDefaults();
        load();
        QDialog::accept();
    });

    auto *columns = new QGridLayout;
    columns->addWidget(grid, 0, 0);
    columns->addWidget(fonts, 0, 1);
    columns->addWidget(colors, 1, 0);
    columns->addWidget(other, 1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);
    load();
}

void TpgxOptionsEditor::load()
{
    const DesignerSettings &v = m_options.values;
    const bool enabled = m_options.unitChoicesEnabled();
    const double sizes[] = {v.grid1, v.grid2, v.grid3};
    for (int i = 0; i < 3; ++i) {
        m_units[i]->setChecked(i == m_options.units);
        m_units[i]->setEnabled(enabled);
        m_sizes[i]->setValue(sizes[i]);
        m_sizes[i]->setEnabled(enabled);
    }
    m_dialogSize->setValue(v.grid4);
    m_showGrid->setChecked(v.showGrid);
    m_alignGrid->setChecked(v.gridAlign);
    m_codeFont->setCurrentFont(QFont(v.scriptFontName));
    m_codeSize->setCurrentText(QString::number(v.scriptFontSize));
    m_memoFont->setCurrentFont(QFont(v.memoFontName));
    m_memoSize->setCurrentText(QString::number(v.memoFontSize));
    m_useObjectFont->setChecked(v.useObjectFont);
    m_workspaceColor = v.workspaceColor;
    m_toolsColor = v.toolsColor;
    paintSwatch(m_workspaceSwatch, m_workspaceColor);
    paintSwatch(m_toolSwatch, m_toolsColor);
    m_lcdGrid->setChecked(v.gridLcd);
    m_gap->setValue(v.bandsGap);
    m_editAfterInsert->setChecked(v.editAfterInsert);
    m_freeBands->setChecked(v.freeBands);
    m_bandCaptions->setChecked(v.showBandCaptions);
    m_dropFields->setChecked(v.dropFields);
    m_startup->setChecked(v.showStartup);
}

void TpgxOptionsEditor::store()
{
    DesignerSettings &v = m_options.values;
    for (int i = 0; i < 3; ++i)
        if (m_units[i]->isChecked())
            m_options.units = i;
    v.grid1 = m_sizes[0]->value();
    v.grid2 = m_sizes[1]->value();
    v.grid3 = m_sizes[2]->value();
    v.grid4 = m_dialogSize->value();
    v.showGrid = m_showGrid->isChecked();
    v.gridAlign = m_alignGrid->isChecked();
    // A font the box does not list keeps the name the user had.
    if (!m_codeFont->currentText().isEmpty())
        v.scriptFontName = m_codeFont->currentText();
    v.scriptFontSize = sizeOf(m_codeSize);
    if (!m_memoFont->currentText().isEmpty())
        v.memoFontName = m_memoFont->currentText();
    v.memoFontSize = sizeOf(m_memoSize);
    v.useObjectFont = m_useObjectFont->isChecked();
    v.workspaceColor = m_workspaceColor;
    v.toolsColor = m_toolsColor;
    v.gridLcd = m_lcdGrid->isChecked();
    v.bandsGap = m_gap->value();
    v.editAfterInsert = m_editAfterInsert->isChecked();
    v.freeBands = m_freeBands->isChecked();
    v.showBandCaptions = m_bandCaptions->isChecked();
    v.dropFields = m_dropFields->isChecked();
    v.showStartup = m_startup->isChecked();
}

void TpgxOptionsEditor::accept()
{
    store();
    QDialog::accept();
}

void TpgxOptionsEditor::pickColor(int &color, QFrame *swatch)
{
    QColor chosen = pgx::views::toQColor(color);
    if (!pgx::UserPrompts::current().askColour(chosen) || !chosen.isValid())
        return;
    color = chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16);
    paintSwatch(swatch, color);
}

void TpgxOptionsEditor::paintSwatch(QFrame *swatch, int color)
{
    const QColor c = pgx::views::toQColor(color);
    swatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid #808080;")
                              .arg(c.isValid() ? c.name() : QStringLiteral("white")));
}
