#pragma once

#include "designer/commands/ObjectPalette.h"

#include <QtCore/QList>
#include <QtCore/QObject>

class QAction;
class QMainWindow;

namespace pgx::designer {

class DesignerWindow;

// The object palette along the page: a button per object or category
// (with its variants), Insert Band and the tools, the buttons shown that
// the page shown takes; and the insertions they start.
class PaletteBar : public QObject
{
    Q_OBJECT

public:
    explicit PaletteBar(DesignerWindow &window, QObject *parent = nullptr);

    // The palette, at the left of `window`.
    void build(QMainWindow *window);
    // The buttons for the page shown.
    void update(bool insertAllowed);
    // A band of `className` at the place the next band goes, one step.
    void insertBand(const QString &className);
    // A child band after the selected band, one step.
    void addChildBand();

private:
    // The next click on the page inserts the palette entry's object.
    void startInsertion(const TpgxObjectCollection::Item &item);

    struct Slot
    {
        QAction *action;   // the button's action (a category's widget action)
        PaletteButton button;
    };
    DesignerWindow &m_window;
    QList<Slot> m_buttons;
    QList<QAction *> m_toolButtons;   // Insert Band and the tools
};

}   // namespace pgx::designer
