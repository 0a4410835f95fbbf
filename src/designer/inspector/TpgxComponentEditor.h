#pragma once

#include "designer/inspector/TpgxPropertyEditor.h"

#include <QtCore/QList>
#include <QtCore/QString>

class TpgxComponent;

namespace pgx::designer {

// One item of an object's context menu: a toggle shown checked when its
// property is set; the caption "-" is a separator.
struct MenuItem
{
    QString caption;
    int tag = 0;
    bool checked = false;
    bool isSeparator() const { return caption == QLatin1String("-"); }
};

// The base of component editors: what a double click on an object does and
// the items it adds to the object's context menu. Created for one object
// (the primary selection) and destroyed after use.
class TpgxComponentEditor
{
public:
    TpgxComponentEditor(TpgxComponent &component, const EditorEnvironment &environment)
        : m_component(component), m_environment(environment)
    { }
    virtual ~TpgxComponentEditor() = default;

    TpgxComponent &component() const { return m_component; }
    const EditorEnvironment &environment() const { return m_environment; }

    // A double click; true when something changed. The base does nothing.
    virtual bool editComponent() { return false; }
    virtual bool canEdit() const { return false; }
    // Fills menu() with this editor's items.
    virtual void addMenuItems() { }
    // The item with `tag` was chosen; `checked` is its new state. True when
    // something changed (then as one undo step).
    virtual bool runMenuItem(int tag, bool checked)
    {
        Q_UNUSED(tag);
        Q_UNUSED(checked);
        return false;
    }

    void appendMenuItem(const QString &caption, int tag, bool checked)
    {
        m_menu << MenuItem{caption, tag, checked};
    }
    const QList<MenuItem> &menu() const { return m_menu; }
    // A fresh menu: the items as addMenuItems gives them now.
    QList<MenuItem> menuItems()
    {
        m_menu.clear();
        addMenuItems();
        return m_menu;
    }

private:
    TpgxComponent &m_component;
    EditorEnvironment m_environment;
    QList<MenuItem> m_menu;
};

}   // namespace pgx::designer
