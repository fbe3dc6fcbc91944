/*
 * Writes the rig data of a scene node into the matching document node. Exporting a rig fills one
 * record from the node, adds the alternate shapes of its object where the profile asks for them
 * and, for a bone, goes on to the joint parameters. Each document joint is entered in the
 * exporter's shared element table under its parameter. Deformers are tied to their base and zone
 * by looking up the document nodes of both, so that step has to wait until these have been
 * exported.
 */
#include "oxcolladarigexport.h"

#include "oxbone.h"
#include "oxboolproperty.h"
#include "oxcolladaelementtable.h"
#include "oxcolladascalebake.h"
#include "oxcolladashapeexport.h"
#include "oxcolladatext.h"
#include "oxcolladatransformexport.h"
#include "oxenumproperty.h"
#include "oxmatrix4.h"
#include "oxobject.h"
#include "oxoxacolladaexporterprivate.h"
#include "oxposerbendparam.h"
#include "oxposerjoint.h"
#include "oxposerjointparam.h"
#include "oxposersmoothscale.h"
#include "oxposertwistparam.h"
#include "oxquat.h"
#include "oxsubdshape.h"
#include "oxwarpen.h"
#include "oxwarpenbase.h"
#include "oxwarpenzone.h"

namespace {

// Joint types of the document's Poser joints.
enum DocumentJointType { TwistJoint = 0, BendJoint = 1, ScaleJoint = 2 };

// Both matrices go over as sixteen floats in the order in which value() delivers them; nothing is
// transposed here.
void writeMatrices(ICioPoserJoint* documentJoint, const OxPoserJointParam* parameter)
{
    float values[16];
    parameter->getDynamicMatrix().value(values);
    documentJoint->SetDynamicMatrix(values);
    parameter->getStaticMatrix().value(values);
    documentJoint->SetStaticMatrix(values);
}

// The type and the values of the parameter's class.
void writeKind(ICioPoserJoint* documentJoint, const OxPoserJointParam* parameter)
{
    // The class of the parameter decides the joint type and which group of values is written. A
    // parameter of none of the three classes passes through without a type or values being set.
    if (const auto* bend = qobject_cast<const OxPoserBendParam*>(parameter)) {
        documentJoint->SetType(BendJoint);
        documentJoint->SetApplyAngles(bend->applyAngles());
        documentJoint->SetApplyBulges(bend->applyBulges());
        // The four angles keep the order A, B, C, D, of which the outer two are static and the
        // inner two dynamic.
        documentJoint->SetAngles(bend->getStaticA(), bend->getDynamicB(), bend->getDynamicC(), bend->getStaticD());
        documentJoint->SetBulges(bend->getPosLeftBulge(), bend->getPosRightBulge(), bend->getNegLeftBulge(),
                                 bend->getNegRightBulge());
    } else if (const auto* twist = qobject_cast<const OxPoserTwistParam*>(parameter)) {
        documentJoint->SetType(TwistJoint);
        documentJoint->SetApplyTwist(twist->applyBlend());
        documentJoint->SetTwistEnd(twist->getEnd());
        documentJoint->SetTwistStart(twist->getStart());
    } else if (const auto* scale = qobject_cast<const OxPoserSmoothScale*>(parameter)) {
        documentJoint->SetType(ScaleJoint);
        documentJoint->SetApplyScaleZone(scale->applyZones());
        // The zone limits run from the low end inwards and out again to the high end.
        documentJoint->SetScaleZone(scale->getLowEnd(), scale->getLowStart(), scale->getHighStart(), scale->getHighEnd());
    }
}

} // namespace

// Fills the record step by step, so a false result from the alternate shapes leaves one that is
// partly written, without joints and label.
bool OxColladaRigExport::exportPoserRig(OxNode* node, ICioNode* documentNode)
{
    CioSmartPtr<ICioPoserRig> rig;
    if (!node || !documentNode || documentNode->GetOrCreatePoserRig(rig.Slot()) != CIO_OK || !rig)
        return false;
    OxColladaScaleBake scale(d);
    // Two origins are recorded: the node's own as the current one, and the one with the scale
    // baked in as the origin proper. They differ at most for a bone with an object while scale
    // baking is on. The end point is written unbaked.
    const OxVec3 origin = node->getOrigin();
    const OxVec3 centre = scale.getBakedOrigin(node);
    const OxVec3 end = node->getEndPoint();
    rig->SetCurrentOrigin(origin.x, origin.y, origin.z);
    rig->SetOrigin(centre.x, centre.y, centre.z);
    rig->SetEndPoint(end.x, end.y, end.z);
    OxVec3 radians;
    // The orientation is split into XYZ angles in radians, while the record takes degrees: about
    // 1.5708 becomes 90.
    node->getOrientation().getValue(OxRotationOrder(OxRotationOrder::XYZ), radians);
    rig->SetOrientation(radians.x * OxColladaTransformExport::kDegreesPerRadian,
                        radians.y * OxColladaTransformExport::kDegreesPerRadian,
                        radians.z * OxColladaTransformExport::kDegreesPerRadian);
    // The default for nodes without a joint. exportPoserJoint overwrites it from the bend control,
    // so this line must stay ahead of that call.
    rig->SetApplyBend(false);
    rig->SetHidden(node->isHidden());
    OxObject* object = node->getObject();
    rig->SetSubdivided(object && qobject_cast<const OxSubDShape*>(object->getCurrentShape()));
    // Without a geometry control no index is written at all, rather than a zero that would name a
    // shape.
    if (object && object->getGeometryControl())
        rig->SetActiveShapeIndex(object->getGeometryControl()->getValue());
    // Alternate shapes belong to profile 0 only; with other profiles the record knows just the
    // active index.
    if (object && d.options.profile == 0 && !exportAltShapes(object, rig, node))
        return false;
    if (auto* bone = qobject_cast<OxBone*>(node)) {
        // Only the presence of the data item counts; its content is not read.
        rig->SetIkTarget(bone->findDataItem(QStringLiteral("PoserIKTarget")) != nullptr);
        if (OxPoserJoint* joint = OxPoserJoint::findJoint(bone, nullptr))
            exportPoserJoint(joint, rig);
    }
    // The encoded name is a temporary that lives until the end of this statement, so its
    // constData() must not be kept in a variable.
    rig->SetLabel(OxColladaText::name(node->getLabel()).constData());
    return true;
}

bool OxColladaRigExport::exportAltShapes(OxObject* object, ICioPoserRig* rig, OxNode* node)
{
    OxColladaShapeExport shapes(d);
    const OxShape* current = object->getCurrentShape();
    // The current shape is recognised by its pointer and skipped. The first alternate that fails
    // ends the loop, and the shapes after it are not tried.
    for (int i = 0; i < object->getNumShapes(); ++i) {
        OxShape* shape = object->getShape(i);
        if (shape != current && !shapes.exportAltShape(shape, object, rig, node))
            return false;
    }
    return true;
}

bool OxColladaRigExport::exportPoserJoint(OxPoserJoint* joint, ICioPoserRig* rig)
{
    // A joint without a bend control counts as not bending.
    rig->SetApplyBend(joint->getBendControl() && joint->getBendControl()->getBoolValue());
    QListIterator<OxPoserJointParam*> parameters = joint->jointParamsIterator();
    while (parameters.hasNext()) {
        OxPoserJointParam* parameter = parameters.next();
        CioSmartPtr<ICioPoserJoint> documentJoint;
        // A name the rig already holds is skipped.
        if (rig->CreateJoint(OxColladaText::name(parameter->getName()).constData(), documentJoint.Slot()) != CIO_OK ||
            !documentJoint)
            continue;
        // The detour through ICioExtra fixes which ICioUnknown base pointer the table stores. Code
        // that turns the entry back into a joint has to take the same path in reverse.
        d.elements[parameter] = static_cast<ICioUnknown*>(static_cast<ICioExtra*>(documentJoint.Get()));
        documentJoint->SetApplyMatrix(parameter->applyMatrices());
        documentJoint->SetAxis(parameter->getAxis());
        // The document joint starts without a type, which this call sets together with the values
        // that go with it.
        writeKind(documentJoint, parameter);
        writeMatrices(documentJoint, parameter);
        documentJoint->SetFlipped(parameter->isFlipped());
    }
    return true;
}

bool OxColladaRigExport::linkWarpenBaseAndZone(OxWarpen* deformer, ICioNode* documentNode)
{
    if (!deformer)
        return false;
    OxWarpenBase* base = deformer->getBase();
    OxWarpenZone* zone = deformer->getZone();
    // A deformer lacking its base or its zone is no failure: there is nothing to tie, and the
    // export goes on.
    if (!base || !zone)
        return true;
    // Both lookups depend on the element table, so base and zone must have been entered before
    // this call; otherwise the result is false and no link is written.
    ICioNode* baseNode = OxColladaElementTable::documentNode(d, base);
    ICioNode* zoneNode = OxColladaElementTable::documentNode(d, zone);
    if (!baseNode || !zoneNode || !documentNode)
        return false;
    documentNode->SetDeformer(baseNode, zoneNode);
    return true;
}
