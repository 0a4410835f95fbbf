#pragma once

#include "report/views/TpgxMemoView.h"

class TpgxDesigner;

namespace pgx::designer {

// The text format the designer gives every text object the user inserts:
// colour, font, frame, horizontal and vertical alignment and reading
// order, kept in a text object of its own that belongs to no report.
// Dot-matrix text objects print in the printer's font: they neither take
// the font nor give theirs back.
class TSampleFormat
{
public:
    // The designer's DefaultFont and RTLLanguage, when there is one;
    // otherwise a new text object's own.
    explicit TSampleFormat(const TpgxDesigner *designer);

    const TpgxMemoView &memo() const { return m_memo; }

    void applyTo(TpgxCustomMemoView &object) const;
    // Takes the format of a text object the user has just formatted.
    void remember(const TpgxCustomMemoView &object);

private:
    TpgxMemoView m_memo;
};

}   // namespace pgx::designer
