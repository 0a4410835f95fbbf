#pragma once

#include "report/component/Units.h"

#include <QtWidgets/QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The dialogs of the property and component editors. Each is a thin view
// over its rules object (FrameEditing, FormatEditing, ...): a control
// changed goes to the rules at once, the controls then show the rules'
// state, and OK is enabled while the rules say the input is valid. The
// caller runs the dialog through the user prompts (editordialogs::) and
// applies the rules' copy on OK; a test answering it through the prompts
// reaches the rules as editing().
namespace pgx::designer {

class DataBandEditing;
class FieldChoiceBox;
class FormatEditing;
class FrameEditing;
class GroupEditing;
class PageOptionsEditing;
class SystemTextEditing;

class FrameSample;

class FrameEditorDialog : public QDialog
{
    Q_OBJECT

public:
    // The colour button asks through editordialogs::chooseColor.
    explicit FrameEditorDialog(FrameEditing &editing, QWidget *parent = nullptr);
    // Shows the rules' state; the box being typed in keeps its text.
    void refresh(QWidget *typing = nullptr);

    FrameEditing &editing() const { return m_editing; }

private:
    FrameEditing &m_editing;
    QCheckBox *m_sides[4] = {};
    QComboBox *m_lines = nullptr;
    QComboBox *m_style = nullptr;
    QPushButton *m_color = nullptr;
    QLineEdit *m_width = nullptr;
    QCheckBox *m_shadow = nullptr;
    QLineEdit *m_shadowWidth = nullptr;
    FrameSample *m_sample = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    bool m_widthReadable = true;
    bool m_shadowReadable = true;
};

class FormatEditorDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FormatEditorDialog(FormatEditing &editing, QWidget *parent = nullptr);
    void refresh(QWidget *typing = nullptr);

    FormatEditing &editing() const { return m_editing; }

private:
    FormatEditing &m_editing;
    QListWidget *m_categories = nullptr;
    QListWidget *m_formats = nullptr;
    QLineEdit *m_formatStr = nullptr;
    QLineEdit *m_separator = nullptr;
    QLabel *m_sample = nullptr;
    bool m_filling = false;
};

class GroupEditorDialog : public QDialog
{
    Q_OBJECT

public:
    explicit GroupEditorDialog(GroupEditing &editing, QWidget *parent = nullptr);
    void refresh(QWidget *typing = nullptr);

    GroupEditing &editing() const { return m_editing; }

private:
    GroupEditing &m_editing;
    FieldChoiceBox *m_choice = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

class DataBandEditorDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DataBandEditorDialog(DataBandEditing &editing, QWidget *parent = nullptr);
    void refresh(QWidget *typing = nullptr);

    DataBandEditing &editing() const { return m_editing; }

private:
    DataBandEditing &m_editing;
    QListWidget *m_sources = nullptr;
    QLineEdit *m_rowCount = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    bool m_rowCountReadable = true;
    bool m_filling = false;
};

class SystemTextDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SystemTextDialog(SystemTextEditing &editing, QWidget *parent = nullptr);
    void refresh(QWidget *typing = nullptr);

    SystemTextEditing &editing() const { return m_editing; }

private:
    SystemTextEditing &m_editing;
    QRadioButton *m_variableMode = nullptr;
    QRadioButton *m_aggregateMode = nullptr;
    QListWidget *m_variables = nullptr;
    QComboBox *m_function = nullptr;
    QComboBox *m_band = nullptr;
    FieldChoiceBox *m_value = nullptr;
    QCheckBox *m_countInvisible = nullptr;
    QCheckBox *m_running = nullptr;
    QLineEdit *m_text = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    bool m_filling = false;
};

class PageEditorDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PageEditorDialog(PageOptionsEditing &editing, QWidget *parent = nullptr);
    // Shows the rules' state; the field being typed in keeps its text.
    void refresh(QWidget *typing = nullptr);

    PageOptionsEditing &editing() const { return m_editing; }

private:
    PageOptionsEditing &m_editing;
    QComboBox *m_paper = nullptr;
    QRadioButton *m_portrait = nullptr;
    QRadioButton *m_landscape = nullptr;
    QLineEdit *m_lengths[7] = {};
    QComboBox *m_firstBin = nullptr;
    QComboBox *m_otherBin = nullptr;
    QSpinBox *m_columns = nullptr;
    QPlainTextEdit *m_positions = nullptr;
    QComboBox *m_duplex = nullptr;
    QCheckBox *m_flags[5] = {};
    QDialogButtonBox *m_buttons = nullptr;
    bool m_filling = false;
};

}   // namespace pgx::designer
