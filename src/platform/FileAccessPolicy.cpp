#include "platform/FileAccessPolicy.h"

#include "platform/SaveFile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QSet>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pgx {

namespace {

// Whatever the user allows, these hold no files a report has any business
// with, and reading some of them never ends or tells secrets.
const char *const kSpecialFolders[] = {"/proc", "/sys", "/dev"};

constexpr qint64 kReadChunk = 1024 * 1024;

bool isBelow(const QString &path, const QString &folder)
{
    if (folder == QLatin1String("/"))
        return true;
    return path == folder
        || (path.startsWith(folder) && path.size() > folder.size()
            && path.at(folder.size()) == QLatin1Char('/'));
}

bool isSpecial(const QString &path)
{
    for (const char *folder : kSpecialFolders)
        if (isBelow(path, QLatin1String(folder)))
            return true;
    return false;
}

// A folder that does not exist (yet) holds nothing: it stands for itself,
// cleaned, so that a file missing there is missing, not refused.
QString canonicalFolder(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() && !info.exists() ? QDir::cleanPath(info.absoluteFilePath())
                                                 : canonical;
}

FileOutcome refusal(FileOutcome::Refusal why, const QString &message)
{
    return {why, message};
}

FileOutcome notAllowed(const QString &fileName)
{
    return refusal(FileOutcome::NotAllowed, FileAccessPolicy::notAllowedMessage(fileName));
}

FileOutcome notFound()
{
    return refusal(FileOutcome::NotFound, QStringLiteral("The file does not exist"));
}

FileOutcome tooLarge(const QString &fileName, qint64 limit)
{
    return refusal(FileOutcome::TooLarge,
                   QStringLiteral("File '%1' is larger than the %2 bytes a report may read")
                       .arg(fileName)
                       .arg(limit));
}

FileOutcome failed(int error)
{
    return refusal(FileOutcome::Failed, QString::fromLocal8Bit(strerror(error)));
}

// Where an open descriptor really leads, whatever was swapped in between;
// empty when the system does not say.
QString pathOfDescriptor(int fd)
{
    char buffer[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = ::readlink(link.constData(), buffer, sizeof buffer - 1);
    if (n <= 0)
        return {};
    return QFile::decodeName(QByteArray(buffer, int(n)));
}

}   // namespace

struct FileAccessPolicy::Written
{
    QMutex mutex;
    QSet<QString> paths;
};

struct FileAccessPolicy::Resolved
{
    QString path;   // canonical: the file, or where it would be created
    bool exists = false;
    bool unreachable = false;   // a link to nothing, or a folder on the way missing
};

FileAccessPolicy::FileAccessPolicy()
    : m_tempFolder(QDir::tempPath()), m_written(std::make_shared<Written>())
{ }

void FileAccessPolicy::allowRead(const QString &folder)
{
    if (!folder.isEmpty() && !m_readFolders.contains(folder))
        m_readFolders.append(folder);
}

void FileAccessPolicy::allowWrite(const QString &folder)
{
    if (!folder.isEmpty() && !m_writeFolders.contains(folder))
        m_writeFolders.append(folder);
}

void FileAccessPolicy::setMaxReadBytes(qint64 bytes)
{
    m_maxReadBytes = bytes > 0 ? bytes : kDefaultMaxReadBytes;
}

FileAccessPolicy FileAccessPolicy::fromSettings(const QStringList &lines, QStringList *errors)
{
    FileAccessPolicy policy;
    for (const QString &line : lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString key = line.left(eq).trimmed();
        const QString value = eq < 0 ? QString() : line.mid(eq + 1).trimmed();
        bool ok = !value.isEmpty();
        if (ok && key == QLatin1String("read")) {
            policy.allowRead(value);
        } else if (ok && key == QLatin1String("write")) {
            policy.allowWrite(value);
        } else if (ok && key == QLatin1String("max-read-bytes")) {
            const qint64 bytes = value.toLongLong(&ok);
            if (ok && bytes > 0)
                policy.setMaxReadBytes(bytes);
            else
                ok = false;
        } else {
            ok = false;
        }
        if (!ok && errors && !line.trimmed().isEmpty())
            errors->append(QStringLiteral("Unknown file access setting '%1'").arg(line));
    }
    return policy;
}

QStringList FileAccessPolicy::toSettings() const
{
    QStringList lines;
    for (const QString &folder : m_readFolders)
        lines.append(QStringLiteral("read=") + folder);
    for (const QString &folder : m_writeFolders)
        lines.append(QStringLiteral("write=") + folder);
    if (m_maxReadBytes != kDefaultMaxReadBytes)
        lines.append(QStringLiteral("max-read-bytes=") + QString::number(m_maxReadBytes));
    return lines;
}

QString FileAccessPolicy::notAllowedMessage(const QString &fileName)
{
    return QStringLiteral("Access to '%1' is not allowed").arg(fileName);
}

// Links and ".." are resolved here, once: everything after works on the
// canonical path, and that is the path opened.
FileAccessPolicy::Resolved FileAccessPolicy::resolve(const QString &fileName) const
{
    const QString absolute = QFileInfo(fileName).absoluteFilePath();
    struct stat st;
    if (::lstat(QFile::encodeName(absolute).constData(), &st) == 0) {
        const QString canonical = QFileInfo(absolute).canonicalFilePath();
        if (canonical.isEmpty())
            return {QDir::cleanPath(absolute), false, true};
        return {canonical, true, false};
    }
    const QFileInfo info(absolute);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    const QString name = info.fileName();
    if (folder.isEmpty() || name.isEmpty() || name == QLatin1String(".")
        || name == QLatin1String(".."))
        return {QDir::cleanPath(absolute), false, true};
    return {folder == QLatin1String("/") ? folder + name : folder + QLatin1Char('/') + name, false,
            false};
}

bool FileAccessPolicy::isBelowAllowed(const QString &canonicalPath, Access access) const
{
    if (isSpecial(canonicalPath))
        return false;
    const auto below = [&](const QStringList &folders) {
        for (const QString &folder : folders) {
            const QString canonical = canonicalFolder(folder);
            if (!canonical.isEmpty() && isBelow(canonicalPath, canonical))
                return true;
        }
        return false;
    };
    if (below(m_writeFolders))
        return true;
    if (access == Access::Read) {
        if (below(m_readFolders))
            return true;
        QMutexLocker lock(&m_written->mutex);
        return m_written->paths.contains(canonicalPath);
    }
    const QString temp = canonicalFolder(m_tempFolder);
    return !temp.isEmpty() && isBelow(canonicalPath, temp);
}

FileOutcome FileAccessPolicy::decide(const Resolved &r, const QString &fileName,
                                     Access access) const
{
    if (!isBelowAllowed(r.path, access)) {
        // A file not there yet where it may be written (an INI file about
        // to be made) is only missing.
        if (access == Access::Read && !r.exists && !r.unreachable
            && isBelowAllowed(r.path, Access::Write))
            return notFound();
        return notAllowed(fileName);
    }
    if (!r.exists)
        return notFound();
    struct stat st;
    if (::stat(QFile::encodeName(r.path).constData(), &st) != 0)
        return notFound();
    if (!S_ISREG(st.st_mode))
        return notAllowed(fileName);
    return {};
}

FileOutcome FileAccessPolicy::check(const QString &fileName, Access access) const
{
    if (fileName.isEmpty())
        return notFound();
    return decide(resolve(fileName), fileName, access);
}

void FileAccessPolicy::recordWritten(const QString &canonicalPath) const
{
    QMutexLocker lock(&m_written->mutex);
    m_written->paths.insert(canonicalPath);
}

std::unique_ptr<QFile> FileAccessPolicy::open(const QString &fileName, QIODevice::OpenMode mode,
                                              FileOutcome *outcome) const
{
    FileOutcome scratch;
    FileOutcome &result = outcome ? *outcome : scratch;
    result = {};
    if (fileName.isEmpty()) {
        result = notFound();
        return nullptr;
    }
    const bool writing = mode & QIODevice::WriteOnly;
    const bool reading = mode & QIODevice::ReadOnly;
    const bool truncating = writing && (mode & QIODevice::Truncate);
    const bool mayCreate = writing && !(mode & QIODevice::ExistingOnly);
    const Access access = writing ? Access::Write : Access::Read;

    const Resolved r = resolve(fileName);
    result = decide(r, fileName, access);
    bool creating = false;
    if (result.refusal == FileOutcome::NotFound && mayCreate && !r.unreachable) {
        creating = true;
        result = {};
    }
    // Reading back what a writable folder already held needs leave to read
    // it; a file created or emptied here holds only what the script wrote.
    if (result.ok() && reading && writing && !creating && !truncating
        && !isBelowAllowed(r.path, Access::Read))
        result = notAllowed(fileName);
    if (!result.ok())
        return nullptr;

    int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    flags |= reading && writing ? O_RDWR : writing ? O_WRONLY : O_RDONLY;
    if (creating)
        flags |= O_CREAT | ((mode & QIODevice::NewOnly) ? O_EXCL : 0);
    const int fd = ::open(QFile::encodeName(r.path).constData(), flags, 0666);
    if (fd < 0) {
        const int error = errno;
        result = error == ELOOP || error == ENXIO ? notAllowed(fileName)
            : error == ENOENT                     ? notFound()
                                                  : failed(error);
        return nullptr;
    }
    const auto refuse = [&](FileOutcome why) {
        ::close(fd);
        result = std::move(why);
        return nullptr;
    };
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return refuse(notAllowed(fileName));
    // A folder on the way may have been swapped for a link since the check.
    const QString opened = pathOfDescriptor(fd);
    if (!opened.isEmpty() && !isBelowAllowed(opened, access))
        return refuse(notAllowed(fileName));
    if (reading && !truncating && st.st_size > m_maxReadBytes)
        return refuse(tooLarge(fileName, m_maxReadBytes));
    if (truncating && ::ftruncate(fd, 0) != 0)
        return refuse(failed(errno));
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

    auto file = std::make_unique<QFile>(r.path);
    if (!file->open(fd, mode & QIODevice::ReadWrite, QFileDevice::AutoCloseHandle))
        return refuse(failed(EBADF));
    if (writing)
        recordWritten(r.path);
    return file;
}

std::optional<QByteArray> FileAccessPolicy::read(const QString &fileName,
                                                 FileOutcome *outcome) const
{
    FileOutcome scratch;
    FileOutcome &result = outcome ? *outcome : scratch;
    const std::unique_ptr<QFile> file = open(fileName, QIODevice::ReadOnly, &result);
    if (!file)
        return std::nullopt;
    // The size was checked when opened; a file that grows since is read
    // only up to the ceiling.
    QByteArray bytes;
    while (!file->atEnd()) {
        const QByteArray chunk = file->read(kReadChunk);
        if (chunk.isEmpty())
            break;
        if (bytes.size() + chunk.size() > m_maxReadBytes) {
            result = tooLarge(fileName, m_maxReadBytes);
            return std::nullopt;
        }
        bytes += chunk;
    }
    return bytes;
}

FileOutcome FileAccessPolicy::save(const QString &fileName, const QByteArray &content) const
{
    if (fileName.isEmpty())
        return notFound();
    const Resolved r = resolve(fileName);
    FileOutcome result = decide(r, fileName, Access::Write);
    if (result.refusal == FileOutcome::NotFound && !r.unreachable)
        result = {};
    if (!result.ok())
        return result;
    const QString error = saveFile(r.path, content);
    if (!error.isEmpty())
        return refusal(FileOutcome::Failed, error);
    recordWritten(r.path);
    return {};
}

}   // namespace pgx
