/*
 * Turns values that links and modifiers produce into constants. Properties are baked in one
 * pattern: read the value while the controllers still act, drop the controllers, then write the
 * value back as the property's own. The weight-map step follows the same idea on geometry, running
 * the modifiers into the mesh and then taking them off the object.
 */
#include "oxfreezesteps.h"

#include "oxapp.h"
#include "oxfloatproperty.h"
#include "oxintproperty.h"
#include "oxmixkeys.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxposerjoint.h"
#include "oxposerjointparam.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxsourcefiledata.h"
#include "oxweightmap.h"

#include <QList>

namespace {

// The value the property shows, controllers applied; 0 for other kinds.
double shownValue(const OxProperty* property)
{
    if (const auto* floatProperty = qobject_cast<const OxFloatProperty*>(property))
        return floatProperty->getValue();
    if (const auto* intProperty = qobject_cast<const OxIntProperty*>(property))
        return intProperty->getValue();
    return 0.0;
}

// Removes the property's controllers and keeps the value they gave, passed
// through the property's own range when `withinRange`; properties that are
// neither float nor int only lose their controllers.
void bakeValue(OxProperty* property, bool withinRange)
{
    // Must be read before the controllers go. A property whose own value is 0 and whose link adds
    // 0.4 shows 0.4; read after the removal it would give 0.
    const double value = shownValue(property);
    property->removeAllControllers();
    if (auto* floatProperty = qobject_cast<OxFloatProperty*>(property))
        floatProperty->setValue(withinRange ? floatProperty->adjustValue(float(value)) : float(value));
    else if (auto* intProperty = qobject_cast<OxIntProperty*>(property))
        intProperty->setValue(withinRange ? intProperty->adjustValue(int(value)) : int(value));
}

} // namespace

void bakeLinkedValue(OxFloatProperty* property)
{
    const float value = property->getValue();
    // Counts down because a removal shifts the controllers behind it; counting up would skip the
    // one that follows.
    for (int i = property->getNumControllers() - 1; i >= 0; --i) {
        const QString name = property->getController(i)->getName();
        if (name == OxMixKeys::kFigureLink || name == OxMixKeys::kDriveLink)
            property->removeController(i);
    }
    property->setValue(property->adjustValue(value));
}

void freezeJoint(OxPoserJoint* joint)
{
    for (int p = 0; p < joint->getNumParams(); ++p) {
        OxPoserJointParam* param = joint->getParam(p);
        if (oxApp)
            oxApp->statusLine(QObject::tr("Freezing %1:%2...").arg(joint->getLabel(), param->getLabel()), false);
        // Stops at 1 so that map 0 survives: of three maps, 2 and then 1 go. With no maps the loop
        // does not run, and the null test below passes over the strength.
        for (int i = param->getNumWeightMaps() - 1; i >= 1; --i)
            param->removeWeightMap(i);
        if (OxWeightMap* first = param->getWeightMap(0))
            if (OxFloatProperty* strength = first->getStrengthController()) {
                // Links left on the strength would go on scaling the surviving map, so they are
                // dropped before it is set to 1.
                strength->removeAllControllers();
                strength->setValue(1.0f);
            }
        QList<OxProperty*> rigging;
        param->getRiggingProperties(rigging, true);
        for (OxProperty* property : qAsConst(rigging))
            bakeValue(property, true);
    }
}

void markGeometryChanged(OxElement* element)
{
    // Data of another type fails the cast and is passed over, so an element may carry one of the
    // two items, both or neither.
    for (const char* name : {"SourceFileData", "GeomSourceFileData"})
        if (auto* source = qobject_cast<OxSourceFileData*>(element->findDataItem(QLatin1String(name))))
            source->setGeometryChanged(true);
}

void bakeWeightMapModifiers(OxNode* node)
{
    OxObject* object = node->getObject();
    OxShape* shape = object ? object->getCurrentShape() : nullptr;
    // Without a mesh to bake into, the modifiers stay on the object.
    if (!shape || !shape->getGeometry())
        return;
    markGeometryChanged(shape);
    // The shape's own mesh: another figure's shape may share it, and that
    // figure was never mixed.
    OxVertexMesh* mesh = shape->getModifiableGeom(false);
    const OxTime time = oxScene ? oxScene->getTime() : 0;
    mesh->translate(-node->getOffsetA());
    QList<OxModifier*> applied;
    for (int i = 0; i < object->getNumModifiers(); ++i) {
        OxModifier* modifier = object->getModifier(i);
        if (!modifier->isWeightMapModifier())
            continue;
        modifier->apply(*mesh, *node, time);
        // Removal waits until the loop is over: taking a modifier off here would shift the next
        // one into its place and skip it.
        applied << modifier;
    }
    mesh->translate(-node->getOffsetB());
    mesh->markChanged();
    for (OxModifier* modifier : qAsConst(applied))
        object->removeModifier(modifier);
}

void bakePrivateProperties(OxElement* element)
{
    // Unlike the joint rigging values, these are written back without being passed through the
    // property's range.
    for (OxProperty* property : element->privatePropertyList())
        bakeValue(property, false);
}
