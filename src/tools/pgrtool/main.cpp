#include "tools/pgrtool/AccessOptions.h"
#include "tools/pgrtool/MemoryOption.h"
#include "tools/pgrtool/PasswordOptions.h"
#include "tools/pgrtool/Verb.h"
#include "tools/pgrtool/Watchdog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <cstdio>
#include <memory>

using namespace pgx::tool;

namespace {

void printHelp(QTextStream &out)
{
    out << "Usage: pgrtool [--help | --version] VERB [ARGS...] [--timeout SECONDS]\n"
           "              [--script-memory MB] [--allow-read DIR]... [--allow-write DIR]...\n"
           "              [--password-file FILE]\n"
           "Headless tool for Pagoryn report templates.\n"
           "--timeout ends a verb that runs longer with exit 1.\n"
           "--script-memory is the ceiling for what the scripts' values hold\n"
           "together (1024 MB by default); a script that grows past it ends with\n"
           "\"Out of memory\" and exit 1.\n"
           "Templates and their scripts read files only below the template's own\n"
           "folder and the template folder, and write only to the temporary folder;\n"
           "--allow-read lets them read below DIR too, --allow-write read and write.\n"
           "--password-file answers the password of a protected template with the\n"
           "first line of FILE; without it such a template is not loaded.\n";
    if (!verbs().isEmpty()) {
        out << "\nVerbs:\n";
        for (const Verb &verb : verbs())
            out << "  " << QString::fromLatin1(verb.name).leftJustified(12) << verb.summary << '\n';
        out << "\nEvery verb takes --help.\n";
    }
}

const Verb *findVerb(const QString &name)
{
    for (const Verb &verb : verbs())
        if (name == QLatin1String(verb.name))
            return &verb;
    return nullptr;
}

}   // namespace

int main(int argc, char **argv)
{
    const bool fonts = argc > 1 && needsFonts(QString::fromLocal8Bit(argv[1]));
    if (fonts && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A batch run (cron) has no runtime folder, and Qt's windowing would
    // warn about it on stderr, which belongs to the report's messages: the
    // run gets a private one of its own (made 0700, removed at the end).
    std::unique_ptr<QTemporaryDir> runtimeFolder;
    if (fonts && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtimeFolder = std::make_unique<QTemporaryDir>(
            QDir::tempPath() + QStringLiteral("/pgrtool-runtime-XXXXXX"));
        if (runtimeFolder->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder->path()));
    }
    std::unique_ptr<QCoreApplication> application = fonts
        ? std::make_unique<QGuiApplication>(argc, argv)
        : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication &app = *application;
    QCoreApplication::setApplicationName(QStringLiteral("pgrtool"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PGX_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);

    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        printHelp(err);
        return ExitUsage;
    }
    const QString first = args.takeFirst();
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        printHelp(out);
        return ExitOk;
    }
    if (first == QLatin1String("--version")) {
        out << "pgrtool " << PGX_VERSION << '\n';
        return ExitOk;
    }
    const Verb *verb = findVerb(first);
    if (!verb) {
        err << "pgrtool: unknown verb '" << first << "'; see pgrtool --help\n";
        return ExitUsage;
    }
    if (args.contains(QLatin1String("--help"))) {
        out << verb->usage << '\n';
        return ExitOk;
    }
    // Every verb may be given a time limit: the script, eval and report
    // verbs run template scripts that may never end.
    QString timeoutError;
    if (!takeTimeoutOption(args, timeoutError)) {
        err << "pgrtool " << first << ": " << timeoutError << '\n';
        return ExitUsage;
    }
    QString memoryError;
    if (!takeScriptMemoryOption(args, memoryError)) {
        err << "pgrtool " << first << ": " << memoryError << '\n';
        return ExitUsage;
    }
    pgx::FileAccessPolicy fileAccess;
    QString accessError;
    if (!takeAccessOptions(args, fileAccess, accessError)) {
        err << "pgrtool " << first << ": " << accessError << '\n';
        return ExitUsage;
    }
    QString passwordError;
    if (!takePasswordOption(args, passwordError)) {
        err << "pgrtool " << first << ": " << passwordError << '\n';
        return ExitUsage;
    }
    VerbContext ctx{args, out, err, fileAccess};
    return verb->run(ctx);
}
