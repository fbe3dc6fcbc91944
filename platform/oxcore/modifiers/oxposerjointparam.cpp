/*
 * Works out which share, from 0 to 1, of a driving channel a rest-space point takes, through
 * falloff spheres, weight maps and the frame that zones are measured in. refreshPosing gathers the
 * sphere matrices, their inverses and the map strengths into members, and the per-vertex methods
 * read only those. Changes to a watched property, a weight map or the scene time lead back to
 * refreshPosing, which then emits riggingChanged. Saving and loading keep the axis, flags, driver
 * and maps in sections of their own.
 */
#include "oxposerjointparam.h"
#include "oxreaderror.h"

#include "oxassertcast.h"
#include "oxfloatproperty.h"
#include "oxinfile.h"
#include "oxnode.h"
#include "oxoutfile.h"
#include "oxposerjointsphere.h"
#include "oxquat.h"
#include "oxscene.h"
#include "oxscenekeys.h"
#include "oxweightmapvalues.h"

namespace {
// Rest space into the unit space of the sphere `matrix` carries the unit
// sphere onto; false for a flat sphere, which cannot hold a point.
bool oxSphereInverse(const OxMatrix4& matrix, OxMatrix4& inverse)
{
    OxVec3 translation;
    OxQuat rotation;
    OxVec3 scale;
    // The product of the scales stands for the volume: a radius of 0.01 on each axis gives 1e-6
    // and passes, while one zero axis fails. On failure `inverse` is left as it was.
    if (!matrix.decompose(translation, rotation, scale) || std::abs(scale.x * scale.y * scale.z) < 1e-12f)
        return false;
    inverse = matrix.inverse();
    return true;
}

// The matrix's own transformPoint, inline: falloff runs it per vertex.
inline OxVec3 oxPointThrough(const OxMatrix4& m, const OxVec3& p)
{
    const float* v = m.getValue();
    // Points are row vectors here, so the translation sits in elements 12 to 14.
    OxVec3 result(p.x * v[0] + p.y * v[4] + p.z * v[8], p.x * v[1] + p.y * v[5] + p.z * v[9],
                  p.x * v[2] + p.y * v[6] + p.z * v[10]);
    result += OxVec3(v[12], v[13], v[14]);
    const float w = p.x * v[3] + p.y * v[7] + p.z * v[11] + v[15];
    // An affine matrix gives a w of 1 and needs no division; a w of 0 leaves the point undivided.
    if (w != 0.0f && w != 1.0f)
        result /= w;
    return result;
}
} // namespace

OxPoserJointParam::OxPoserJointParam(OxFloatProperty* driver, int axis)
    : m_driver(driver), m_axis(qBound(0, axis, 5)),
      m_staticSphere(std::make_unique<OxPoserJointSphere>(this, QStringLiteral("staticSphere"))),
      m_dynamicSphere(std::make_unique<OxPoserJointSphere>(this, QStringLiteral("dynamicSphere")))
{
    for (const OxPoserJointSphere* sphere : {m_staticSphere.get(), m_dynamicSphere.get()})
        for (int i = 0; i < OxPoserJointSphere::NumControls; ++i)
            watchRigProperty(sphere->getControl(i));
    // Values linked to animated properties follow the scene's time.
    if (oxScene)
        connect(oxScene, &OxScene::timeChanged, this, &OxPoserJointParam::refreshPosing);
    // During construction this call reaches only this class's version, not an override, so a kind
    // must take in its own zones once its properties exist.
    refreshPosing();
}

// Defined here because the header only forward-declares the sphere class, and unique_ptr needs the
// full type to delete it.
OxPoserJointParam::~OxPoserJointParam() = default;

OxFloatProperty* OxPoserJointParam::addRigProperty(const QString& name, double value)
{
    auto* property = new OxFloatProperty(name, false, false);
    // Set before the property is watched, so the starting value does not trigger refreshPosing
    // while the caller still lacks the returned pointer.
    property->setDoubleValue(value);
    property->setPath(OxSceneKeys::kRiggingGroup);
    property->setIsRigProperty(true);
    addPrivateProperty(property);
    watchRigProperty(property);
    return property;
}

void OxPoserJointParam::watchRigProperty(OxFloatProperty* property)
{
    // The slot is virtual, so a change made after construction runs the kind's override.
    connect(property, &OxProperty::currentValueChanged, this, &OxPoserJointParam::refreshPosing);
}

void OxPoserJointParam::getRiggingProperties(QList<OxProperty*>& list, bool withSpheres) const
{
    if (!withSpheres)
        return;
    for (const OxPoserJointSphere* sphere : {m_dynamicSphere.get(), m_staticSphere.get()})
        for (int i = 0; i < OxPoserJointSphere::NumControls; ++i)
            list.append(sphere->getControl(i));
}

void OxPoserJointParam::refreshPosing()
{
    m_staticMatrix = m_staticSphere->getMatrix();
    m_dynamicMatrix = m_dynamicSphere->getMatrix();
    // If the outer sphere is flat the inner inverse is not updated, so neither inverse may be used
    // unless m_spheresUsable is true.
    m_spheresUsable = oxSphereInverse(m_staticMatrix, m_toOuter) && oxSphereInverse(m_dynamicMatrix, m_toInner);
    m_mapShares.clear();
    for (const OxTSharedPointer<OxWeightMap>& map : qAsConst(m_weightMaps))
        if (const OxWeightMapValues* values = map->getWeightMapValues())
            m_mapShares.append({&values->getValues(), map->getStrengthController()->getValue()});
    emit riggingChanged();
}

void OxPoserJointParam::addWeightMap(OxWeightMap* map)
{
    if (!map)
        return;
    m_weightMaps.append(OxTSharedPointer<OxWeightMap>(map));
    connect(map, &OxWeightMap::weightsChanged, this, &OxPoserJointParam::refreshPosing);
    refreshPosing();
}

bool OxPoserJointParam::removeWeightMap(int index)
{
    if (index < 0 || index >= m_weightMaps.size())
        return false;
    // This reference keeps the map alive until refreshPosing has dropped the address of its values
    // from m_mapShares.
    const OxTSharedPointer<OxWeightMap> map = m_weightMaps.takeAt(index);
    // The same map may be listed more than once, so its signals are cut only when the last entry
    // has gone.
    if (!m_weightMaps.contains(map))
        disconnect(map.get(), nullptr, this, nullptr);
    refreshPosing();
    return true;
}

float OxPoserJointParam::weightMapShare(int vertex) const
{
    float sum = 0.0f;
    // A vertex beyond a map's values gets nothing from that map. Values 0.8 and 0.7 at strengths
    // 0.5 and 1 sum to 1.1, which is clamped to 1.
    for (const MapShare& map : m_mapShares)
        if (vertex >= 0 && vertex < map.values->size())
            sum += map.strength * map.values->at(vertex);
    return qBound(0.0f, sum, 1.0f);
}

void OxPoserJointParam::postLoadFile(OxInFile* file)
{
    // The base goes first, so that the refresh sees the values as loading left them.
    OxElement::postLoadFile(file);
    refreshPosing();
}

void OxPoserJointParam::setDriver(OxFloatProperty* driver)
{
    m_driver = driver;
}

void OxPoserJointParam::setAxis(int axis)
{
    m_axis = qBound(0, axis, 5);
}

void OxPoserJointParam::setMatrices(const OxMatrix4& staticMatrix, const OxMatrix4& dynamicMatrix, bool apply)
{
    m_staticSphere->setMatrix(staticMatrix);
    m_dynamicSphere->setMatrix(dynamicMatrix);
    m_applyMatrices = apply;
}

OxNode* OxPoserJointParam::drivingNode() const
{
    // Null also when the driver's owner is not a node; OxPoserJointPose then treats the parameter
    // as driven by the joint's own bone.
    return m_driver ? qobject_cast<OxNode*>(m_driver->getOwner()) : nullptr;
}

int OxPoserJointParam::drivenChannel(const OxNode& node) const
{
    const OxFloatProperty* channels[3] = {node.getXRotControl(), node.getYRotControl(), node.getZRotControl()};
    for (int i = 0; i < 3; ++i)
        if (m_driver == channels[i])
            return i;
    // Drops the sign of the axis: 4, negative Y, gives channel 1.
    return m_axis % 3;
}

OxPoserJointParam::ZoneFrame OxPoserJointParam::zoneFrame(const OxNode& bone) const
{
    ZoneFrame frame{&bone, zoneAxis(bone), bone.getOrigin(), OxVec3(), OxVec3()};
    const OxVec3 towardsEnd = bone.getEndPoint() - frame.origin;
    OxVec3 direction = towardsEnd;
    // A bone without length is taken to point along Y, so that `across` can still be found.
    if (direction.lengthSquared() == 0.0f)
        direction = OxVec3(0, 1, 0);
    // Removes the part along the axis: direction (3, 4, 0) about axis (1, 0, 0) leaves (0, 4, 0),
    // which becomes (0, 1, 0). A remainder near zero is not normalized, as that would divide by
    // almost nothing.
    const OxVec3 across = direction - frame.axis * frame.axis.dot(direction);
    if (across.lengthSquared() >= 1e-12f)
        frame.across = across / across.length();
    // The fallback is the plain axis, which a flipped parameter does not reverse, unlike
    // frame.axis.
    frame.boneDirection = towardsEnd.lengthSquared() < 1e-12f ? axisVector(bone) : towardsEnd;
    frame.boneDirection.normalize();
    return frame;
}

float OxPoserJointParam::falloffWeight(const OxVec3& p) const
{
    if (!m_applyMatrices || !m_spheresUsable)
        return 1.0f;
    const float inner = oxPointThrough(m_toInner, p).length();
    // In unit space the surface lies at length 1. The inner sphere is tested first, so a point
    // inside it takes the full share even where it sticks out of the outer one.
    if (inner <= 1.0f)
        return 1.0f;
    const float outer = oxPointThrough(m_toOuter, p).length();
    if (outer >= 1.0f)
        return 0.0f;
    // Close to the outer sphere's centre the 1 / outer below would grow without bound.
    if (outer < 1e-6f)
        return 1.0f;
    // How far between the two surfaces the point lies, along the rays from
    // their centres, eased so the share has no kink at either surface.
    const float pastInner = (p - m_dynamicMatrix.getTrans()).length() * (1.0f - 1.0f / inner);
    const float beforeOuter = (p - m_staticMatrix.getTrans()).length() * (1.0f / outer - 1.0f);
    // Both distances are positive here, so the sum is never zero. With spheres of radius 1 and 3
    // about one centre, a point at distance 1.5 has pastInner 0.5 and beforeOuter 1.5, so t is
    // 0.75 and the eased share about 0.84.
    const float t = beforeOuter / (beforeOuter + pastInner);
    return t * t * (3.0f - 2.0f * t);
}

OxVec3 OxPoserJointParam::axisVector(const OxNode& bone) const
{
    OxVec3 axis;
    // Axis 4 gives (0, -1, 0), which the bone's orientation then turns.
    axis[m_axis % 3] = m_axis >= 3 ? -1.0f : 1.0f;
    return bone.getOrientation().multVec(axis);
}

void OxPoserJointParam::save(OxOutFile* file)
{
    OxElement::save(file);
    file->startSection(SectionParamFlags);
    // loadSection reads these three values in the same order.
    file->writeInt(m_axis);
    file->writeBool(m_flipped);
    file->writeBool(m_applyMatrices);
    file->endSection();
    if (m_driver)
        file->writePointerSection(SectionDriver, m_driver, 0);
    if (!m_weightMaps.isEmpty()) {
        file->startSection(SectionWeightMaps);
        for (const OxTSharedPointer<OxWeightMap>& map : qAsConst(m_weightMaps))
            file->writeObject(map.get());
        file->endSection();
    }
}

bool OxPoserJointParam::loadSection(OxInFile* file, short id)
{
    switch (id) {
    case SectionParam:
    // Both sections begin with the same three values; SectionParam goes on with two matrices of 16
    // floats, the static one first.
    case SectionParamFlags: {
        const int axis = file->readInt();
        // A bad axis in a file fails the load, whereas the constructor and setAxis clamp it to 0
        // to 5.
        if (axis < 0 || axis > 5)
            throw OxReadError(QStringLiteral("Joint parameter %1 has the unknown axis %2").arg(getName()).arg(axis));
        m_axis = axis;
        m_flipped = file->readBool();
        m_applyMatrices = file->readBool();
        if (id == SectionParam) {
            OxMatrix4 staticMatrix;
            OxMatrix4 dynamicMatrix;
            staticMatrix.setValue(file->readFloats(16).constData());
            dynamicMatrix.setValue(file->readFloats(16).constData());
            // The flag is passed on because the default argument would switch the matrices on
            // regardless of the file.
            setMatrices(staticMatrix, dynamicMatrix, m_applyMatrices);
        }
        return true;
    }
    case SectionDriver:
        // The result is not needed here: the driver is delivered through setPointer under the same
        // section id.
        file->readPointer();
        return true;
    case SectionWeightMaps:
        while (!file->atSectionEnd()) {
            OxBase* object = file->readObject();
            auto* map = qobject_cast<OxWeightMap*>(object);
            if (!map) {
                // Nothing owns the object yet, so it is deleted before the throw; a map of the
                // right type goes to addWeightMap, which holds a reference.
                delete object;
                throw OxReadError(QStringLiteral("A weight map of joint parameter %1 is not a weight map").arg(getName()));
            }
            addWeightMap(map);
        }
        return true;
    default:
        return OxElement::loadSection(file, id);
    }
}

void OxPoserJointParam::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    // Takes only the driver; pointers under other ids go to the base class.
    if (id == SectionDriver)
        m_driver = OxAssertCast<OxFloatProperty>(object);
    else
        OxElement::setPointer(file, id, index, object);
}
