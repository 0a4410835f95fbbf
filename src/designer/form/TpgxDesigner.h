#pragma once

#include "report/component/TpgxFont.h"
#include "report/component/Units.h"
#include "report/pages/TpgxReportPage.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

class TpgxComponent;
class TpgxReport;

// The settings an embedding program gives the designer: the defaults of a
// new report, the folders of the file dialogs, the commands the user may
// not use, and the host events that replace the designer's own dialogs.
// At most one is current (current()): creating one makes it current, and
// destroying the current one clears the reference. The host callbacks are
// never stored.
class TpgxDesigner : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool CloseQuery READ closeQuery WRITE setCloseQuery)
    Q_PROPERTY(
        QString DefaultScriptLanguage READ defaultScriptLanguage WRITE setDefaultScriptLanguage)
    Q_PROPERTY(TpgxFont *DefaultFont READ defaultFont WRITE setDefaultFont)
    Q_PROPERTY(double DefaultLeftMargin READ defaultLeftMargin WRITE setDefaultLeftMargin)
    Q_PROPERTY(double DefaultRightMargin READ defaultRightMargin WRITE setDefaultRightMargin)
    Q_PROPERTY(double DefaultTopMargin READ defaultTopMargin WRITE setDefaultTopMargin)
    Q_PROPERTY(double DefaultBottomMargin READ defaultBottomMargin WRITE setDefaultBottomMargin)
    Q_PROPERTY(int DefaultPaperSize READ defaultPaperSize WRITE setDefaultPaperSize)
    Q_PROPERTY(TpgxReportPage::TPrinterOrientation DefaultOrientation READ defaultOrientation WRITE
                   setDefaultOrientation)
    Q_PROPERTY(bool Gradient READ gradient WRITE setGradient)
    Q_PROPERTY(int GradientEnd READ gradientEnd WRITE setGradientEnd)
    Q_PROPERTY(int GradientStart READ gradientStart WRITE setGradientStart)
    Q_PROPERTY(QString OpenDir READ openDir WRITE setOpenDir)
    Q_PROPERTY(QString SaveDir READ saveDir WRITE setSaveDir)
    Q_PROPERTY(QString TemplateDir READ templateDir WRITE setTemplateDir)
    Q_PROPERTY(bool Standalone READ standalone WRITE setStandalone)
    Q_PROPERTY(
        TpgxDesigner::TpgxDesignerRestrictions Restrictions READ restrictions WRITE setRestrictions)
    Q_PROPERTY(bool RTLLanguage READ rtlLanguage WRITE setRtlLanguage)
    Q_CLASSINFO("pgx:default:CloseQuery", "True")
    Q_CLASSINFO("pgx:default:DefaultScriptLanguage", "PascalScript")
    Q_CLASSINFO("pgx:default:DefaultLeftMargin", "10")
    Q_CLASSINFO("pgx:default:DefaultRightMargin", "10")
    Q_CLASSINFO("pgx:default:DefaultTopMargin", "10")
    Q_CLASSINFO("pgx:default:DefaultBottomMargin", "10")
    Q_CLASSINFO("pgx:default:DefaultPaperSize", "9")
    Q_CLASSINFO("pgx:default:DefaultOrientation", "poPortrait")
    Q_CLASSINFO("pgx:default:Gradient", "False")
    Q_CLASSINFO("pgx:type:GradientEnd", "TColor")
    Q_CLASSINFO("pgx:default:GradientEnd", "11982554")
    Q_CLASSINFO("pgx:type:GradientStart", "TColor")
    Q_CLASSINFO("pgx:default:GradientStart", "-16777211")
    Q_CLASSINFO("pgx:default:OpenDir", "")
    Q_CLASSINFO("pgx:default:SaveDir", "")
    Q_CLASSINFO("pgx:default:TemplateDir", "")
    Q_CLASSINFO("pgx:default:Standalone", "False")
    Q_CLASSINFO("pgx:default:Restrictions", "")
    Q_CLASSINFO("pgx:default:RTLLanguage", "False")

public:
    // Commands the user may not use; the bit number is the declared order.
    enum TpgxDesignerRestriction {
        drDontInsertObject = 1 << 0,
        drDontDeletePage = 1 << 1,
        drDontCreatePage = 1 << 2,
        drDontChangePageOptions = 1 << 3,
        drDontCreateReport = 1 << 4,
        drDontLoadReport = 1 << 5,
        drDontSaveReport = 1 << 6,
        drDontPreviewReport = 1 << 7,
        drDontEditVariables = 1 << 8,
        drDontChangeReportOptions = 1 << 9,
        drDontEditReportData = 1 << 10,
        drDontShowRecentFiles = 1 << 11
    };
    Q_DECLARE_FLAGS(TpgxDesignerRestrictions, TpgxDesignerRestriction)
    Q_FLAG(TpgxDesignerRestrictions)

    // What a designer opened on a prepared page may not do (the set 950).
    static constexpr TpgxDesignerRestrictions kPreviewRestrictions
        = TpgxDesignerRestrictions::fromInt(drDontDeletePage | drDontCreatePage | drDontCreateReport
                                            | drDontLoadReport | drDontPreviewReport
                                            | drDontEditVariables | drDontChangeReportOptions);
    static constexpr TColor kDefaultGradientEnd = 11982554;   // 0xB6D6DA
    // The platform's window colour (the system colour clWindow).
    static constexpr TColor kWindowColor = -16777211;

    // Replaces the Open dialog: true when a report was loaded.
    using LoadReportEvent = std::function<bool(TpgxReport &report)>;
    // Replaces the Save dialog: true when the report was saved.
    using SaveReportEvent = std::function<bool(TpgxReport &report, bool saveAs)>;
    // The sender: the designer window, or the object just inserted.
    using NotifyEvent = std::function<void(QObject *sender)>;
    // Fills the list of templates the New Item dialog offers (full paths).
    using TemplateListEvent = std::function<void(QStringList &list)>;

    // Takes the defaults and becomes the current one.
    explicit TpgxDesigner(QObject *parent = nullptr);
    // Clears the current reference when it is this one.
    ~TpgxDesigner() override;

    // The values the launcher's own designer component carries: the
    // defaults, with a default font 13 pixels high in the window-text colour.
    void applyLauncherValues();

    static TpgxDesigner *current();
    // Makes `designer` (or none) current without creating one; returns the
    // previous one. For restoring the current one after a temporary.
    static TpgxDesigner *setCurrent(TpgxDesigner *designer);
    // True when no designer is current or the current one does not
    // restrict `flag`.
    static bool restrictionAllowed(TpgxDesignerRestriction flag);

    bool closeQuery() const { return m_closeQuery; }
    void setCloseQuery(bool value) { m_closeQuery = value; }
    QString defaultScriptLanguage() const { return m_defaultScriptLanguage; }
    void setDefaultScriptLanguage(const QString &value) { m_defaultScriptLanguage = value; }
    TpgxFont *defaultFont() const { return const_cast<TpgxFont *>(&m_defaultFont); }
    void setDefaultFont(const TpgxFont *font);
    double defaultLeftMargin() const { return m_defaultLeftMargin; }
    void setDefaultLeftMargin(double mm) { m_defaultLeftMargin = mm; }
    double defaultRightMargin() const { return m_defaultRightMargin; }
    void setDefaultRightMargin(double mm) { m_defaultRightMargin = mm; }
    double defaultTopMargin() const { return m_defaultTopMargin; }
    void setDefaultTopMargin(double mm) { m_defaultTopMargin = mm; }
    double defaultBottomMargin() const { return m_defaultBottomMargin; }
    void setDefaultBottomMargin(double mm) { m_defaultBottomMargin = mm; }
    int defaultPaperSize() const { return m_defaultPaperSize; }
    void setDefaultPaperSize(int code) { m_defaultPaperSize = code; }
    TpgxReportPage::TPrinterOrientation defaultOrientation() const { return m_defaultOrientation; }
    void setDefaultOrientation(TpgxReportPage::TPrinterOrientation value)
    {
        m_defaultOrientation = value;
    }
    bool gradient() const { return m_gradient; }
    void setGradient(bool value) { m_gradient = value; }
    TColor gradientEnd() const { return m_gradientEnd; }
    void setGradientEnd(TColor value) { m_gradientEnd = value; }
    TColor gradientStart() const { return m_gradientStart; }
    void setGradientStart(TColor value) { m_gradientStart = value; }
    QString openDir() const { return m_openDir; }
    void setOpenDir(const QString &value) { m_openDir = value; }
    QString saveDir() const { return m_saveDir; }
    void setSaveDir(const QString &value) { m_saveDir = value; }
    QString templateDir() const { return m_templateDir; }
    void setTemplateDir(const QString &value) { m_templateDir = value; }
    bool standalone() const { return m_standalone; }
    void setStandalone(bool value) { m_standalone = value; }
    TpgxDesignerRestrictions restrictions() const { return m_restrictions; }
    void setRestrictions(TpgxDesignerRestrictions value) { m_restrictions = value; }
    bool rtlLanguage() const { return m_rtlLanguage; }
    void setRtlLanguage(bool value) { m_rtlLanguage = value; }

    // Set while the component sits on a form its host is designing: the
    // template folder then defaults to the current folder.
    bool isDesigning() const { return m_designing; }
    void setIsDesigning(bool on) { m_designing = on; }

    // --- host events ---------------------------------------------------------
    const LoadReportEvent &onLoadReport() const { return m_onLoadReport; }
    void setOnLoadReport(LoadReportEvent handler) { m_onLoadReport = std::move(handler); }
    const SaveReportEvent &onSaveReport() const { return m_onSaveReport; }
    void setOnSaveReport(SaveReportEvent handler) { m_onSaveReport = std::move(handler); }
    const NotifyEvent &onShow() const { return m_onShow; }
    void setOnShow(NotifyEvent handler) { m_onShow = std::move(handler); }
    const NotifyEvent &onInsertObject() const { return m_onInsertObject; }
    void setOnInsertObject(NotifyEvent handler) { m_onInsertObject = std::move(handler); }
    const NotifyEvent &onShowStartupScreen() const { return m_onShowStartupScreen; }
    void setOnShowStartupScreen(NotifyEvent handler) { m_onShowStartupScreen = std::move(handler); }
    const TemplateListEvent &onGetTemplateList() const { return m_onGetTemplateList; }
    void setOnGetTemplateList(TemplateListEvent handler)
    {
        m_onGetTemplateList = std::move(handler);
    }

    // The templates the New Item dialog offers: what OnGetTemplateList
    // gives, else every "*.pgr" file (any letter case) in templateFolder(),
    // full paths, sorted by name.
    QStringList templateList() const;
    // TemplateDir trimmed, with a trailing "/"; when it is empty or ".", the
    // current folder while designing, else the program's folder.
    QString templateFolder() const;

private:
    bool m_closeQuery = true;
    QString m_defaultScriptLanguage;
    TpgxFont m_defaultFont;
    double m_defaultLeftMargin = 10;
    double m_defaultRightMargin = 10;
    double m_defaultTopMargin = 10;
    double m_defaultBottomMargin = 10;
    int m_defaultPaperSize = 9;
    TpgxReportPage::TPrinterOrientation m_defaultOrientation = TpgxReportPage::poPortrait;
    bool m_gradient = false;
    TColor m_gradientEnd = kDefaultGradientEnd;
    TColor m_gradientStart = kWindowColor;
    QString m_openDir;
    QString m_saveDir;
    QString m_templateDir;
    bool m_standalone = false;
    TpgxDesignerRestrictions m_restrictions;
    bool m_rtlLanguage = false;
    bool m_designing = false;
    LoadReportEvent m_onLoadReport;
    SaveReportEvent m_onSaveReport;
    NotifyEvent m_onShow;
    NotifyEvent m_onInsertObject;
    NotifyEvent m_onShowStartupScreen;
    TemplateListEvent m_onGetTemplateList;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TpgxDesigner::TpgxDesignerRestrictions)

namespace pgx::designer {

// While a designer is open on a prepared page, a designer component of its
// own with the preview restrictions is current; the one current before
// comes back when this goes (unless it was destroyed meanwhile).
class ScopedPreviewDesigner
{
public:
    ScopedPreviewDesigner();
    ~ScopedPreviewDesigner();
    ScopedPreviewDesigner(const ScopedPreviewDesigner &) = delete;
    ScopedPreviewDesigner &operator=(const ScopedPreviewDesigner &) = delete;

    TpgxDesigner &designer() { return *m_designer; }

private:
    QPointer<TpgxDesigner> m_previous;
    std::unique_ptr<TpgxDesigner> m_designer;
};

}   // namespace pgx::designer
