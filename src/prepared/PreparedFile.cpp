#include "prepared/PreparedFile.h"

#include "meta/ClassDescriptor.h"
#include "meta/ClassRegistry.h"
#include "persist/XMLItem.h"
#include "persist/serializer/XMLSerializer.h"
#include "platform/Error.h"
#include "prepared/PageBuilder.h"
#include "report/pages/TpgxReportPage.h"
#include "report/root/ReportOptions.h"
#include "report/root/TpgxReport.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>

using pgx::TpgxXMLItem;

namespace pgx::prepared {

namespace {

QByteArray boolText(bool on)
{
    return on ? "1" : "0";
}

PreparedFile::Loaded failed(const QString &reason)
{
    PreparedFile::Loaded loaded;
    loaded.failure = reason;
    return loaded;
}

}   // namespace

PreparedFile::PreparedFile(TpgxReport *report,
                           const std::vector<std::unique_ptr<TpgxReportPage>> &sourcePages,
                           const TpgxDictionary &dictionary,
                           const std::vector<QByteArray> &pictures)
    : m_report(report), m_sourcePages(sourcePages), m_dictionary(dictionary), m_pictures(pictures),
      m_doc(std::make_unique<pgx::TpgxXMLDocument>())
{
    m_doc->root()->setName("preparedreport");
    m_doc->setIndented(true);
}

PreparedFile::~PreparedFile() = default;

TpgxXMLItem *PreparedFile::node(QByteArrayView name)
{
    return m_doc->root()->findItem(name);
}

int PreparedFile::pageCount() const
{
    const int at = m_doc->root()->find("previewpages");
    return at < 0 ? 0 : m_doc->root()->items(at)->count();
}

TpgxXMLItem *PreparedFile::pageNode(int index)
{
    TpgxXMLItem *item = pagesNode()->items(index);
    if (item && !item->inMemory()) {
        const pgx::TpgxXMLResult result = m_doc->swapIn(item);
        if (!result)
            throw pgx::Error(result.description());
    }
    return item;
}

void PreparedFile::swapOutBefore(int last)
{
    TpgxXMLItem *pages = pagesNode();
    for (int i = last - 1; i >= 0; --i) {
        TpgxXMLItem *item = pages->items(i);
        if (!item->swappable() || !item->inMemory())
            break;
        if (!m_doc->swapOut(item))
            break;
    }
}

// --- names -------------------------------------------------------------------

QString PreparedFile::sourcePath(int sourceIndex, const QString &objectName)
{
    return QStringLiteral("Page%1.").arg(sourceIndex) + objectName;
}

std::pair<int, QString> PreparedFile::splitSourcePath(const QString &path)
{
    static const QRegularExpression kForm(QStringLiteral("^Page(\\d+)\\.(.+)$"));
    const QRegularExpressionMatch m = kForm.match(path);
    if (!m.hasMatch())
        return {-1, QString()};
    bool ok = false;
    const int page = m.captured(1).toInt(&ok);
    return {ok ? page : -1, m.captured(2)};
}

// --- writing -----------------------------------------------------------------

void PreparedFile::writeSettings(TpgxXMLItem *settings, TpgxReport *report)
{
    settings->clear();
    TpgxXMLItem *item = settings->add();
    item->setName(pgx::describe(report).className.toLatin1());
    item->setProp("DotMatrixReport", boolText(report->dotMatrixReport()));
    item->setProp("PreviewOptions.OutlineVisible",
                  boolText(report->previewOptions()->outlineVisible));
    item->setProp("PreviewOptions.OutlineWidth",
                  QByteArray::number(report->previewOptions()->outlineWidth));
    item->setProp("ReportOptions.Name", report->reportOptions()->name.toUtf8());
}

void PreparedFile::writeParts()
{
    writeSettings(node("report"), m_report);

    TpgxXMLItem *pages = node("sourcepages");
    pages->clear();
    for (const auto &page : m_sourcePages) {
        pgx::TpgxXMLSerializer serializer;
        serializer.writeTree(page.get(), true, pages->add());
    }

    TpgxXMLItem *dictionary = node("dictionary");
    dictionary->clear();
    for (const QString &alias : m_dictionary.aliases()) {
        TpgxXMLItem *item = dictionary->add();
        item->setName(alias.toLatin1());
        item->setProp("name", m_dictionary.find(alias)->sourcePath.toUtf8());
    }

    TpgxXMLItem *cache = node("picturecache");
    cache->clear();
    for (const QByteArray &picture : m_pictures) {
        TpgxXMLItem *item = cache->add();
        item->setName("item");
        item->setProp("stream", picture.toHex().toUpper());
    }
}

QString PreparedFile::save(QIODevice &stream)
{
    writeParts();
    // ### ReportOptions.Compressed: no stream compressor exists, files are
    // plain XML.
    const pgx::TpgxXMLResult result = m_doc->saveToStream(stream);
    return result ? QString() : result.description();
}

QString PreparedFile::save(const QString &fileName)
{
    writeParts();
    const pgx::TpgxXMLResult result = m_doc->saveToFile(fileName);
    return result ? QString() : result.description();
}

// --- reading -----------------------------------------------------------------

PreparedFile::Loaded PreparedFile::read(const QString &fileName, TpgxReport *report)
{
    if (!QFileInfo(fileName).isFile())
        return failed(QStringLiteral("The file \"%1\" does not exist").arg(fileName));
    auto file = std::make_unique<QFile>(fileName);
    if (!file->open(QIODevice::ReadOnly))
        return failed(
            QStringLiteral("Cannot read the file \"%1\": %2").arg(fileName, file->errorString()));
    return readDocument(std::move(file), report);
}

PreparedFile::Loaded PreparedFile::read(QIODevice &stream, TpgxReport *report)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(stream.readAll());
    buffer->open(QIODevice::ReadOnly);
    return readDocument(std::move(buffer), report);
}

// Read partially, so that pages stay in the file until they are needed and
// keep their swappable mark; each page is still read once here, to check it.
PreparedFile::Loaded PreparedFile::readDocument(std::unique_ptr<QIODevice> stream,
                                                TpgxReport *report)
{
    Loaded loaded;
    loaded.document = std::make_unique<pgx::TpgxXMLDocument>();
    pgx::TpgxXMLDocument *doc = loaded.document.get();
    const pgx::TpgxXMLResult result = doc->loadFromStream(std::move(stream), true);
    if (!result)
        return failed(result.description());
    TpgxXMLItem *root = doc->root();
    if (root->name() != "preparedreport")
        return failed(QStringLiteral("Not a prepared report (the document is <%1>)")
                          .arg(QString::fromLatin1(root->name())));

    auto note = [&errors = loaded.errors](const QString &message) {
        if (!errors.contains(message))
            errors.append(message);
    };
    std::vector<std::unique_ptr<TpgxReportPage>> &sources = loaded.sourcePages;
    TpgxXMLItem *sourceItems = root->findItem("sourcepages");
    for (int i = 0; i < sourceItems->count(); ++i) {
        TpgxXMLItem *item = sourceItems->items(i);
        const QString className = QString::fromLatin1(item->name());
        pgx::MetaComponent *made = nullptr;
        try {
            made = pgx::ClassRegistry::create(className, nullptr);
        } catch (const pgx::Error &e) {
            return failed(QStringLiteral("Source page %1: %2").arg(i).arg(e.message()));
        }
        std::unique_ptr<TpgxReportPage> page(qobject_cast<TpgxReportPage *>(made));
        if (!page) {
            delete made;
            return failed(
                QStringLiteral("Source page %1: %2 is not a report page").arg(i).arg(className));
        }
        pgx::TpgxXMLSerializer serializer;
        try {
            serializer.readTree(page.get(), item);
        } catch (const pgx::Error &e) {
            return failed(QStringLiteral("Source page %1: %2").arg(i).arg(e.message()));
        }
        for (const QString &e : serializer.errors())
            note(e);
        sources.push_back(std::move(page));
    }

    TpgxDictionary &dictionary = loaded.dictionary;
    const TpgxXMLItem *aliases = root->findItem("dictionary");
    for (int i = 0; i < aliases->count(); ++i) {
        const TpgxXMLItem &item = *aliases->items(i);
        const QString path = QString::fromUtf8(item.prop("name"));
        const auto [pageIndex, objectName] = splitSourcePath(path);
        TpgxComponent *object = pageIndex >= 0 && pageIndex < int(sources.size())
            ? sources[size_t(pageIndex)]->findObject(objectName)
            : nullptr;
        if (!object) {
            note(QStringLiteral("The alias %1 names no source object (%2)")
                     .arg(QString::fromLatin1(item.name()), path));
            continue;
        }
        dictionary.addAlias(QString::fromLatin1(item.name()), path, object);
    }

    const TpgxXMLItem *pictureItems = root->findItem("picturecache");
    for (int i = 0; i < pictureItems->count(); ++i) {
        const QByteArray hex = pictureItems->items(i)->prop("stream");
        const QByteArray bytes = QByteArray::fromHex(hex);
        if (bytes.toHex().compare(hex, Qt::CaseInsensitive) != 0)
            note(QStringLiteral("Picture %1 of the cache is damaged").arg(i + 1));
        loaded.pictures.push_back(bytes);
    }

    // Pages: every name must lead somewhere; what does not is reported here
    // and skipped when the page is built.
    TpgxXMLItem *pages = root->findItem("previewpages");
    for (int i = 0; i < pages->count(); ++i) {
        TpgxXMLItem &page = *pages->items(i);
        const bool onDisk = !page.inMemory();
        if (onDisk) {
            const pgx::TpgxXMLResult in = doc->swapIn(&page);
            if (!in)
                return failed(QStringLiteral("Page %1: %2").arg(i + 1).arg(in.description()));
        }
        // Back to the file once checked.
        const auto unload = qScopeGuard([&page, onDisk] {
            if (onDisk)
                page.clear();
        });
        const QByteArray &name = page.name();
        if (PageBuilder::isFullPageNode(name))
            continue;
        const int source = PageBuilder::sourceIndexOfNode(name);
        if (source < 0 || source >= int(sources.size())) {
            note(QStringLiteral("Page %1 names no source page (%2)")
                     .arg(i + 1)
                     .arg(QString::fromLatin1(name)));
            continue;
        }
        std::vector<const TpgxXMLItem *> pending;
        for (int k = 0; k < page.count(); ++k)
            pending.push_back(page.items(k));
        while (!pending.empty()) {
            const TpgxXMLItem *object = pending.back();
            pending.pop_back();
            const QString objectName = QString::fromLatin1(object->name());
            if (PageBuilder::recordKind(objectName, dictionary) == PageBuilder::RecordKind::Unknown)
                note(QStringLiteral("Unknown object %1 on page %2").arg(objectName).arg(i + 1));
            for (int k = 0; k < object->count(); ++k)
                pending.push_back(object->items(k));
        }
    }

    // The report's settings, last: nothing fails after them.
    const TpgxXMLItem *settings = root->findItem("report");
    pgx::TpgxXMLSerializer settingsReader;
    if (const TpgxXMLItem *item = settings->items(0))
        settingsReader.attrsToProps(item->text(), report, true);
    for (const QString &e : settingsReader.errors())
        note(e);
    return loaded;
}

void PreparedFile::adopt(std::unique_ptr<pgx::TpgxXMLDocument> document)
{
    document->setIndented(true);
    document->setTempDir(m_report->engineOptions()->tempDir);
    m_doc = std::move(document);
}

}   // namespace pgx::prepared
