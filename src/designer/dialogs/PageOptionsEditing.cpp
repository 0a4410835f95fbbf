#include "designer/dialogs/PageOptionsEditing.h"

#include "designer/form/ValueTexts.h"
#include "platform/format/NumberText.h"
#include "report/resources/TpgxResources.h"
#include "report/views/TpgxSubreport.h"

#include <cmath>

namespace pgx::designer {

namespace {

using Length = PageOptionsEditing::Length;

Axis axisOf(Length which)
{
    switch (which) {
    case Length::Height:
    case Length::TopMargin:
    case Length::BottomMargin: return Axis::Y;
    default: return Axis::X;
    }
}

double &paperLength(preview::PageSettings &s, Length which)
{
    switch (which) {
    case Length::Width: return s.paperWidth;
    case Length::Height: return s.paperHeight;
    case Length::LeftMargin: return s.leftMargin;
    case Length::TopMargin: return s.topMargin;
    case Length::RightMargin: return s.rightMargin;
    default: break;
    }
    return s.bottomMargin;
}

}   // namespace

PageOptions pageOptionsOf(const TpgxReportPage &page)
{
    PageOptions options;
    options.paper = preview::pageSettingsOf(page);
    options.firstBin = page.bin();
    options.otherBin = page.binOtherPages();
    options.columns = page.columns();
    options.columnWidth = page.columnWidth();
    for (const QString &position : page.columnPositions())
        options.columnPositions << format::parseFileFloat(position).value_or(0);
    options.duplex = page.duplex();
    options.printOnPreviousPage = page.printOnPreviousPage();
    options.mirrorMargins = page.mirrorMargins();
    options.largeDesignHeight = page.largeDesignHeight();
    options.endlessWidth = page.endlessWidth();
    options.endlessHeight = page.endlessHeight();
    return options;
}

bool applyPageOptions(const PageOptions &options, TpgxReportPage &page)
{
    if (pageOptionsOf(page) == options)
        return false;
    preview::applyPageSettings(options.paper, page);
    page.setBin(options.firstBin);
    page.setBinOtherPages(options.otherBin);
    // Columns lay themselves out; the width and positions chosen follow.
    page.setColumns(options.columns);
    page.setColumnWidth(options.columnWidth);
    QStringList positions;
    for (double mm : options.columnPositions)
        positions << format::fileFloatText(mm);
    page.setColumnPositions(positions);
    page.setDuplex(options.duplex);
    page.setPrintOnPreviousPage(options.printOnPreviousPage);
    page.setMirrorMargins(options.mirrorMargins);
    page.setLargeDesignHeight(options.largeDesignHeight);
    page.setEndlessWidth(options.endlessWidth);
    page.setEndlessHeight(options.endlessHeight);
    return true;
}

QList<TpgxReportPage *> pagesSharingSettings(TpgxReportPage &page)
{
    QList<TpgxReportPage *> pages{&page};
    for (TpgxComponent *object : page.allObjects())
        if (auto *subreport = qobject_cast<TpgxSubreport *>(object))
            if (TpgxReportPage *shown = subreport->reportPage(); shown && !pages.contains(shown))
                pages << shown;
    return pages;
}

PageOptionsEditing::PageOptionsEditing(const TpgxCustomPrinter &printer, DesignUnits units,
                                       const PageOptions &options)
    : m_bins(printer.bins()), m_units(units), m_paper(printer.papers(), LengthUnit::Centimetres),
      m_options(options)
{
    m_paper.setSettings(options.paper);
    m_readable.fill(true);
}

PageOptions PageOptionsEditing::options() const
{
    PageOptions options = m_options;
    options.paper = m_paper.settings();
    return options;
}

QString PageOptionsEditing::unitName() const
{
    static constexpr const char *kKeys[] = {"uCm", "uInch", "uPix", "uChar"};
    return pgxResources().get(QString::fromLatin1(kKeys[int(m_units)]));
}

void PageOptionsEditing::choosePaper(int index)
{
    m_paper.choosePaper(index);
    m_readable[size_t(Length::Width)] = m_readable[size_t(Length::Height)] = true;
}

TpgxReportPage::TPrinterOrientation PageOptionsEditing::orientation() const
{
    return m_paper.settings().orientation;
}

void PageOptionsEditing::setOrientation(TpgxReportPage::TPrinterOrientation orientation)
{
    m_paper.setOrientation(orientation);
    m_readable[size_t(Length::Width)] = m_readable[size_t(Length::Height)] = true;
}

QStringList PageOptionsEditing::binNames() const
{
    QStringList names;
    for (const TpgxPrinterItem &bin : m_bins)
        names << bin.name;
    return names;
}

int PageOptionsEditing::binIndex(int code) const
{
    int fallback = 0;
    for (int i = 0; i < m_bins.size(); ++i) {
        if (m_bins[i].code == code)
            return i;
        if (m_bins[i].code == TpgxCustomPrinter::kDefaultBin)
            fallback = i;
    }
    return m_bins.isEmpty() ? -1 : fallback;
}

void PageOptionsEditing::chooseFirstBin(int index)
{
    if (index >= 0 && index < m_bins.size())
        m_options.firstBin = m_bins[index].code;
}

void PageOptionsEditing::chooseOtherBin(int index)
{
    if (index >= 0 && index < m_bins.size())
        m_options.otherBin = m_bins[index].code;
}

double PageOptionsEditing::toShown(double mm, Axis axis) const
{
    const double value = valuetext::millimetresToUnits(mm, m_units, axis);
    // Characters are whole cells.
    return m_units == DesignUnits::Characters ? std::round(value) : value;
}

std::optional<double> PageOptionsEditing::fromShown(const QString &text, Axis axis) const
{
    std::optional<double> value = format::parseDecimalText(text);
    if (!value)
        return std::nullopt;
    if (m_units == DesignUnits::Characters)
        *value = std::round(*value);
    return valuetext::unitsToMillimetres(*value, m_units, axis);
}

QString PageOptionsEditing::lengthText(Length which) const
{
    preview::PageSettings paper = m_paper.settings();
    const double mm
        = which == Length::ColumnWidth ? m_options.columnWidth : paperLength(paper, which);
    return valuetext::unitsText(toShown(mm, axisOf(which)));
}

bool PageOptionsEditing::setLengthText(Length which, const QString &text)
{
    bool &readable = m_readable[size_t(which)];
    // The text shown: the exact millimetres stay.
    if (text.trimmed() == lengthText(which))
        return readable = true;
    const std::optional<double> mm = fromShown(text, axisOf(which));
    readable = mm.has_value();
    if (!mm)
        return false;
    if (which == Length::ColumnWidth) {
        m_options.columnWidth = *mm;
        return true;
    }
    preview::PageSettings paper = m_paper.settings();
    paperLength(paper, which) = *mm;
    if (which == Length::Width || which == Length::Height)
        paper.paperSize = kCustomPaper;
    m_paper.setSettings(paper);
    return true;
}

void PageOptionsEditing::setColumns(int n)
{
    n = qBound(0, n, TpgxReportPage::kMaxColumns);
    m_options.columns = n;
    m_options.columnPositions.clear();
    m_options.columnWidth = 0;
    m_readable[size_t(Length::ColumnWidth)] = m_positionsReadable = true;
    if (n == 0)
        return;
    const preview::PageSettings &paper = m_paper.settings();
    m_options.columnWidth = (paper.paperWidth - paper.leftMargin - paper.rightMargin) / n;
    for (int i = 0; i < n; ++i)
        m_options.columnPositions << i * m_options.columnWidth;
}

QString PageOptionsEditing::positionsText() const
{
    QStringList lines;
    for (double mm : m_options.columnPositions)
        lines << valuetext::unitsText(toShown(mm, Axis::X));
    return lines.join(QLatin1Char('\n'));
}

bool PageOptionsEditing::setPositionsText(const QString &text)
{
    if (text == positionsText())
        return m_positionsReadable = true;
    QList<double> positions;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty())
            continue;
        const std::optional<double> mm = fromShown(line, Axis::X);
        if (!mm) {
            m_positionsReadable = false;
            return false;
        }
        positions << *mm;
    }
    m_options.columnPositions = positions;
    return m_positionsReadable = true;
}

bool PageOptionsEditing::isValid() const
{
    for (bool readable : m_readable)
        if (!readable)
            return false;
    return m_positionsReadable && m_paper.isValid() && m_options.columnWidth >= 0;
}

}   // namespace pgx::designer
