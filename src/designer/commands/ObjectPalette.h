#pragma once

#include "designer/inspector/InspectorRegistries.h"

#include <QtCore/QList>

class TpgxPage;

namespace pgx::designer {

// The page the object palette serves.
enum class PalettePage { Code, Data, Report, Dialog, DotMatrix };

// The palette's page of `page`: none is the code page; a report page on
// the character grid is a dot-matrix page.
PalettePage palettePageOf(const TpgxPage *page);
// The page-kind bit (TpgxObjectCollection::PageKind) of a palette page; 0
// for the code page.
int pageKindBit(PalettePage page);

// One button of the object palette: a registered object without a
// category, or a category, whose button opens a menu of its objects.
struct PaletteButton
{
    TpgxObjectCollection::Item item;             // the object, or the category entry
    QList<TpgxObjectCollection::Item> objects;   // a category's objects, in registration order
    bool isCategory() const { return item.isCategory(); }
    // The page kinds that show it: an object's own; a category's are its
    // first object's (none while it has no objects).
    int pageKinds() const;
};

// The palette's buttons in the order the registry has them: one per object
// without a category, one per registered category. An object naming a
// category nobody registered gets a button of its own.
QList<PaletteButton> paletteButtons(const QList<TpgxObjectCollection::Item> &items);

// The text of a palette entry: its hint, and for the line variants with
// arrows an arrow mark (the variants share one hint).
QString paletteText(const TpgxObjectCollection::Item &item);
// The object name of an entry's action: the class, and ".<flags>" for a
// variant other than the first ("TpgxShapeView.2").
QString paletteName(const TpgxObjectCollection::Item &item);

// Whether a button shows on the page: report pages show the objects for
// report pages, dot-matrix pages those for dot-matrix pages, dialog pages
// those for dialog pages, the data page those for the data page; the code
// page none.
bool isButtonShown(const PaletteButton &button, PalettePage page);
// Whether the fixed buttons (Insert Band and the tools) show: on report and
// dot-matrix pages only.
bool areToolsShown(PalettePage page);
// The objects a category's menu lists: all of them; in a dot-matrix report
// only cross-tabs and dialog components.
QList<TpgxObjectCollection::Item> categoryMenu(const PaletteButton &button, bool dotMatrixReport);

}   // namespace pgx::designer
