#pragma once

#include <QtCore/QObject>

class QToolBar;
class QWidget;

namespace pgx::designer {

class DesignerWindow;
class TSampleFormat;
struct FormatInput;

// The formatting toolbars (Text, Frame) and the alignment palette: their
// controls, the one handler they run on the selection, and the state they
// show of it.
class FormatBars : public QObject
{
    Q_OBJECT

public:
    // `view` is the window the bars are in: the view the changes are made
    // by, and the parent of the dialogs.
    FormatBars(DesignerWindow &window, TSampleFormat *sample, QWidget *view);

    void buildTextBar(QToolBar *bar);
    void buildFrameBar(QToolBar *bar);
    void buildAlignBar(QToolBar *bar);
    // A formatting tag (FormatCommand.h) on the selection, one step.
    void applyFormat(int tag, const FormatInput &input);
    // With `readState` the controls show a single selected object's
    // format, else only their availability follows the selection.
    void updateBars(bool readState);

private:
    // The highlight editor on the primary selection; OK gives its highlight
    // to every selected text object, one step.
    void editHighlight();
    // The font dialog on the primary selection's font; the font chosen
    // goes to every selected object with a font.
    void chooseFont();

    DesignerWindow &m_window;
    TSampleFormat *m_sample;
    QWidget *m_view;
};

}   // namespace pgx::designer
