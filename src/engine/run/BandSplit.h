#pragma once

class TpgxBand;
class TpgxEngine;

namespace pgx::engine {

// Places `band`, taller than the room left, part by part from the current
// position (BandSplitter), a new column for every part after the first;
// `freshColumn` tells that nothing was placed in this column yet.
void splitBand(TpgxEngine &engine, TpgxBand *band, bool freshColumn);

}   // namespace pgx::engine
