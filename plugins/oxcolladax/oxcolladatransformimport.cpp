/*
 * Sets a node's rotation order and its rotate, translate and scale controls from a document node.
 * With a rig, importTransform tries importWrittenTransforms, which reads the transforms by index
 * as exportTransform lays them out; without one, or when that attempt fails, importLocalMatrix
 * decomposes the local matrix. Both end in setChannels, which sets all nine controls or none, so a
 * rejected first attempt leaves nothing behind. The origin offset is worked out from the parent
 * found among the imported nodes, so parents have to come before their children.
 */
#include "oxcolladatransformimport.h"

#include "oxbone.h"
#include "oxcolladaimportdata.h"
#include "oxcolladatransformexport.h"
#include "oxfloatproperty.h"
#include "oxmatrix4.h"
#include "oxquat.h"
#include "oxskeleton.h"

#include <cmath>

namespace {

template <class Part> Part* transformPart(ICioTransform* transform, const char* name)
{
    // The static_cast checks nothing, so `name` has to be the interface name that belongs to Part.
    void* part = nullptr;
    return transform ? static_cast<Part*>(transform->QueryInterface(name, &part)) : nullptr;
}

bool isFinite(const OxVec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void setAxes(OxFloatProperty* x, OxFloatProperty* y, OxFloatProperty* z, const OxVec3& value)
{
    x->setValue(value.x);
    y->setValue(value.y);
    z->setValue(value.z);
}

// Sets the rotate, translate and scale controls; false (and nothing set) for a value that is no number.
bool setChannels(OxNode* target, const OxVec3& degrees, const OxVec3& position, const OxVec3& scales)
{
    if (!isFinite(degrees) || !isFinite(position) || !isFinite(scales))
        return false;
    setAxes(target->getXRotControl(), target->getYRotControl(), target->getZRotControl(), degrees);
    setAxes(target->getXPosControl(), target->getYPosControl(), target->getZPosControl(), position);
    setAxes(target->getXScaleControl(), target->getYScaleControl(), target->getZScaleControl(), scales);
    return true;
}

// 0, 1 or 2 for a rotation about X, Y or Z; -1 for any other axis.
int rotationAxis(ICioRotationTransform* rotation)
{
    float axis[3] = {0, 0, 0};
    rotation->GetAxis(&axis[0], &axis[1], &axis[2]);
    for (int i = 0; i < 3; ++i) {
        // The comparison is exact and the axis must be positive: (0, 0, 1) gives 2, while (0, 0,
        // -1) gives -1 and sends the node to the matrix path.
        if (axis[i] == 1.0f && axis[(i + 1) % 3] == 0.0f && axis[(i + 2) % 3] == 0.0f)
            return i;
    }
    return -1;
}

OxVec3 rigOrigin(ICioPoserRig* rig, double unitScale)
{
    float x = 0, y = 0, z = 0;
    rig->GetOrigin(&x, &y, &z);
    return OxVec3(x, y, z) * float(unitScale);
}

} // namespace

void OxColladaTransformImport::importTransform(OxNode* target, ICioNode* node, ICioPoserRig* rig)
{
    const int order = rig ? node->GetRotationOrder() : 0;
    // Set before the values are read, because importLocalMatrix turns its quaternion into angles
    // in the target's rotation order. An order outside 1 to 5 becomes 0.
    target->setRotationOrder(OxRotationOrder(OxRotationOrder::RotOrder(order >= 1 && order <= 5 ? order : 0)), false);
    if (!rig || !importWrittenTransforms(target, node, rig))
        importLocalMatrix(target, node);
}

bool OxColladaTransformImport::importWrittenTransforms(OxNode* target, ICioNode* node, ICioPoserRig* rig)
{
    const int count = node->GetTransformCount();
    if (count < 5)
        return false;
    auto* translate = transformPart<ICioTranslationTransform>(node->GetTransform(0), "ICioTranslationTransform");
    auto* scale = transformPart<ICioScaleTransform>(node->GetTransform(4), "ICioScaleTransform");
    if (!translate || !scale)
        return false;
    OxVec3 degrees(0, 0, 0);
    bool seen[3] = {false, false, false};
    for (int i = 1; i <= 3; ++i) {
        auto* rotation = transformPart<ICioRotationTransform>(node->GetTransform(i), "ICioRotationTransform");
        const int axis = rotation ? rotationAxis(rotation) : -1;
        // X, Y and Z must each appear once, in whatever sequence; a repeated axis would leave
        // another one without an angle.
        if (axis < 0 || seen[axis])
            return false;
        seen[axis] = true;
        degrees[axis] = rotation->GetAngle();
    }
    OxVec3 position(0, 0, 0), scales(1, 1, 1);
    translate->GetTranslation(&position.x, &position.y, &position.z);
    scale->GetScale(&scales.x, &scales.y, &scales.z);
    // The unit scale is applied first, since the offset is already scaled. With a unit scale of 1,
    // a written 12 and an offset of 10 give back the position 2.
    position = position * float(d.unitScale) - exportedOffset(target, node, rig);
    return setChannels(target, degrees, position, scales);
}

OxVec3 OxColladaTransformImport::exportedOffset(OxNode* target, ICioNode* node, ICioPoserRig* rig) const
{
    const OxVec3 origin = rigOrigin(rig, d.unitScale);
    OxNode* parent = d.findImportedNode(node->GetParent());
    // A bone is placed relative to its parent; other nodes only relative to a bone or figure parent.
    const bool relative = qobject_cast<OxBone*>(target) || qobject_cast<OxBone*>(parent) || qobject_cast<OxSkeleton*>(parent);
    // Without an imported parent the full origin is the offset, even for a bone.
    return relative && parent ? origin - parent->getOrigin() : origin;
}

void OxColladaTransformImport::importLocalMatrix(OxNode* target, ICioNode* node)
{
    float values[16];
    OxMatrix4 local;
    if (node->GetLocalMatrix(values) == CIO_OK)
        local.setValue(values);
    OxVec3 translation, scales, radians;
    OxQuat rotation;
    // A matrix that cannot be decomposed leaves the controls as they were; the rotation order has
    // been set by then.
    if (!local.decompose(translation, rotation, scales))
        return;
    rotation.getValue(target->getRotationOrder(), radians);
    setChannels(target, radians * OxColladaTransformExport::kDegreesPerRadian, translation * float(d.unitScale), scales);
}
