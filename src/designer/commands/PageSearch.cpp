#include "designer/commands/PageSearch.h"

#include "designer/model/DesignerModel.h"
#include "report/pages/TpgxPage.h"
#include "report/views/TpgxMemoView.h"

namespace pgx::designer {

QString textNotFoundMessage(const QString &text)
{
    return QStringLiteral("Text '") + text + QStringLiteral("' not found");
}

QString replaceQuestion(const QString &text)
{
    return QStringLiteral("Replace this occurence of '") + text + QStringLiteral("'?");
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
