#pragma once

#include "designer/inspector/TpgxPropertyEditor.h"

#include <memory>
#include <vector>

class QObject;
class TpgxComponent;

namespace pgx::designer {

class TpgxPropertyList;

// One row of the inspector: a property with its editor, and the rows below
// it for sets and owned objects.
class TpgxPropertyItem
{
public:
    std::unique_ptr<TpgxPropertyEditor> editor;
    bool expanded = false;
    std::unique_ptr<TpgxPropertyList> subList;   // null when the row does not expand

    QString name() const { return editor->propertyName(); }
    // The row's caption: the property's name, or the element's for a set member.
    QString caption() const;
};

// The rows of one object (or of one property's sub-object), in
// alphabetical order, built from the reflection; with several objects the
// rows they share.
class TpgxPropertyList
{
public:
    QObject *object() const { return m_object; }
    TpgxPropertyList *parentList() const { return m_parent; }
    const std::vector<std::unique_ptr<TpgxPropertyItem>> &items() const { return m_items; }
    std::size_t count() const { return m_items.size(); }
    TpgxPropertyItem *item(std::size_t index) const { return m_items.at(index).get(); }
    // The row of that property (any case); null when there is none.
    TpgxPropertyItem *find(QAnyStringView name) const;
    QStringList names() const;

    // The rows of `object`, a property of `component` (the component itself
    // at the top). Every published property gets a row unless it is hidden
    // or its kind has no editor.
    static std::unique_ptr<TpgxPropertyList> build(QObject *object, TpgxComponent *component,
                                                   const EditorEnvironment &environment,
                                                   TpgxPropertyList *parent = nullptr);
    // The rows of several objects: those of the first object whose editor
    // allows several objects and which every other object has too (same
    // name, same kind), each targeting all of them. Empty for no objects.
    static std::unique_ptr<TpgxPropertyList> build(const QList<TpgxComponent *> &objects,
                                                   const EditorEnvironment &environment);

    // Script events apart from the rest: the Events tab shows them.
    std::unique_ptr<TpgxPropertyList> takeEvents();

private:
    void intersect(const TpgxPropertyList &other);

    QObject *m_object = nullptr;
    TpgxPropertyList *m_parent = nullptr;
    std::vector<std::unique_ptr<TpgxPropertyItem>> m_items;
};

// The editor a property of `object` gets: the registered one, the event
// editor for script events, else the kind's default. Null when the
// property is hidden or its kind has none.
std::unique_ptr<TpgxPropertyEditor> editorFor(const PropertyInfo &property, QObject *object,
                                              const EditorEnvironment &environment);

}   // namespace pgx::designer
