#include "designer/form/TSampleFormat.h"
#include "designer/form/TpgxDesigner.h"

#include <gtest/gtest.h>

namespace pgx::designer {
namespace {

TEST(SampleFormat, StartsFromTheDesignersFontAndReadingOrder)
{
    {
        const TSampleFormat format(nullptr);
        EXPECT_EQ(format.memo().font()->name(), TpgxMemoView().font()->name());
        EXPECT_FALSE(format.memo().rtlReading());
    }
    TpgxDesigner designer;
    designer.defaultFont()->setName(QStringLiteral("Liberation Serif"));
    designer.defaultFont()->setSize(14);
    designer.setRtlLanguage(true);
    const TSampleFormat format(&designer);
    EXPECT_EQ(format.memo().font()->name(), "Liberation Serif");
    EXPECT_EQ(format.memo().font()->size(), 14);
    EXPECT_TRUE(format.memo().rtlReading());
}

TEST(SampleFormat, RemembersAndAppliesTheSixSettings)
{
    TSampleFormat format(nullptr);
    TpgxMemoView formatted;
    formatted.setColor(0x00FF00);
    formatted.font()->setName(QStringLiteral("DejaVu Sans"));
    formatted.font()->setStyle(TpgxFont::fsBold);
    formatted.frame()->setTyp(TpgxFrame::TpgxFrameTypes(TpgxFrame::ftLeft | TpgxFrame::ftTop));
    formatted.setHAlign(TpgxCustomMemoView::haCenter);
    formatted.setVAlign(TpgxCustomMemoView::vaBottom);
    formatted.setRtlReading(true);
    formatted.setWordWrap(false);   // not part of the format
    format.remember(formatted);

    TpgxMemoView inserted;
    format.applyTo(inserted);
    EXPECT_EQ(inserted.color(), 0x00FF00);
    EXPECT_EQ(*inserted.font(), *formatted.font());
    EXPECT_FALSE(inserted.parentFont());
    EXPECT_EQ(*inserted.frame(), *formatted.frame());
    EXPECT_EQ(inserted.hAlign(), TpgxCustomMemoView::haCenter);
    EXPECT_EQ(inserted.vAlign(), TpgxCustomMemoView::vaBottom);
    EXPECT_TRUE(inserted.rtlReading());
    EXPECT_TRUE(inserted.wordWrap());
}

}   // namespace
}   // namespace pgx::designer
