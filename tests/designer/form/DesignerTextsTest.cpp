#include "designer/form/DesignerTexts.h"
#include "report/resources/TpgxResources.h"

#include <gtest/gtest.h>

namespace pgx::designer {
namespace {

TEST(DesignerTexts, RegisteredUnderTheirKeysWithoutReplacingATranslation)
{
    pgxResources().add(QStringLiteral("mbConfirm"), QStringLiteral("Potwierdź"));
    registerDesignerTexts();
    struct Case
    {
        const char *key;
        const char *text;
    };
    const Case cases[] = {
        {"dsCode", "Code"},
        {"dsData", "Data"},
        {"dsPage", "Page"},
        {"dsSaveChangesTo", "Save changes to"},
        {"dsSavePreviewChanges", "Save changes to preview page?"},
        {"dsCantLoad", "Couldn't load file"},
        {"dsRepFilter", "Report (*.pgr)|*.pgr"},
        {"mbError", "Error"},
        {"mbInfo", "Information"},
        {"mbConfirm", "Potwierdź"},
        {"startOpenLast", "Open last report"},
        {"startEditAliases", "Edit connection aliases"},
        {"3000", "Designer Options"},
        {"3012", "Gap between bands:"},
        {"3031", "Restore defaults"},
        {"3032", "Show band captions"},
        {"2471", "Report (*.pgr)|*.pgr"},
        {"2474", "Connections..."},
        {"2475", "Language"},
        {"2478", "Add child band"},
        {"2404", "Tab Order..."},
        {"2308", "Align Left Edges"},
        {"2324", "Bold"},
        {"2348", "Frame Width"},
        {"2378", "&File"},
        {"2401", "&Help"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(resourceText(c.key), QString::fromUtf8(c.text)) << c.key;
    pgxResources().add(QStringLiteral("mbConfirm"), QStringLiteral("Confirm"));
}

TEST(DesignerTexts, CaptionAndSaveQuestion)
{
    struct Case
    {
        QString fileName;
        bool preview;
        QString caption;
        QString question;
    };
    const Case cases[] = {
        {QString(), false, "Pagoryn - Untitled.pgr", "Save changes to Untitled.pgr?"},
        {"/home/u/my reports/invoice.pgr", false, "Pagoryn - invoice.pgr",
         "Save changes to invoice.pgr?"},
        {"/tmp/page.pgr", true, "Pagoryn - page.pgr", "Save changes to preview page?"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(windowCaption(c.fileName), c.caption);
        EXPECT_EQ(saveQuestion(c.fileName, c.preview), c.question);
    }
}

TEST(DesignerTexts, FiltersForQtDialogs)
{
    struct Case
    {
        QString pairs;
        QString qt;
    };
    const Case cases[] = {
        {"Report (*.pgr)|*.pgr", "Report (*.pgr)"},
        {"Report (*.pgr, *.pgf)|*.pgr;*.pgf", "Report (*.pgr *.pgf)"},
        {"Report (*.pgr)|*.pgr|Compressed report (*.pgr)|*.pgr",
         "Report (*.pgr);;Compressed report (*.pgr)"},
        {"All files|*", "All files (*)"},
        {"Dangling", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(qtFileFilter(c.pairs), c.qt) << c.pairs.toStdString();
}

}   // namespace
}   // namespace pgx::designer
