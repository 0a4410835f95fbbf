#include "designer/commands/ObjectPalette.h"

#include "meta/ClassRegistry.h"
#include "report/pages/TpgxDataPage.h"
#include "report/pages/TpgxDialogPage.h"
#include "report/pages/TpgxPage.h"
#include "report/pages/TpgxReportPage.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

namespace pgx::designer {

namespace {

bool inheritsName(const QString &className, const char *base)
{
    const ClassDescriptor *descriptor = ClassRegistry::find(className);
    for (const QMetaObject *meta = descriptor ? descriptor->metaObject : nullptr; meta;
         meta = meta->superClass())
        if (qstrcmp(meta->className(), base) == 0)
            return true;
    return false;
}

}   // namespace

PalettePage palettePageOf(const TpgxPage *page)
{
    if (!page)
        return PalettePage::Code;
    if (qobject_cast<const TpgxDataPage *>(page))
        return PalettePage::Data;
    if (qobject_cast<const TpgxDialogPage *>(page))
        return PalettePage::Dialog;
    if (const auto *report = qobject_cast<const TpgxReportPage *>(page))
        return report->usesCharacterGrid() ? PalettePage::DotMatrix : PalettePage::Report;
    return PalettePage::Code;
}

int pageKindBit(PalettePage page)
{
    using K = TpgxObjectCollection::PageKind;
    switch (page) {
    case PalettePage::Data: return K::DataPage;
    case PalettePage::Report: return K::ReportPage;
    case PalettePage::Dialog: return K::DialogPage;
    case PalettePage::DotMatrix: return K::DotMatrixPage;
    case PalettePage::Code: break;
    }
    return 0;
}

int PaletteButton::pageKinds() const
{
    if (!isCategory())
        return item.pageKinds;
    return objects.isEmpty() ? 0 : objects.first().pageKinds;
}

QList<PaletteButton> paletteButtons(const QList<TpgxObjectCollection::Item> &items)
{
    // A category may be registered after its first object: first every
    // category's objects, then the buttons in registration order.
    QHash<QString, QList<TpgxObjectCollection::Item>> categories;
    for (const TpgxObjectCollection::Item &item : items)
        if (item.isCategory())
            categories.insert(item.category, {});
    for (const TpgxObjectCollection::Item &item : items)
        if (!item.isCategory() && categories.contains(item.category))
            categories[item.category] << item;
    QList<PaletteButton> buttons;
    QSet<QString> placed;
    for (const TpgxObjectCollection::Item &item : items) {
        if (!item.isCategory() && !categories.contains(item.category))
            buttons << PaletteButton{item, {}};
        else if (item.isCategory() && !placed.contains(item.category)) {
            placed.insert(item.category);
            buttons << PaletteButton{item, categories.value(item.category)};
        }
    }
    return buttons;
}

QString paletteText(const TpgxObjectCollection::Item &item)
{
    QString text = TpgxObjectCollection::hintText(item);
    if (item.className == QLatin1String("TpgxLineView")) {
        // 2 an arrow at the end, 3 at the start, 4 at both.
        switch (item.flags) {
        case 2: text += QStringLiteral(" \u2192"); break;
        case 3: text += QStringLiteral(" \u2190"); break;
        case 4: text += QStringLiteral(" \u2194"); break;
        default: break;
        }
    }
    return text;
}

QString paletteName(const TpgxObjectCollection::Item &item)
{
    if (item.isCategory())
        return item.category + QStringLiteral("Category");
    return item.flags == 0 ? item.className
                           : item.className + QLatin1Char('.') + QString::number(item.flags);
}

bool isButtonShown(const PaletteButton &button, PalettePage page)
{
    return (button.pageKinds() & pageKindBit(page)) != 0;
}

bool areToolsShown(PalettePage page)
{
    return page == PalettePage::Report || page == PalettePage::DotMatrix;
}

QList<TpgxObjectCollection::Item> categoryMenu(const PaletteButton &button, bool dotMatrixReport)
{
    if (!dotMatrixReport)
        return button.objects;
    QList<TpgxObjectCollection::Item> shown;
    for (const TpgxObjectCollection::Item &item : button.objects)
        if (inheritsName(item.className, "TpgxCustomCrossView")
            || inheritsName(item.className, "TpgxDialogComponent"))
            shown << item;
    return shown;
}

}   // namespace pgx::designer
