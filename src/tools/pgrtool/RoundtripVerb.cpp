// pgrtool roundtrip IN OUT: loads a template and saves it again. What the
// loader could not take (unknown classes, bad values, an early end of the
// file) goes to stderr and makes the exit code 1, but what was loaded is
// still written: the output shows what the system keeps of the input,
// except over the input itself, where it would lose the rest for good.
// What the load dropped without a fault (warnings) is said the same way and
// leaves the exit code alone.

#include "tools/pgrtool/PasswordOptions.h"
#include "tools/pgrtool/Verb.h"

#include "meta/ClassRegistry.h"
#include "meta/MetaComponent.h"
#include "objects/RegisterObjects.h"
#include "persist/XMLDocument.h"
#include "persist/serializer/ComponentStreams.h"
#include "platform/Error.h"
#include "platform/SaveFile.h"
#include "report/root/RegisterClasses.h"
#include "report/root/TpgxReport.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <memory>

namespace pgx::tool {

namespace {

const char kUsage[] = "Usage: pgrtool roundtrip IN OUT [--force]\n"
                      "Loads the template IN and saves it to OUT as this version writes it.\n"
                      "Load errors (a parent template's too, looked for beside IN) are printed\n"
                      "on stderr; OUT is still written with what was loaded and the exit code\n"
                      "is 1. A file that is not a template leaves OUT untouched. OUT is\n"
                      "replaced only once it is completely written. When OUT is IN and the\n"
                      "load reported errors, nothing is written (exit code 1) unless --force\n"
                      "is given: what could not be read would be lost. What the load dropped\n"
                      "without a fault (unknown attributes, references to no object) is printed\n"
                      "as \"IN: warning: ...\" and leaves the exit code as it is. A template\n"
                      "protected by a password needs --password-file.\n";

// The class of the document's root element, or an error text.
QString rootClass(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return {};
    }
    TpgxXMLDocument document;
    const TpgxXMLResult result = document.loadFromStream(file);
    if (!result && result.status() != TpgxXMLResult::EndedEarly) {
        error = QStringLiteral("%1: %2").arg(path, result.description());
        return {};
    }
    return QString::fromLatin1(document.root()->name());
}

// OUT names the file IN was read from (through whatever path or link).
bool sameFile(const QString &in, const QString &out)
{
    const QFileInfo target(out);
    return target.exists() && target.canonicalFilePath() == QFileInfo(in).canonicalFilePath();
}

// The load's messages on stderr: the faults, then what was dropped.
void printLoadMessages(QTextStream &err, const QString &in, const QStringList &errors,
                       const QStringList &warnings)
{
    for (const QString &message : errors)
        err << in << ": " << message << '\n';
    for (const QString &message : warnings)
        err << in << ": warning: " << message << '\n';
}

int runRoundtrip(VerbContext &ctx)
{
    const bool force = ctx.args.removeAll(QStringLiteral("--force")) > 0;
    if (ctx.args.size() != 2 || ctx.args[0].startsWith(QLatin1Char('-'))
        || ctx.args[1].startsWith(QLatin1Char('-'))) {
        ctx.err << kUsage;
        return ExitUsage;
    }
    const QString in = ctx.args[0];
    const QString out = ctx.args[1];
    registerReportClasses();
    registerObjectClasses();

    QString error;
    const QString className = rootClass(in, error);
    if (!error.isEmpty()) {
        ctx.err << "pgrtool roundtrip: " << error << '\n';
        return ExitInputFault;
    }
    if (!ClassRegistry::find(className)) {
        ctx.err << "pgrtool roundtrip: " << in << ": Cannot find class " << className << '\n';
        return ExitInputFault;
    }

    std::unique_ptr<MetaComponent> component;
    QStringList errors;
    QStringList warnings;
    try {
        component.reset(ClassRegistry::create(className, nullptr));
        // A report's parent is looked for beside it, as loading it does.
        if (auto *report = qobject_cast<TpgxReport *>(component.get())) {
            report->setFileAccess(ctx.fileAccess);
            report->setFileName(QFileInfo(in).absoluteFilePath());
        }
        QFile file(in);
        if (!file.open(QIODevice::ReadOnly))
            throw Error(QStringLiteral("cannot open %1: %2").arg(in, file.errorString()));
        errors = loadComponentFromStream(component.get(), &file, &warnings);
        // A report keeps what its parent template could not give (or
        // dropped) in its own lists: those belong to this load too.
        if (const auto *report = qobject_cast<const TpgxReport *>(component.get())) {
            for (const QString &message : report->errors())
                if (!errors.contains(message))
                    errors.append(message);
            for (const QString &message : report->warnings())
                if (!warnings.contains(message))
                    warnings.append(message);
        }
        // The bare component read asks for no password; a protected
        // template is not written out to anyone who cannot give it.
        if (auto *report = qobject_cast<TpgxReport *>(component.get());
            report && !report->checkStoredPassword()) {
            ctx.err << "pgrtool roundtrip: " << passwordFault(*report, in) << '\n';
            return ExitInputFault;
        }
    } catch (const Error &e) {
        ctx.err << "pgrtool roundtrip: " << in << ": " << e.message() << '\n';
        return ExitInputFault;
    }

    if (!errors.isEmpty() && !force && sameFile(in, out)) {
        printLoadMessages(ctx.err, in, errors, warnings);
        ctx.err << "pgrtool roundtrip: " << out
                << " not written: it is the template loaded, and saving over it would lose "
                   "what the load could not read; --force saves anyway\n";
        return ExitInputFault;
    }

    const QString saveError = saveFile(out, [&component](QIODevice &target) {
        try {
            saveComponentToStream(component.get(), &target);
        } catch (const Error &e) {
            return e.message();
        }
        return QString();
    });
    if (!saveError.isEmpty()) {
        ctx.err << "pgrtool roundtrip: " << saveError << '\n';
        return ExitInputFault;
    }

    printLoadMessages(ctx.err, in, errors, warnings);
    return errors.isEmpty() ? ExitOk : ExitInputFault;
}

}   // namespace

extern const Verb kRoundtripVerb;
const Verb kRoundtripVerb
    = {"roundtrip", "load a template and save it again", kUsage, runRoundtrip};

}   // namespace pgx::tool
