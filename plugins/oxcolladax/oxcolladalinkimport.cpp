/*
 * Ties together objects that could only be made one by one, so it has to run once the nodes and
 * properties of the read exist. Three passes follow one another: joint drivers and deformer parts,
 * then deformer modifiers, then the links between properties. The second pass adds its channels to
 * the imported properties, which is how the third reaches them. Targets are looked up by their
 * document object in the shared import state.
 */
#include "oxcolladalinkimport.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxcolladaprogressshare.h"
#include "oxcolladapropertyvalueimport.h"
#include "oxcolorproperty.h"
#include "oxerclink.h"
#include "oxnodeproperty.h"
#include "oxnumericnodeproperty.h"
#include "oxobject.h"
#include "oxposerjointparam.h"
#include "oxprogresshold.h"
#include "oxwarpen.h"
#include "oxwarpenbase.h"
#include "oxwarpenmodifier.h"
#include "oxwarpenzone.h"

#include <QtGlobal>

namespace {

// Null for a null object, so callers test the result before using it. The part is taken from the
// return value; the local `part` only fills the second parameter.
template <class Part> Part* queryPart(const ICioUnknown* object, const char* name)
{
    void* part = nullptr;
    // The document owns its objects for the whole read; the query changes nothing.
    return object ? static_cast<Part*>(const_cast<ICioUnknown*>(object)->QueryInterface(name, &part)) : nullptr;
}

// The property as a number to link with: a colour, numeric in the core, is not one.
OxNumericProperty* linkableNumber(OxProperty* property)
{
    // Null passes through both casts as null, so callers can hand in the result of a failed lookup
    // directly.
    return qobject_cast<OxColorProperty*>(property) ? nullptr : qobject_cast<OxNumericProperty*>(property);
}

// Gives owner and property name joined by a dot, such as Hip.Bend, or the bare property name when
// there is no owner.
QString describe(const OxProperty* property)
{
    const OxElement* owner = property->getOwner();
    return owner ? owner->getName() + QLatin1Char('.') + property->getName() : property->getName();
}

} // namespace

void OxColladaLinkImport::resolveLinks(int steps)
{
    // The added one keeps the number of items above zero when the read made nothing.
    const int items = int(d.createdObjects.size() + d.importedProperties.size() + d.pendingDeformerLinks.size()) + 1;
    OxColladaProgressShare share(steps, items);
    const auto advance = [this, &share] {
        const int whole = share.advance();
        if (whole > 0 && d.progress)
            d.progress->step(whole);
    };
    // Deformers get their base and zone here, before the next loop applies them to nodes.
    for (const auto& entry : d.createdObjects) {
        QObject* made = entry.second.data();
        if (auto* param = qobject_cast<OxPoserJointParam*>(made))
            bindJointDriver(entry.first, param);
        else if (auto* deformer = qobject_cast<OxWarpen*>(made))
            bindWarpenParts(entry.first, deformer);
        advance();
    }
    // Has to come before the property loop: a channel bound here is stored in
    // `importedProperties`, and that loop sets links only for the entries it finds there.
    for (const OxColladaPendingDeformerLink& link : d.pendingDeformerLinks) {
        applyDeformerLink(link);
        advance();
    }
    for (const auto& entry : d.importedProperties) {
        importPropertyLinks(entry.second, const_cast<ICioProperty*>(entry.first));
        advance();
    }
}

void OxColladaLinkImport::bindJointDriver(const ICioUnknown* key, OxPoserJointParam* param)
{
    auto* joint = queryPart<ICioPoserJoint>(key, "ICioPoserJoint");
    auto* bone = joint ? qobject_cast<OxBone*>(d.findImportedNode(joint->GetDriver())) : nullptr;
    if (!bone)
        return;
    // The document names only the driving bone: the parameter follows its
    // rotation about the parameter's own axis.
    OxFloatProperty* rotations[3] = {bone->getXRotControl(), bone->getYRotControl(), bone->getZRotControl()};
    // Axis 1 picks the Y rotation. The axis is read from the parameter, so it must have been set
    // from the document before this pass.
    param->setDriver(rotations[param->getAxis() % 3]);
}

void OxColladaLinkImport::bindWarpenParts(const ICioUnknown* key, OxWarpen* deformer)
{
    auto* node = queryPart<ICioNode>(key, "ICioNode");
    if (!node || !node->IsDeformer())
        return;
    // A base that was not imported, or is of another class, gives null here, and the deformer's
    // base is then left as it is. The zone below follows the same rule.
    if (auto* base = qobject_cast<OxWarpenBase*>(d.findImportedNode(node->GetDeformerBaseNode())))
        deformer->setBase(base);
    if (auto* zone = qobject_cast<OxWarpenZone*>(d.findImportedNode(node->GetDeformerZoneNode())))
        deformer->setZone(zone);
}

void OxColladaLinkImport::applyDeformerLink(const OxColladaPendingDeformerLink& link)
{
    auto* deformer = qobject_cast<OxWarpen*>(d.findImportedNode(link.deformer));
    OxNode* node = link.node;
    OxObject* object = node ? node->getObject() : nullptr;
    if (!deformer || !object)
        return;
    // Several properties may drive the same deformer on one node: it is applied once.
    auto* modifier = qobject_cast<OxWarpenModifier*>(object->findModifier(deformer->getName()));
    // The search goes by name and can find the modifier of another deformer with the same name, so
    // only one that points back to this deformer is reused.
    if (!modifier || modifier->getWarpen() != deformer)
        modifier = deformer->applyToNode(node);
    OxFloatProperty* channel = modifier ? modifier->getValueChannel() : nullptr;
    if (!channel)
        return;
    OxColladaPropertyValueImport(d).importPropertyValues(channel, link.property, false);
    // Registered under the document property, so the property loop sets the channel's own links
    // and other properties can find it as their master or controller.
    d.importedProperties[link.property.Get()] = channel;
}

void OxColladaLinkImport::importPropertyLinks(OxProperty* property, ICioProperty* source)
{
    if (!property || !source)
        return;
    // When the target node was not imported, the lookup gives null and that null becomes the
    // value.
    if (auto* nodeValued = qobject_cast<OxNodeProperty*>(property))
        nodeValued->setValue(d.findImportedNode(source->GetTargetNode()));
    else if (auto* numericNode = qobject_cast<OxNumericNodeProperty*>(property))
        numericNode->setNode(d.findImportedNode(source->GetTargetNode()));
    OxNumericProperty* numeric = linkableNumber(property);
    // Colours and properties that are not numeric stop here, after any node value has been set.
    if (!numeric)
        return;
    linkMaster(numeric, source);
    addERCLinks(numeric, source);
}

void OxColladaLinkImport::linkMaster(OxNumericProperty* property, ICioProperty* source)
{
    ICioProperty* masterSource = source->GetMaster();
    OxNumericProperty* master = masterSource ? linkableNumber(d.findImportedProperty(masterSource)) : nullptr;
    // Without an imported numeric master the property stays unlinked and nothing is logged; a
    // false result from `linkTo` is reported as a cycle.
    if (master && !property->linkTo(master))
        logRefusedCycle(property, master);
}

void OxColladaLinkImport::addERCLinks(OxNumericProperty* property, ICioProperty* source)
{
    const int links = source->GetLinkCount();
    for (int i = 0; i < links; ++i) {
        ICioPropertyLink* link = source->GetLink(i);
        ICioProperty* controllerSource = link ? link->GetController() : nullptr;
        OxNumericProperty* controller = controllerSource ? linkableNumber(d.findImportedProperty(controllerSource)) : nullptr;
        // A missing controller skips its own link only; the remaining links are still added.
        if (!controller) {
            qWarning("Missing ercLink");
            continue;
        }
        auto* made = new OxERCLink;
        const bool accepted = made->setProperty(controller);
        made->setActive(link->IsActive());
        made->setAutoOverride(link->GetAutoOverride());
        made->setAddend(link->GetAddend());
        made->setScalar(link->GetScalar());
        made->setType(link->GetType());
        // When `setProperty` has refused, the insertion is not tried at all. A refused link still
        // belongs to this function and is deleted here, while an accepted one is left with the
        // property.
        if (!accepted || !property->insertController(made, -1)) {
            delete made;
            logRefusedCycle(property, controller);
        }
    }
}

void OxColladaLinkImport::logRefusedCycle(const OxProperty* property, const OxProperty* other)
{
    if (oxApp)
        oxApp->log(QStringLiteral("COLLADA import: %1 is not linked to %2, the link would close a cycle")
                       .arg(describe(property), describe(other)));
}
