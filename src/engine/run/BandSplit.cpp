#include "engine/run/BandSplit.h"

#include "engine/run/BandPart.h"
#include "engine/run/BandSplitter.h"
#include "engine/run/TpgxEngine.h"
#include "prepared/TpgxPreviewPages.h"
#include "report/bands/TpgxBand.h"
#include "report/views/TpgxMemoView.h"
#include "report/views/TpgxSubreport.h"
#include "report/views/TpgxView.h"

#include <QtCore/QSet>

namespace pgx::engine {

namespace {

// The band's objects as the splitter sees them, and its parts placed on
// the engine's pages.
class BandSplitContent final : public SplitContent
{
public:
    BandSplitContent(TpgxEngine &engine, TpgxBand *band, QList<TpgxComponent *> objects)
        : m_engine(engine), m_band(band), m_objects(std::move(objects)), m_part(band->objects())
    { }

    double drawNextPart(int index, const SplitObject &object) override
    {
        TpgxComponent *component = m_objects[index];
        component->setTop(object.top);
        component->setHeight(object.height);
        return qobject_cast<TpgxStretcheable *>(component)->drawNextPart();
    }

    bool drawnOut(int index, double remaining) const override
    {
        if (const auto *memo = qobject_cast<TpgxCustomMemoView *>(m_objects[index]))
            return memo->remainingText().trimmed().isEmpty();
        return SplitContent::drawnOut(index, remaining);
    }

    double placePart(const QList<SplitObject> &objects, const QList<bool> &inPart, double height,
                     bool last) override
    {
        QSet<const TpgxComponent *> shown;
        for (qsizetype i = 0; i < objects.size(); ++i) {
            m_objects[i]->setTop(objects[i].top);
            m_objects[i]->setHeight(objects[i].height);
            if (inPart[i])
                shown.insert(m_objects[i]);
        }
        m_band->setHeight(height);
        m_part.showOnly([&](int, TpgxComponent *object) { return shown.contains(object); });
        m_band->setLeft(m_engine.curX());
        m_band->setTop(m_engine.curY());
        m_engine.pages().addObject(m_band);
        if (last) {
            m_engine.setCurY(m_engine.curY() + height);
            return 0;
        }
        m_engine.newColumn();
        return m_engine.freeSpace();
    }

private:
    TpgxEngine &m_engine;
    TpgxBand *m_band;
    QList<TpgxComponent *> m_objects;
    BandPart m_part;
};

}   // namespace

void splitBand(TpgxEngine &engine, TpgxBand *band, bool freshColumn)
{
    QList<TpgxComponent *> components;
    QList<SplitObject> objects;
    for (TpgxComponent *object : band->objects()) {
        if (qobject_cast<TpgxSubreport *>(object) || !object->visible())
            continue;
        components.append(object);
        SplitObject split{object->left(), object->top(), object->width(), object->height()};
        const auto *view = qobject_cast<TpgxView *>(object);
        split.alignBottom = view && view->align() == TpgxComponent::baBottom;
        if (auto *stretching = qobject_cast<TpgxStretcheable *>(object)) {
            stretching->preparePart();
            split.stretches = true;
            split.maxHeight = stretching->stretchMode() == TpgxStretcheable::smMaxHeight;
        }
        objects.append(split);
    }
    BandSplitContent content(engine, band, components);
    BandSplitter(objects, content).split(engine.freeSpace(), freshColumn);
}

}   // namespace pgx::engine
