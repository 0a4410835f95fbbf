#include "tools/pgrtool/PasswordOptions.h"

#include "platform/UserPrompts.h"
#include "report/root/TpgxReport.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <optional>

namespace pgx::tool {

namespace {

// A password is one line; a longer file is no password file.
constexpr qint64 kMaxPasswordFileSize = 64 * 1024;

// The console's prompts, except that the password question has an answer.
class PasswordFilePrompts final : public UserPrompts
{
public:
    explicit PasswordFilePrompts(QString password) : m_password(std::move(password)) { }
    void showMessage(Kind kind, const QString &text) override
    {
        UserPrompts::console().showMessage(kind, text);
    }
    std::optional<QString> askPassword(const PasswordRequest &) override { return m_password; }

private:
    QString m_password;
};

std::optional<PasswordFilePrompts> gPrompts;

QString firstLine(const QByteArray &bytes)
{
    qsizetype end = bytes.indexOf('\n');
    if (end < 0)
        end = bytes.size();
    if (end > 0 && bytes[end - 1] == '\r')
        --end;
    return QString::fromUtf8(bytes.left(end));
}

}   // namespace

bool takePasswordOption(QStringList &args, QString &error)
{
    const QString option = QStringLiteral("--password-file");
    const qsizetype at = args.indexOf(option);
    if (at < 0)
        return true;
    if (at + 1 >= args.size() || args[at + 1].startsWith(QLatin1String("--"))) {
        error = option + QStringLiteral(" needs a file");
        return false;
    }
    const QString path = args[at + 1];
    args.remove(at, 2);
    if (args.contains(option)) {
        error = option + QStringLiteral(" may be given once");
        return false;
    }
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: cannot read '%2'%3")
                    .arg(option, path,
                         info.exists() && !info.isFile() ? QStringLiteral(": not a file")
                                                         : QString());
        return false;
    }
    const QByteArray bytes = file.read(kMaxPasswordFileSize + 1);
    if (bytes.size() > kMaxPasswordFileSize) {
        error = QStringLiteral("%1: '%2' is too large for a password file").arg(option, path);
        return false;
    }
    gPrompts.emplace(firstLine(bytes));
    UserPrompts::install(&*gPrompts);
    return true;
}

QString passwordFault(const TpgxReport &report, const QString &path)
{
    if (!report.passwordRejected())
        return {};
    if (gPrompts)
        return QStringLiteral("%1: the password from --password-file is wrong").arg(path);
    return QStringLiteral("%1: the template is protected by a password; give it with "
                          "--password-file FILE")
        .arg(path);
}

}   // namespace pgx::tool
