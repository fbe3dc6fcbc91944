// A rigged item opened from a scene file, as a user meets it in the window.
#include "oxapplicationtest.h"

#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxvertexmesh.h"

namespace {

using AutoRigInTheWindow = oxtest::ApplicationTest;

// The cloth opened with File > Open follows its figure's bone as it turns:
// its top ring swings with the bone, its bottom ring stays.
TEST_F(AutoRigInTheWindow, anOpenedRiggedItemFollowsTheTurnOfItsFiguresBone)
{
    OxQuestions::reset();
    OxQuestions::queueFile(QStringLiteral(NUVORA_SOURCE_DIR "/tests/fuzz/seeds/autorig/rig.kys"));
    triggerMenu(QStringLiteral("File/Open..."));
    OxNode* item = oxScene->findNode(QStringLiteral("Cloth"));
    auto* bone = qobject_cast<OxBone*>(oxScene->findNode(QStringLiteral("bone1")));
    ASSERT_TRUE(item && bone) << "File > Open of the rigged scene";
    ASSERT_NE(item->getObject()->findModifier(QStringLiteral("OxAutoRiggerModifier")), nullptr);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
    screenshot(QStringLiteral("opened"));

    auto vertex = [item](int index) { return item->getObject()->getCachedGeom(*item)->getVerticesPtr()[index]; };
    const int last = item->getObject()->getGeometry()->getNumVertices() - 1;
    const OxVec3 top = vertex(last);
    const OxVec3 bottom = vertex(0);
    oxScene->selectNode(bone);
    bone->getZRotControl()->setValue(60.0f);
    settle();
    EXPECT_GT((vertex(last) - top).length(), 1.0f) << "the top ring swings with the bone";
    EXPECT_LT((vertex(0) - bottom).length(), 1e-4f) << "the bottom ring, bound to the first bone, stays";
    screenshot(QStringLiteral("posed"));
}

} // namespace
