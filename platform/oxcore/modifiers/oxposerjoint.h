#pragma once

#include "oxmodifier.h"

#include <QListIterator>

class OxBoolProperty;
class OxPoserJointParam;

// The joint of a bone: carries the bone's rest-space mesh into world space,
// each vertex taking the shares of the bone's channels its parameters give
// (see OxPoserJointPose; all of them when bending is off or there are none).
// A vertex welded to another bone of the figure (it lies where a vertex of
// that bone's base mesh lies) is posed as that bone poses it, so seams stay
// closed.
class OXCORE_EXPORT OxPoserJoint : public OxModifier {
    Q_OBJECT
public:
    explicit OxPoserJoint(const QString& name = QString());
    ~OxPoserJoint() override;

    // The joint in `bone`'s object, or null; `index` receives its stack index.
    static OxPoserJoint* findJoint(const OxNode* bone, int* index = nullptr);

    Q_INVOKABLE OxBoolProperty* getBendControl() const { return m_bend; }
    Q_INVOKABLE bool bendingOn() const;
    Q_INVOKABLE void setBending(bool on);
    // Takes ownership.
    void addJointParam(OxPoserJointParam* param);
    Q_INVOKABLE int getNumParams() const { return m_params.size(); }
    Q_INVOKABLE OxPoserJointParam* getParam(int index) const { return m_params.value(index); }
    Q_INVOKABLE OxPoserJointParam* findJointParam(const QString& name) const;
    QListIterator<OxPoserJointParam*> jointParamsIterator() const { return QListIterator<OxPoserJointParam*>(m_params); }

    bool deformsToWorld() const override { return true; }
    unsigned int apply(OxVertexMesh& mesh, const OxNode& node, OxTime time) const override;
    // Iterates from the inverse world transform, which the joint's pose is close to.
    unsigned int applyInverse(OxVertexMesh& mesh, const OxNode& node, OxTime time) const override;
    // Hands `path` to the values of the parameters' weight maps.
    void setStorablePaths(const QString& path) override;

    OX_SAVES_SECTIONS
    // A weight map whose values do not fit the mesh fails the load.
    void postLoadFile(OxInFile* file) override;

    enum JointSection : short { SectionParams = 740 };

private:
    OxBoolProperty* m_bend;
    QList<OxPoserJointParam*> m_params;
};
