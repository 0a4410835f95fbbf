#pragma once

#include "persist/XMLDocument.h"
#include "prepared/PageBuilder.h"
#include "prepared/PreparedFile.h"
#include "prepared/TpgxDictionary.h"
#include "prepared/TpgxOutline.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QSize>
#include <QtCore/QStringList>

#include <list>
#include <memory>
#include <vector>

namespace pgx {
class TpgxXMLItem;
}
namespace pgx::prepared {
class PageSequence;
}

class QIODevice;
class QPainter;
class TpgxComponent;
class TpgxPicture;
class TpgxReport;
class TpgxReportPage;

// The prepared pages of a report run, held as one XML document
// (PreparedFile: its layout, the file cache, .pgp files): one node per
// page, each object a node named by its alias holding only what differs
// from its source copy. The engine fills it page by page; the preview,
// printing and export build pages back as object trees (page(), through
// PageBuilder) and draw them (drawPage).
//
// Memory: built pages stay in the page cache (PreviewOptions.PagesInCache,
// most recently used first). With EngineOptions.UseFileCache, once the XML
// added since the last swap passes MaxMemSize MB (names and attributes plus
// 32 bytes a node), addPage swaps the page nodes before the last one out to
// a temporary file, backwards, until one is not swappable or already out;
// the first two pages always stay. A node read back only to be built, and
// not changed since, is unloaded again without being written.
//
// Drawing: the page background, then every view through its draw, with the
// margins as offset; views whose box grown by 20 device pixels misses the
// clip are skipped; even pages of a page with MirrorMargins swap the
// margins. A PDF page drawn at offset 0 is the paper and gets no clip (Qt's
// PDF engine would write the clip path again after each painter restore).
//
// Threads: a PageSequence builds pages through the builder on its own thread
// while this one may ask for pages; the builder locks what both share, the
// errors have their lock, and the page cache leaves alone the node in use.
// Everything else belongs to the store's thread.
class TpgxPreviewPages
{
public:
    enum class AddAction { Append, WriteOver };

    // The report whose options the store follows (temporary folder, file
    // cache, pages in cache) and whose settings .pgp files carry.
    explicit TpgxPreviewPages(TpgxReport *report);
    ~TpgxPreviewPages();
    Q_DISABLE_COPY_MOVE(TpgxPreviewPages)

    TpgxReport *report() const { return m_report; }
    TpgxOutline &outline() { return m_outline; }
    pgx::TpgxXMLDocument &document() { return m_file.document(); }

    // --- the run ------------------------------------------------------------
    void beginRun();
    void endRun();
    void clear();
    // Copies a report page with its objects as the source of the pages that
    // follow; every object of it gets an alias.
    void addSourcePage(TpgxReportPage *page);
    int sourcePageCount() const { return int(m_sourcePages.size()); }
    TpgxReportPage *sourcePage(int index) const;
    const TpgxDictionary &dictionary() const { return m_dictionary; }

    // lastPass: the second pass of a two-pass run, which writes no logical
    // numbers of its own.
    void beginPass(bool lastPassOfTwo = false);
    void clearFirstPass();

    void addPage(TpgxReportPage *page);
    // A band (with its visible children) onto the current page.
    void addObject(TpgxComponent *object);
    // Whether a band of the same source object (or another page footer or
    // column footer) is on the current page.
    bool bandOnCurrentPage(const TpgxComponent *band) const;
    // The object count of the current page.
    int currentPosition() const;
    // The largest bottom of the bands on the current page (page footers and
    // overlays left out); 0 for an empty page.
    double lowestBandBottom() const;
    void cutObjects(int fromIndex);
    // The cut objects at (x, y): the first lands exactly there, the rest keep
    // their places relative to it.
    void pasteObjects(double x, double y);
    // Sets one attribute of child `childIndex` of object `objectIndex` on the
    // current page (an engine fixing up what it placed); nothing when there
    // is no such child.
    void setChildProp(int objectIndex, int childIndex, QByteArrayView name,
                      const QByteArray &value);

    int count() const;
    int currentPage() const { return m_currentPage; }
    void setCurrentPage(int index) { m_currentPage = index; }
    AddAction addAction() const { return m_addAction; }
    void setAddAction(AddAction action) { m_addAction = action; }

    // --- anchors --------------------------------------------------------------
    void addAnchor(const QString &text, double curY);
    // The last anchor of that text (case ignored); -1 when none.
    int findAnchor(const QString &text) const;
    // The 1-based page of the anchor; 1 when there is none.
    int anchorPage(const QString &text) const;
    // Its top on that page (report units below the top margin); 0 when
    // there is none.
    int anchorTop(const QString &text) const;
    int anchorCount() const;
    // Every anchor after index moves to the next page, tops by newTop less
    // the top of the anchor after index.
    void shiftAnchors(int index, int newTop);

    // --- logical page numbers ---------------------------------------------------
    void nextLogicalPage();
    void closeLogicalRun();
    int logicalPageNumber() const;
    // totalPages: the engine's TotalPages.
    int logicalTotalPages(int totalPages) const;

    // --- pictures -------------------------------------------------------------
    // 1-based index of the picture appended to the cache; 0 for an empty one.
    int addPicture(const TpgxPicture &picture);
    int pictureCount() const { return int(m_pictures.size()); }

    // --- pages as objects -------------------------------------------------------
    // Page `index` built as an object tree, owned by the page cache (valid
    // until the cache lets it go or the store changes); null for an index
    // out of range.
    TpgxReportPage *page(int index);
    // In whole report units; (0, 0) for an invalid index.
    QSize pageSize(int index);
    void addEmptyPage(int index);
    // Does nothing unless at least 2 pages exist.
    void deletePage(int index);
    void modifyPage(int index, TpgxReportPage *page);
    void addPagesOf(TpgxPreviewPages &other);
    // Lets every built page go: printing does it after each sheet, so that
    // a report of any length prints with one page held as objects.
    void dropPageCache();
    // True while the engine fills the store: page() then always builds.
    void setEngineRunning(bool on);

    // Draws page `index` at the scale and offset (device pixels). Not on the
    // printer, drawing is clipped to the paper; on the printer only
    // Printable views are drawn.
    void drawPage(int index, QPainter *canvas, double scaleX, double scaleY, double offsetX,
                  double offsetY, bool onPrinter = false, int copyNumber = 0);
    // The same for `page`, built from page `index` (a PageSequence's page).
    void drawPage(TpgxReportPage *page, int index, QPainter *canvas, double scaleX, double scaleY,
                  double offsetX, double offsetY, bool onPrinter = false, int copyNumber = 0);

    // --- files ----------------------------------------------------------------
    // Empty on success, else the reason.
    QString saveToStream(QIODevice &stream);
    QString saveToFile(const QString &fileName);
    // The whole stream is read before anything changes: a damaged stream
    // leaves the store as it was and gives the reason. Pages that name an
    // unknown source page, alias or class are errors() entries.
    QString loadFromStream(QIODevice &stream);
    // False (and the store unchanged) when the file does not exist or
    // cannot be read; errorString() tells why.
    bool loadFromFile(const QString &fileName);
    const QString &errorString() const { return m_errorString; }
    // Faults of the content met while loading or building pages.
    QStringList errors() const;

    // Bands and views are what a prepared page holds; anything else a
    // damaged file names there (a report, a data set, a connection) is an
    // unknown object and is not made.
    static bool isPreparedObjectClass(const QString &className);

private:
    friend class pgx::prepared::PageSequence;   // builds pages on a second thread

    struct CachedPage
    {
        int index;
        std::unique_ptr<TpgxReportPage> page;
        // Its node was read back from its store to be built and has not
        // changed since: letting the page go unloads the node again
        // without writing it anew.
        bool unchangedFromStore = false;
    };

    // Takes what PreparedFile::read gave; its failure when there is one.
    QString adopt(pgx::prepared::PreparedFile::Loaded loaded);
    void addObjectNode(pgx::TpgxXMLItem *parent, TpgxComponent *object, int depth);
    const TpgxComponent *sourceOf(const pgx::TpgxXMLItem &objectNode) const;
    double sourceValue(const pgx::TpgxXMLItem &objectNode, QByteArrayView name) const;
    void markPageChanged(int index);
    void addError(const QString &message);
    void cacheDescriptions(TpgxReportPage *copy, int sourceIndex, TpgxReportPage *original);

    TpgxReport *m_report;
    TpgxDictionary m_dictionary;
    std::vector<std::unique_ptr<TpgxReportPage>> m_sourcePages;
    std::vector<QByteArray> m_pictures;   // saved picture data
    // Both read the three above; the file writes them on saving.
    pgx::prepared::PreparedFile m_file;
    pgx::prepared::PageBuilder m_builder;
    TpgxOutline m_outline;
    // Template pages and their copies -> index of the source page.
    QHash<const TpgxComponent *, int> m_sourceIndexOf;
    const pgx::TpgxXMLItem *m_nodeInUse = nullptr;   // by a PageSequence's thread
    std::list<CachedPage> m_pageCache;               // most recently used first
    int m_currentPage = -1;
    AddAction m_addAction = AddAction::Append;
    int m_firstPage = -1;
    int m_firstObject = 0;
    int m_firstPageOfReport = 0;
    qint64 m_addedSize = 0;
    int m_logicalCounter = 0;
    bool m_lastPassOfTwo = false;
    bool m_engineRunning = false;
    QString m_errorString;
    QStringList m_errors;
    mutable QMutex m_errorsLock;   // the builder adds errors from its thread too
};
