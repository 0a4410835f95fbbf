#include "designer/inspector/ScriptScaffolding.h"

#include "platform/Error.h"
#include "platform/KeyedTexts.h"
#include "report/resources/TpgxResources.h"

namespace pgx::designer::scaffolding {

namespace {

constexpr KeyedText kTexts[] = {
    {"PascalScript", "proc=\"procedure\" begin=\"begin\" end=\"end;\" lastend=\"end.\""},
    {"C++Script", "proc=\"void\" begin=\"{\" end=\"}\" lastend=\"}\""},
    {"BasicScript", "proc=\"sub\" begin=\"\" end=\"end sub\" lastend=\"\""},
    {"JScript", "proc=\"function\" begin=\"{\" end=\"}\" lastend=\"\""},
    {"TpgxNotifyEvent",
     "PascalScript=(Sender: TpgxComponent);\nC++Script=(TpgxComponent Sender)\n"
     "BasicScript=(Sender)\nJScript=(Sender)"},
    {"TpgxCloseQueryEvent",
     "PascalScript=(Sender: TpgxComponent; var CanClose: Boolean);\n"
     "C++Script=(TpgxComponent Sender, bool &CanClose)\n"
     "BasicScript=(Sender, byref CanClose)\nJScript=(Sender, &CanClose)"},
    {"TpgxKeyEvent",
     "PascalScript=(Sender: TpgxComponent; var Key: Word; Shift: Integer);\n"
     "C++Script=(TpgxComponent Sender, word &Key, int Shift)\n"
     "BasicScript=(Sender, byref Key, Shift)\nJScript=(Sender, &Key, Shift)"},
    {"TpgxKeyPressEvent",
     "PascalScript=(Sender: TpgxComponent; var Key: Char);\n"
     "C++Script=(TpgxComponent Sender, char &Key)\n"
     "BasicScript=(Sender, byref Key)\nJScript=(Sender, &Key)"},
    {"TpgxMouseEvent",
     "PascalScript=(Sender: TpgxComponent; Button: TMouseButton; Shift: Integer; X, Y: "
     "Integer);\nC++Script=(TpgxComponent Sender, TMouseButton Button, int Shift, int X, int Y)\n"
     "BasicScript=(Sender, Button, Shift, X, Y)\nJScript=(Sender, Button, Shift, X, Y)"},
    {"TpgxMouseMoveEvent",
     "PascalScript=(Sender: TpgxComponent; Shift: Integer; X, Y: Integer);\n"
     "C++Script=(TpgxComponent Sender, int Shift, int X, int Y)\n"
     "BasicScript=(Sender, Shift, X, Y)\nJScript=(Sender, Shift, X, Y)"},
    {"TpgxPreviewClickEvent",
     "PascalScript=(Sender: TpgxView; Button: TMouseButton; Shift: Integer; var Modified: "
     "Boolean);\nC++Script=(TpgxView Sender, TMouseButton Button, int Shift, bool &Modified)\n"
     "BasicScript=(Sender, Button, Shift, byref Modified)\n"
     "JScript=(Sender, Button, Shift, &Modified)"},
    {"TpgxRunDialogsEvent",
     "PascalScript=(var Result: Boolean);\nC++Script=(bool &Result)\n"
     "BasicScript=(byref Result)\nJScript=(&Result)"},
    {"dsCantFindProc", "Could not locate the main proc"},
};

QString text(const QString &key)
{
    const QString value = pgxResources().get(key);
    return value == key ? QString() : value;
}

bool beginsWith(const QString &line, const QString &word)
{
    return !word.isEmpty() && line.startsWith(word, Qt::CaseInsensitive);
}

bool holds(const QString &line, const QString &word)
{
    return !word.isEmpty() && line.contains(word, Qt::CaseInsensitive);
}

}   // namespace

void registerScaffoldingTexts()
{
    pgxResources().addDefaults(kTexts);
}

QString languageSetting(const QString &language, const QString &key)
{
    // key="value" at the start of the entry or after a blank.
    const QString entry = text(language);
    const QString wanted = key + QLatin1String("=\"");
    for (qsizetype at = entry.indexOf(wanted, 0, Qt::CaseInsensitive); at >= 0;
         at = entry.indexOf(wanted, at + 1, Qt::CaseInsensitive)) {
        if (at > 0 && entry.at(at - 1) != QLatin1Char(' '))
            continue;
        const qsizetype from = at + wanted.size();
        const qsizetype to = entry.indexOf(QLatin1Char('"'), from);
        return to < 0 ? entry.mid(from) : entry.mid(from, to - from);
    }
    return {};
}

QString eventParameters(const QString &eventType, const QString &language)
{
    const QString prefix = language + QLatin1Char('=');
    for (const QString &line : text(eventType).split(QLatin1Char('\n')))
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.size()).trimmed();
    return {};
}

QStringList listHandlers(const QStringList &lines, const QString &language,
                         const QString &eventType)
{
    const QString proc = languageSetting(language, QStringLiteral("proc"));
    const QString parameters = eventParameters(eventType, language);
    QStringList names;
    for (const QString &line : lines) {
        if (!beginsWith(line, proc))
            continue;
        const QString rest = line.mid(proc.size());
        const qsizetype open = rest.indexOf(QLatin1Char('('));
        if (open < 0)
            continue;
        const QString name = rest.left(open).trimmed();
        const QString own = rest.mid(open).trimmed().left(255);
        if (!name.isEmpty() && own.compare(parameters, Qt::CaseInsensitive) == 0)
            names << name;
    }
    return names;
}

int findHandler(const QStringList &lines, const QString &language, const QString &name)
{
    const QString header = languageSetting(language, QStringLiteral("proc")) + QLatin1Char(' ')
        + name + QLatin1Char('(');
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(header, Qt::CaseInsensitive))
            return i;
    return -1;
}

int addHandler(QStringList &lines, const QString &language, const QString &eventType,
               const QString &name)
{
    const QString proc = languageSetting(language, QStringLiteral("proc"));
    const QString begin = languageSetting(language, QStringLiteral("begin"));
    const QString end = languageSetting(language, QStringLiteral("end"));
    const QString lastEnd = languageSetting(language, QStringLiteral("lastend"));

    int at = int(lines.size());
    if (!lastEnd.isEmpty()) {
        int last = -1;
        for (int i = int(lines.size()) - 1; i >= 0 && last < 0; --i)
            if (holds(lines[i], lastEnd))
                last = i;
        if (last <= 0)
            throw pgx::Error(pgxResources().get(QStringLiteral("dsCantFindProc")));
        // Up from the line above the last end to the main block's opening
        // line: every end goes one level deeper, every begin one back.
        at = 0;
        int depth = 1;
        for (int i = last - 1; i >= 0; --i) {
            if (holds(lines[i], end))
                ++depth;
            if (holds(lines[i], begin))
                --depth;
            if (depth == 0) {
                at = i;
                break;
            }
        }
    }
    const QStringList handler{proc + QLatin1Char(' ') + name + eventParameters(eventType, language),
                              begin, QString(), end, QString()};
    for (int i = 0; i < handler.size(); ++i)
        lines.insert(at + i, handler[i]);
    return at + 3;
}

QStringList emptyProgram(const QString &language)
{
    const QString lastEnd = languageSetting(language, QStringLiteral("lastend"));
    if (lastEnd.isEmpty())
        return {};
    return {languageSetting(language, QStringLiteral("begin")), QString(), lastEnd};
}

}   // namespace pgx::designer::scaffolding
