/*
 * Takes a list of garments through three stages: build a prop for each, add morphs of the drape to
 * the props, then swap the props into the scene in place of the garments. The building and morph
 * stages cover the whole list before the swap begins, so a garment that cannot be converted stops
 * the work while the scene still holds the garments. The order is fixed: the morphs go on the
 * props, and the swap uses the fit targets found while building them.
 */
#include "optclothfreeze.h"

#include "oxapp.h"
#include "oxnode.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxundostackhold.h"

#include <QCoreApplication>
#include <functional>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("OptClothFreeze", text);
}

// Runs `step` on every item, a progress step each; false at the first failure.
bool forEachItem(OptClothFreezeList& items, const std::function<bool(OptClothFreezeItem&)>& step)
{
    for (const auto& item : items) {
        if (!step(*item))
            return false;
        oxApp->stepProgress(1);
    }
    return true;
}

bool failed()
{
    oxApp->finishProgress();
    return false;
}

// The props take the garments' places; nothing is replaced unless every one is.
bool replaceGarments(OptClothFreezeList& items)
{
    oxApp->statusLine(tr("Replacing Cloth..."));
    OxUndoStackHold hold;
    bool all = true;
    for (const auto& item : items) {
        OxNode* prop = item->getPropNode();
        OxNode* cloth = item->getClothNode();
        if (!prop || !cloth) {
            all = false;
            break;
        }
        oxScene->removeNode(cloth);
        oxScene->addNode(prop);
        // Read before release(), which clears the fit target.
        if (OxNode* figure = item->getFitTarget())
            figure->addNodeChild(prop, false);
        // The scene has the prop from here on; without this the item's destructor would delete it
        // as well.
        item->release();
        oxApp->stepProgress(1);
    }
    if (!all) {
        hold.cancel();
        return failed();
    }
    hold.accept(tr("Freeze Simulation"));
    oxApp->finishProgress();
    return true;
}

} // namespace

OptClothFreezeList makeFreezeList(const QList<OxNode*>& garments)
{
    OptClothFreezeList items;
    for (OxNode* garment : garments)
        items.push_back(std::make_unique<OptClothFreezeItem>(garment));
    return items;
}

bool freezeFrame(OptClothFreezeList& items)
{
    if (items.empty() || !oxScene)
        return false;
    // Three steps per garment: prop, morph and replacement.
    oxApp->startProgress(tr("Converting Cloth..."), 3 * int(items.size()), false, false);
    if (!forEachItem(items, [](OptClothFreezeItem& item) { return item.createProp(); }))
        return failed();
    oxApp->statusLine(tr("Generating Morphs..."));
    if (!forEachItem(items, [](OptClothFreezeItem& item) { return item.createMorph(QStringLiteral("ClothMorph"), true); }))
        return failed();
    return replaceGarments(items);
}

bool freezeAnimation(OptClothFreezeList& items)
{
    // Zero without a scene, so the test below covers that case too; a zero step would also keep
    // the frame loop from ending.
    const int s = oxScene ? oxScene->getTimeStep() : 0;
    if (items.empty() || s <= 0)
        return false;
    const OxTimeRange range = oxScene->getPlayRange();
    const int frames = range.start < range.end ? (range.end - range.start) / s : 0;
    oxApp->startProgress(tr("Converting Cloth..."), int(items.size()) * (frames + 2), false, false);
    if (!forEachItem(items, [](OptClothFreezeItem& item) { return item.createProp(); }))
        return failed();
    oxApp->statusLine(tr("Generating Morphs..."));
    int counter = 0;
    for (int t = range.start; t <= range.end; t += s, ++counter) {
        // Counted from the range start, not by scene time: the first morph is ClothMorph_0000
        // wherever the range begins, the next ClothMorph_0001.
        const QString name = QStringLiteral("ClothMorph_%1").arg(counter, 4, 10, QLatin1Char('0'));
        oxScene->setTime(t);
        // Lets events queued by the time change run before createMorph() reads the cached
        // geometry.
        QCoreApplication::processEvents();
        if (!forEachItem(items, [&name](OptClothFreezeItem& item) { return item.createMorph(name, false); }))
            return failed();
    }
    return replaceGarments(items);
}
