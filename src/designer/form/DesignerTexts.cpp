#include "designer/form/DesignerTexts.h"

#include "platform/KeyedTexts.h"
#include "report/resources/TpgxResources.h"

#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

namespace pgx::designer {

namespace {

// The texts of the designer window, by their resource keys.
constexpr KeyedText kDesignerTexts[] = {
    // Page tabs, questions, file dialogs and message box captions.
    {"dsCode", "Code"},
    {"dsData", "Data"},
    {"dsPage", "Page"},
    {"dsSaveChangesTo", "Save changes to"},
    {"dsSavePreviewChanges", "Save changes to preview page?"},
    {"dsCantLoad", "Couldn't load file"},
    {"dsLeftOut", "Left out while loading"},
    {"dsSaveOverErrors",
     "was loaded with errors; saving over it loses what could not be read. "
     "Save anyway?"},
    {"dsRepFilter", "Report (*.pgr)|*.pgr"},
    {"dsComprRepFilter", "Compressed report (*.pgr)|*.pgr"},
    {"dsTextNotFound", "Text '%s' not found"},
    {"dsReplace", "Replace this occurence of '%s'?"},
    {"dsClearScript", "This will clear all code. Do you want to continue?"},
    {"mbError", "Error"},
    {"mbConfirm", "Confirm"},
    {"mbInfo", "Information"},
    // What a host's startup screen may show.
    {"startCreateNew", "Create new report"},
    {"startCreateBlank", "Create blank report"},
    {"startOpenReport", "Open report"},
    {"startOpenLast", "Open last report"},
    {"startEditAliases", "Edit connection aliases"},
    {"startHelp", "Help"},
    // Menus and menu items.
    {"2378", "&File"},
    {"2379", "&Edit"},
    {"2383", "&Report"},
    {"2387", "&View"},
    {"2401", "&Help"},
    {"2306", "Language:"},
    // The formatting toolbars and the alignment palette.
    {"2308", "Align Left Edges"},
    {"2309", "Align Horizontal Centers"},
    {"2310", "Align Right Edges"},
    {"2311", "Align Tops"},
    {"2312", "Align Vertical Centers"},
    {"2313", "Align Bottoms"},
    {"2314", "Space Horizontally"},
    {"2315", "Space Vertically"},
    {"2316", "Center Horizontally in Band"},
    {"2317", "Center Vertically in Band"},
    {"2318", "Same Width"},
    {"2319", "Same Height"},
    {"2321", "Style"},
    {"2322", "Font Name"},
    {"2323", "Font Size"},
    {"2324", "Bold"},
    {"2325", "Italic"},
    {"2326", "Underline"},
    {"2327", "Font Color"},
    {"2330", "Align Left"},
    {"2331", "Align Center"},
    {"2332", "Align Right"},
    {"2333", "Justify"},
    {"2334", "Align Top"},
    {"2335", "Align Middle"},
    {"2336", "Align Bottom"},
    {"2338", "Top Line"},
    {"2339", "Bottom Line"},
    {"2340", "Left Line"},
    {"2341", "Right Line"},
    {"2342", "All Frame Lines"},
    {"2343", "No Frame"},
    {"2344", "Shadow"},
    {"2345", "Background Color"},
    {"2346", "Frame Color"},
    {"2347", "Frame Style"},
    {"2348", "Frame Width"},
    {"2328", "Highlight"},
    {"2461", "Font Settings"},
    {"2367", "Show Grid"},
    {"2368", "Align to Grid"},
    {"2370", "Zoom"},
    {"2372", "Select Tool"},
    {"2373", "Hand Tool"},
    {"2374", "Zoom Tool"},
    {"2375", "Edit Text Tool"},
    {"2376", "Copy Format Tool"},
    {"2377", "Insert Band"},
    {"2388", "Toolbars"},
    {"2389", "Standard"},
    {"2390", "Text"},
    {"2391", "Frame"},
    {"2392", "Alignment Palette"},
    {"2393", "Extra Tools"},
    {"2394", "Object Inspector"},
    {"2395", "Data Tree"},
    {"2396", "Report Tree"},
    {"2404", "Tab Order..."},
    {"2471", "Report (*.pgr)|*.pgr"},
    {"2474", "Connections..."},
    {"2475", "Language"},
    {"2478", "Add child band"},
    // The designer options dialog.
    {"3000", "Designer Options"},
    {"3001", "Grid"},
    {"3004", "Dialog form:"},
    {"3005", "Other"},
    {"3006", "Fonts"},
    {"3007", "Code window"},
    {"3008", "Memo editor"},
    {"3011", "Colors"},
    {"3012", "Gap between bands:"},
    {"3018", "Centimeters:"},
    {"3019", "Inches:"},
    {"3020", "Pixels:"},
    {"3021", "Show grid"},
    {"3022", "Align to Grid"},
    {"3023", "Show editor after insert"},
    {"3024", "Use object's font settings"},
    {"3025", "Workspace"},
    {"3026", "Tool windows"},
    {"3027", "LCD grid color"},
    {"3028", "Free bands placement"},
    {"3029", "Show drop-down fields list"},
    {"3030", "Show startup screen"},
    {"3031", "Restore defaults"},
    {"3032", "Show band captions"},
};

}   // namespace

void registerDesignerTexts()
{
    pgxResources().addDefaults(kDesignerTexts);
}

QString shownName(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    return name.isEmpty() ? QStringLiteral("Untitled.pgr") : name;
}

QString windowCaption(const QString &fileName)
{
    return QLatin1String("Pagoryn - ") + shownName(fileName);
}

QString saveQuestion(const QString &fileName, bool previewDesigner)
{
    registerDesignerTexts();
    if (previewDesigner)
        return resourceText("dsSavePreviewChanges");
    return resourceText("dsSaveChangesTo") + QLatin1Char(' ') + shownName(fileName)
        + QLatin1Char('?');
}

QString loadWarningsMessage(const QString &fileName, const QStringList &warnings)
{
    registerDesignerTexts();
    return resourceText("dsLeftOut") + QLatin1Char(' ') + shownName(fileName) + QLatin1String(":\n")
        + warnings.join(QLatin1Char('\n'));
}

QString saveOverErrorsQuestion(const QString &fileName)
{
    registerDesignerTexts();
    return shownName(fileName) + QLatin1Char(' ') + resourceText("dsSaveOverErrors");
}

QString qtFileFilter(const QString &pairs)
{
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString caption = parts[i].trimmed();
        if (caption.endsWith(QLatin1Char(')'))) {
            const qsizetype open = caption.lastIndexOf(QLatin1Char('('));
            if (open >= 0)
                caption = caption.left(open).trimmed();
        }
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString &pattern : patterns)
            pattern = pattern.trimmed();
        filters.append(caption + QLatin1String(" (") + patterns.join(QLatin1Char(' '))
                       + QLatin1Char(')'));
    }
    return filters.join(QLatin1String(";;"));
}

}   // namespace pgx::designer
