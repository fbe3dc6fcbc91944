// Rigid constraints and physics instances as written: sids made where
// missing, attachments to nodes or to nothing, instances named by sid
// instead of url and in the file's element order.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "farchivesax.h"
#include "fasreportlog.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdocument.h"
#include "fcdphysicsmodel.h"
#include "fcdphysicsmodelinstance.h"
#include "fcdphysicsrigidbody.h"
#include "fcdphysicsrigidbodyinstance.h"
#include "fcdphysicsrigidconstraint.h"
#include "fcdphysicsrigidconstraintinstance.h"
#include "fcdphysicsscene.h"
#include "fcdscenenode.h"
#include "fcdttranslation.h"

namespace {

using Entry = FASReportLog::Entry;

// Writes one model with a body and a constraint plus a physics scene that instances them, checks
// the raw text, then imports the file and checks the objects.
TEST(FASWRigidConstraintTest, ConstraintsAndInstancesAreWrittenInOrderAndReadBack)
{
    FCDocument written;
    FCDSceneNode* visual = written.GetVisualSceneLibrary()->AddEntity();
    visual->SetDaeId("v");
    visual->AddChildNode()->SetDaeId("n");
    FCDPhysicsModel* model = written.GetPhysicsModelLibrary()->AddEntity();
    model->SetDaeId("m");
    FCDPhysicsRigidBody* body = model->AddRigidBody();
    body->SetDaeId("b");
    // No sid of its own, attached to nothing on one side and to a node on the other.
    FCDPhysicsRigidConstraint* joint = model->AddRigidConstraint();
    // Only the id is set. The writer has to make the sid from it, and after reading it comes back
    // as the sub id.
    joint->SetDaeId("joint");
    // Only the target side is set, so the reference attachment has neither body nor node.
    joint->SetTargetNode(written.FindSceneNode("n"));
    // This transform becomes a child of the attachment element, which is why the text expected
    // below ends in ">" and not in "/>".
    static_cast<FCDTTranslation*>(joint->AddTargetTransform(FCDTransform::TRANSLATION))->SetTranslation(FMVector3(1, 0, 0));

    FCDPhysicsModelInstance* instance = written.GetPhysicsSceneLibrary()->AddEntity()->AddPhysicsModelInstance(model);
    // The instances are added as constraint, body, force field, the reverse of the order expected
    // in the file, so writing them as they were added would fail.
    instance->AddRigidConstraintInstance(joint);
    FCDPhysicsRigidBodyInstance* moved = instance->AddRigidBodyInstance(body);
    moved->SetTargetNode(written.FindSceneNode("n"));
    moved->GetExtra()->GetDefaultType()->AddTechnique("X")->AddChildNode("note");
    instance->AddForceFieldInstance()->SetEntityUri(FUUri("#wind"));

    QTemporaryDir folder;
    const std::string path = folder.filePath("constraints.dae").toStdString();
    ASSERT_TRUE(FArchiveSAX().ExportFile(path.c_str(), &written));
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string text = file.readAll().toStdString();
    EXPECT_NE(text.find(R"(<rigid_constraint sid="joint">)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"(<ref_attachment rigid_body=""/>)"), std::string::npos) << text;
    // An attached node is named by its id in the rigid_body attribute, without the leading "#"
    // that target has below.
    EXPECT_NE(text.find(R"(<attachment rigid_body="n">)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"(<instance_rigid_body body="b" target="#n">)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"(<instance_rigid_constraint constraint="joint"/>)"), std::string::npos) << text;
    // A missing tag gives npos, the largest value, which would pass on the right side of a
    // less-than. The searches above already prove that the body and constraint tags are there.
    const size_t field = text.find("<instance_force_field");
    const size_t bodyInstance = text.find("<instance_rigid_body");
    const size_t constraintInstance = text.find("<instance_rigid_constraint");
    EXPECT_LT(field, bodyInstance);
    EXPECT_LT(bodyInstance, constraintInstance);
    // Both searches start at the body instance, so earlier technique_common elements cannot match.
    EXPECT_LT(text.find("</technique_common>", bodyInstance), text.find("<extra>", bodyInstance));
    // Writing leaves the instances bound as they were.
    EXPECT_EQ(moved->GetRigidBody(), body);
    // The constraint is still first in memory: only the file is reordered, not the instance list.
    EXPECT_EQ(instance->GetInstance(0)->GetEntity(), joint);

    // Created after the export and before the import, so the entries below come from reading
    // alone.
    FASReportLog log;
    FCDocument read;
    ASSERT_TRUE(FArchiveSAX().ImportFile(path.c_str(), &read));
    // The side attached to nothing is reported; body and instance have no material.
    std::vector<uint32_t> codes;
    for (const Entry& entry : log.Entries())
        codes.push_back(entry.code);
    // The whole list is compared, so an extra, missing or reordered report fails.
    EXPECT_EQ(codes, (std::vector<uint32_t>{177, 181, 177, 199}));
    const FCDPhysicsRigidConstraint* readJoint = read.FindPhysicsModel("m")->GetRigidConstraint(0);
    EXPECT_EQ(readJoint->GetSubId(), "joint");
    EXPECT_EQ(readJoint->GetReferenceAttachment().rigidBody, nullptr);
    EXPECT_EQ(readJoint->GetReferenceAttachment().node, nullptr);
    // The node must be the one in the read document, found again through its id.
    EXPECT_EQ(readJoint->GetTargetAttachment().node, read.FindSceneNode("n"));
    ASSERT_EQ(readJoint->GetTargetAttachment().transforms.size(), 1u);
    FCDPhysicsModelInstance* readInstance = read.GetPhysicsSceneLibrary()->GetEntity(0)->GetPhysicsModelInstance(0);
    // Read back in file order: force field, body, constraint.
    ASSERT_EQ(readInstance->GetInstanceCount(), 3u);
    EXPECT_EQ(readInstance->GetInstance(0)->GetEntityUri().GetFragment(), "wind");
    EXPECT_TRUE(readInstance->GetInstance(1)->GetExtra()->HasContent());
    EXPECT_EQ(readInstance->GetInstance(2)->GetEntity(), readJoint);
    EXPECT_EQ(log.assertions, std::vector<std::string>());
}

} // namespace
