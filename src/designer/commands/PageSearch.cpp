#include "designer/commands/PageSearch.h"

#include "designer/form/DesignerTexts.h"
#include "designer/model/DesignerModel.h"
#include "report/pages/TpgxPage.h"
#include "report/views/TpgxMemoView.h"

#include <algorithm>

namespace pgx::designer {

namespace {

// The resource text of `key` with its "%s" given `text` (the text itself is
// never read as a format).
QString withText(const char *key, const QString &text)
{
    registerDesignerTexts();
    QString message = resourceText(key);
    const qsizetype at = message.indexOf(QLatin1String("%s"));
    if (at >= 0)
        message.replace(at, 2, text);
    return message;
}

}   // namespace

QString textNotFoundMessage(const QString &text)
{
    return withText("dsTextNotFound", text);
}

QString replaceQuestion(const QString &text)
{
    return withText("dsReplace", text);
}

int replaceEvery(QString &text, const QString &find, const QString &with, Qt::CaseSensitivity cs)
{
    if (find.isEmpty())
        return 0;
    int count = 0;
    qsizetype from = 0;
    while ((from = text.indexOf(find, from, cs)) >= 0) {
        text.replace(from, find.size(), with);
        from += with.size();
        ++count;
    }
    return count;
}

CodeReplacement replaceInCode(QString &text, int from, const QString &find, const QString &with,
                              Qt::CaseSensitivity cs,
                              const std::function<ReplaceAnswer(const QString &)> &ask)
{
    CodeReplacement result;
    if (find.isEmpty())
        return result;
    bool all = false;
    qsizetype at = std::clamp<qsizetype>(from, 0, text.size());
    while ((at = text.indexOf(find, at, cs)) >= 0) {
        result.found = true;
        const ReplaceAnswer answer = all ? ReplaceAnswer::All : ask(replaceQuestion(find));
        if (answer == ReplaceAnswer::Cancel)
            break;
        if (answer == ReplaceAnswer::No) {
            at += find.size();
        } else {
            all = answer == ReplaceAnswer::All;
            text.replace(at, find.size(), with);
            at += with.size();
            ++result.replaced;
        }
        result.caret = int(at);
    }
    return result;
}

TpgxCustomMemoView *PageSearch::findNext()
{
    TpgxPage *page = m_model.page();
    if (!page || m_text.isEmpty())
        return nullptr;
    const QList<TpgxComponent *> objects = page->allObjects();
    for (int i = m_next; i < objects.size(); ++i) {
        auto *text = qobject_cast<TpgxCustomMemoView *>(objects[i]);
        if (text && text->text().contains(m_text, m_cs)) {
            m_next = i + 1;
            m_model.select({text});
            return text;
        }
    }
    m_next = int(objects.size());
    return nullptr;
}

int PageSearch::replace(const QString &with, const Ask &ask, bool *found)
{
    int changed = 0;
    bool any = false;
    bool all = false;
    DesignerModel::Batch batch(m_model);
    // Each object is visited once: the search goes on after the one just
    // replaced, so a replacement holding the text cannot loop.
    while (TpgxCustomMemoView *text = findNext()) {
        any = true;
        const Answer answer = all ? Answer::All : ask(replaceQuestion(m_text));
        if (answer == Answer::Cancel)
            break;
        if (answer == Answer::No)
            continue;
        all = answer == Answer::All;
        QString value = text->text();
        // text() ends every line with CR LF; setText takes it back as lines.
        if (replaceEvery(value, m_text, with, m_cs) > 0) {
            if (value.endsWith(QStringLiteral("\r\n")))
                value.chop(2);
            text->setText(value);
            ++changed;
        }
    }
    if (changed)
        m_model.recordChange();
    if (found)
        *found = any;
    return changed;
}

}   // namespace pgx::designer
