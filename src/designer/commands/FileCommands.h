#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

namespace pgx::designer {

class Autosave;
class DesignerWindow;

// The commands on the report as a whole: new report, new pages, deleting
// a page, open, save and save as, the question before changes would be
// lost, and the crash copies of unsaved changes. The host program's own
// ways to load and save (TpgxDesigner) take over where it has them.
class FileCommands : public QObject
{
    Q_OBJECT

public:
    explicit FileCommands(DesignerWindow &window, QObject *parent = nullptr);
    ~FileCommands() override;

    // False when the user cancelled at the save question.
    bool newReport();
    void newPage();
    void newDialog();
    void deletePage();
    // With a name (a recent file) that file, else through the Open dialog.
    // False when nothing was loaded.
    bool openReport(const QString &fileName = {});
    // False when the report was not saved (cancelled or failed).
    bool saveReport(bool saveAs);
    // Asks whether to save changes; false when the user cancelled.
    bool askToSave();

    // After a template was loaded (by the designer, its host or before the
    // window opened): what the load dropped is shown once, and a file whose
    // load reported errors is remembered for saveReport's question.
    void takeLoadOutcome();
    // After a template was loaded: a crash copy newer than it is offered.
    void offerAutosave();
    // Writes the crash copy now, while there are unsaved changes.
    void autosaveNow();
    // The window closes normally: its crash copies go.
    void closed();

signals:
    // The report went to `fileName` (or to the host program's store).
    void saved(const QString &fileName);

private:
    void loadFile(const QString &fileName);

    DesignerWindow &m_window;
    std::unique_ptr<Autosave> m_autosave;
    QString m_autosavedName;      // the template name the last crash copy was made for
    QString m_loadedWithErrors;   // the template file whose load reported errors
};

}   // namespace pgx::designer
