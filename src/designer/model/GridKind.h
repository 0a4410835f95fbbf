#pragma once

namespace pgx::designer {

// The grid a page is designed on. The numbers are those the designer's
// settings store.
enum class GridKind { Pixels = 0, Centimetres = 1, Inches = 2, Dialog = 3, Characters = 4 };

// The extra space between the top bands, the middle and the bottom bands.
double sectionSpace(GridKind grid);
// The height of a band's caption strip: 5 mm on centimetre paper, 0.2 inch
// on inch paper, a character cell's height, else 16 pixels.
double captionHeightFor(GridKind grid);
// Whether the grid is drawn as lines (millimetres or tenths of an inch)
// rather than as dots at the grid steps.
inline bool drawsLines(GridKind grid)
{
    return grid == GridKind::Centimetres || grid == GridKind::Inches;
}

}   // namespace pgx::designer
