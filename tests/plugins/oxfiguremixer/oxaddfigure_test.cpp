#include "oxaddfigure.h"
#include "oxarmfigure.h"
#include "oxbone.h"
#include "oxfiguremixerhub.h"
#include "oxfloatproperty.h"
#include "oxobject.h"
#include "oxposerbendparam.h"
#include "oxposerjoint.h"
#include "oxposertwistparam.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtestfigure.h"
#include "oxvec3.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using oxtest::ArmFigure;

class AddFigure : public ::testing::Test {
protected:
    void TearDown() override { oxScene->clear(); }
};

OxObject* box()
{
    return oxtest::makeBoxObject(QStringLiteral("box"), OxVec3(-1, 0, -1), OxVec3(1, 10, 1));
}

// Which candidates may be mixed into a base, and which not.
TEST_F(AddFigure, canMixCases)
{
    struct Case {
        const char* name;
        // Changes the base arm and the candidate arm, and tells which
        // skeleton is the candidate (the candidate arm's by default).
        std::function<OxSkeleton*(ArmFigure& base, ArmFigure& candidate)> make;
        bool mixes;
    };
    const auto candidate = [](ArmFigure&, ArmFigure& c) { return c.skeleton; };
    const std::vector<Case> cases = {
        {"an arm like the base", candidate, true},
        {"the base itself", [](ArmFigure& b, ArmFigure&) { return b.skeleton; }, false},
        {"a mix base",
         [](ArmFigure&, ArmFigure& c) {
             c.skeleton->addDataItem(new OxFigureMixerHub(QLatin1String(OxFigureMixerHub::kDataName)));
             return c.skeleton;
         },
         false},
        {"a figure already in the mix",
         [](ArmFigure& b, ArmFigure& c) {
             b.addControl(c.skeleton->getName(), 0.5f);
             return c.skeleton;
         },
         false},
        {"one bone more",
         [](ArmFigure&, ArmFigure& c) {
             auto* extra = new OxBone(QStringLiteral("hand"));
             c.forearm->addNodeChild(extra);
             return c.skeleton;
         },
         false},
        {"two hidden bones of different geometry",
         [](ArmFigure& b, ArmFigure& c) {
             b.upper->setHidden(true, false);
             c.upper->setHidden(true, false);
             c.upper->setObject(box());
             return c.skeleton;
         },
         true},
        {"a hidden bone against a visible one of different geometry",
         [](ArmFigure& b, ArmFigure& c) {
             b.upper->setHidden(true, false);
             c.upper->setObject(box());
             return c.skeleton;
         },
         false},
        {"a bone without an object against one with",
         [](ArmFigure&, ArmFigure& c) {
             c.upper->setObject(nullptr);
             return c.skeleton;
         },
         false},
        {"two bones without objects",
         [](ArmFigure& b, ArmFigure& c) {
             b.upper->setObject(nullptr);
             c.upper->setObject(nullptr);
             return c.skeleton;
         },
         true},
        {"a joint parameter only in the candidate",
         [](ArmFigure&, ArmFigure& c) {
             auto* extra = new OxPoserTwistParam(c.forearm->getXRotControl(), OxPoserJointParam::XAxis);
             extra->setName(QStringLiteral("extra"));
             c.elbow->addJointParam(extra);
             return c.skeleton;
         },
         true},
        {"a joint parameter of the same name and another kind",
         [](ArmFigure& b, ArmFigure& c) {
             auto* twist = new OxPoserTwistParam(b.forearm->getXRotControl(), OxPoserJointParam::XAxis);
             twist->setName(QStringLiteral("extra"));
             b.elbow->addJointParam(twist);
             auto* bend = new OxPoserBendParam(c.forearm->getXRotControl(), OxPoserJointParam::XAxis);
             bend->setName(QStringLiteral("extra"));
             c.elbow->addJointParam(bend);
             return c.skeleton;
         },
         false},
        {"a joint only in the candidate",
         [](ArmFigure& b, ArmFigure& c) {
             b.forearm->getObject()->removeModifier(b.elbow);
             return c.skeleton;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArmFigure base(QStringLiteral("FigA"));
        ArmFigure other(QStringLiteral("FigB"));
        EXPECT_EQ(canMix(base.skeleton, c.make(base, other)), c.mixes);
        oxScene->clear();
    }
    EXPECT_FALSE(canMix(nullptr, nullptr));
}

} // namespace
