#pragma once

#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxgeomevaluator.h"
#include "oxmatrix4.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxposerbendparam.h"
#include "oxposerjoint.h"

#include "oxtestvec3.h"
#include "twobonefiguretest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace oxtest {

constexpr float kRadius = 2.0f;
constexpr int kSegments = 8;
const float kHalf = std::sqrt(0.5f);

// A cylinder along Y from `bottom` to `top`: a ring of kSegments vertices of
// kRadius at every unit of height (the first one on +X), and a vertex on the
// axis in each ring.
inline OxObject* cylinder(int bottom, int top)
{
    auto* mesh = new OxPolyMesh;
    for (int y = bottom; y <= top; ++y) {
        for (int s = 0; s < kSegments; ++s) {
            const float angle = float(s) * 2.0f * float(M_PI) / kSegments;
            mesh->addVertex(OxVec3(kRadius * std::cos(angle), float(y), kRadius * std::sin(angle)));
        }
        mesh->addVertex(OxVec3(0, float(y), 0));
    }
    auto* shape = new OxPolyShape;
    shape->setPolyMesh(mesh);
    auto* object = new OxObject;
    object->addShape(shape);
    return object;
}

// A sphere of `radius` around `centre` as the rig gives it: the matrix that
// carries the unit sphere onto it.
inline OxMatrix4 sphere(const OxVec3& centre, float radius)
{
    return OxMatrix4::scaling(OxVec3(radius, radius, radius)) * OxMatrix4::translation(centre);
}

// Two cylinder actors of a figure along Y: the upper one from 0 to 10, the
// lower one, its child, from 10 to 20, both with a joint and the ring at 10
// in common.
class CylinderPair : public TwoBoneFigureTest {
protected:
    void SetUp() override
    {
        buildFigure(10);
        m_upper->setObject(cylinder(0, 10));
        m_lower->setObject(cylinder(10, 20));
        m_upperJoint = new OxPoserJoint(QStringLiteral("upperJoint"));
        m_lowerJoint = new OxPoserJoint(QStringLiteral("lowerJoint"));
        for (OxPoserJoint* joint : {m_upperJoint, m_lowerJoint})
            joint->setBending(true);
        m_upper->getObject()->addModifier(m_upperJoint);
        m_lower->getObject()->addModifier(m_lowerJoint);
        m_scene.addNode(m_figure);
    }

    // The posed position of the vertex of `bone` that rests at `rest`.
    OxVec3 posed(const OxBone* bone, const OxVec3& rest) const
    {
        const OxVertexMesh* base = bone->getObject()->getGeometry();
        std::unique_ptr<OxVertexMesh> mesh(OxGeomEvaluator::evaluate(*bone, 0));
        for (int i = 0; i < base->getNumVertices(); ++i)
            if ((base->getVertex(i) - rest).length() < 1e-4f)
                return mesh->getVertex(i);
        ADD_FAILURE() << "no vertex rests at " << rest.x << ' ' << rest.y << ' ' << rest.z;
        return OxVec3();
    }

    // A bend of the lower bone about Z with blend angles of 45 and 135
    // degrees on both sides: a vertex level with the joint takes half.
    OxPoserBendParam* addLowerBend()
    {
        auto* bend = new OxPoserBendParam(m_lower->getZRotControl(), OxPoserJointParam::ZAxis);
        bend->setAngles(135.0f, 45.0f, 45.0f, 135.0f);
        m_lowerJoint->addJointParam(bend);
        return bend;
    }

    struct Case {
        const char* what;
        bool lower;
        OxVec3 rest;
        OxVec3 expected;
    };

    void expectCases(const std::vector<Case>& cases) const
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            oxtest::expectNear(posed(c.lower ? m_lower : m_upper, c.rest), c.expected, 1e-4f);
        }
    }

    OxPoserJoint* m_upperJoint = nullptr;
    OxPoserJoint* m_lowerJoint = nullptr;
};

} // namespace oxtest
