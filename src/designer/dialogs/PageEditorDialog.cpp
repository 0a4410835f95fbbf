#include "designer/dialogs/DialogWidgets.h"
#include "designer/dialogs/EditorDialogForms.h"
#include "designer/dialogs/EditorDialogTexts.h"
#include "designer/dialogs/PageOptionsEditing.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

namespace pgx::designer {

using namespace dialogwidgets;
using Length = PageOptionsEditing::Length;

namespace {

constexpr const char *kLengthNames[PageOptionsEditing::kLengthCount]
    = {"WidthE", "HeightE", "LeftE", "TopE", "RightE", "BottomE", "ColumnWidthE"};
constexpr const char *kFlagKeys[5] = {"2723", "2724", "2725", "2726", "2727"};
constexpr const char *kFlagNames[5]
    = {"PrintOnPrevCB", "MirrorMarginsCB", "LargeHeightCB", "EndlessWidthCB", "EndlessHeightCB"};

bool &flagOf(PageOptions &options, int index)
{
    switch (index) {
    case 0: return options.printOnPreviousPage;
    case 1: return options.mirrorMargins;
    case 2: return options.largeDesignHeight;
    case 3: return options.endlessWidth;
    default: break;
    }
    return options.endlessHeight;
}

}   // namespace

PageEditorDialog::PageEditorDialog(PageOptionsEditing &editing, QWidget *parent)
    : QDialog(parent), m_editing(editing)
{
    setObjectName(QStringLiteral("PageEditorForm"));
    setWindowTitle(dialogText("2700"));
    auto *column = new QVBoxLayout(this);
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("PageControl"));
    column->addWidget(tabs);

    // A length box with the unit after it.
    const auto lengthBox = [this](Length which, QWidget *parent) {
        auto *row = new QWidget(parent);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *edit = new QLineEdit(row);
        edit->setObjectName(QString::fromLatin1(kLengthNames[int(which)]));
        layout->addWidget(edit, 1);
        layout->addWidget(new QLabel(m_editing.unitName(), row));
        m_lengths[int(which)] = edit;
        connect(edit, &QLineEdit::textEdited, this, [this, which, edit](const QString &text) {
            m_editing.setLengthText(which, text);
            refresh(edit);
        });
        return row;
    };

    // --- paper ---
    auto *paperTab = new QWidget(tabs);
    auto *paperColumn = new QVBoxLayout(paperTab);
    auto *size = new QGroupBox(dialogText("2704"), paperTab);
    auto *sizeForm = new QFormLayout(size);
    m_paper = new QComboBox(size);
    m_paper->setObjectName(QStringLiteral("SizeCB"));
    m_paper->addItems(m_editing.paperNames());
    sizeForm->addRow(m_paper);
    sizeForm->addRow(dialogText("2702"), lengthBox(Length::Width, size));
    sizeForm->addRow(dialogText("2703"), lengthBox(Length::Height, size));
    paperColumn->addWidget(size);
    auto *orientation = new QGroupBox(dialogText("2705"), paperTab);
    auto *orientationRow = new QHBoxLayout(orientation);
    m_portrait = new QRadioButton(dialogText("2714"), orientation);
    m_portrait->setObjectName(QStringLiteral("PortraitRB"));
    m_landscape = new QRadioButton(dialogText("2715"), orientation);
    m_landscape->setObjectName(QStringLiteral("LandscapeRB"));
    orientationRow->addWidget(m_portrait);
    orientationRow->addWidget(m_landscape);
    paperColumn->addWidget(orientation);
    auto *margins = new QGroupBox(dialogText("2710"), paperTab);
    auto *marginGrid = new QGridLayout(margins);
    marginGrid->addWidget(new QLabel(dialogText("2706"), margins), 0, 0);
    marginGrid->addWidget(lengthBox(Length::LeftMargin, margins), 0, 1);
    marginGrid->addWidget(new QLabel(dialogText("2707"), margins), 0, 2);
    marginGrid->addWidget(lengthBox(Length::TopMargin, margins), 0, 3);
    marginGrid->addWidget(new QLabel(dialogText("2708"), margins), 1, 0);
    marginGrid->addWidget(lengthBox(Length::RightMargin, margins), 1, 1);
    marginGrid->addWidget(new QLabel(dialogText("2709"), margins), 1, 2);
    marginGrid->addWidget(lengthBox(Length::BottomMargin, margins), 1, 3);
    paperColumn->addWidget(margins);
    auto *source = new QGroupBox(dialogText("2711"), paperTab);
    auto *sourceForm = new QFormLayout(source);
    m_firstBin = new QComboBox(source);
    m_firstBin->setObjectName(QStringLiteral("FirstPageCB"));
    m_firstBin->addItems(m_editing.binNames());
    m_otherBin = new QComboBox(source);
    m_otherBin->setObjectName(QStringLiteral("OtherPagesCB"));
    m_otherBin->addItems(m_editing.binNames());
    sourceForm->addRow(dialogText("2712"), m_firstBin);
    sourceForm->addRow(dialogText("2713"), m_otherBin);
    paperColumn->addWidget(source);
    tabs->addTab(paperTab, dialogText("2701"));

    // --- other options ---
    auto *otherTab = new QWidget(tabs);
    auto *otherColumn = new QVBoxLayout(otherTab);
    auto *columns = new QGroupBox(dialogText("2717"), otherTab);
    auto *columnsForm = new QFormLayout(columns);
    m_columns = new QSpinBox(columns);
    m_columns->setObjectName(QStringLiteral("ColumnsNumberE"));
    m_columns->setRange(0, TpgxReportPage::kMaxColumns);
    columnsForm->addRow(dialogText("2718"), m_columns);
    columnsForm->addRow(dialogText("2719"), lengthBox(Length::ColumnWidth, columns));
    m_positions = new QPlainTextEdit(columns);
    m_positions->setObjectName(QStringLiteral("ColumnPositionsM"));
    m_positions->setMaximumHeight(80);
    columnsForm->addRow(dialogText("2720"), m_positions);
    otherColumn->addWidget(columns);
    auto *other = new QGroupBox(dialogText("2721"), otherTab);
    auto *otherForm = new QFormLayout(other);
    m_duplex = new QComboBox(other);
    m_duplex->setObjectName(QStringLiteral("DuplexCB"));
    for (const char *key : {"dupDefault", "dupVert", "dupHorz", "dupSimpl"})
        m_duplex->addItem(dialogText(key));
    otherForm->addRow(dialogText("2722"), m_duplex);
    for (int i = 0; i < 5; ++i) {
        m_flags[i] = new QCheckBox(dialogText(kFlagKeys[i]), other);
        m_flags[i]->setObjectName(QString::fromLatin1(kFlagNames[i]));
        otherForm->addRow(m_flags[i]);
        connect(m_flags[i], &QCheckBox::toggled, this, [this, i](bool on) {
            if (m_filling)
                return;
            flagOf(m_editing.choices(), i) = on;
        });
    }
    otherColumn->addWidget(other);
    otherColumn->addStretch(1);
    tabs->addTab(otherTab, dialogText("2716"));

    m_buttons = okCancel(this);
    column->addWidget(m_buttons);

    connect(m_paper, &QComboBox::activated, this, [this](int index) {
        m_editing.choosePaper(index);
        refresh();
    });
    connect(m_portrait, &QRadioButton::toggled, this, [this](bool on) {
        if (m_filling)
            return;
        m_editing.setOrientation(on ? TpgxReportPage::poPortrait : TpgxReportPage::poLandscape);
        refresh();
    });
    connect(m_firstBin, &QComboBox::activated, this,
            [this](int index) { m_editing.chooseFirstBin(index); });
    connect(m_otherBin, &QComboBox::activated, this,
            [this](int index) { m_editing.chooseOtherBin(index); });
    connect(m_columns, &QSpinBox::valueChanged, this, [this](int n) {
        if (m_filling)
            return;
        m_editing.setColumns(n);
        refresh(m_columns);
    });
    connect(m_positions, &QPlainTextEdit::textChanged, this, [this] {
        if (m_filling)
            return;
        m_editing.setPositionsText(m_positions->toPlainText());
        refresh(m_positions);
    });
    connect(m_duplex, &QComboBox::activated, this, [this](int index) {
        m_editing.choices().duplex = TpgxReportPage::TpgxDuplexMode(index);
    });
    refresh();
}

void PageEditorDialog::refresh(QWidget *typing)
{
    m_filling = true;
    m_paper->setCurrentIndex(m_editing.paperIndex());
    const bool portrait = m_editing.orientation() == TpgxReportPage::poPortrait;
    m_portrait->setChecked(portrait);
    m_landscape->setChecked(!portrait);
    for (int i = 0; i < PageOptionsEditing::kLengthCount; ++i)
        if (m_lengths[i] != typing)
            m_lengths[i]->setText(m_editing.lengthText(Length(i)));
    const PageOptions options = m_editing.options();
    m_firstBin->setCurrentIndex(m_editing.binIndex(options.firstBin));
    m_otherBin->setCurrentIndex(m_editing.binIndex(options.otherBin));
    if (typing != m_columns)
        m_columns->setValue(options.columns);
    if (typing != m_positions && m_positions->toPlainText() != m_editing.positionsText())
        m_positions->setPlainText(m_editing.positionsText());
    m_duplex->setCurrentIndex(int(options.duplex));
    for (int i = 0; i < 5; ++i)
        m_flags[i]->setChecked(flagOf(m_editing.choices(), i));
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(m_editing.isValid());
    m_filling = false;
}

}   // namespace pgx::designer
