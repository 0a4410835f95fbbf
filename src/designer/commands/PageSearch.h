#pragma once

#include <QtCore/QString>

#include <functional>

class TpgxCustomMemoView;

namespace pgx::designer {

class DesignerModel;

// "Text 'xyz' not found" (dsTextNotFound): nothing was found at all.
QString textNotFoundMessage(const QString &text);
// "Replace this occurence of 'xyz'?" (dsReplace), worded as the resource.
QString replaceQuestion(const QString &text);

// Every occurrence of `find` in `text` replaced by `with`, the search going
// on after each replacement (so a replacement that holds the search text
// is not searched again). The number replaced.
int replaceEvery(QString &text, const QString &find, const QString &with, Qt::CaseSensitivity cs);

// Replace in the code: walks the occurrences of `find` in `text` from the
// character position `from`. Each is offered by `ask` (the question of
// replaceQuestion): Yes replaces it, No leaves it, Cancel stops, All
// replaces it and every later one without asking again. The search goes
// on after each replacement, so a replacement holding the search text is
// not searched again.
struct CodeReplacement
{
    int replaced = 0;     // occurrences replaced
    bool found = false;   // anything was found at all
    int caret = -1;       // after the last occurrence dealt with; -1: none
};
enum class ReplaceAnswer { Yes, No, Cancel, All };
CodeReplacement replaceInCode(QString &text, int from, const QString &find, const QString &with,
                              Qt::CaseSensitivity cs,
                              const std::function<ReplaceAnswer(const QString &question)> &ask);

// Find and replace on a page: walks the page's objects in order from where
// the last search stopped; the text object found becomes the only
// selection.
class PageSearch
{
public:
    using Answer = ReplaceAnswer;
    using Ask = std::function<Answer(const QString &question)>;

    PageSearch(DesignerModel &model, const QString &text, bool caseSensitive)
        : m_model(model), m_text(text),
          m_cs(caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive)
    { }

    // The next text object holding the text, selected; null when there is
    // none after the last one found.
    TpgxCustomMemoView *findNext();

    // Replace: each object found is offered by `ask`; Yes or All replace
    // every occurrence in it, All without asking again and on to the end
    // of the page, No goes on, Cancel stops. One undo step for all the
    // replacements. The number of objects changed; `found` tells whether
    // anything was found at all.
    int replace(const QString &with, const Ask &ask, bool *found = nullptr);

private:
    DesignerModel &m_model;
    QString m_text;
    Qt::CaseSensitivity m_cs;
    int m_next = 0;   // index in the page's objects where the next search starts
};

}   // namespace pgx::designer
