#include "designer/dialogs/FrameEditing.h"

#include "designer/form/ValueTexts.h"
#include "platform/format/NumberText.h"

#include <algorithm>

namespace pgx::designer {

std::optional<double> FrameEditing::parseFrameWidth(const QString &text)
{
    const std::optional<double> width = format::parseDecimalText(text);
    if (!width)
        return std::nullopt;
    return std::max(*width, 0.1);
}

void FrameEditing::setSide(TpgxFrame::TpgxFrameType side, bool on)
{
    TpgxFrame::TpgxFrameTypes typ = m_frame.typ();
    typ.setFlag(side, on);
    m_frame.setTyp(typ);
}

void FrameEditing::setAllSides(bool on)
{
    m_frame.setTyp(on ? TpgxFrame::TpgxFrameTypes(TpgxFrame::ftLeft | TpgxFrame::ftRight
                                                  | TpgxFrame::ftTop | TpgxFrame::ftBottom)
                      : TpgxFrame::TpgxFrameTypes());
}

TpgxFrameLine *FrameEditing::line(Lines lines) const
{
    switch (lines) {
    case Lines::Left: return m_frame.leftLine();
    case Lines::Top: return m_frame.topLine();
    case Lines::Right: return m_frame.rightLine();
    case Lines::Bottom: return m_frame.bottomLine();
    case Lines::All: break;
    }
    return nullptr;
}

TpgxFrameLine::TpgxFrameStyle FrameEditing::style(Lines lines) const
{
    const TpgxFrameLine *l = line(lines);
    return l ? l->style() : m_frame.style();
}

void FrameEditing::setStyle(Lines lines, TpgxFrameLine::TpgxFrameStyle style)
{
    if (TpgxFrameLine *l = line(lines))
        l->setStyle(style);
    else
        m_frame.setStyle(style);
}

TColor FrameEditing::color(Lines lines) const
{
    const TpgxFrameLine *l = line(lines);
    return l ? l->color() : m_frame.color();
}

void FrameEditing::setColor(Lines lines, TColor color)
{
    if (TpgxFrameLine *l = line(lines))
        l->setColor(color);
    else
        m_frame.setColor(color);
}

QString FrameEditing::widthText(Lines lines) const
{
    const TpgxFrameLine *l = line(lines);
    return format::decimalText(l ? l->width() : m_frame.width());
}

bool FrameEditing::setWidthText(Lines lines, const QString &text)
{
    const std::optional<double> width = parseFrameWidth(text);
    if (!width)
        return false;
    if (TpgxFrameLine *l = line(lines))
        l->setWidth(*width);
    else
        m_frame.setWidth(*width);
    return true;
}

QString FrameEditing::shadowWidthText() const
{
    return format::decimalText(m_frame.shadowWidth());
}

bool FrameEditing::setShadowWidthText(const QString &text)
{
    const std::optional<double> width = format::parseDecimalText(text);
    if (!width || *width < 0)
        return false;
    m_frame.setShadowWidth(*width);
    return true;
}

}   // namespace pgx::designer
