#include "designer/workspace/TpgxPopupForm.h"

#include "designer/workspace/FieldDropDown.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr int kRowHeight = 16;

// Rows drawn by hand: the field picture, then the name.
class FieldRowDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        painter->save();
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect,
                          selected ? option.palette.highlight() : option.palette.base());
        const QRect glyph(option.rect.left(), option.rect.top(), kRowHeight, kRowHeight);
        pgx::designer::paintFieldGlyph(*painter, glyph);
        painter->setPen(selected ? option.palette.highlightedText().color()
                                 : option.palette.text().color());
        const QRect text = option.rect.adjusted(kRowHeight + 4, 0, -2, 0);
        painter->drawText(
            text, Qt::AlignVCenter | Qt::AlignLeft,
            option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, text.width()));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width() + kRowHeight + 4, kRowHeight};
    }
};

}   // namespace

TpgxPopupForm::TpgxPopupForm(QWidget *parent)
    : QFrame(parent, Qt::Popup), m_list(new QListWidget(this))
{
    setFrameShape(QFrame::Box);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_list);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setUniformItemSizes(true);
    m_list->setItemDelegate(new FieldRowDelegate(m_list));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->installEventFilter(this);
    connect(m_list, &QListWidget::itemClicked, this, &TpgxPopupForm::choose);
    resize(pgx::designer::kDropDownListWidth, pgx::designer::kDropDownListHeight);
}

void TpgxPopupForm::setFields(const QStringList &fields, const QString &current)
{
    m_list->clear();
    m_list->addItems(fields);
    const int at = int(fields.indexOf(current));
    m_list->setCurrentRow(at);
    if (at >= 0)
        m_list->scrollToItem(m_list->item(at));
}

void TpgxPopupForm::popup(const QRect &globalRect)
{
    setGeometry(globalRect);
    show();
    raise();
    activateWindow();
    m_list->setFocus(Qt::PopupFocusReason);
}

void TpgxPopupForm::choose(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString field = item->text();
    hide();
    emit fieldChosen(field);
}

bool TpgxPopupForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: choose(m_list->currentItem()); return true;
        case Qt::Key_Escape: hide(); return true;
        default: break;
        }
    }
    if (watched == m_list && event->type() == QEvent::FocusOut) {
        // Another window took the focus; a click outside closes a popup
        // by itself.
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::ActiveWindowFocusReason)
            hide();
    }
    return QFrame::eventFilter(watched, event);
}

void TpgxPopupForm::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    emit closed();
}
