#pragma once

#include "report/component/Units.h"

#include <QtCore/QString>

#include <optional>

class QObject;
class TpgxFont;

namespace pgx::designer {

class DesignerModel;
class TSampleFormat;

// The tags the formatting toolbars carry; one handler applies each to the
// selection.
enum FormatTag {
    kFontName = 0,
    kFontSize = 1,
    kBold = 2,
    kItalic = 3,
    kUnderline = 4,
    kFontColor = 5,
    kAlignLeft = 7,
    kAlignCenter = 8,
    kAlignRight = 9,
    kAlignBlock = 10,
    kAlignTop = 11,
    kAlignMiddle = 12,
    kAlignBottom = 13,
    kFrameTop = 20,
    kFrameBottom = 21,
    kFrameLeft = 22,
    kFrameRight = 23,
    kFrameAll = 24,
    kFrameNone = 25,
    kFillColor = 26,
    kFrameColor = 27,
    kFrameStyle = 28,
    kFrameWidth = 29,
    kRotation = 30,
    kFitToGrid = 31,
    kShadow = 32,
    kTextStyle = 33,
    kDotMatrixFirst = 34,
    kDotMatrixLast = 42,
    kFontSettings = 43,
};

// What the control carrying the tag gives.
struct FormatInput
{
    QString text;                     // font name, font size, frame width, style name
    bool on = false;                  // a toggle's new state
    TColor color = 0;                 // font, fill and frame colour
    int value = 0;                    // frame style, rotation angle
    const TpgxFont *font = nullptr;   // Font Settings
};

// The one formatting handler of the Text and Frame toolbars: applies a tag
// to every selected object that takes it and does not have rfDontModify,
// as one undo step made by `view`, and remembers a text object's format
// in the sample format.
class FormatCommand
{
public:
    FormatCommand(DesignerModel &model, TSampleFormat *sample, QObject *view)
        : m_model(model), m_sample(sample), m_view(view)
    { }

    // The number of objects changed (0: nothing done, no undo step).
    int apply(int tag, const FormatInput &input);

    // Whether the toolbars show the selection's state again afterwards.
    static bool rereadsToolbars(int tag);
    // Whether a text object loses its style to the tag.
    static bool clearsStyle(int tag);

    // The font size box's text as points: empty for text that is not a
    // whole number, at least 1.
    static std::optional<int> parseFontSize(const QString &text);

private:
    bool applyTo(QObject &object, int tag, const FormatInput &input, int fontSize,
                 double frameWidth);

    DesignerModel &m_model;
    TSampleFormat *m_sample;
    QObject *m_view;
};

}   // namespace pgx::designer
