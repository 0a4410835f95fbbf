#include "engine/run/BandFit.h"

namespace pgx::engine {

BandFit bandFit(const BandFitFacts &facts)
{
    if (!facts.breaks || facts.collecting)
        return BandFit::Place;
    const bool roomy = facts.freeSpace >= facts.height || facts.reprintingRegisteredHeader;
    if (roomy)
        return BandFit::Place;
    // A band that may split does so at the top of a page too: placed whole
    // there, what passes the bottom would be lost.
    if (facts.allowSplit)
        return BandFit::Split;
    return facts.atFreshTop ? BandFit::Place : BandFit::BreakFirst;
}

}   // namespace pgx::engine
