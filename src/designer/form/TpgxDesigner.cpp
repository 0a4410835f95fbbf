#include "designer/form/TpgxDesigner.h"

#include "report/root/TpgxReport.h"

#include <QtCore/QDir>

namespace {

// One UI thread: the designer windows and their host live on it.
TpgxDesigner *gCurrent = nullptr;

// The launcher's designer component keeps the font its form stored: Arial
// 13 pixels (10 points at 96 dots per inch) in the window-text colour.
constexpr int kLauncherFontHeight = -13;
constexpr TColor kWindowTextColor = -16777208;   // clWindowText

}   // namespace

TpgxDesigner::TpgxDesigner(QObject *parent)
    : QObject(parent), m_defaultScriptLanguage(QStringLiteral("PascalScript"))
{
    gCurrent = this;
}

TpgxDesigner::~TpgxDesigner()
{
    if (gCurrent == this)
        gCurrent = nullptr;
}

void TpgxDesigner::applyLauncherValues()
{
    m_defaultScriptLanguage = QStringLiteral("PascalScript");
    TpgxFont font;
    font.setHeight(kLauncherFontHeight);
    font.setColor(kWindowTextColor);
    m_defaultFont.assign(font);
    m_defaultLeftMargin = m_defaultRightMargin = m_defaultTopMargin = m_defaultBottomMargin = 10;
    m_defaultPaperSize = 9;
    m_defaultOrientation = TpgxReportPage::poPortrait;
    m_gradientStart = kWindowColor;
    m_gradientEnd = kDefaultGradientEnd;
    m_restrictions = {};
    m_rtlLanguage = false;
}

TpgxDesigner *TpgxDesigner::current()
{
    return gCurrent;
}

TpgxDesigner *TpgxDesigner::setCurrent(TpgxDesigner *designer)
{
    TpgxDesigner *previous = gCurrent;
    gCurrent = designer;
    return previous;
}

bool TpgxDesigner::restrictionAllowed(TpgxDesignerRestriction flag)
{
    return !gCurrent || !gCurrent->restrictions().testFlag(flag);
}

void TpgxDesigner::setDefaultFont(const TpgxFont *font)
{
    if (font)
        m_defaultFont.assign(*font);
}

QString TpgxDesigner::templateFolder() const
{
    QString folder = m_templateDir.trimmed();
    if (folder.isEmpty() || folder == QLatin1String("."))
        folder = m_designing ? QDir::currentPath() : TpgxReport::programFolder();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QStringList TpgxDesigner::templateList() const
{
    QStringList list;
    if (m_onGetTemplateList) {
        m_onGetTemplateList(list);
        return list;
    }
    const QString folder = templateFolder();
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.pgr")});
    // Regular files only: a folder or a device named like a template is
    // nothing the New Item dialog could open.
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name);
    for (const QString &name : dir.entryList())
        list.append(folder + name);
    return list;
}

namespace pgx::designer {

ScopedPreviewDesigner::ScopedPreviewDesigner()
    : m_previous(TpgxDesigner::current()), m_designer(std::make_unique<TpgxDesigner>())
{
    m_designer->setRestrictions(TpgxDesigner::kPreviewRestrictions);
}

ScopedPreviewDesigner::~ScopedPreviewDesigner()
{
    // A designer made current meanwhile by someone else stays current.
    const bool wasCurrent = TpgxDesigner::current() == m_designer.get();
    m_designer.reset();
    if (wasCurrent)
        TpgxDesigner::setCurrent(m_previous.data());
}

}   // namespace pgx::designer
