/*
 * Connects document properties that already exist. Each scene property is looked up in the element
 * table, and its document counterpart gets its master, target node, controller links and source
 * from other objects found the same way. A property, target node or controller without an entry is
 * passed over, whereas a missing master ends the pass with false. Objects must therefore be in the
 * table before linking starts, or references to them are lost. The static helpers that gather and
 * search a node's properties also serve the import.
 */
#include "oxcolladapropertylinks.h"

#include "oxboolproperty.h"
#include "oxcolladaelementtable.h"
#include "oxcolladamaterialexport.h"
#include "oxcolladarigexport.h"
#include "oxcolladatext.h"
#include "oxenumproperty.h"
#include "oxerclink.h"
#include "oxmaterial.h"
#include "oxmorph.h"
#include "oxnode.h"
#include "oxnodeproperty.h"
#include "oxnumericnodeproperty.h"
#include "oxobject.h"
#include "oxoxacolladaexporterprivate.h"
#include "oxposerjoint.h"
#include "oxwarpen.h"
#include "oxwarpenmodifier.h"

// Rewinds the caller's iterator, so its position on arrival does not matter. When false is
// returned, the properties before the failing one stay linked and those after it are untouched.
bool OxColladaPropertyLinks::linkProperties(QListIterator<OxProperty*>& properties)
{
    properties.toFront();
    while (properties.hasNext()) {
        OxProperty* property = properties.next();
        ICioProperty* target = OxColladaElementTable::documentProperty(d, property);
        if (!target)
            continue;
        if (auto* numeric = qobject_cast<OxNumericProperty*>(property)) {
            // A linked property that is itself the master has no other property to point to.
            if (numeric->isLinked() && !numeric->isMaster()) {
                ICioProperty* master = OxColladaElementTable::documentProperty(d, numeric->getLinkProperty());
                if (!master)
                    return false;
                target->SetMaster(master);
            }
            // This class is numeric, so it can have both a master and a target node. A node that
            // was not exported leaves the target unset without failing the pass.
            if (auto* nodeValued = qobject_cast<OxNumericNodeProperty*>(property)) {
                if (ICioNode* node = documentNode(nodeValued->getNode()))
                    target->SetTargetNode(node);
            }
        }
        if (auto* nodeValued = qobject_cast<OxNodeProperty*>(property)) {
            if (ICioNode* node = documentNode(nodeValued->getValue()))
                target->SetTargetNode(node);
        }
        // Controllers and source are written for every class of property, numeric or not.
        linkControllers(property, target);
        linkSource(property, target);
    }
    return true;
}

void OxColladaPropertyLinks::linkControllers(OxProperty* property, ICioProperty* target)
{
    for (int i = 0; i < property->getNumControllers(); ++i) {
        auto* link = qobject_cast<OxERCLink*>(property->getController(i));
        // Controllers of other classes are not written to the document.
        if (!link)
            continue;
        CioSmartPtr<ICioPropertyLink> documentLink;
        // A failed creation costs this one link; the remaining controllers are still tried.
        if (target->CreateLink(documentLink.Slot()) != CIO_OK || !documentLink)
            continue;
        // A link whose controlling property was not exported keeps its defaults.
        ICioProperty* controller = OxColladaElementTable::documentProperty(d, link->getProperty());
        if (!controller)
            continue;
        documentLink->SetController(controller);
        documentLink->SetAddend(link->getAddend());
        documentLink->SetScalar(link->getScalar());
        documentLink->SetActive(link->isActive());
        documentLink->SetAutoOverride(link->getAutoOverride());
        documentLink->SetType(link->getType());
    }
}

// The owner's class decides the source: a Warpen modifier gives its Warpen's node, a node gives
// itself, a morph its document morph and a material its document material. With any other owner
// the source stays unset.
void OxColladaPropertyLinks::linkSource(OxProperty* property, ICioProperty* target)
{
    OxElement* owner = property->getOwner();
    if (isWarpenProperty(property)) {
        auto* modifier = qobject_cast<OxWarpenModifier*>(owner);
        if (ICioNode* node = modifier ? documentNode(modifier->getWarpen()) : nullptr)
            target->SetSource(node);
    } else if (isNodeProperty(property)) {
        if (ICioNode* node = documentNode(getPropertyNode(property)))
            target->SetSource(node);
    } else if (isMorphProperty(property)) {
        auto* morph = qobject_cast<OxMorph*>(owner);
        // The lookup leads from the morph to the owner under which its document morph was entered;
        // a morph missing from it gets neither source nor target.
        const auto morphOwner = d.morphOwners.constFind(morph);
        ICioMorph* documentMorph =
            morphOwner == d.morphOwners.constEnd() ? nullptr : OxColladaElementTable::documentMorph(d, morphOwner.value());
        if (!documentMorph)
            return;
        // Set before the geometry is looked up, so a morph whose target is not found still has its
        // source. The import needs both: it checks the source first and then takes the morph
        // target as the sign of a morph.
        target->SetSource(documentMorph);
        const auto targetId = d.morphTargetIds.constFind(morph);
        ICioDocument* document = documentMorph->GetDocument();
        if (targetId == d.morphTargetIds.constEnd() || !document)
            return;
        if (ICioGeometry* geometry = document->FindGeometry(OxColladaText::name(targetId.value()).constData()))
            target->SetMorphTarget(geometry);
    } else if (owner && owner->inherits("OxMaterial")) {
        // Gives the material already exported, the merged one when materials are merged.
        if (ICioMaterial* material = OxColladaMaterialExport(d).exportMaterial(static_cast<OxMaterial*>(owner)))
            target->SetSource(material);
    }
}

// Covers only the element's own list. The morph, deformer and joint channels a node carries need
// linkNodeProperties.
bool OxColladaPropertyLinks::linkElementProperties(OxElement* element)
{
    if (!element)
        return false;
    QListIterator<OxProperty*> properties(element->propertyList());
    return linkProperties(properties);
}

bool OxColladaPropertyLinks::linkNodeProperties(OxNode* node)
{
    ICioNode* target = documentNode(node);
    if (!target)
        return false;
    // Base and zone come first, so a failure here returns before any of the node's properties is
    // linked.
    if (node->inherits("OxWarpen") && !OxColladaRigExport(d).linkWarpenBaseAndZone(static_cast<OxWarpen*>(node), target))
        return false;
    QList<OxProperty*> carried;
    collectNodeProperties(node, carried);
    QListIterator<OxProperty*> properties(carried);
    return linkProperties(properties);
}

// Appends without clearing the list. The order matters to findNodeProperty: the node's own
// properties, then the geometry control, then the modifiers in the object's order.
void OxColladaPropertyLinks::collectNodeProperties(OxNode* node, QList<OxProperty*>& properties)
{
    if (!node)
        return;
    properties += node->propertyList();
    OxObject* object = node->getObject();
    if (!object)
        return;
    if (OxEnumProperty* geometryControl = object->getGeometryControl())
        properties.append(geometryControl);
    QListIterator<OxModifier*> modifiers = object->modifierIterator();
    while (modifiers.hasNext()) {
        OxModifier* modifier = modifiers.next();
        // Stays null for other kinds of modifier and for a joint without a bend control, which
        // then add nothing.
        OxProperty* carried = nullptr;
        if (qobject_cast<OxMorph*>(modifier) || qobject_cast<OxWarpenModifier*>(modifier))
            carried = modifier->getValueChannel();
        else if (auto* joint = qobject_cast<OxPoserJoint*>(modifier))
            carried = joint->getBendControl();
        if (carried)
            properties.append(carried);
    }
}

// Case counts, and the earliest in collection order wins: a node's own "Bend" hides the "Bend" of
// one of its joints.
OxProperty* OxColladaPropertyLinks::findNodeProperty(const QString& name, OxNode* node)
{
    QList<OxProperty*> carried;
    collectNodeProperties(node, carried);
    for (OxProperty* property : carried) {
        if (property->getName() == name)
            return property;
    }
    return nullptr;
}

// Judged by the property's owner, so null or a property without an owner gives false.
bool OxColladaPropertyLinks::isMorphProperty(const OxProperty* property)
{
    return property && qobject_cast<OxMorph*>(property->getOwner());
}

// True only for direct ownership. The value channel of a morph on the node's object is not a node
// property, although collectNodeProperties lists it.
bool OxColladaPropertyLinks::isNodeProperty(const OxProperty* property)
{
    return property && qobject_cast<OxNode*>(property->getOwner());
}

bool OxColladaPropertyLinks::isWarpenProperty(const OxProperty* property)
{
    return property && qobject_cast<OxWarpenModifier*>(property->getOwner());
}

// The search starts at the owner itself, so a node's own property is answered at the first step; a
// null property skips the loop.
OxNode* OxColladaPropertyLinks::getPropertyNode(const OxProperty* property)
{
    for (OxElement* element = property ? property->getOwner() : nullptr; element; element = element->getElementParent()) {
        if (auto* node = qobject_cast<OxNode*>(element))
            return node;
    }
    return nullptr;
}

ICioNode* OxColladaPropertyLinks::documentNode(OxElement* element) const
{
    return OxColladaElementTable::documentNode(d, element);
}
