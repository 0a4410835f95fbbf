#include "report/component/ComponentNameIndex.h"

namespace pgx {

void ComponentNameIndex::add(const QString &name, TpgxComponent *component)
{
    if (!name.isEmpty())
        m_names[name.toCaseFolded()].append(component);
}

void ComponentNameIndex::remove(const QString &name, TpgxComponent *component)
{
    if (name.isEmpty())
        return;
    auto it = m_names.find(name.toCaseFolded());
    if (it == m_names.end())
        return;
    it->removeOne(component);
    if (it->isEmpty())
        m_names.erase(it);
}

const QList<TpgxComponent *> *ComponentNameIndex::find(const QString &name) const
{
    auto it = m_names.constFind(name.toCaseFolded());
    return it == m_names.cend() ? nullptr : &*it;
}

}   // namespace pgx
