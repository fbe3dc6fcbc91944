#include "oxposerjoint.h"
#include "oxreaderror.h"

#include "oxboolproperty.h"
#include "oxinfile.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxoutfile.h"
#include "oxposerjointparam.h"
#include "oxscenekeys.h"
#include "oxvertexmesh.h"

OxPoserJoint::OxPoserJoint(const QString& name) : OxModifier(name)
{
    m_bend = new OxBoolProperty(OxSceneKeys::kBend, false, false, true);
    m_bend->setLabel(QStringLiteral("Bend"));
    m_bend->setPath(OxSceneKeys::kGeneralGroup);
    addProperty(m_bend);
}

OxPoserJoint::~OxPoserJoint()
{
    qDeleteAll(m_params);
}

OxPoserJoint* OxPoserJoint::findJoint(const OxNode* bone, int* index)
{
    const OxObject* object = bone ? bone->getObject() : nullptr;
    for (int i = 0; object && i < object->getNumModifiers(); ++i) {
        if (auto* joint = qobject_cast<OxPoserJoint*>(object->getModifier(i))) {
            if (index)
                *index = i;
            return joint;
        }
    }
    if (index)
        *index = -1;
    return nullptr;
}

bool OxPoserJoint::bendingOn() const
{
    return m_bend->getBoolValue();
}

void OxPoserJoint::setBending(bool on)
{
    m_bend->setBoolValue(on);
}

void OxPoserJoint::addJointParam(OxPoserJointParam* param)
{
    if (!param || m_params.contains(param))
        return;
    param->setParent(this);
    m_params.append(param);
    emit modifierChanged();
}

OxPoserJointParam* OxPoserJoint::findJointParam(const QString& name) const
{
    for (OxPoserJointParam* param : m_params)
        if (param->getName() == name)
            return param;
    return nullptr;
}

float OxPoserJoint::weightFor(const OxNode& bone, const OxVec3& p) const
{
    if (!bendingOn())
        return 1.0f;
    float weight = 1.0f;
    for (const OxPoserJointParam* param : m_params)
        weight = std::min(weight, param->weightFor(bone, p));
    return weight;
}

unsigned int OxPoserJoint::apply(OxVertexMesh& mesh, const OxNode& node, OxTime time) const
{
    const OxMatrix3 boneTransform = node.getWSTransform(time);
    const OxNode* parentNode = node.getNodeParent();
    const OxMatrix3 parentTransform = parentNode ? parentNode->getWSTransform(time) : OxMatrix3();
    OxVec3* vertices = mesh.getVerticesPtr();
    for (int i = 0; i < mesh.getNumVertices(); ++i) {
        const OxVec3 rest = vertices[i];
        const float w = weightFor(node, rest);
        const OxVec3 posed = boneTransform * rest;
        vertices[i] = w >= 1.0f ? posed : posed * w + (parentTransform * rest) * (1.0f - w);
    }
    return 0;
}

void OxPoserJoint::save(OxOutFile* file)
{
    OxModifier::save(file);
    file->startSection(SectionParams);
    for (OxPoserJointParam* param : qAsConst(m_params))
        file->writeObject(param);
    file->endSection();
}

bool OxPoserJoint::loadSection(OxInFile* file, short id)
{
    if (id != SectionParams)
        return OxModifier::loadSection(file, id);
    while (!file->atSectionEnd()) {
        OxBase* object = file->readObject();
        auto* param = qobject_cast<OxPoserJointParam*>(object);
        if (!param) {
            delete object;
            throw OxReadError(QStringLiteral("A parameter of joint %1 is not a joint parameter").arg(getName()));
        }
        addJointParam(param);
    }
    return true;
}
