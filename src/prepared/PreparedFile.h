#pragma once

#include "persist/XMLDocument.h"
#include "prepared/TpgxDictionary.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <utility>
#include <vector>

class QIODevice;
class TpgxReport;
class TpgxReportPage;

namespace pgx::prepared {

// The prepared pages store's XML document, which is what a .pgp file holds.
// Its root "preparedreport" has one child per part: "previewpages" (one node
// per page), "sourcepages", "dictionary" (each alias with its source path
// "Page<N>.<name>"), "outline", "anchors", "logicalpagenumbers", "report"
// (the report's settings), "picturecache" and, while a keep moves objects,
// "cutted". Source pages, dictionary, pictures and settings live as
// objects in the store and are written into the document only on saving.
//
// With the file cache, page nodes go out to a temporary file and pageNode()
// reads them back; a loaded file is read partially, so that its pages stay
// in it until they are needed. Only the store's thread reads nodes in.
class PreparedFile
{
public:
    // A file read and checked, before anything of the store changes.
    struct Loaded
    {
        QString failure;                                  // why the file cannot be taken
        std::unique_ptr<pgx::TpgxXMLDocument> document;   // null when it cannot
        std::vector<std::unique_ptr<TpgxReportPage>> sourcePages;
        TpgxDictionary dictionary;
        std::vector<QByteArray> pictures;
        // Faults of the content (unknown source pages, aliases, classes),
        // each once: the pages are still taken, the faults skipped.
        QStringList errors;
    };

    // The store's parts written on saving; they must outlive the file.
    PreparedFile(TpgxReport *report,
                 const std::vector<std::unique_ptr<TpgxReportPage>> &sourcePages,
                 const TpgxDictionary &dictionary, const std::vector<QByteArray> &pictures);
    ~PreparedFile();
    Q_DISABLE_COPY_MOVE(PreparedFile)

    pgx::TpgxXMLDocument &document() { return *m_doc; }
    pgx::TpgxXMLItem *root() const { return m_doc->root(); }
    // The root's child of that name, made when missing.
    pgx::TpgxXMLItem *node(QByteArrayView name);
    pgx::TpgxXMLItem *pagesNode() { return node("previewpages"); }
    int pageCount() const;
    // Page node `index`, read back when it is out in the file; null for an
    // index out of range. Throws pgx::Error when it cannot be read.
    pgx::TpgxXMLItem *pageNode(int index);
    // The page nodes before `last` go out to the temporary file, backwards,
    // until one is not swappable or already out.
    void swapOutBefore(int last);

    // Empty on success, else the reason.
    QString save(QIODevice &stream);
    QString save(const QString &fileName);
    // The whole stream or file, checked; the report takes the file's
    // settings once everything else was read.
    static Loaded read(QIODevice &stream, TpgxReport *report);
    static Loaded read(const QString &fileName, TpgxReport *report);
    // Makes a document read() gave this file's document.
    void adopt(std::unique_ptr<pgx::TpgxXMLDocument> document);

    // How the dictionary names a source object: "Page<N>.<name>".
    static QString sourcePath(int sourceIndex, const QString &objectName);
    // "Page2.Memo1" -> (2, "Memo1"); page -1 when malformed.
    static std::pair<int, QString> splitSourcePath(const QString &path);
    // The report's settings a file carries, as the one child of `settings`
    // (the "report" node), named by the report's class.
    static void writeSettings(pgx::TpgxXMLItem *settings, TpgxReport *report);

private:
    static Loaded readDocument(std::unique_ptr<QIODevice> stream, TpgxReport *report);
    void writeParts();

    TpgxReport *m_report;
    const std::vector<std::unique_ptr<TpgxReportPage>> &m_sourcePages;
    const TpgxDictionary &m_dictionary;
    const std::vector<QByteArray> &m_pictures;
    std::unique_ptr<pgx::TpgxXMLDocument> m_doc;
};

}   // namespace pgx::prepared
