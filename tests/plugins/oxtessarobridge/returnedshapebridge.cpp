/*
 * Records dialogs and morph loads on their way to OxTessaroBridge. A test can fill in a dialog
 * before it runs, and the engine setting decides whether a recorded load is carried out, fails
 * with a logged warning or does nothing.
 */
#include "returnedshapebridge.h"

#include "oxmaterial.h"
#include "oxobject.h"
#include "oxshape.h"

#include <QTimer>

int ReturnedShapeBridge::runDialog(QDialog* dialog)
{
    dialogs << QLatin1String(dialog->metaObject()->className());
    // Stays true once any dialog has found the timer active.
    pollRanDuringDialog = pollRanDuringDialog || pollTimer()->isActive();
    if (fill)
        fill(dialog);
    return OxTessaroBridge::runDialog(dialog);
}

void ReturnedShapeBridge::loadMorph(OxQuillen& loader, OxVertexMesh* geometry, const QList<OxNode*>& targets, OxMorphLoadLog& log)
{
    // Settings are copied before the engine is called, so the record shows what the loader was
    // given.
    Load load;
    load.targets = targets;
    load.name = loader.getMorphName();
    load.group = loader.getMorphGroup();
    load.customLabel = loader.getCustomLabel();
    load.override = loader.getOverride();
    load.kyExported = loader.getKyExported();
    load.ignoredInvisible = loader.getIgnoredInvisibleNodes();
    load.welded = loader.getWeldedGeometry();
    load.removedUnused = loader.getRemovedUnusedVertices();
    load.createControl = loader.getCreateControl();
    load.useCustomLabel = loader.getUseCustomLabel();
    load.hideSecondary = loader.getHideSecondary();
    load.control = loader.getControlProperty();
    if (load.control) {
        load.controlName = load.control->getName();
        load.controlLabel = load.control->getLabel();
    }
    // value(0) gives null for an empty list; without a node, object, shape or material "a",
    // firstColor is left unset.
    OxNode* first = targets.value(0);
    OxShape* shape = first && first->getObject() ? first->getObject()->getCurrentShape() : nullptr;
    if (OxMaterial* material = shape ? shape->findMaterial(QStringLiteral("a")) : nullptr)
        load.firstColor = material->getDiffuseColor();
    loads << load;
    if (engine == Real)
        OxTessaroBridge::loadMorph(loader, geometry, targets, log);
    else if (engine == Fail)
        log.addWarning(QStringLiteral("Geometry did not match, no morphs created."));
}
