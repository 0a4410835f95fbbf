#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <optional>

class TpgxReport;

namespace pgx::designer {

// The designer's crash copies: while a report has unsaved changes a copy
// is written every few minutes to the user's state folder
// ($XDG_STATE_HOME/pagoryn/autosave), one per template name. A normal close
// removes it; one that is still there on the next start was left by an
// abnormal end, and is offered back.
class Autosave
{
public:
    static constexpr int kIntervalMs = 3 * 60 * 1000;

    // The folder the copies go to; the user's state folder unless given.
    explicit Autosave(QString folder = {});

    // Where the copy of a template of this name goes ("" for an unnamed
    // report).
    QString copyPath(const QString &templateName) const;
    // Writes the copy; the error text, or empty when written.
    QString write(TpgxReport &report) const;
    // The copy an abnormal end left for this template, when it is newer
    // than the template itself (or the template is gone).
    std::optional<QString> leftOver(const QString &templateName) const;
    void remove(const QString &templateName) const;

private:
    QString m_folder;
};

}   // namespace pgx::designer
