#pragma once

#include <QtWidgets/QFrame>

class QListWidget;
class QListWidgetItem;

// The drop-down list of a text object's fields: a popup window with one
// 16-pixel row per field (a field picture and the name), the object's
// current field selected. A click or Enter chooses; Escape, a click outside
// or the loss of the focus closes it without choosing.
class TpgxPopupForm : public QFrame
{
    Q_OBJECT

public:
    explicit TpgxPopupForm(QWidget *parent = nullptr);

    // The rows; `current` is selected when it is one of them.
    void setFields(const QStringList &fields, const QString &current);
    // Shows the list at `globalRect` (screen coordinates) with the focus.
    void popup(const QRect &globalRect);
    QListWidget *list() const { return m_list; }

signals:
    void fieldChosen(const QString &field);
    // Hidden, whether a field was chosen or not.
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void choose(QListWidgetItem *item);

    QListWidget *m_list;
};
