#pragma once

#include "engine/run/PageTexts.h"

#include <QtCore/QHash>
#include <QtCore/QList>

class TpgxBand;
class TpgxComponent;
class TpgxEngine;
class TpgxReportComponent;

namespace pgx {
class TpgxXMLItem;
}

namespace pgx::engine {

// A keep holds together the bands placed since it started: when the page
// breaks in the middle of them, they are taken off the page and put at the
// top of the next one. A page break consumes the keep, so a kept block
// taller than a page moves once and then overflows or breaks like any other
// content: it never moves again.
//
// The texts that show their page go with the kept objects and read the new
// page's number there: this part keeps track of them as well.
class KeepTogether
{
public:
    explicit KeepTogether(TpgxEngine &engine) : m_engine(engine) { }

    // From store position `from` on the current page; -1: from here.
    void start(TpgxBand *band, int from = -1);
    // Ends the keep, when `band` started it.
    void end(TpgxBand *band);
    void drop();
    bool keeping() const { return m_keeping; }
    // At a page break: takes the kept bands off the page; false when
    // nothing is to move (the keep then ends).
    bool cut();
    // On the new page: the kept bands, their outline entries and anchors.
    void paste();

    // While set, keeps do not start (a page's first rows).
    void setSuppressed(bool on) { m_suppressed = on; }
    // A data band's footer is being shown, with the row it keeps.
    void setFooterKeep(bool on) { m_footerKeep = on; }
    // The rows of a band that moves them whole (KeepFooter, band columns)
    // run between these two.
    void beginMovableRun() { ++m_movableRuns; }
    void endMovableRun() { --m_movableRuns; }
    // Whether what is placed now may still be cut and moved to the next
    // page (a keep runs, or the rows of a band that moves them).
    bool placedObjectsMayMove() const { return m_keeping || m_movableRuns > 0; }

    // A text that read Page or Page# is worked out again as the next page
    // would show it, for the case that it moves there.
    void noteNextPageText(TpgxReportComponent *object);
    // Calculated again: what it showed before no longer counts.
    void forgetNextPageText(const TpgxComponent *object);
    // After a band went to the store at `objectIndex`: its texts that show
    // their page.
    void recordPageTexts(TpgxBand *band, int objectIndex);
    // Cutting from `from` on the current page: the page texts that go, by
    // their index among the cut objects.
    QList<PageText> takePageTexts(int from);
    // After pasting at `pasteBase` on the current page: the moved texts read
    // this page's numbers, when it is the page they were worked out for.
    void renumberPageTexts(const QList<PageText> &moved, int pasteBase);
    // A pass starts: no text placed so far can move.
    void clearPageTexts();

private:
    TpgxEngine &m_engine;
    bool m_keeping = false;
    bool m_suppressed = false;
    // The keep: the band that started it, where it started (store page and
    // object index, the outline level and its count, the last anchor), and
    // whether a data band's footer is being shown.
    TpgxBand *m_band = nullptr;
    int m_page = -1;
    int m_start = 0;
    pgx::TpgxXMLItem *m_outlineLevel = nullptr;
    int m_outlineIndex = 0;
    int m_anchor = -1;
    bool m_footerKeep = false;
    // Page texts placed where they may move: recorded on placement, taken
    // when cut, renumbered when pasted; the next page's texts of the band
    // being calculated; the bands whose rows move whole (KeepFooter, band
    // columns) now running.
    QList<PageText> m_pageTexts;
    QList<PageText> m_movingPageTexts;
    QHash<const TpgxComponent *, PageText> m_nextPageTexts;
    int m_movableRuns = 0;
};

}   // namespace pgx::engine
