#pragma once

#include "designer/workspace/InplaceEditing.h"
#include "report/views/TpgxMemoView.h"

#include <QtCore/QPointer>
#include <QtWidgets/QPlainTextEdit>

// The borderless edit box laid over a text object to type its text on the
// page: the object's font at the zoom, its fill colour (white without one),
// no word wrap, growing as lines get longer or more. It never changes the
// object itself: closeEditor() hands back what to store (applyInplaceEdit), and
// Escape closes it with nothing to store.
class TInplaceMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TInplaceMemo(QWidget *parent = nullptr);

    // Shows the editor over `memo`, whose rectangle on the parent widget
    // (report units times `scale`, offset as the surface draws it) is
    // `objectRect`, with the whole text selected and the focus taken.
    // An editor already open is cancelled first.
    void open(TpgxCustomMemoView &memo, const QRectF &objectRect, double scale);
    bool isOpen() const { return m_open; }
    // The object being edited; null when closed, or when the object went
    // away while the editor was open (an undo step rebuilds the report).
    TpgxCustomMemoView *memo() const { return m_open ? m_memo.data() : nullptr; }

    // Hides the editor and answers what to store; emits closed(true).
    // Nothing to store when it was not open or its object is gone. (Not
    // QWidget::close(), which would hide it and leave it open.)
    pgx::designer::InplaceResult closeEditor();
    // Hides the editor with nothing to store; emits closed(false).
    void cancel();
    // What the last closeEditor() answered.
    const pgx::designer::InplaceResult &result() const { return m_result; }

signals:
    void closed(bool accepted);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fitText();

    bool m_open = false;
    QPointer<TpgxCustomMemoView> m_memo;
    QString m_originalText;
    QSize m_openedSize;
    double m_scale = 1;
    int m_fontHeight = 0;   // the template's sense: negative without leading
    pgx::designer::InplaceResult m_result;
};
