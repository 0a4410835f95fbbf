#pragma once

#include <optional>

#include "report/component/TpgxFrame.h"

#include <QtCore/QString>

namespace pgx::designer {

// The frame editor's rules over a working copy of a frame: which sides are
// drawn, the style, colour and width of all lines or of one side, and the
// drop shadow. The dialog shows and changes nothing else; OK gives the
// copy back to every object edited.
class FrameEditing
{
public:
    // A frame width typed by the user (here, or in the toolbar's width
    // box): "0,5" or "0.5"; empty for text that is not a number, at least
    // 0.1 (the width box's smallest item).
    static std::optional<double> parseFrameWidth(const QString &text);

    // The lines the style, colour and width boxes act on: all four (the
    // frame's own Style, Color and Width, which set every line) or one.
    enum class Lines { All, Left, Top, Right, Bottom };

    explicit FrameEditing(const TpgxFrame &frame) { m_frame.assign(frame); }
    const TpgxFrame &frame() const { return m_frame; }

    bool hasSide(TpgxFrame::TpgxFrameType side) const { return m_frame.typ() & side; }
    void setSide(TpgxFrame::TpgxFrameType side, bool on);
    void setAllSides(bool on);

    TpgxFrameLine::TpgxFrameStyle style(Lines lines) const;
    void setStyle(Lines lines, TpgxFrameLine::TpgxFrameStyle style);
    TColor color(Lines lines) const;
    void setColor(Lines lines, TColor color);
    QString widthText(Lines lines) const;
    // The width box's text as the Frame toolbar reads it ("0,5" or "0.5",
    // at least 0.1); false, with nothing changed, for text that is no number.
    bool setWidthText(Lines lines, const QString &text);

    bool dropShadow() const { return m_frame.dropShadow(); }
    void setDropShadow(bool on) { m_frame.setDropShadow(on); }
    QString shadowWidthText() const;
    // A number of pixels, 0 or more; false, with nothing changed, otherwise.
    bool setShadowWidthText(const QString &text);

private:
    TpgxFrameLine *line(Lines lines) const;

    TpgxFrame m_frame;
};

}   // namespace pgx::designer
