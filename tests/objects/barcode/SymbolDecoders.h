#pragma once

// The two decoders the barcode tests read symbols back with, zbar
// (zbarimg) and zxing-cpp (ZXingReader): programs of their own that share
// no code with the encoder. scripts/setup installs both; tests skip when
// either is missing.

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace pgx::test {

struct SymbolDecoders
{
    QString zbar = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    QString zxing = QStandardPaths::findExecutable(QStringLiteral("ZXingReader"));

    bool available() const { return !zbar.isEmpty() && !zxing.isEmpty(); }

    // The text each reads from the picture in `file`, "" when it read none.
    QString readZbar(const QString &file) const
    {
        return run(zbar, {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    }
    QString readZxing(const QString &file) const
    {
        return run(zxing, {QStringLiteral("-bytes"), file});
    }

private:
    static QString run(const QString &tool, const QStringList &arguments)
    {
        QProcess process;
        process.start(tool, arguments);
        if (!process.waitForFinished(60000))
            return QStringLiteral("(timed out)");
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }
};

}   // namespace pgx::test
