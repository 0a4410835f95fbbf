#include "designer/dialogs/EditorDialogTexts.h"

#include "platform/KeyedTexts.h"
#include "report/resources/TpgxResources.h"

namespace pgx::designer {

namespace {

constexpr KeyedText kTexts[] = {
    // frame editor
    {"edFrame", "Frame Editor"},
    {"edSides", "Lines"},
    {"edAllLines", "All lines"},
    {"edNoLines", "No lines"},
    {"edLeft", "Left"},
    {"edTop", "Top"},
    {"edRight", "Right"},
    {"edBottom", "Bottom"},
    {"edLineSettings", "Line settings for"},
    {"edAll", "All lines"},
    {"edStyle", "Style"},
    {"edColor", "Color..."},
    {"edWidth", "Width"},
    {"edShadow", "Shadow"},
    {"edShadowWidth", "Shadow width"},
    // display format
    {"edFormat", "Display Format"},
    {"edCategory", "Category"},
    {"edFormats", "Format"},
    {"edFormatStr", "Format string"},
    {"edDecimalSep", "Decimal separator"},
    {"edSample", "Sample"},
    {"fmtText", "Text (no formatting)"},
    {"fmtNumeric", "Number"},
    {"fmtDateTime", "Date/Time"},
    {"fmtBoolean", "Boolean"},
    // group and data band
    {"edGroup", "Group"},
    {"edBreakOn", "Break on"},
    {"edDataField", "Data field"},
    {"edExpression", "Expression"},
    {"edDataSet", "Data set"},
    {"edField", "Field"},
    {"edDataBand", "Select Data Source"},
    {"edRecords", "Number of records"},
    // system text
    {"edSysMemo", "System Text"},
    {"edSysVar", "System variable"},
    {"edAggregate", "Aggregate value"},
    {"edFunction", "Function"},
    {"edBand", "Data band"},
    {"edCountInvisible", "Count invisible bands"},
    {"edRunning", "Running total"},
    {"edText", "Text"},
    // page settings
    {"2700", "Page Options"},
    {"2701", "Paper"},
    {"2702", "Width"},
    {"2703", "Height"},
    {"2704", "Size"},
    {"2705", "Orientation"},
    {"2706", "Left"},
    {"2707", "Top"},
    {"2708", "Right"},
    {"2709", "Bottom"},
    {"2710", "Margins"},
    {"2711", "Paper source"},
    {"2712", "First page"},
    {"2713", "Other pages"},
    {"2714", "Portrait"},
    {"2715", "Landscape"},
    {"2716", "Other options"},
    {"2717", "Columns"},
    {"2718", "Number"},
    {"2719", "Width"},
    {"2720", "Positions"},
    {"2721", "Other"},
    {"2722", "Duplex"},
    {"2723", "Print to previous page"},
    {"2724", "Mirror margins"},
    {"2725", "Large height in design mode"},
    {"2726", "Endless page width"},
    {"2727", "Endless page height"},
    {"uCm", "cm"},
    {"uInch", "in"},
    {"uPix", "px"},
    {"uChar", "chr"},
    {"dupDefault", "Default"},
    {"dupVert", "Vertical"},
    {"dupHorz", "Horizontal"},
    {"dupSimpl", "Simplex"},
};

}   // namespace

void registerEditorDialogTexts()
{
    pgxResources().addDefaults(kTexts);
}

QString dialogText(const char *key)
{
    static const bool registered = (registerEditorDialogTexts(), true);
    Q_UNUSED(registered);
    return pgxResources().get(QString::fromLatin1(key));
}

}   // namespace pgx::designer
