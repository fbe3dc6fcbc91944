#pragma once

#include "oxelement.h"
#include "oxfloatproperty.h"
#include "oxmatrix4.h"
#include "oxtsharedpointer.h"
#include "oxvec3.h"
#include "oxweightmap.h"

#include <QPointer>
#include <QVector>
#include <memory>

class OxNode;
class OxPoserJointSphere;

// One parameter of a Poser-style joint: which channel drives it, the joint
// axis it acts about, and the falloff spheres of the rig. It gives each
// rest-space vertex the share of its driving channel the vertex takes (see
// weight): the kind's zone (angles, twist range, smoothing zones) times,
// when the sphere matrices apply, the falloff between the inner (dynamic)
// sphere, inside which the share is full, and the outer (static) one, outside
// which it is none. A flipped parameter measures its zone mirrored.
//
// The values of the zones and spheres are private rigging properties, so
// that links can rig them; the parameter keeps what posing needs of them,
// after their controllers at the scene's current time, up to date as they
// and the time change.
class OXCORE_EXPORT OxPoserJointParam : public OxElement {
    Q_OBJECT
public:
    enum ParamType { TwistParam = 0, BendParam = 1, SmoothScaleParam = 2 };
    Q_ENUM(ParamType)
    // Axes 3-5 are the negative X, Y and Z axes.
    enum Axis { XAxis = 0, YAxis = 1, ZAxis = 2, NegXAxis = 3, NegYAxis = 4, NegZAxis = 5 };

    explicit OxPoserJointParam(OxFloatProperty* driver = nullptr, int axis = XAxis);
    ~OxPoserJointParam() override;

    virtual int type() const = 0;
    // Appends the rigging properties of the zones; with `withSpheres` also
    // the ten controls of the dynamic, then of the static sphere.
    virtual void getRiggingProperties(QList<OxProperty*>& list, bool withSpheres) const;
    Q_INVOKABLE OxFloatProperty* getDriver() const { return m_driver; }
    Q_INVOKABLE void setDriver(OxFloatProperty* driver);
    Q_INVOKABLE int getAxis() const { return m_axis; }
    Q_INVOKABLE void setAxis(int axis);
    Q_INVOKABLE bool isFlipped() const { return m_flipped; }
    Q_INVOKABLE void setFlipped(bool flipped) { m_flipped = flipped; }
    Q_INVOKABLE bool applyMatrices() const { return m_applyMatrices; }
    Q_INVOKABLE void setApplyMatrices(bool apply) { m_applyMatrices = apply; }
    const OxMatrix4& getStaticMatrix() const { return m_staticMatrix; }
    const OxMatrix4& getDynamicMatrix() const { return m_dynamicMatrix; }
    // The matrices carry the unit sphere onto the outer and the inner falloff
    // sphere, in rest space; they are kept as the spheres' controls.
    void setMatrices(const OxMatrix4& staticMatrix, const OxMatrix4& dynamicMatrix, bool apply = true);
    OxPoserJointSphere* getStaticSphere() const { return m_staticSphere.get(); }
    OxPoserJointSphere* getDynamicSphere() const { return m_dynamicSphere.get(); }

    // The unit axis in the joint frame of `bone`.
    OxVec3 axisVector(const OxNode& bone) const;
    // The axis zones are measured along: the axis, reversed when flipped.
    OxVec3 zoneAxis(const OxNode& bone) const { return m_flipped ? -axisVector(bone) : axisVector(bone); }
    // What zones are measured against about one bone, the same for every
    // vertex of a pose: the zone axis, the joint's origin and the bone's
    // direction across the axis (unit; zero when the bone runs along it),
    // and the bone's own unit direction (the axis when it has no length).
    struct ZoneFrame {
        const OxNode* bone;
        OxVec3 axis;
        OxVec3 origin;
        OxVec3 across;
        OxVec3 boneDirection;
    };
    ZoneFrame zoneFrame(const OxNode& bone) const;
    // The node whose channel drives the parameter, or null.
    OxNode* drivingNode() const;
    // The channel of `node` (0 X, 1 Y, 2 Z) that drives the parameter: the
    // driver when it is one of the node's rotation channels, else the axis.
    int drivenChannel(const OxNode& node) const;
    // The share of its channel the vertex at rest position `p` takes, measured
    // about the joint of the frame's bone: 1 follows the bone, 0 stays with
    // its parent.
    float weight(const ZoneFrame& frame, const OxVec3& p) const { return weightOfZone(zoneWeight(frame, p), p); }
    // The share of a vertex at `p` whose zone gives it `zone`: that times the
    // falloff spheres' share.
    float weightOfZone(float zone, const OxVec3& p) const { return zone > 0.0f ? zone * falloffWeight(p) : 0.0f; }
    // The falloff spheres' share at `p` (1 when the matrices do not apply).
    float falloffWeight(const OxVec3& p) const;

    // Weight maps. A parameter with maps gives each vertex, instead of its
    // zone's share, the sum of the maps' values for it times their
    // strengths, clamped to [0, 1].
    Q_INVOKABLE int getNumWeightMaps() const { return m_weightMaps.size(); }
    Q_INVOKABLE OxWeightMap* getWeightMap(int index) const { return m_weightMaps.value(index).get(); }
    // Appends the map, holding a reference to it.
    Q_INVOKABLE void addWeightMap(OxWeightMap* map);
    Q_INVOKABLE bool removeWeightMap(int index);
    bool hasWeightMaps() const { return !m_weightMaps.isEmpty(); }
    // The maps' share of vertex `vertex`.
    float weightMapShare(int vertex) const;
    // The share of vertex `vertex` resting at `p`: its maps' when there are
    // maps, else its zone's (see weight).
    float share(const ZoneFrame& frame, const OxVec3& p, int vertex) const
    {
        return m_weightMaps.isEmpty() ? weight(frame, p) : weightMapShare(vertex);
    }

    OX_SAVES_SECTIONS_AND_POINTERS

protected:
    // The share the kind's own zone gives.
    virtual float zoneWeight(const ZoneFrame& frame, const OxVec3& p) const = 0;
    // A private rigging property whose changes refresh what posing keeps.
    OxFloatProperty* addRigProperty(const QString& name, double value);
    // Takes what posing needs from the rigging properties after their
    // controllers; kinds extend it with their zones.
    virtual void refreshPosing();
    void postLoadFile(OxInFile* file) override;

public:
    // Files written before the spheres became properties hold the matrices in SectionParam.
    enum ParamSection : short { SectionParam = 700, SectionDriver = 701, SectionParamFlags = 702, SectionWeightMaps = 703 };

Q_SIGNALS:
    // A value posing reads changed.
    void riggingChanged();

private:
    void watchRigProperty(OxFloatProperty* property);

    QPointer<OxFloatProperty> m_driver;
    int m_axis;
    bool m_flipped = false;
    bool m_applyMatrices = false;
    std::unique_ptr<OxPoserJointSphere> m_staticSphere;
    std::unique_ptr<OxPoserJointSphere> m_dynamicSphere;
    OxMatrix4 m_staticMatrix;
    OxMatrix4 m_dynamicMatrix;
    // Rest space into the unit space of each sphere.
    OxMatrix4 m_toOuter;
    OxMatrix4 m_toInner;
    bool m_spheresUsable = false;
    QList<OxTSharedPointer<OxWeightMap>> m_weightMaps;
    // The maps' values and strengths after their controllers, for posing.
    struct MapShare {
        const QVector<float>* values;
        float strength;
    };
    QVector<MapShare> m_mapShares;
};
