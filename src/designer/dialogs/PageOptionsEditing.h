#pragma once

#include "designer/form/DesignUnits.h"
#include "preview/dialogs/PageSettingsRules.h"
#include "report/pages/TpgxReportPage.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

#include <array>

namespace pgx::designer {

// Everything the page settings dialog edits of a report page. Lengths are
// millimetres, as the page keeps them.
struct PageOptions
{
    preview::PageSettings paper;   // paper, orientation and margins
    int firstBin = TpgxCustomPrinter::kDefaultBin;
    int otherBin = TpgxCustomPrinter::kDefaultBin;
    int columns = 0;
    double columnWidth = 0;
    QList<double> columnPositions;
    TpgxReportPage::TpgxDuplexMode duplex = TpgxReportPage::dmNone;
    bool printOnPreviousPage = false;
    bool mirrorMargins = false;
    bool largeDesignHeight = false;
    bool endlessWidth = false;
    bool endlessHeight = false;

    friend bool operator==(const PageOptions &, const PageOptions &) = default;
};

PageOptions pageOptionsOf(const TpgxReportPage &page);
// Writes `options` into `page`; true when it changed anything.
bool applyPageOptions(const PageOptions &options, TpgxReportPage &page);
// The page and every page shown by a subreport object lying on it: page
// settings reach them all.
QList<TpgxReportPage *> pagesSharingSettings(TpgxReportPage &page);

// The page settings dialog's rules: the printer's papers and bins, lengths
// in the designer's units (centimetres, inches, pixels, whole characters of
// 9.6 by 17 pixels), columns, and the choices that are plain values.
//
// Paper, orientation and margins follow the preview's page settings rules
// (a paper chosen takes its size from the paper table, turning the page
// swaps the sides, typing a side chooses the custom paper). A length keeps
// its exact millimetres until its text is edited, and a paper or bin the
// printer does not list stays until another is chosen, so confirming an
// untouched dialog changes nothing.
class PageOptionsEditing
{
public:
    enum class Length {
        Width,
        Height,
        LeftMargin,
        TopMargin,
        RightMargin,
        BottomMargin,
        ColumnWidth
    };
    static constexpr int kLengthCount = 7;

    PageOptionsEditing(const TpgxCustomPrinter &printer, DesignUnits units,
                       const PageOptions &options);

    PageOptions options() const;
    // The check boxes and the duplex box write these directly.
    PageOptions &choices() { return m_options; }
    DesignUnits units() const { return m_units; }
    // "cm", "in", "px" or "chr" (uCm, uInch, uPix, uChar).
    QString unitName() const;

    QStringList paperNames() const { return m_paper.paperNames(); }
    int paperIndex() const { return m_paper.paperIndex(); }
    void choosePaper(int index);
    TpgxReportPage::TPrinterOrientation orientation() const;
    void setOrientation(TpgxReportPage::TPrinterOrientation orientation);

    QStringList binNames() const;
    // The entry showing a bin: the default entry for a bin the printer
    // does not list.
    int binIndex(int code) const;
    void chooseFirstBin(int index);
    void chooseOtherBin(int index);

    QString lengthText(Length which) const;
    // False when the text is no number; the length then keeps its value
    // and the options are not valid until it reads again.
    bool setLengthText(Length which, const QString &text);

    int columns() const { return m_options.columns; }
    // n columns share the printable width: width = (paper width - left
    // margin - right margin) / n at 0, width, 2 x width, ...; 0 none.
    void setColumns(int n);
    // The positions, one a line.
    QString positionsText() const;
    bool setPositionsText(const QString &text);

    bool isValid() const;

private:
    double toShown(double mm, Axis axis) const;
    std::optional<double> fromShown(const QString &text, Axis axis) const;

    QList<TpgxPrinterItem> m_bins;
    DesignUnits m_units;
    preview::PageSettingsRules m_paper;
    PageOptions m_options;   // all but the paper
    std::array<bool, kLengthCount> m_readable{};
    bool m_positionsReadable = true;
};

}   // namespace pgx::designer
