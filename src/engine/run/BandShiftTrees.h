#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>

#include <memory>

class TpgxBand;
class TpgxComponent;

namespace pgx::engine {

class ShiftTree;

// Each band's shift tree, built the first time an object of the band grows
// and again when the band's objects change.
class BandShiftTrees
{
public:
    BandShiftTrees();
    ~BandShiftTrees();

    // Objects below grown ones move down, as the band's shift tree and
    // their ShiftMode say; `growth` is how much each object grew.
    void shift(TpgxBand *band, const QHash<TpgxComponent *, double> &growth);

private:
    struct Entry
    {
        QList<TpgxComponent *> objects;
        std::shared_ptr<ShiftTree> tree;
    };
    QHash<TpgxBand *, Entry> m_trees;
};

}   // namespace pgx::engine
