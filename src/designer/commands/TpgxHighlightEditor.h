#pragma once

#include <QtWidgets/QDialog>

#include <memory>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TpgxHighlight;

namespace pgx::designer {

// The highlight editor: the condition under which a text object changes
// its look, the font and the background colour it then takes. It edits a
// copy of the highlight given; the caller takes highlight() on OK
// (applyHighlight). The font and colour come from the editors' dialogs
// (editordialogs::).
class TpgxHighlightEditor : public QDialog
{
    Q_OBJECT

public:
    explicit TpgxHighlightEditor(const TpgxHighlight &highlight, QWidget *parent = nullptr);
    ~TpgxHighlightEditor() override;

    // The edited copy; the condition as typed.
    const TpgxHighlight &highlight() const;

    // The controls, named as their object names.
    QLineEdit *conditionEdit;
    QPushButton *fontButton;
    QPushButton *colorButton;
    QCheckBox *transparentBox;
    QLabel *sample;
    QDialogButtonBox *buttons;

private:
    void showSample();

    std::unique_ptr<TpgxHighlight> m_highlight;
};

}   // namespace pgx::designer
