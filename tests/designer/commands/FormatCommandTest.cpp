#include "designer/DesignerTestSupport.h"

#include "designer/commands/FormatCommand.h"
#include "designer/form/TSampleFormat.h"
#include "report/views/TpgxLineView.h"

#include <QtTest/QSignalSpy>

#include <functional>

namespace pgx::designer {
namespace {

using test::DataReport;

// Memo1 and a second text object Memo2 on the band, with a line Line1.
struct FormatReport : DataReport
{
    TpgxMemoView *memo2 = nullptr;
    TpgxLineView *line = nullptr;

    FormatReport()
    {
        memo2 = new TpgxMemoView(r.band);
        memo2->setName(QStringLiteral("Memo2"));
        memo2->setBounds(10, 40, 100, 20);
        line = new TpgxLineView(r.band);
        line->setName(QStringLiteral("Line1"));
        line->setBounds(10, 80, 100, 0);
        model->reload();
    }
};

TEST(FormatCommand, BoldSkipsTheObjectThatMayNotBeModifiedAndIsOneUndoStep)
{
    FormatReport f;
    f.memo2->setRestrictions(TpgxComponent::rfDontModify);
    f.memo->setStyle(QStringLiteral("Heading"));
    f.model->select({f.memo, f.memo2});
    TSampleFormat sample(nullptr);
    QObject window;
    QSignalSpy modified(f.model.get(), &DesignerModel::modified);
    QSignalSpy changedBy(f.model.get(), &DesignerModel::changedBy);

    FormatInput bold;
    bold.on = true;
    EXPECT_EQ(FormatCommand(*f.model, &sample, &window).apply(kBold, bold), 1);

    EXPECT_TRUE(f.memo->font()->style().testFlag(TpgxFont::fsBold));
    EXPECT_FALSE(f.memo2->font()->style().testFlag(TpgxFont::fsBold));
    EXPECT_EQ(f.memo->style(), QString()) << "a font change clears the text style";
    EXPECT_TRUE(sample.memo().font()->style().testFlag(TpgxFont::fsBold));
    ASSERT_EQ(modified.count(), 1);
    EXPECT_EQ(changedBy.first().first().value<QObject *>(), &window);

    // Bold off again, then one undo brings back the bold text.
    bold.on = false;
    FormatCommand(*f.model, &sample, &window).apply(kBold, bold);
    EXPECT_FALSE(f.find<TpgxMemoView>("Memo1")->font()->style().testFlag(TpgxFont::fsBold));
    f.model->undo();
    EXPECT_TRUE(f.find<TpgxMemoView>("Memo1")->font()->style().testFlag(TpgxFont::fsBold));
}

TEST(FormatCommand, ManyObjectsAreStillOneStep)
{
    FormatReport f;
    f.model->select({f.memo, f.memo2, f.line});
    QSignalSpy modified(f.model.get(), &DesignerModel::modified);
    FormatInput red;
    red.color = 0x0000FF;
    EXPECT_EQ(FormatCommand(*f.model, nullptr, nullptr).apply(kFrameColor, red), 3);
    EXPECT_EQ(modified.count(), 1);
    EXPECT_EQ(f.line->frame()->color(), 0x0000FF);
}

// One tag over Memo1 and Line1 selected together: what each ends with, and
// whether anything was done at all.
TEST(FormatCommand, EachTagChangesWhatTakesIt)
{
    using Check = std::function<bool(const TpgxMemoView &, const TpgxLineView &)>;
    struct Row
    {
        const char *why;
        int tag;
        FormatInput input;
        int changed;   // objects changed
        Check check;
    };
    const auto text = [](const char *t) {
        FormatInput in;
        in.text = QString::fromLatin1(t);
        return in;
    };
    const auto toggle = [](bool on) {
        FormatInput in;
        in.on = on;
        return in;
    };
    const auto value = [](int v) {
        FormatInput in;
        in.value = v;
        return in;
    };
    const Row rows[] = {
        {"font name", kFontName, text(" DejaVu Sans "), 1,
         [](auto &m, auto &) { return m.font()->name() == "DejaVu Sans" && !m.parentFont(); }},
        {"font size as typed", kFontSize, text("14"), 1,
         [](auto &m, auto &) { return m.font()->size() == 14; }},
        {"a size that is no number is ignored", kFontSize, text("big"), 0,
         [](auto &m, auto &) { return m.font()->size() == 10; }},
        {"a size of 0 is held at 1", kFontSize, text("0"), 1,
         [](auto &m, auto &) { return m.font()->size() == 1; }},
        {"a negative size is held at 1", kFontSize, text("-8"), 1,
         [](auto &m, auto &) { return m.font()->size() == 1; }},
        {"italic", kItalic, toggle(true), 1,
         [](auto &m, auto &) { return m.font()->style() == TpgxFont::fsItalic; }},
        {"centre: text objects only",
         kAlignCenter,
         {},
         1,
         [](auto &m, auto &) { return m.hAlign() == TpgxCustomMemoView::haCenter; }},
        {"justify",
         kAlignBlock,
         {},
         1,
         [](auto &m, auto &) { return m.hAlign() == TpgxCustomMemoView::haBlock; }},
        {"middle",
         kAlignMiddle,
         {},
         1,
         [](auto &m, auto &) { return m.vAlign() == TpgxCustomMemoView::vaCenter; }},
        {"top line: not for lines", kFrameTop, toggle(true), 1,
         [](auto &m, auto &l) {
             return m.frame()->typ() == TpgxFrame::ftTop && !l.frame()->typ();
         }},
        {"all lines",
         kFrameAll,
         {},
         1,
         [](auto &m, auto &) {
             return m.frame()->typ()
                 == (TpgxFrame::ftLeft | TpgxFrame::ftRight | TpgxFrame::ftTop
                     | TpgxFrame::ftBottom);
         }},
        {"frame width with a comma, lines too", kFrameWidth, text("0,5"), 2,
         [](auto &m, auto &l) {
             return m.frame()->width() == 0.5 && l.frame()->width() == 0.5
                 && m.frame()->leftLine()->width() == 0.5;
         }},
        {"frame width with a point", kFrameWidth, text("1.5"), 2,
         [](auto &m, auto &) { return m.frame()->width() == 1.5; }},
        {"a frame width that is no number is ignored", kFrameWidth, text("1,5mm"), 0,
         [](auto &m, auto &) { return m.frame()->width() == 1; }},
        {"a frame width of 0 is held at the smallest item", kFrameWidth, text("0"), 2,
         [](auto &m, auto &) { return m.frame()->width() == 0.1; }},
        {"frame style", kFrameStyle, value(TpgxFrameLine::fsDot), 2,
         [](auto &m, auto &l) {
             return m.frame()->style() == TpgxFrameLine::fsDot
                 && l.frame()->style() == TpgxFrameLine::fsDot;
         }},
        {"shadow", kShadow, toggle(true), 2,
         [](auto &m, auto &) { return m.frame()->dropShadow(); }},
        {"rotation: text objects only", kRotation, value(90), 1,
         [](auto &m, auto &) { return m.rotation() == 90; }},
        {"the dot-matrix bits touch no other object", 35, toggle(true), 0,
         [](auto &, auto &) { return true; }},
    };
    for (const Row &row : rows) {
        FormatReport f;
        f.model->select({f.memo, f.line});
        QSignalSpy modified(f.model.get(), &DesignerModel::modified);
        EXPECT_EQ(FormatCommand(*f.model, nullptr, nullptr).apply(row.tag, row.input), row.changed)
            << row.why;
        EXPECT_EQ(modified.count(), row.changed ? 1 : 0) << row.why;
        EXPECT_TRUE(row.check(*f.memo, *f.line)) << row.why;
    }
}

TEST(FormatCommand, FillColourAndFrameGoToThePageSelectedAlone)
{
    FormatReport f;
    f.model->select({});   // the page
    FormatInput none;
    EXPECT_EQ(FormatCommand(*f.model, nullptr, nullptr).apply(kFrameAll, none), 1);
    EXPECT_EQ(qobject_cast<TpgxReportPage *>(f.r.page)->frame()->typ(),
              TpgxFrame::ftLeft | TpgxFrame::ftRight | TpgxFrame::ftTop | TpgxFrame::ftBottom);
    EXPECT_EQ(FormatCommand(*f.model, nullptr, nullptr).apply(kFrameNone, none), 1);
    EXPECT_FALSE(qobject_cast<TpgxReportPage *>(f.r.page)->frame()->typ());
}

TEST(FormatCommand, StyleIsClearedByFontAndFrameTagsOnly)
{
    EXPECT_TRUE(FormatCommand::clearsStyle(kFontColor));
    EXPECT_TRUE(FormatCommand::clearsStyle(kFrameWidth));
    EXPECT_TRUE(FormatCommand::clearsStyle(kShadow));
    EXPECT_FALSE(FormatCommand::clearsStyle(kAlignLeft));
    EXPECT_FALSE(FormatCommand::clearsStyle(kRotation));
    EXPECT_FALSE(FormatCommand::clearsStyle(kTextStyle));
    EXPECT_TRUE(FormatCommand::rereadsToolbars(kFrameAll));
    EXPECT_TRUE(FormatCommand::rereadsToolbars(kFontSettings));
    EXPECT_FALSE(FormatCommand::rereadsToolbars(kBold));
}

}   // namespace
}   // namespace pgx::designer
