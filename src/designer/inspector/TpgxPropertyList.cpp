#include "designer/inspector/TpgxPropertyList.h"

#include "designer/inspector/InspectorRegistries.h"
#include "designer/inspector/PropertyEditors.h"
#include "meta/ClassDescriptor.h"
#include "report/component/TpgxComponent.h"

#include <algorithm>

namespace pgx::designer {

namespace {

// Sub-objects own sub-objects (Frame, its lines); a bound keeps a faulty
// class that points back at its owner from building for ever.
constexpr int kMaxDepth = 6;

int depthOf(const TpgxPropertyList *list)
{
    int depth = 0;
    for (; list; list = list->parentList())
        ++depth;
    return depth;
}

std::unique_ptr<TpgxPropertyEditor> defaultEditor(const PropertyInfo &property,
                                                  const EditorEnvironment &env)
{
    switch (property.kind) {
    case PropertyKind::Integer:
    case PropertyKind::Int64:
        if (property.typeName.compare(QLatin1String("Char"), Qt::CaseInsensitive) == 0)
            return std::make_unique<CharacterEditor>(env);
        return std::make_unique<IntegerEditor>(env);
    case PropertyKind::Float: return std::make_unique<FloatEditor>(env);
    case PropertyKind::Boolean: return std::make_unique<BooleanEditor>(env);
    case PropertyKind::String: return std::make_unique<StringEditor>(env);
    case PropertyKind::Event: return std::make_unique<EventEditor>(env);
    case PropertyKind::Enumeration: return std::make_unique<EnumerationEditor>(env);
    case PropertyKind::Set: return std::make_unique<SetEditor>(env);
    case PropertyKind::SubObject: return std::make_unique<ClassEditor>(env);
    case PropertyKind::Reference: return std::make_unique<ComponentEditor>(env);
    case PropertyKind::StringList:
    case PropertyKind::Variant:
    case PropertyKind::Unsupported: break;
    }
    return nullptr;
}

}   // namespace

QString TpgxPropertyItem::caption() const
{
    if (auto *element = dynamic_cast<const SetElementEditor *>(editor.get()))
        return element->elementName();
    return name();
}

std::unique_ptr<TpgxPropertyEditor> editorFor(const PropertyInfo &property, QObject *object,
                                              const EditorEnvironment &environment)
{
    const TpgxPropertyEditorCollection &editors = pgxPropertyEditors();
    if (property.kind == PropertyKind::Event) {
        if (editors.eventEditor())
            return editors.eventEditor()(environment);
        return std::make_unique<EventEditor>(environment);
    }
    if (const auto *item = editors.find(property.typeName, object, property.name))
        return item->editor ? item->editor(environment) : nullptr;
    return defaultEditor(property, environment);
}

TpgxPropertyItem *TpgxPropertyList::find(QAnyStringView name) const
{
    for (const auto &item : m_items)
        if (QAnyStringView::compare(item->caption(), name, Qt::CaseInsensitive) == 0)
            return item.get();
    return nullptr;
}

QStringList TpgxPropertyList::names() const
{
    QStringList list;
    for (const auto &item : m_items)
        list << item->caption();
    return list;
}

std::unique_ptr<TpgxPropertyList> TpgxPropertyList::build(QObject *object, TpgxComponent *component,
                                                          const EditorEnvironment &environment,
                                                          TpgxPropertyList *parent)
{
    auto list = std::make_unique<TpgxPropertyList>();
    list->m_object = object;
    list->m_parent = parent;
    if (!object)
        return list;
    const ClassDescriptor &descriptor = describe(object);
    std::vector<const PropertyInfo *> properties;
    for (const PropertyInfo &p : descriptor.properties)
        properties.push_back(&p);
    std::stable_sort(properties.begin(), properties.end(), [](auto *a, auto *b) {
        return a->name.compare(b->name, Qt::CaseInsensitive) < 0;
    });

    const bool deep = depthOf(list.get()) > kMaxDepth;
    for (const PropertyInfo *p : properties) {
        std::unique_ptr<TpgxPropertyEditor> editor = editorFor(*p, object, environment);
        if (!editor)
            continue;
        editor->addTarget({object, p, component});
        auto item = std::make_unique<TpgxPropertyItem>();
        if (editor->has(TpgxPropertyEditor::HasSubItems) && !deep) {
            if (p->kind == PropertyKind::Set) {
                item->subList = std::make_unique<TpgxPropertyList>();
                item->subList->m_object = object;
                item->subList->m_parent = list.get();
                for (int e = 0; e < p->enumNames.size(); ++e) {
                    auto element = std::make_unique<TpgxPropertyItem>();
                    element->editor = std::make_unique<SetElementEditor>(environment, e);
                    element->editor->addTarget({object, p, component});
                    item->subList->m_items.push_back(std::move(element));
                }
            } else if (QObject *sub = p->readObject(object)) {
                item->subList = build(sub, component, environment, list.get());
            }
            if (item->subList && item->subList->m_items.empty())
                item->subList.reset();
        }
        item->editor = std::move(editor);
        list->m_items.push_back(std::move(item));
    }
    return list;
}

void TpgxPropertyList::intersect(const TpgxPropertyList &other)
{
    std::vector<std::unique_ptr<TpgxPropertyItem>> kept;
    for (auto &item : m_items) {
        if (!item->editor->has(TpgxPropertyEditor::MultiObject))
            continue;
        TpgxPropertyItem *match = other.find(item->caption());
        if (!match || match->editor->property().kind != item->editor->property().kind)
            continue;
        for (const TpgxPropertyEditor::Target &target : match->editor->targets())
            item->editor->addTarget(target);
        if (item->subList) {
            if (match->subList)
                item->subList->intersect(*match->subList);
            else
                item->subList.reset();
        }
        kept.push_back(std::move(item));
    }
    m_items = std::move(kept);
}

std::unique_ptr<TpgxPropertyList> TpgxPropertyList::build(const QList<TpgxComponent *> &objects,
                                                          const EditorEnvironment &environment)
{
    if (objects.isEmpty())
        return std::make_unique<TpgxPropertyList>();
    std::unique_ptr<TpgxPropertyList> list = build(objects.first(), objects.first(), environment);
    for (qsizetype i = 1; i < objects.size(); ++i) {
        const std::unique_ptr<TpgxPropertyList> other = build(objects[i], objects[i], environment);
        list->intersect(*other);
    }
    return list;
}

std::unique_ptr<TpgxPropertyList> TpgxPropertyList::takeEvents()
{
    auto events = std::make_unique<TpgxPropertyList>();
    events->m_object = m_object;
    std::vector<std::unique_ptr<TpgxPropertyItem>> rest;
    for (auto &item : m_items) {
        if (item->editor->property().kind == PropertyKind::Event)
            events->m_items.push_back(std::move(item));
        else
            rest.push_back(std::move(item));
    }
    m_items = std::move(rest);
    return events;
}

}   // namespace pgx::designer
