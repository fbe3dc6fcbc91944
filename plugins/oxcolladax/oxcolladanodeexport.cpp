/*
 * Writes a scene tree into the document by recursion: exportNode creates the document node, has
 * exportNodeBody fill it, adds what the node is (bone, light, camera or mesh) and then goes on to
 * the children. The shared state is d, whose element table maps each scene node to its document
 * node. A figure accumulator is handed down the tree; a skeleton replaces it with its own for its
 * branch and finishes it once the children are done. The first failure or a cancel ends the whole
 * walk.
 */
#include "oxcolladanodeexport.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxboolproperty.h"
#include "oxcamera.h"
#include "oxcolladacameraexport.h"
#include "oxcolladaclassattributes.h"
#include "oxcolladaexportoptions.h"
#include "oxcolladafigureexport.h"
#include "oxcolladaimageexport.h"
#include "oxcolladalightexport.h"
#include "oxcolladapropertyexport.h"
#include "oxcolladapropertylinks.h"
#include "oxcolladarigexport.h"
#include "oxcolladashapeexport.h"
#include "oxcolladatext.h"
#include "oxcolladatransformexport.h"
#include "oxlight.h"
#include "oxnode.h"
#include "oxoxacolladaexporterprivate.h"
#include "oxskeleton.h"
#include "oxwarpenbase.h"
#include "oxwarpenzone.h"

namespace {

// A node without a visibility control counts as visible.
bool visibleAt(const OxNode* node, int time)
{
    const OxBoolProperty* visibility = node->getVisibilityControl();
    return !visibility || visibility->getDoubleValue(time) != 0.0;
}

// Bones and figures carry their meshes in the figure's skin.
bool isFigurePart(const OxNode* node)
{
    return qobject_cast<const OxBone*>(node) || qobject_cast<const OxSkeleton*>(node);
}

} // namespace

bool OxColladaNodeExport::exportNode(OxNode* node, CioSmartPtr<ICioNode>& parent, CioSmartPtr<ICioFigureAccumulator>& figure)
{
    if (!node || !parent)
        return false;
    // Visibility is judged at this one time, for the node and for its descendants.
    const int time = OxColladaExportOptions::exportTime(d.options);
    bool holderOnly = false;
    if (d.options.ignoreInvisible && !visibleAt(node, time)) {
        // A branch with nothing visible in it counts as a success, so the caller goes on with the
        // next sibling.
        if (!hasVisibleDescendant(node, time))
            return true;
        holderOnly = true;
    }
    CioSmartPtr<ICioNode> documentNode;
    if (parent->CreateChild(OxColladaText::name(node->getName()).constData(), documentNode.Slot()) != CIO_OK || !documentNode)
        return false;
    // Entered before the body is written, so the passes called below already find this node in the
    // table.
    d.elements[node] = static_cast<ICioUnknown*>(documentNode.Get());
    if (!exportNodeBody(node, documentNode))
        return false;
    OxColladaFigureExport figures(d);
    // Bones are exported for plain holders too; only lights, cameras and meshes are held back
    // below.
    auto* bone = qobject_cast<OxBone*>(node);
    if (bone && !figures.exportBone(bone, documentNode, figure))
        return false;
    if (!holderOnly) {
        if (auto* light = qobject_cast<OxLight*>(node)) {
            if (!OxColladaLightExport(d).exportLight(light, documentNode))
                return false;
        } else if (auto* camera = qobject_cast<OxCamera*>(node)) {
            if (!OxColladaCameraExport(d).exportCamera(camera, documentNode))
                return false;
        } else if (!isFigurePart(node) && !node->isHidden()) {
            if (!OxColladaShapeExport(d).exportObjectShape(node, documentNode))
                return false;
        }
    }
    auto* skeleton = qobject_cast<OxSkeleton*>(node);
    // Below a skeleton the children get its own accumulator, even when it stands inside another
    // figure. Other nodes pass on the one they were given.
    CioSmartPtr<ICioFigureAccumulator> ownFigure = skeleton ? figures.beginFigure(skeleton, documentNode) : figure;
    // Null is normal outside figures, so it is a failure only when a skeleton asked for an
    // accumulator.
    if (!ownFigure && skeleton)
        return false;
    QListIterator<OxNode*> children = node->nodeChildrenIterator();
    while (children.hasNext()) {
        if (!exportNode(children.next(), documentNode, ownFigure))
            return false;
    }
    // Comes after the loop because the bones below the skeleton are exported with this
    // accumulator.
    if (skeleton)
        figures.finishFigure(skeleton, ownFigure);
    if (!oxApp)
        return true;
    // Counted once per exported node, after its children; nodes of a skipped branch do not count.
    oxApp->stepProgress(1);
    // A cancel ends the export as a failure does; the driver tells the two apart.
    return !oxApp->progressIsCancelled();
}

bool OxColladaNodeExport::exportNodeBody(OxNode* node, CioSmartPtr<ICioNode>& documentNode)
{
    if (!node || !documentNode)
        return false;
    if (!OxColladaRigExport(d).exportPoserRig(node, documentNode))
        return false;
    if (!OxColladaTransformExport(d).exportTransform(node, documentNode))
        return false;
    // Properties, deformer roles and class attributes go only into a document of profile 0; the
    // rig and the transform are written for every profile.
    if (d.options.profile == 0) {
        // The object's channels go with the node's own properties.
        QList<OxProperty*> carried;
        OxColladaPropertyLinks::collectNodeProperties(node, carried);
        QListIterator<OxProperty*> properties(carried);
        // The properties are written without an alpha texture, so their images are asked for on
        // their own.
        OxColladaPropertyExport(d, OxColladaImageExport::imageFunction(d))
            .exportProperties(properties, documentNode.Get(), nullptr);
        writeDeformerRole(node, documentNode);
        OxColladaClassAttributes::writeClassAttributes(node, documentNode);
    }
    return true;
}

void OxColladaNodeExport::writeDeformerRole(OxNode* node, ICioNode* documentNode)
{
    if (node->inherits("OxWarpenBase")) {
        documentNode->SetDeformerBase();
    } else if (auto* zone = qobject_cast<OxWarpenZone*>(node)) {
        documentNode->SetDeformerZone();
        // The falloff curve is stored as its control points, one x and y pair each, in the order
        // of the spline.
        const OxNaturalSpline& falloff = zone->getSpline();
        for (int i = 0; i < falloff.getNumPoints(); ++i)
            documentNode->AddDeformerZonePair(falloff.getX(i), falloff.getY(i));
    }
}

bool OxColladaNodeExport::hasVisibleDescendant(const OxNode* node, int time)
{
    QListIterator<OxNode*> children = node->nodeChildrenIterator();
    while (children.hasNext()) {
        const OxNode* child = children.next();
        // A hidden child does not hide what lies below it: the search goes on through it, and one
        // visible grandchild is enough to keep the branch.
        if (visibleAt(child, time) || hasVisibleDescendant(child, time))
            return true;
    }
    return false;
}
