#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QDialog>

#include <functional>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QFrame;
class QRadioButton;
class QSpinBox;

namespace pgx::designer {
class DesignerOptions;
}

// The designer options dialog ("Designer Options"): grid, fonts, colours
// and the other options of the designer. It shows and edits a
// DesignerOptions, which holds the rules; OK puts the controls back into it
// and "Restore defaults" fills it with the default layout's values and
// closes as OK does. Every control has an object name, so tests find it.
class TpgxOptionsEditor : public QDialog
{
    Q_OBJECT

public:
    // `showStartupOption`: the designer is the main program ("Show startup
    // screen" is shown only then).
    TpgxOptionsEditor(pgx::designer::DesignerOptions &options, bool showStartupOption,
                      QWidget *parent = nullptr);

    void accept() override;

private:
    void load();
    void store();
    void pickColor(int &color, QFrame *swatch);
    static void paintSwatch(QFrame *swatch, int color);

    pgx::designer::DesignerOptions &m_options;
    QRadioButton *m_units[3] = {};
    QDoubleSpinBox *m_sizes[3] = {};
    QDoubleSpinBox *m_dialogSize = nullptr;
    QCheckBox *m_showGrid = nullptr;
    QCheckBox *m_alignGrid = nullptr;
    QFontComboBox *m_codeFont = nullptr;
    QComboBox *m_codeSize = nullptr;
    QFontComboBox *m_memoFont = nullptr;
    QComboBox *m_memoSize = nullptr;
    QCheckBox *m_useObjectFont = nullptr;
    QFrame *m_workspaceSwatch = nullptr;
    QFrame *m_toolSwatch = nullptr;
    QCheckBox *m_lcdGrid = nullptr;
    QSpinBox *m_gap = nullptr;
    QCheckBox *m_editAfterInsert = nullptr;
    QCheckBox *m_freeBands = nullptr;
    QCheckBox *m_bandCaptions = nullptr;
    QCheckBox *m_dropFields = nullptr;
    QCheckBox *m_startup = nullptr;
    int m_workspaceColor = 0;
    int m_toolsColor = 0;
};
