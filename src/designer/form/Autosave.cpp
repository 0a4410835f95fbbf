#include "designer/form/Autosave.h"

#include "platform/SaveFile.h"
#include "platform/XdgDirs.h"
#include "report/root/TpgxReport.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace pgx::designer {

Autosave::Autosave(QString folder)
    : m_folder(folder.isEmpty() ? xdg::stateHome() + QStringLiteral("/pagoryn/autosave")
                                : std::move(folder))
{ }

QString Autosave::copyPath(const QString &templateName) const
{
    // The name keeps the template's for the user to recognise; the hash of
    // its full path tells two templates of one name apart.
    const QString absolute
        = templateName.isEmpty() ? QString() : QFileInfo(templateName).absoluteFilePath();
    const QString base
        = absolute.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(absolute).completeBaseName();
    const QByteArray hash
        = QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return m_folder + QLatin1Char('/') + base + QLatin1Char('-') + QString::fromLatin1(hash)
        + QStringLiteral(".pgr");
}

QString Autosave::write(TpgxReport &report) const
{
    if (!QDir().mkpath(m_folder))
        return QStringLiteral("Cannot create the folder %1").arg(m_folder);
    // The copy must not become the report's own name.
    const QString fileName = report.fileName();
    return pgx::saveFile(copyPath(fileName), [&report](QIODevice &device) {
        report.saveToStream(&device);
        return QString();
    });
}

std::optional<QString> Autosave::leftOver(const QString &templateName) const
{
    const QString copy = copyPath(templateName);
    const QFileInfo copyInfo(copy);
    if (!copyInfo.isFile())
        return std::nullopt;
    const QFileInfo original(templateName);
    if (!templateName.isEmpty() && original.exists()
        && original.lastModified() >= copyInfo.lastModified())
        return std::nullopt;
    return copy;
}

void Autosave::remove(const QString &templateName) const
{
    QFile::remove(copyPath(templateName));
}

}   // namespace pgx::designer
