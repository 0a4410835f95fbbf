#include "designer/workspace/TInplaceMemo.h"

#include "report/text/FontTable.h"
#include "report/views/DeviceBox.h"
#include "report/views/TpgxMemoView.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QTextBlock>

#include <algorithm>
#include <cmath>

namespace {

// The object's font as the editor shows it: the face that draws it on the
// page, at its character height times the zoom.
QFont editorFont(const TpgxFont &font, double scale)
{
    const pgx::text::FontFile file = pgx::text::fontFileFor(font.name(), int(font.style()));
    QFont shown(file.family);
    shown.setPixelSize(std::max(1, int(std::lround(std::abs(font.height()) * scale))));
    shown.setBold(font.style() & TpgxFont::fsBold);
    shown.setItalic(font.style() & TpgxFont::fsItalic);
    shown.setUnderline(font.style() & TpgxFont::fsUnderline);
    shown.setStrikeOut(font.style() & TpgxFont::fsStrikeOut);
    return shown;
}

}   // namespace

TInplaceMemo::TInplaceMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setWordWrapMode(QTextOption::NoWrap);
    // The box grows instead of scrolling.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(1);
    hide();
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (m_open)
            fitText();
    });
}

void TInplaceMemo::open(TpgxCustomMemoView &memo, const QRectF &objectRect, double scale)
{
    if (m_open)
        cancel();
    m_memo = &memo;
    m_scale = scale > 0 ? scale : 1;
    m_fontHeight = int(std::lround(memo.font()->height() * m_scale));

    setFont(editorFont(*memo.font(), m_scale));
    QPalette colours = palette();
    const TColor fill = memo.color();
    colours.setColor(QPalette::Base,
                     fill == kClTransparent ? QColor(Qt::white) : pgx::views::toQColor(fill));
    colours.setColor(QPalette::Text, pgx::views::toQColor(memo.font()->color()));
    setPalette(colours);

    // The lines without a break after the last one.
    m_originalText = memo.memo().join(QLatin1Char('\n'));
    setGeometry(pgx::designer::inplaceEditorRect(objectRect));
    setPlainText(m_originalText);
    fitText();
    // Only what the user types counts as growing: a text that did not fit
    // the object to begin with does not resize it by being looked at.
    m_openedSize = size();
    m_open = true;
    selectAll();
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void TInplaceMemo::fitText()
{
    int widest = 0;
    const QFontMetrics metrics(font());
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        widest = std::max(widest, metrics.horizontalAdvance(block.text()));
    resize(pgx::designer::grownEditorSize(size(), document()->blockCount(), m_fontHeight, widest));
}

pgx::designer::InplaceResult TInplaceMemo::closeEditor()
{
    m_result = {};
    if (!m_open)
        return m_result;
    m_open = false;
    if (const TpgxCustomMemoView *memo = m_memo.data()) {
        m_result.text = toPlainText();
        m_result.textChanged = m_result.text != m_originalText;
        m_result.sizeChanged = size() != m_openedSize;
        m_result.size = pgx::designer::editedObjectSize(
            m_openedSize, size(), QSizeF(memo->width(), memo->height()), m_scale);
    }
    m_memo.clear();
    hide();
    emit closed(true);
    return m_result;
}

void TInplaceMemo::cancel()
{
    if (!m_open)
        return;
    m_open = false;
    m_memo.clear();
    m_result = {};
    hide();
    emit closed(false);
}

void TInplaceMemo::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && m_open) {
        cancel();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
