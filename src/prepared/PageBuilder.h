#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QString>

#include <functional>
#include <memory>
#include <vector>

class TpgxComponent;
class TpgxDictionary;
class TpgxReportPage;

namespace pgx {
class ParsedObjectLine;
class TpgxXMLItem;
}   // namespace pgx

namespace pgx::prepared {

// Turns a prepared page's node back into an object tree.
//
// A page node named "pageN" is a page assigned from source page N; each of
// its records is an object: a record named by an alias is the source
// object's description (parsed once per source object) with the record's
// attributes over it, the later winning; a record named by a band or view
// class is a full serialization (an object made by a script or the engine).
// A node named "TpgxReportPage" or "TpgxDMPPage" (a page edited in the
// preview or taken from another store) is read as it stands. Any other
// class a damaged file names is an unknown object: an error, not made.
//
// The builder reads what its store keeps (dictionary, source pages, saved
// pictures) and owns the descriptions of the source objects. Threads: a
// PageSequence builds on its own thread while the store's thread may build
// too. What both touch while building is locked here (the parsed
// descriptions, the copying of a source page); the rest does not change
// while a sequence lives. Errors go to the sink, which must be thread-safe.
class PageBuilder
{
public:
    enum class RecordKind {
        FromSource,   // an alias: differences from a source object
        Full,         // a band or view class: the whole object
        Unknown,      // anything else: skipped with an error
    };

    using ErrorSink = std::function<void(const QString &)>;

    PageBuilder(const TpgxDictionary &dictionary,
                const std::vector<std::unique_ptr<TpgxReportPage>> &sourcePages,
                const std::vector<QByteArray> &pictures, ErrorSink addError);
    ~PageBuilder();
    Q_DISABLE_COPY_MOVE(PageBuilder)

    // Bands and views are what a prepared page holds.
    static bool isPreparedObjectClass(const QString &className);
    static RecordKind recordKind(const QString &name, const TpgxDictionary &dictionary);
    // "page" + the source page's index.
    static QByteArray pageNodeName(int sourceIndex);
    // The source page index a page node names ("page3" -> 3); -1 for any
    // other name, full page nodes included.
    static int sourceIndexOfNode(QByteArrayView name);
    static bool isFullPageNode(QByteArrayView name);

    // The one-line description (class and all properties) objects of
    // `sourceObject`'s alias start from. Only while no page is built.
    void setDescription(const TpgxComponent *sourceObject, const QByteArray &line);
    void clear();

    // The page `pageNode` (in memory) describes, laid out; null when it
    // names no source page. Throws pgx::Error for objects nested too deep
    // or a full page node that is not a report page.
    std::unique_ptr<TpgxReportPage> build(pgx::TpgxXMLItem *pageNode);

private:
    void buildObjects(const pgx::TpgxXMLItem &parentItem, TpgxComponent *parent, int depth);
    const pgx::ParsedObjectLine &parsedDescription(const TpgxComponent *source);
    const TpgxReportPage *sourcePage(int index) const;

    const TpgxDictionary &m_dictionary;
    const std::vector<std::unique_ptr<TpgxReportPage>> &m_sourcePages;
    const std::vector<QByteArray> &m_pictures;   // saved picture data
    ErrorSink m_addError;
    // Each source copy's description, and the same parsed on first use.
    QHash<const TpgxComponent *, QByteArray> m_descriptions;
    QHash<const TpgxComponent *, std::shared_ptr<const pgx::ParsedObjectLine>> m_parsedDescriptions;
    QMutex m_parsedLock;
    // Copying marks the source page while it is read.
    QMutex m_sourceLock;
};

}   // namespace pgx::prepared
