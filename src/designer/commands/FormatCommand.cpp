#include "designer/commands/FormatCommand.h"

#include "designer/commands/AlignCommand.h"
#include "designer/dialogs/FrameEditing.h"
#include "designer/form/TSampleFormat.h"
#include "designer/model/DesignerModel.h"
#include "report/component/TpgxComponent.h"
#include "report/component/TpgxFont.h"
#include "report/component/TpgxFrame.h"
#include "report/views/TpgxLineView.h"
#include "report/views/TpgxMemoView.h"
#include "report/views/TpgxShapeView.h"

#include <QtCore/QMetaProperty>
#include <QtCore/QVariant>

#include <algorithm>
#include <cmath>

namespace pgx::designer {

namespace {

// The sub-object a published property holds (Font, Frame), or null.
template<class T>
T *published(QObject &object, const char *name)
{
    const QMetaObject *meta = object.metaObject();
    const int index = meta->indexOfProperty(name);
    if (index < 0)
        return nullptr;
    return qobject_cast<T *>(meta->property(index).read(&object).value<QObject *>());
}

bool hasProperty(const QObject &object, const char *name)
{
    return object.metaObject()->indexOfProperty(name) >= 0;
}

// Frame lines belong to views with a frame other than lines and shapes,
// and to report pages.
bool takesFrameLines(QObject &object)
{
    return published<TpgxFrame>(object, "Frame") && !qobject_cast<TpgxLineView *>(&object)
        && !qobject_cast<TpgxShapeView *>(&object);
}

TpgxFrame::TpgxFrameType frameLineOf(int tag)
{
    switch (tag) {
    case kFrameTop: return TpgxFrame::ftTop;
    case kFrameBottom: return TpgxFrame::ftBottom;
    case kFrameLeft: return TpgxFrame::ftLeft;
    default: return TpgxFrame::ftRight;
    }
}

TpgxFont::TpgxFontStyle fontStyleOf(int tag)
{
    switch (tag) {
    case kBold: return TpgxFont::fsBold;
    case kItalic: return TpgxFont::fsItalic;
    default: return TpgxFont::fsUnderline;
    }
}

}   // namespace

bool FormatCommand::rereadsToolbars(int tag)
{
    return tag == kFrameAll || tag == kFrameNone
        || (tag >= kDotMatrixFirst && tag <= kFontSettings);
}

bool FormatCommand::clearsStyle(int tag)
{
    return (tag >= kFontName && tag <= kFontColor) || (tag >= kFrameTop && tag <= kFrameWidth)
        || tag == kShadow;
}

std::optional<int> FormatCommand::parseFontSize(const QString &text)
{
    bool ok = false;
    const int size = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return std::max(size, 1);
}

int FormatCommand::apply(int tag, const FormatInput &input)
{
    if (tag == kFitToGrid)
        return fitToGrid(m_model) ? 1 : 0;
    // Text the box cannot take leaves everything as it is.
    int fontSize = 0;
    double frameWidth = 0;
    if (tag == kFontSize) {
        const auto size = parseFontSize(input.text);
        if (!size)
            return 0;
        fontSize = *size;
    }
    if (tag == kFrameWidth) {
        const auto width = FrameEditing::parseFrameWidth(input.text);
        if (!width)
            return 0;
        frameWidth = *width;
    }
    if ((tag == kFontName && input.text.trimmed().isEmpty())
        || (tag == kFontSettings && !input.font))
        return 0;

    DesignerModel::ModifiedBy by(m_model, m_view);
    int changed = 0;
    {
        DesignerModel::Batch batch(m_model);
        for (TpgxComponent *object : m_model.selection()) {
            if (object->restrictions().testFlag(TpgxComponent::rfDontModify))
                continue;
            if (!applyTo(*object, tag, input, fontSize, frameWidth))
                continue;
            ++changed;
            if (auto *text = qobject_cast<TpgxCustomMemoView *>(object)) {
                if (clearsStyle(tag))
                    text->setStyle(QString());
                if (m_sample)
                    m_sample->remember(*text);
            }
        }
        if (changed)
            m_model.recordChange();
    }
    return changed;
}

bool FormatCommand::applyTo(QObject &object, int tag, const FormatInput &input, int fontSize,
                            double frameWidth)
{
    auto *text = qobject_cast<TpgxCustomMemoView *>(&object);
    switch (tag) {
    case kFontName:
    case kFontSize:
    case kBold:
    case kItalic:
    case kUnderline:
    case kFontColor:
    case kFontSettings: {
        TpgxFont *font = published<TpgxFont>(object, "Font");
        if (!font)
            return false;
        // Changed on a copy and given back whole; the object's font is then
        // its own, no longer the parent's.
        TpgxFont changed;
        changed.assign(*font);
        if (tag == kFontName)
            changed.setName(input.text.trimmed());
        else if (tag == kFontSize)
            changed.setSize(fontSize);
        else if (tag == kFontColor)
            changed.setColor(input.color);
        else if (tag == kFontSettings)
            changed.assign(*input.font);
        else
            changed.setStyle(input.on
                                 ? changed.style() | fontStyleOf(tag)
                                 : changed.style() & ~TpgxFont::TpgxFontStyles(fontStyleOf(tag)));
        font->assign(changed);
        if (hasProperty(object, "ParentFont"))
            object.setProperty("ParentFont", false);
        return true;
    }
    case kAlignLeft:
    case kAlignCenter:
    case kAlignRight:
    case kAlignBlock:
        if (!text)
            return false;
        text->setHAlign(tag == kAlignLeft         ? TpgxCustomMemoView::haLeft
                            : tag == kAlignCenter ? TpgxCustomMemoView::haCenter
                            : tag == kAlignRight  ? TpgxCustomMemoView::haRight
                                                  : TpgxCustomMemoView::haBlock);
        return true;
    case kAlignTop:
    case kAlignMiddle:
    case kAlignBottom:
        if (!text)
            return false;
        text->setVAlign(tag == kAlignTop          ? TpgxCustomMemoView::vaTop
                            : tag == kAlignMiddle ? TpgxCustomMemoView::vaCenter
                                                  : TpgxCustomMemoView::vaBottom);
        return true;
    case kFrameTop:
    case kFrameBottom:
    case kFrameLeft:
    case kFrameRight:
    case kFrameAll:
    case kFrameNone: {
        if (!takesFrameLines(object))
            return false;
        TpgxFrame *frame = published<TpgxFrame>(object, "Frame");
        TpgxFrame::TpgxFrameTypes typ = frame->typ();
        if (tag == kFrameAll)
            typ = TpgxFrame::ftLeft | TpgxFrame::ftRight | TpgxFrame::ftTop | TpgxFrame::ftBottom;
        else if (tag == kFrameNone)
            typ = {};
        else
            typ.setFlag(frameLineOf(tag), input.on);
        frame->setTyp(typ);
        return true;
    }
    case kFillColor: {
        if (!hasProperty(object, "Color"))
            return false;
        return object.setProperty("Color", int(input.color));
    }
    case kFrameColor:
    case kFrameStyle:
    case kFrameWidth:
    case kShadow: {
        TpgxFrame *frame = published<TpgxFrame>(object, "Frame");
        if (!frame)
            return false;
        if (tag == kFrameColor)
            frame->setColor(input.color);
        else if (tag == kFrameStyle)
            frame->setStyle(TpgxFrameLine::TpgxFrameStyle(std::clamp(
                input.value, int(TpgxFrameLine::fsSolid), int(TpgxFrameLine::fsDouble))));
        else if (tag == kFrameWidth)
            frame->setWidth(frameWidth);
        else
            frame->setDropShadow(input.on);
        return true;
    }
    case kRotation:
        if (!text)
            return false;
        text->setRotation(input.value);
        return true;
    case kTextStyle:
        if (!text)
            return false;
        text->setStyle(input.text);
        return true;
    default:
        // The dot-matrix font bits: there are no dot-matrix objects here.
        return false;
    }
}

}   // namespace pgx::designer
