#include "prepared/PageBuilder.h"

#include "meta/ClassDescriptor.h"
#include "meta/ClassRegistry.h"
#include "persist/XMLItem.h"
#include "persist/serializer/XMLSerializer.h"
#include "platform/Error.h"
#include "prepared/TpgxDictionary.h"
#include "report/bands/TpgxBand.h"
#include "report/pages/TpgxReportPage.h"
#include "report/views/TpgxPictureView.h"
#include "report/views/TpgxView.h"

using pgx::TpgxXMLItem;

namespace pgx::prepared {

namespace {

TpgxReportPage *createPage(const QString &className)
{
    pgx::MetaComponent *made = pgx::ClassRegistry::create(className, nullptr);
    auto *page = qobject_cast<TpgxReportPage *>(made);
    if (!page) {
        delete made;
        throw pgx::Error(QStringLiteral("%1 is not a report page").arg(className));
    }
    return page;
}

}   // namespace

PageBuilder::PageBuilder(const TpgxDictionary &dictionary,
                         const std::vector<std::unique_ptr<TpgxReportPage>> &sourcePages,
                         const std::vector<QByteArray> &pictures, ErrorSink addError)
    : m_dictionary(dictionary), m_sourcePages(sourcePages), m_pictures(pictures),
      m_addError(std::move(addError))
{ }

PageBuilder::~PageBuilder() = default;

bool PageBuilder::isPreparedObjectClass(const QString &name)
{
    const pgx::ClassDescriptor *d = pgx::ClassRegistry::find(name);
    return d
        && (d->metaObject->inherits(&TpgxView::staticMetaObject)
            || d->metaObject->inherits(&TpgxBand::staticMetaObject));
}

PageBuilder::RecordKind PageBuilder::recordKind(const QString &name,
                                                const TpgxDictionary &dictionary)
{
    if (dictionary.copyOf(name))
        return RecordKind::FromSource;
    return isPreparedObjectClass(name) ? RecordKind::Full : RecordKind::Unknown;
}

QByteArray PageBuilder::pageNodeName(int sourceIndex)
{
    return "page" + QByteArray::number(sourceIndex);
}

int PageBuilder::sourceIndexOfNode(QByteArrayView name)
{
    if (!name.startsWith("page") || name.size() == 4)
        return -1;
    bool ok = false;
    const int n = name.sliced(4).toByteArray().toInt(&ok);
    return ok && n >= 0 ? n : -1;
}

bool PageBuilder::isFullPageNode(QByteArrayView name)
{
    return name == "TpgxReportPage" || name == "TpgxDMPPage";
}

void PageBuilder::setDescription(const TpgxComponent *sourceObject, const QByteArray &line)
{
    m_descriptions.insert(sourceObject, line);
    m_parsedDescriptions.remove(sourceObject);
}

void PageBuilder::clear()
{
    m_descriptions.clear();
    m_parsedDescriptions.clear();
}

const TpgxReportPage *PageBuilder::sourcePage(int index) const
{
    return index >= 0 && index < int(m_sourcePages.size()) ? m_sourcePages[size_t(index)].get()
                                                           : nullptr;
}

std::unique_ptr<TpgxReportPage> PageBuilder::build(TpgxXMLItem *pageNode)
{
    const QByteArray &name = pageNode->name();
    std::unique_ptr<TpgxReportPage> page;
    if (isFullPageNode(name)) {
        page.reset(createPage(QString::fromLatin1(name)));
        pgx::TpgxXMLSerializer serializer;
        serializer.readTree(page.get(), pageNode);
        for (const QString &e : serializer.errors())
            m_addError(e);
    } else {
        const TpgxReportPage *source = sourcePage(sourceIndexOfNode(name));
        if (!source) {
            const TpgxXMLItem *pages = pageNode->parent();
            m_addError(QStringLiteral("Page %1 names no source page (%2)")
                           .arg((pages ? pages->indexOf(pageNode) : -1) + 1)
                           .arg(QString::fromLatin1(name)));
            return nullptr;
        }
        page.reset(createPage(QString::fromLatin1(source->metaObject()->className())));
        {
            // Copying marks the source while it is read: a PageSequence's
            // thread and this one may copy the same source page.
            const QMutexLocker lock(&m_sourceLock);
            page->assign(const_cast<TpgxReportPage *>(source));
        }
        buildObjects(*pageNode, page.get(), 0);
    }
    page->arrangeChildren();
    return page;
}

void PageBuilder::buildObjects(const TpgxXMLItem &parentItem, TpgxComponent *parent, int depth)
{
    if (depth > TpgxComponent::kMaxTreeDepth)
        throw pgx::Error(QStringLiteral("Objects nest too deep"));
    pgx::TpgxXMLSerializer serializer;
    serializer.setOwner(parent);
    for (int i = 0; i < parentItem.count(); ++i) {
        const TpgxXMLItem &item = *parentItem.items(i);
        const QString name = QString::fromLatin1(item.name());
        pgx::MetaComponent *made = nullptr;
        try {
            // The order recordKind() states.
            if (const TpgxComponent *source = m_dictionary.copyOf(name)) {
                made = serializer.lineToObject(parent, parsedDescription(source), true);
                if (made) {
                    serializer.attrsToProps(item.text(), made, true);
                    made->setComponentName(source->name());
                }
            } else if (isPreparedObjectClass(name)) {
                made = serializer.lineToObject(
                    parent, item.text().isEmpty() ? item.name() : item.name() + ' ' + item.text(),
                    true);
            } else {
                m_addError(QStringLiteral("Unknown object %1 on a prepared page").arg(name));
                continue;
            }
        } catch (const pgx::Error &e) {
            m_addError(e.message());
            continue;
        }
        auto *object = qobject_cast<TpgxComponent *>(made);
        if (!object)
            continue;
        if (auto *pictureView = qobject_cast<TpgxPictureView *>(object)) {
            // The picture the object showed when it was printed.
            const int index = pictureView->imageIndex();
            if (index >= 1 && index <= int(m_pictures.size()))
                pictureView->picture()->setSavedData(m_pictures[size_t(index - 1)]);
        }
        buildObjects(item, object, depth + 1);
    }
    for (const QString &e : serializer.errors())
        m_addError(e);
}

const pgx::ParsedObjectLine &PageBuilder::parsedDescription(const TpgxComponent *source)
{
    // Entries are never removed while pages are built: the reference
    // outlives the lock.
    const QMutexLocker lock(&m_parsedLock);
    auto found = m_parsedDescriptions.constFind(source);
    if (found == m_parsedDescriptions.cend())
        found = m_parsedDescriptions.insert(
            source,
            std::make_shared<const pgx::ParsedObjectLine>(
                pgx::TpgxXMLSerializer::parseObjectLine(m_descriptions.value(source))));
    return **found;
}

}   // namespace pgx::prepared
