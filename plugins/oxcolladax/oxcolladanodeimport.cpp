/*
 * Builds scene nodes from document nodes by recursion. importNodeTree looks for a node already
 * made, otherwise has createNode pick the kind, and then hangs the children below the result.
 * createNode passes what it made to setupNode, which registers it in d.createdObjects and fills in
 * transform, properties, shapes and name. The geometry control takes a detour through
 * d.pendingGeometryControl, because its value can be applied only after the alternate shapes are
 * in.
 */
#include "oxcolladanodeimport.h"

#include "oxcolladacameraimport.h"
#include "oxcolladaclassattributereader.h"
#include "oxcolladadeformerimport.h"
#include "oxcolladageometryimport.h"
#include "oxcolladaimportdata.h"
#include "oxcolladalightimport.h"
#include "oxcolladapropertyimport.h"
#include "oxcolladapropertyvalueimport.h"
#include "oxcolladatext.h"
#include "oxcolladatransformimport.h"
#include "oxenumproperty.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxprogresshold.h"
#include "oxreaderror.h"

#include <QCoreApplication>

OxNode* OxColladaNodeImport::importNodeTree(ICioNode* node)
{
    return importNodeTree(node, 0);
}

OxNode* OxColladaNodeImport::importNodeTree(ICioNode* node, int depth)
{
    if (!node)
        return nullptr;
    if (OxNode* made = d.findImportedNode(node))
        return made;
    // Nothing below a skinned node is walked from here, and the null result makes the caller's
    // loop pass over it.
    if (node->GetSkinInstance())
        return nullptr;
    // The root has depth 0. The test stands before createNode, so no node is made for the level
    // that is refused.
    if (depth > kMaxDepth)
        throw OxReadError(
            QCoreApplication::translate("OxCOLLADAImporter", "The nodes are nested deeper than %1 levels.").arg(kMaxDepth));
    // The parent is made and registered before its children are walked, so that a document node
    // met again further down can be found instead of being built once more.
    OxNode* made = createNode(node);
    const int children = node->GetChildCount();
    for (int i = 0; i < children; ++i) {
        OxNode* child = importNodeTree(node->GetChild(i), depth + 1);
        // A node cannot become its own ancestor: addNodeChild refuses that.
        if (child && made)
            made->addNodeChild(child, false);
    }
    return made;
}

// The first matching kind wins, and a deformer role goes before any geometry, light, morph or
// camera the node also has.
OxNode* OxColladaNodeImport::createNode(ICioNode* node)
{
    OxNode* made = nullptr;
    bool zone = false;
    if (node->IsDeformerZone()) {
        made = OxColladaDeformerImport::createWarpenZone(node);
        zone = true;
    } else if (node->IsDeformerBase()) {
        made = OxColladaDeformerImport::createWarpenBase(node);
    } else if (node->IsDeformer()) {
        made = OxColladaDeformerImport::createWarpen(node);
    } else if (ICioGeometryInstance* geometry = node->GetGeometryInstance()) {
        made = OxColladaGeometryImport(d).createGeometryNode(geometry, node);
    } else if (ICioLightInstance* light = node->GetLightInstance()) {
        made = OxColladaLightImport::createLight(light, d);
    } else if (ICioMorphInstance* morph = node->GetMorphInstance()) {
        // The morph node is set up as it is made.
        if (OxNode* morphNode = OxColladaGeometryImport(d).createMorphNode(morph, node))
            return morphNode;
    } else if (ICioCameraInstance* camera = node->GetCameraInstance()) {
        made = OxColladaCameraImport::createCamera(camera, d.unitScale);
    }
    // Reached when the node is of no special kind or when its maker returned null. The plain node
    // keeps a place for the children, and it is no zone even if the document node was one.
    if (!made) {
        made = createPlainNode(node);
        zone = false;
    }
    setupNode(made, node, zone);
    return made;
}

OxNode* OxColladaNodeImport::createPlainNode(ICioNode* node)
{
    OxElement* element = OxColladaClassAttributeReader::createClassFromExtras(node->GetCustomSettings(), "OxNode");
    if (auto* made = qobject_cast<OxNode*>(element))
        return made;
    // The class named in the extras may be no node at all; such an element is dropped here, and
    // deleting null does nothing.
    delete element;
    return new OxNode;
}

void OxColladaNodeImport::setupNode(OxNode* target, ICioNode* node, bool deformerZone)
{
    // Cleared first, so a control left pending by an earlier node cannot be applied to this one.
    d.pendingGeometryControl = nullptr;
    if (!target || !node)
        return;
    if (d.createdObjects.count(OxColladaImportData::identity(node)))
        return;
    // Registered before the imports below, which may set `target` up only once.
    d.createdObjects[OxColladaImportData::identity(node)] = target;
    ICioPoserRig* rig = node->GetPoserRig();
    OxColladaTransformImport(d).importTransform(target, node, rig);
    if (rig) {
        float x = 0, y = 0, z = 0;
        // The rig's points are in document units: at a unit scale of 100 an end point x of 0.25
        // becomes 25. A getter that returns false leaves the target's own point as it is.
        const float unit = float(d.unitScale);
        if (rig->GetEndPoint(&x, &y, &z))
            target->setEndPoint(OxVec3(x, y, z) * unit, false);
        if (rig->GetOrigin(&x, &y, &z))
            target->setOrigin(OxVec3(x, y, z) * unit, false);
        target->setHidden(rig->IsHidden(), false);
        target->setLabel(OxColladaText::fromName(rig->GetLabel()));
        // This order matters: the property import may leave the geometry control pending, the
        // alternate shapes are added next, and only then is the control read.
        OxColladaPropertyImport(d).importProperties(target, node, true, deformerZone);
        OxColladaGeometryImport(d).importAltShapes(rig, target, rig->GetActiveShapeIndex());
        // The file's choice names the shapes the node had; a subdivided node
        // has its subdivision copy besides, made current when it was built.
        importGeometryControl(target, rig->IsSubdivided());
    } else {
        OxColladaPropertyImport(d).importProperties(target, node, false, false);
    }
    // The id stands in for a missing name. The object below the node gets the same name.
    QString name = OxColladaText::fromName(node->GetName());
    if (name.isEmpty())
        name = OxColladaText::fromName(node->GetId());
    target->setName(name);
    if (OxObject* object = target->getObject())
        object->setName(name);
    if (d.progress)
        d.progress->step(1);
}

void OxColladaNodeImport::importGeometryControl(OxNode* target, bool keepShapeChoice)
{
    ICioProperty* pending = d.pendingGeometryControl;
    OxObject* object = target->getObject();
    OxEnumProperty* control = object ? object->getGeometryControl() : nullptr;
    if (pending && control) {
        if (!keepShapeChoice)
            OxColladaPropertyValueImport(d).importPropertyValues(control, pending, false);
        // Registered even when the value is kept, so the document property still leads to its
        // control.
        d.importedProperties[pending] = control;
    }
    d.pendingGeometryControl = nullptr;
}
