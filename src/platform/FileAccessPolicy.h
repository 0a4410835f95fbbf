#pragma once

// Where the files a report's scripts open and its template names may be.
// Templates travel between people, so what their scripts can read and
// write is decided here, once, for every file class and loader: reading
// below the folders the policy lists, writing below the folders it lets be
// written and in the temporary folder, regular files only, reads of a
// bounded size. A copy is cheap; copies share the list of files written to
// the temporary folder, which may be read back. /proc, /sys and /dev stay
// closed even when the user allows "/".
//
// There is no process-wide policy: each report carries one (its scripts
// and parent templates ask the report when they open a file), pgrtool fills
// one from --allow-read and --allow-write, the designer keeps its list in
// its settings (the form fromSettings reads). Files the user names (the
// template opened, pgrtool's own arguments) do not go through it.

#include <QtCore/QIODevice>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <optional>

class QFile;

namespace pgx {

// Why a file could not be had; None when it could.
struct FileOutcome
{
    enum Refusal {
        None,
        NotAllowed,   // outside the allowed folders, or no regular file
        NotFound,     // in an allowed folder, but not there
        TooLarge,     // larger than the read ceiling
        Failed        // the system refused (permissions, a full disk)
    };
    Refusal refusal = None;
    // For the user, empty when None: a sentence naming the file for the
    // policy's refusals, the reason alone for the others (callers name the
    // file in their own words).
    QString message;

    bool ok() const { return refusal == None; }
    // The refusals that are the policy's own, as opposed to the system's.
    bool refusedByPolicy() const { return refusal == NotAllowed || refusal == TooLarge; }
};

class FileAccessPolicy
{
public:
    enum class Access { Read, Write };
    static constexpr qint64 kDefaultMaxReadBytes = qint64(256) * 1024 * 1024;

    // Nothing readable, the system temporary folder writable.
    FileAccessPolicy();

    // Folders below which files may be read (and, for writable folders,
    // written and read). Folders that do not exist are kept but match
    // nothing until they do.
    void allowRead(const QString &folder);
    void allowWrite(const QString &folder);
    const QStringList &readFolders() const { return m_readFolders; }
    const QStringList &writeFolders() const { return m_writeFolders; }
    // The temporary folder (QDir::tempPath() by default, empty for none):
    // writable; a file in it is readable once this policy, or a copy,
    // wrote it.
    QString tempFolder() const { return m_tempFolder; }
    void setTempFolder(const QString &folder) { m_tempFolder = folder; }
    // Reads of larger files are refused; 0 or less gives the default.
    qint64 maxReadBytes() const { return m_maxReadBytes; }
    void setMaxReadBytes(qint64 bytes);

    // The settings form, one entry a line: "read=FOLDER", "write=FOLDER",
    // "max-read-bytes=N". Lines that are none of these are skipped and
    // named in `errors`.
    static FileAccessPolicy fromSettings(const QStringList &lines, QStringList *errors = nullptr);
    QStringList toSettings() const;

    // Whether `fileName` may be opened for `access`, without opening it.
    // NotFound only for a missing file whose folder is allowed; a missing
    // file anywhere else is NotAllowed, so that probing learns nothing.
    FileOutcome check(const QString &fileName, Access access) const;

    // Opens through the policy: the path with its links resolved, opened
    // without following a link swapped in since, never waiting on a FIFO,
    // and confirmed a regular file in an allowed folder once open. Writing
    // modes create a missing file unless QIODevice::ExistingOnly is given;
    // Truncate empties the file once it is confirmed. Null on refusal.
    std::unique_ptr<QFile> open(const QString &fileName, QIODevice::OpenMode mode,
                                FileOutcome *outcome) const;
    // The whole file, at most maxReadBytes().
    std::optional<QByteArray> read(const QString &fileName, FileOutcome *outcome) const;
    // Replaces the whole file through saveFile (a temporary file beside it).
    FileOutcome save(const QString &fileName, const QByteArray &content) const;

    // "Access to '<fileName>' is not allowed".
    static QString notAllowedMessage(const QString &fileName);

private:
    struct Resolved;
    Resolved resolve(const QString &fileName) const;
    bool isBelowAllowed(const QString &canonicalPath, Access access) const;
    FileOutcome decide(const Resolved &r, const QString &fileName, Access access) const;
    void recordWritten(const QString &canonicalPath) const;

    QStringList m_readFolders;
    QStringList m_writeFolders;
    QString m_tempFolder;
    qint64 m_maxReadBytes = kDefaultMaxReadBytes;
    struct Written;
    std::shared_ptr<Written> m_written;
};

}   // namespace pgx
