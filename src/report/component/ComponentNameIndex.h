#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

class TpgxComponent;

namespace pgx {

// The names of a report's objects (not the report's own), case-folded. The
// report owns it and TpgxComponent keeps it as names are set and objects
// come and go, so that the duplicate check of SetName and FindObject, which
// the serializer calls for every element, do not walk the whole report.
// Names are unique in a report except where a subtree with clashing names
// was moved in; such a name maps to several objects.
class ComponentNameIndex
{
public:
    // Empty names are not indexed.
    void add(const QString &name, TpgxComponent *component);
    void remove(const QString &name, TpgxComponent *component);
    // The objects carrying `name` in any letter case; null for none.
    const QList<TpgxComponent *> *find(const QString &name) const;
    void clear() { m_names.clear(); }

private:
    QHash<QString, QList<TpgxComponent *>> m_names;
};

}   // namespace pgx
