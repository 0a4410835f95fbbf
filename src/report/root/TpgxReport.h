#pragma once

#include "persist/serializer/SerializerHooks.h"
#include "platform/FileAccessPolicy.h"
#include "report/component/ComponentNameIndex.h"
#include "report/component/ReportServices.h"
#include "report/component/TpgxComponent.h"
#include "report/data/TpgxVariables.h"
#include "report/root/ReportDataSets.h"
#include "report/root/ReportOptions.h"
#include "report/styles/TpgxStyles.h"

#include <QtCore/QHash>
#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <functional>
#include <memory>

// The root of a report's component tree and the object the rest of the
// system talks to: it owns the pages, the option blocks, the data-set list,
// variables and styles, and the error list of the last operation; it loads
// and saves templates (ReportStreams.cpp), inherits from a parent template
// (ReportInheritance.cpp) and opens the designer.
namespace pgx {
class KeyStore;
}

class TpgxReport : public TpgxComponent,
                   public pgx::TpgxDefinedProperties,
                   public pgx::ReportServices
{
    Q_OBJECT
    Q_PROPERTY(QString Version READ version WRITE setVersion)
    Q_PROPERTY(QString ParentReport READ parentReport WRITE setParentReport)
    Q_PROPERTY(TpgxDataSet *DataSet READ dataSet WRITE setDataSet)
    Q_PROPERTY(QString DataSetName READ dataSetName WRITE setDataSetName)
    Q_PROPERTY(bool DotMatrixReport READ dotMatrixReport WRITE setDotMatrixReport)
    Q_PROPERTY(TpgxEngineOptions *EngineOptions READ engineOptions)
    Q_PROPERTY(QString IniFile READ iniFile WRITE setIniFile)
    Q_PROPERTY(bool OldStyleProgress READ oldStyleProgress WRITE setOldStyleProgress)
    Q_PROPERTY(TpgxPreviewOptions *PreviewOptions READ previewOptions)
    Q_PROPERTY(TpgxPrintOptions *PrintOptions READ printOptions)
    Q_PROPERTY(TpgxReportOptions *ReportOptions READ reportOptions)
    Q_PROPERTY(QString ScriptLanguage READ scriptLanguage WRITE setScriptLanguage)
    Q_PROPERTY(QStringList ScriptText READ scriptText WRITE setScriptText)
    Q_PROPERTY(bool ShowProgress READ showProgress WRITE setShowProgress)
    Q_PROPERTY(bool StoreInDFM READ storeInDfm WRITE setStoreInDfm)
    Q_PROPERTY(QString OnRunDialogs READ onRunDialogs WRITE setOnRunDialogs)
    Q_PROPERTY(QString OnStartReport READ onStartReport WRITE setOnStartReport)
    Q_PROPERTY(QString OnStopReport READ onStopReport WRITE setOnStopReport)
    Q_CLASSINFO("pgx:default:OldStyleProgress", "False")
    Q_CLASSINFO("pgx:default:ShowProgress", "True")
    Q_CLASSINFO("pgx:default:StoreInDFM", "True")

public:
    // Opens the designer on a report (the designer layer registers it).
    // Modal: returns when the designer is closed.
    using DesignerFactory = std::function<void(TpgxReport &report, bool modal, bool asChild)>;
    // Loads a parent template for ParentReport instead of the file system
    // (the host's OnLoadTemplate): fills `report` from `name`, true when done.
    using TemplateLoader = std::function<bool(TpgxReport &report, const QString &name)>;
    // The answer to an inheritance conflict: objects of the report carry
    // names the parent template's objects have.
    enum class InheritConflict { DeleteDuplicates, RenameDuplicates, Cancel };
    using ConflictPrompt = std::function<InheritConflict(const QStringList &duplicateNames)>;

    // A new report is empty (Clear runs here): version "4.2.16", settings
    // under "\Software\Velmora", all preview buttons, zoom 1, printer
    // "Default", both report dates the current time, PascalScript with the
    // script "begin" / "" / "end.".
    Q_INVOKABLE explicit TpgxReport(QObject *owner = nullptr);
    ~TpgxReport() override;

    static QString currentVersion() { return QStringLiteral("4.2.16"); }

    QString version() const { return currentVersion(); }
    // Whatever is written, the version is the one of this system.
    void setVersion(const QString &) { }
    QString parentReport() const { return m_parentReport; }
    // A non-empty name loads that template as this report's ancestor (see
    // ReportInheritance.cpp); an empty one drops the ancestor. A template
    // that cannot be found or read adds its reason to Errors, and the report
    // stays as it was, without ancestor, keeping the name (so saving does
    // not lose it). The file is looked for as an absolute name, else beside
    // the template being loaded or the report's file, then in
    // templateFolder(); it is opened through the report's file-access policy,
    // which the ancestor takes too. Parents nest at most 16 levels, so a
    // template naming itself ends there.
    void setParentReport(const QString &value);
    // The main data source; destroying it clears the reference.
    TpgxDataSet *dataSet() const { return m_dataSet; }
    void setDataSet(TpgxDataSet *value);
    QString dataSetName() const;
    // Looks the data source up among the report's; none found keeps the
    // previous reference.
    void setDataSetName(const QString &value);
    bool dotMatrixReport() const { return m_dotMatrixReport; }
    void setDotMatrixReport(bool value) { m_dotMatrixReport = value; }
    TpgxEngineOptions *engineOptions() const { return &m_engineOptions; }
    // Where designer and preview settings are kept: a key under the per-user
    // store when it begins with "\Software\", else an INI file name.
    QString iniFile() const { return m_iniFile; }
    void setIniFile(const QString &value) { m_iniFile = value; }
    bool oldStyleProgress() const { return m_oldStyleProgress; }
    void setOldStyleProgress(bool value) { m_oldStyleProgress = value; }
    // An embedded preview control used instead of a preview window; never
    // stored. Cleared when the control is destroyed.
    QObject *preview() const { return m_preview; }
    void setPreview(QObject *preview) { m_preview = preview; }
    TpgxPreviewOptions *previewOptions() const { return &m_previewOptions; }
    TpgxPrintOptions *printOptions() const { return &m_printOptions; }
    TpgxReportOptions *reportOptions() const { return &m_reportOptions; }
    QString scriptLanguage() const { return m_scriptLanguage; }
    void setScriptLanguage(const QString &value) { m_scriptLanguage = value; }
    QStringList scriptText() const { return m_scriptText; }
    void setScriptText(const QStringList &value) { m_scriptText = value; }
    bool showProgress() const { return m_showProgress; }
    void setShowProgress(bool value) { m_showProgress = value; }
    bool storeInDfm() const { return m_storeInDFM; }
    void setStoreInDfm(bool value) { m_storeInDFM = value; }
    QString onRunDialogs() const { return m_onRunDialogs; }
    void setOnRunDialogs(const QString &value) { m_onRunDialogs = value; }
    QString onStartReport() const { return m_onStartReport; }
    void setOnStartReport(const QString &value) { m_onStartReport = value; }
    QString onStopReport() const { return m_onStopReport; }
    void setOnStopReport(const QString &value) { m_onStopReport = value; }

    // The lists streamed in the report's PropData.
    TpgxReportDataSets *dataSets() const { return m_dataSets; }
    TpgxVariables *variables() const { return m_variables; }
    TpgxStyles *styles() const override { return m_styles; }
    // Takes a copy of `styles` (none empties them), then applies them to the
    // report's text objects.
    void setStyles(const TpgxStyles *styles);
    // "Date", "Time", "Page", "Page#", "TotalPages", "TotalPages#", "Line",
    // "Line#", "CopyName#".
    const QStringList &systemVariables() const { return m_systemVariables; }
    // The data source of the data-set list whose UserName is `alias`.
    TpgxDataSet *dataSetByAlias(const QString &alias) const;
    // The data source's UserName when it is in the data-set list, the text
    // clDSNotIncl when it is not, empty for none.
    QString aliasOf(const TpgxDataSet *dataSet) const;

    // The store IniFile names: a key of the per-user store when it begins
    // with "\Software\", otherwise an INI file of that name.
    std::unique_ptr<pgx::KeyStore> settingsStore() const;
    // The program's folder, with a trailing "/".
    static QString programFolder();
    // Makes PrintOptions.Printer the current printer when the printer list
    // knows that name (without regard to case); otherwise nothing changes.
    void applyPrinterOption();

    // The position of the report on the window that hosts it; carried in
    // PropData as "Left" and "Top" when not zero, kept across a load.
    QPoint designPosition() const { return m_designPosition; }
    void setDesignPosition(QPoint position) { m_designPosition = position; }

    // The file name of the last loaded template (empty after a failed load).
    QString fileName() const override { return m_fileName; }
    void setFileName(const QString &value) { m_fileName = value; }

    // Messages of the last load or run: sorted without regard to case,
    // duplicates ignored.
    const QStringList &errors() const { return m_errors; }
    void addError(const QString &message) override;
    void clearErrors() { m_errors.clear(); }
    // "The following error(s) have occured:", CR LF and the errors, one a
    // line; empty when there are none.
    QString errorsText() const;
    // What the last load dropped without it being an error (attributes no
    // property takes, references naming no object), in the order met, each
    // once, a parent template's first. Kept when the file ends early,
    // cleared by every load and by a refused password. The report never
    // shows them itself (no silent mode applies): pgrtool prints them and
    // the designer shows them, so error texts and exit codes stay as they
    // are.
    const QStringList &warnings() const { return m_warnings; }
    void addWarning(const QString &message);
    void clearWarnings()
    {
        m_warnings.clear();
        m_warned.clear();
    }
    // The last load failed its password check (nobody answered, or the
    // answer was wrong): the report is empty, and that is no error of the
    // template.
    bool passwordRejected() const { return m_passwordRejected; }
    // The password check of LoadFromStream for a report read through the
    // bare component streams, whose stored password is still scrambled.
    bool checkStoredPassword();

    // --- expressions ----------------------------------------------------------
    // The value of a report expression: a name (data field, variable,
    // system variable) or an expression of the report's script language.
    // The engine layer installs the evaluation; a failure (and a report
    // without one) raises pgx::Error with the message, which the
    // evaluation has already added to Errors.
    QVariant calc(const QString &expression) override;
    using CalcHook = std::function<QVariant(TpgxReport &report, const QString &expression)>;
    static void setCalcHook(CalcHook hook);
    // Makes `value` the script-visible "Value" (the value a text object
    // just fetched, which its highlight condition and events read), through
    // the hook the engine layer installs; nothing without one.
    void publishCurrentValue(const QVariant &value) override;
    using ValueHook = std::function<void(TpgxReport &report, const QVariant &value)>;
    static void setValueHook(ValueHook hook);
    // Reports Errors as NewSilentMode says: a message box (the platform's
    // prompts), nothing, or a pgx::Error thrown with the text.
    void reportErrors();

    // Set while the report is restored after a run or an undo step: loading
    // then asks for no password (the errors are still reported).
    bool restoring() const { return m_restoring; }
    void setRestoring(bool on) { m_restoring = on; }
    bool terminated() const { return m_terminated; }
    void setTerminated(bool on) { m_terminated = on; }
    // The drill-down groups the preview opened or closed, each as the group
    // header's name, "." and the group's number. Kept across runs and
    // loads: the preview toggles a key and prepares the report again.
    bool drillGroupToggled(const QString &key) const { return m_toggledDrillGroups.contains(key); }
    void toggleDrillGroup(const QString &key);
    void clearToggledDrillGroups() { m_toggledDrillGroups.clear(); }

    // Empties the report and forgets the file name; a missing file gives
    // false (or throws pgx::Error when raiseIfMissing); an existing file that
    // cannot be opened throws pgx::Error. See loadFromStream.
    bool loadFromFile(const QString &fileName, bool raiseIfMissing = false);
    // Reads a template, in these steps:
    //  1. the error and warning lists emptied;
    //  2. what the program set up put aside: the engine and preview options
    //     the template does not decide, IniFile, the preview, the progress
    //     switches, StoreInDFM and the design position;
    //  3. the template read by the serializer (under its load lock when the
    //     thread-safe option is set);
    //  4. a "Data" page added first when the template has none;
    //  5. what step 2 put aside put back;
    //  6. the stored (scrambled) password unscrambled;
    //  7. the errors reported, unless the password check fails, which
    //     empties the report silently.
    // A stream that is no template leaves the report empty and its message
    // in Errors.
    void loadFromStream(QIODevice *stream) override;
    // Writes the template, in these steps:
    //  1. the password scrambled for the time of writing;
    //  2. the preview detached for the time of writing, so it is never
    //     written (both put back by RAII, also when writing throws);
    //  3. the tree written; a descendant writes only what differs from its
    //     ancestor, its root compared with the ancestor's root.
    void saveToStream(QIODevice *stream, bool saveChildren = true,
                      bool writeDefaults = false) override;
    // Writes a temporary file beside the target and renames it over it.
    void saveToFile(const QString &fileName);

    // Where relative ParentReport names are looked for after the folder of
    // the report being loaded; the program's folder unless set.
    static QString templateFolder();
    static void setTemplateFolder(const QString &folder);
    static void setTemplateLoader(TemplateLoader loader);

    // Where the files this report names (parent templates, pictures, data
    // files) and its scripts open may be: the folders the user allows (the
    // program sets them, nothing by default). Parent templates it loads
    // take the same.
    const pgx::FileAccessPolicy &fileAccess() const { return m_fileAccess; }
    void setFileAccess(const pgx::FileAccessPolicy &policy) { m_fileAccess = policy; }
    // The policy in force: fileAccess() and reading below the template's
    // own folder (and the folder of the template being loaded) and the
    // template folder.
    pgx::FileAccessPolicy effectiveFileAccess() const override;
    // The ancestor report (a private copy of the parent template), or null.
    TpgxReport *ancestor() const { return m_ancestor.get(); }
    // Makes this report a descendant of `templatePath`. When objects of the
    // report have names the template's objects have, `ask` decides: delete
    // the duplicates, rename them, or cancel (the report is then restored).
    // Returns false when cancelled.
    bool inheritFrom(const QString &templatePath, const ConflictPrompt &ask);

    // Opens the designer registered by the designer layer on this report;
    // returns at once when none is registered or one is already open for
    // this report.
    void designReport(bool modal = true, bool asChild = false);
    static void setDesignerFactory(DesignerFactory factory);
    static bool hasDesignerFactory();

    // Frees all pages and objects (with the ancestor, whose components go
    // too) and resets the report's own values; IniFile, the preview
    // settings outside the outline and the file name stay.
    void clear() override;
    QString kindCaption() const override;
    bool isReportRoot() const override { return true; }

    void writeDefinedProperties(pgx::persist::PropDataWriter &writer,
                                pgx::TpgxXMLSerializer &serializer) const override;
    void readDefinedProperty(const pgx::persist::PropEntry &entry,
                             pgx::TpgxXMLSerializer &serializer) override;

signals:
    // A component of this report is being destroyed. Emitted from its
    // destructor: use the pointer only to drop references to it.
    void objectDestroyed(TpgxComponent *component);

protected:
    TpgxReport *asReport() const override { return const_cast<TpgxReport *>(this); }
    pgx::ReportServices *asReportServices() const override
    {
        return const_cast<TpgxReport *>(this);
    }
    pgx::ComponentNameIndex *nameIndex() const override;
    // Announces the component (ObjectDestroyed) unless the report itself
    // is going.
    void descendantDestroyed(TpgxComponent *component) override;

private:
    // The serializer's read plus the data page (ReportStreams.cpp).
    void readTemplate(QIODevice *stream);
    void ensureDataPage();
    bool passwordCheckPasses(const QString &password);
    void loadAncestor(const QString &name);
    QString resolveTemplatePath(const QString &name) const;

    // Kept by TpgxComponent; not while the report is being destroyed.
    mutable pgx::ComponentNameIndex m_names;

    QString m_parentReport;
    QPointer<TpgxDataSet> m_dataSet;
    QString m_dataSetName;
    bool m_dotMatrixReport = false;
    mutable TpgxEngineOptions m_engineOptions;
    QString m_iniFile;
    bool m_oldStyleProgress = false;
    QPointer<QObject> m_preview;
    mutable TpgxPreviewOptions m_previewOptions;
    mutable TpgxPrintOptions m_printOptions;
    mutable TpgxReportOptions m_reportOptions;
    QString m_scriptLanguage;
    QStringList m_scriptText;
    bool m_showProgress = true;
    bool m_storeInDFM = true;
    QString m_onRunDialogs;
    QString m_onStartReport;
    QString m_onStopReport;
    TpgxReportDataSets *m_dataSets;
    TpgxVariables *m_variables;
    TpgxStyles *m_styles;
    QStringList m_systemVariables;
    QPoint m_designPosition;
    QString m_fileName;
    // The folder of the template being loaded: relative ParentReport names
    // are looked for there first.
    QString m_loadingFolder;
    pgx::FileAccessPolicy m_fileAccess;
    QStringList m_errors;
    QStringList m_warnings;
    QSet<QString> m_warned;   // m_warnings, for the duplicate check
    std::unique_ptr<TpgxReport> m_ancestor;
    // Set while the ancestor's contents are copied in: the copy's own
    // ParentReport is then only stored, not loaded again.
    bool m_copyingAncestor = false;
    // The last LoadFromStream failed its password check.
    bool m_passwordRejected = false;
    bool m_restoring = false;
    bool m_terminated = false;
    QSet<QString> m_toggledDrillGroups;
    bool m_designerOpen = false;
    bool m_destroying = false;
};
