// Rigid constraints and the physics instances read from a file: what they
// name is found by sid in the instantiated model or by id in the document,
// once the whole file was read; what is missing is reported.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "fasreportlog.h"
#include "fastestimport.h"
#include "fcdocument.h"
#include "fcdphysicsmodel.h"
#include "fcdphysicsmodelinstance.h"
#include "fcdphysicsrigidbody.h"
#include "fcdphysicsrigidbodyinstance.h"
#include "fcdphysicsrigidconstraint.h"
#include "fcdphysicsrigidconstraintinstance.h"
#include "fcdphysicsscene.h"
#include "fcdscenenode.h"
#include "fcdtransform.h"

namespace {

using Entry = FASReportLog::Entry;

// A body of sid "b" with its material, and a node "n" to attach to.
const char* const kConstraintTestBody = "<rigid_body sid=\"b\"><technique_common><mass>2</mass><inertia>1 1 1</inertia>"
                                        "<physics_material id=\"pm\"><technique_common/></physics_material>"
                                        "</technique_common></rigid_body>";

// Reads a model "m" with the body above and the given content, a visual
// scene with node "n", and a physics scene "s" with the given content, all
// on one line unless the parts say otherwise.
bool ImportConstraintTestDocument(FCDocument& document, const std::string& model, const std::string& scene)
{
    // The visual scene comes last, so node "n" does not exist yet while constraints and instances
    // are read; targets can be bound only after the whole file. The body in front has its mass,
    // inertia and inline material, so it adds no entries of its own to those a test expects.
    const std::string bytes = "<COLLADA><library_physics_models><physics_model id=\"m\">" + std::string(kConstraintTestBody) +
                              model +
                              "</physics_model></library_physics_models>"
                              "<library_physics_scenes><physics_scene id=\"s\">" +
                              scene +
                              "</physics_scene></library_physics_scenes>"
                              "<library_visual_scenes><visual_scene id=\"v\"><node id=\"n\"/></visual_scene>"
                              "</library_visual_scenes></COLLADA>";
    return ImportText(document, bytes);
}

TEST(FASRigidConstraintTest, AttachmentsLimitsAndSpringsAreRead)
{
    FASReportLog log;
    FCDocument document;
    // The reference attachment names its body with a hash and the other one its node without, so
    // both spellings are covered. All limits differ in size or sign, so that a mix-up of minimum
    // and maximum, or of swing and linear limits, would show.
    ASSERT_TRUE(ImportConstraintTestDocument(
        document,
        "<rigid_constraint sid=\"c\" name=\"joint\"><ref_attachment rigid_body=\"#b\"><translate>1 2 3</translate>"
        "<rotate>0 1 0 30</rotate><scale>2 2 2</scale></ref_attachment><attachment rigid_body=\"n\"/>"
        "<technique_common><enabled>true</enabled><interpenetrate>1</interpenetrate>"
        "<limits><swing_cone_and_twist><min>-1 -2 -3</min><max>1 2 3</max></swing_cone_and_twist>"
        "<linear><min>-4 -5 -6</min><max>4 5 6</max></linear></limits>"
        "<spring><angular><stiffness>1</stiffness><damping>2</damping><target_value>3</target_value></angular>"
        "<linear><target_value>6</target_value></linear></spring></technique_common></rigid_constraint>",
        ""));
    // The scale inside the reference attachment is left out silently: it makes no entry here and
    // is not among the transforms counted below.
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{0, 199, 0}}));
    EXPECT_EQ(log.assertions, std::vector<std::string>());
    const FCDPhysicsModel* model = document.FindPhysicsModel("m");
    ASSERT_EQ(model->GetRigidConstraintCount(), 1u);
    const FCDPhysicsRigidConstraint* constraint = model->GetRigidConstraint(0);
    EXPECT_EQ(constraint->GetSubId(), "c");
    EXPECT_EQ(constraint->GetName(), "joint");
    // "#b" is matched with the sid "b" of the model's body, so the hash is not part of the name
    // looked for.
    EXPECT_EQ(constraint->GetReferenceAttachment().rigidBody, model->GetRigidBody(0));
    // Three transform elements stand in the file and two are kept, the translation and the
    // rotation. The assertion also guards the two lookups that follow.
    ASSERT_EQ(constraint->GetReferenceAttachment().transforms.size(), 2u);
    EXPECT_EQ(constraint->GetReferenceAttachment().transforms.at(0)->GetType(), FCDTransform::TRANSLATION);
    EXPECT_EQ(constraint->GetReferenceAttachment().transforms.at(1)->GetType(), FCDTransform::ROTATION);
    // No body of that sid: the node of that id.
    EXPECT_EQ(constraint->GetTargetAttachment().rigidBody, nullptr);
    // "n" is no sid of a body in the model, so the attachment goes to the scene node of that id.
    EXPECT_EQ(constraint->GetTargetAttachment().node, document.FindSceneNode("n"));
    // Floats in the file: a word reads 0.
    EXPECT_FLOAT_EQ(const_cast<FCDPhysicsRigidConstraint*>(constraint)->GetEnabled().Get(), 0);
    // The number 1 is read as 1, unlike the word "true" of the enabled element. The cast is there
    // because the constraint is held through a pointer to const.
    EXPECT_FLOAT_EQ(const_cast<FCDPhysicsRigidConstraint*>(constraint)->GetInterpenetrate().Get(), 1);
    EXPECT_EQ(constraint->GetLimitsSCTMin(), FMVector3(-1, -2, -3));
    EXPECT_EQ(constraint->GetLimitsSCTMax(), FMVector3(1, 2, 3));
    EXPECT_EQ(constraint->GetLimitsLinearMin(), FMVector3(-4, -5, -6));
    EXPECT_EQ(constraint->GetLimitsLinearMax(), FMVector3(4, 5, 6));
    // The angular spring gives all three values, each different, so that a swap between them is
    // seen; the linear spring below gives its target value alone.
    EXPECT_FLOAT_EQ(constraint->GetSpringAngular().stiffness, 1);
    EXPECT_FLOAT_EQ(constraint->GetSpringAngular().damping, 2);
    EXPECT_FLOAT_EQ(constraint->GetSpringAngular().targetValue, 3);
    // What a spring leaves out stays as it was.
    EXPECT_FLOAT_EQ(constraint->GetSpringLinear().stiffness, 0);
    EXPECT_FLOAT_EQ(constraint->GetSpringLinear().targetValue, 6);
}

TEST(FASRigidConstraintTest, InstancesBindBodiesConstraintsAndNodesBySidOrId)
{
    FASReportLog log;
    FCDocument document;
    // The instances are stored in file order: force field at 0, bodies at 1 and 2, constraint at
    // 3. The two bodies swap the use of the hash between body and target, "b" with "#n" and "#b"
    // with "n", so both attributes are tested in both spellings.
    ASSERT_TRUE(ImportConstraintTestDocument(
        document,
        "<rigid_constraint sid=\"c\"><ref_attachment rigid_body=\"b\"/><attachment rigid_body=\"b\"/><technique_common/>"
        "</rigid_constraint>",
        "<instance_physics_model url=\"#m\" sid=\"pi\"><instance_force_field url=\"#f\"/>"
        "<instance_rigid_body body=\"b\" target=\"#n\"><technique_common><velocity>1 2 3</velocity><mass>9</mass>"
        "</technique_common></instance_rigid_body>"
        "<instance_rigid_body body=\"#b\" target=\"n\"><technique_common><angular_velocity>0 0 4</angular_velocity>"
        "</technique_common><extra><technique profile=\"X\"><a>1</a></technique></extra></instance_rigid_body>"
        "<instance_rigid_constraint constraint=\"#c\"/></instance_physics_model>"));
    // No force field "f" exists in this document, and yet no entry is made for it.
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{0, 199, 0}}));
    EXPECT_EQ(log.assertions, std::vector<std::string>());
    FCDPhysicsModel* model = document.FindPhysicsModel("m");
    const FCDPhysicsScene* scene = document.FindPhysicsScene("s");
    ASSERT_EQ(scene->GetPhysicsModelInstancesCount(), 1u);
    FCDPhysicsModelInstance* instance = scene->GetPhysicsModelInstance(0);
    EXPECT_EQ(instance->GetEntity(), model);
    // Asserted because instances 0 to 3 are taken by index below. The force field counts although
    // its url finds nothing.
    ASSERT_EQ(instance->GetInstanceCount(), 4u);
    // The instance knows what kind of entity it stands for without having one.
    EXPECT_EQ(instance->GetInstance(0)->GetEntityType(), FCDEntity::FORCE_FIELD);
    for (size_t i : {1u, 2u}) {
        // The dynamic cast proves the type of the instance. A failed assertion leaves the test, so
        // the static casts after the loop are reached only once both instances have passed it.
        auto* body = dynamic_cast<FCDPhysicsRigidBodyInstance*>(instance->GetInstance(i));
        ASSERT_NE(body, nullptr) << i;
        // Both instances share the one body of the model; they don't get bodies of their own.
        EXPECT_EQ(body->GetRigidBody(), model->GetRigidBody(0)) << i;
        EXPECT_EQ(body->GetTargetNode(), document.FindSceneNode("n")) << i;
        // The body's values are copied over those the instance read.
        EXPECT_FLOAT_EQ(body->GetParameters().GetMass().Get(), 2) << i;
    }
    auto* first = static_cast<FCDPhysicsRigidBodyInstance*>(instance->GetInstance(1));
    auto* second = static_cast<FCDPhysicsRigidBodyInstance*>(instance->GetInstance(2));
    // Velocities belong to the instance, so they survive the copying of the body's values that
    // replaces the mass of 9 with 2. An instance that gives one of the two velocities has zero for
    // the other.
    EXPECT_EQ(first->GetVelocity().Get(), FMVector3(1, 2, 3));
    EXPECT_EQ(first->GetAngularVelocity().Get(), FMVector3(0, 0, 0));
    EXPECT_EQ(second->GetVelocity().Get(), FMVector3(0, 0, 0));
    EXPECT_EQ(second->GetAngularVelocity().Get(), FMVector3(0, 0, 4));
    EXPECT_TRUE(second->GetExtra()->HasContent());
    // "#c" finds the constraint by its sid in the instantiated model, as "#b" finds the body.
    auto* constraint = dynamic_cast<FCDPhysicsRigidConstraintInstance*>(instance->GetInstance(3));
    ASSERT_NE(constraint, nullptr);
    EXPECT_EQ(constraint->GetRigidConstraint(), model->GetRigidConstraint(0));
}

TEST(FASRigidConstraintTest, AModelMadeOfAnotherModelIsRead)
{
    FASReportLog log;
    FCDocument document;
    // "whole" stands before the "part" it is made of, and the node comes after both, so neither
    // url can be resolved at the point where it is read.
    ASSERT_TRUE(
        ImportText(document, LibraryText("library_physics_models",
                                         "<physics_model id=\"whole\"><instance_physics_model url=\"#part\">"
                                         "<instance_rigid_body body=\"b\" target=\"#n\"><technique_common/></instance_rigid_body>"
                                         "</instance_physics_model></physics_model>"
                                         "<physics_model id=\"part\">" +
                                             std::string(kConstraintTestBody) + "</physics_model>",
                                         "<library_visual_scenes><visual_scene id=\"v\"><node id=\"n\"/></visual_scene>"
                                         "</library_visual_scenes>")));
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{0, 199, 0}}));
    const FCDPhysicsModel* whole = document.FindPhysicsModel("whole");
    FCDPhysicsModel* part = document.FindPhysicsModel("part");
    ASSERT_EQ(whole->GetInstanceCount(), 1u);
    EXPECT_EQ(whole->GetInstance(0)->GetEntity(), part);
    // One step is enough here: "whole" instances "part" directly.
    EXPECT_TRUE(whole->IsMadeOf(part));
    // The first index picks the model instance inside "whole", the second the body instance inside
    // that. "whole" has no rigid body itself, so "b" can only be found in the model being
    // instanced.
    auto* body = dynamic_cast<FCDPhysicsRigidBodyInstance*>(whole->GetInstance(0)->GetInstance(0));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetRigidBody(), part->GetRigidBody(0));
}

TEST(FASRigidConstraintTest, AModelMadeOfItselfIsReportedAndLeftWithoutThatPart)
{
    FASReportLog log;
    FCDocument document;
    // Two kinds of loop: "self" names itself, and "a" and "b" name each other. Without a cut,
    // following the instances from model to model would not come to an end.
    ASSERT_TRUE(
        ImportText(document, LibraryText("library_physics_models",
                                         "<physics_model id=\"self\"><instance_physics_model url=\"#self\"/></physics_model>"
                                         "<physics_model id=\"a\"><instance_physics_model url=\"#b\"/></physics_model>"
                                         "<physics_model id=\"b\"><instance_physics_model url=\"#a\"/></physics_model>")));
    // One entry 70 is for "self" and one for the ring of "a" and "b". The ring gives one entry,
    // not two, because after the first cut the other link no longer closes a loop.
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{2, 70, 1}, {2, 70, 1}, {0, 199, 0}}));
    // Only the link is dropped: the instance itself is still in the model, with no entity.
    EXPECT_EQ(document.FindPhysicsModel("self")->GetInstance(0)->GetEntity(), nullptr);
    // The ring is cut where it was first met; the rest of it stays.
    EXPECT_EQ(document.FindPhysicsModel("a")->GetInstance(0)->GetEntity(), nullptr);
    EXPECT_EQ(document.FindPhysicsModel("b")->GetInstance(0)->GetEntity(), document.FindPhysicsModel("a"));
    // With the link from "a" to "b" cut, the relation holds in one direction only, so that "b"
    // contains "a" but not the other way round.
    EXPECT_TRUE(document.FindPhysicsModel("b")->IsMadeOf(document.FindPhysicsModel("a")));
    EXPECT_FALSE(document.FindPhysicsModel("a")->IsMadeOf(document.FindPhysicsModel("b")));
}

// Malformed physics: each case is reported, and only an instance of a body or
// constraint whose model instance names no physics model fails the import.
TEST(FASRigidConstraintTest, MalformedPhysicsIsReportedWithoutACrash)
{
    // The model text goes inside physics model "m" and the scene text inside physics scene "s".
    // The imports flag is the expected result of the import, and the reports leave out the closing
    // entry.
    struct Case {
        const char* what;
        std::string model, scene;
        bool imports;
        std::vector<Entry> reports;
    };
    // A valid pair of attachments, to the body by its sid and to the node by its id, so a
    // constraint that uses it adds no entries.
    const char* const both = "<ref_attachment rigid_body=\"b\"/><attachment rigid_body=\"n\"/>";
    // Absent attachments give 180 and 182, while an attachment that finds neither body nor node
    // gives 181. With unknown sids, body "x" gives 78 and then 177, and the constraint "y" and the
    // one without an attribute give 78 each. A model instance that names nothing is accepted
    // silently as long as it holds no body or constraint instance. The constraint cut off inside
    // its translate meets the closing tag of the model, so it fails as badly nested text, just
    // like the wrongly closed instance.
    const std::vector<Case> cases = {
        {"a constraint without anything", "\n<rigid_constraint sid=\"c\"/>", "", true, {{2, 59, 2}, {1, 180, 2}, {1, 182, 2}}},
        {"attachments naming nothing",
         "<rigid_constraint sid=\"c\"><ref_attachment/><attachment rigid_body=\"#gone\"/><technique_common/></rigid_constraint>",
         "",
         true,
         {{1, 181, 1}, {1, 181, 1}}},
        {"an attachment naming a body of another model by a bare hash",
         std::string("<rigid_constraint sid=\"c\">") + both +
             "<technique_common/></rigid_constraint>"
             "<rigid_constraint sid=\"d\"><ref_attachment rigid_body=\"#\"/><attachment rigid_body=\"b\"/>"
             "<technique_common/></rigid_constraint>",
         "",
         true,
         {{1, 181, 1}}},
        {"unknown sids of body and constraint",
         "",
         "<instance_physics_model url=\"#m\"><instance_rigid_body body=\"x\" target=\"#n\"><technique_common/>"
         "</instance_rigid_body><instance_rigid_constraint constraint=\"y\"/><instance_rigid_constraint/>"
         "</instance_physics_model>",
         true,
         // The unbound instance has no material of its own either.
         {{1, 78, 1}, {1, 177, 1}, {1, 78, 1}, {1, 78, 1}}},
        {"a body instance without technique moving a missing node",
         "",
         "<instance_physics_model url=\"#m\">\n<instance_rigid_body body=\"b\" target=\"#gone\"/></instance_physics_model>",
         true,
         {{2, 60, 2}, {2, 70, 2}}},
        {"a body instance in an instance of a missing model",
         "",
         "<instance_physics_model url=\"#none\"><instance_rigid_body body=\"b\" target=\"#n\"><technique_common/>"
         "</instance_rigid_body></instance_physics_model>",
         false,
         {{1, 177, 1}}},
        {"a constraint instance in an instance of a physics scene",
         "",
         "<instance_physics_model url=\"#s\"><instance_rigid_constraint constraint=\"c\"/></instance_physics_model>",
         false,
         {}},
        {"a model instance without instances naming nothing", "", "<instance_physics_model url=\"#none\"/>", true, {}},
        {"a constraint cut off inside its attachment",
         "<rigid_constraint sid=\"c\"><ref_attachment rigid_body=\"b\"><translate>1",
         "",
         false,
         {{2, 1, 1}}},
        {"an instance closed by the wrong element",
         "",
         "<instance_physics_model url=\"#m\"><instance_rigid_body body=\"b\" target=\"#n\"></instance_physics_model>",
         false,
         {{2, 1, 1}}},
    };
    for (const Case& c : cases) {
        FASReportLog log;
        FCDocument document;
        // Compared with the expected result instead of asserted, because some cases must fail and
        // their entries still have to be checked.
        EXPECT_EQ(ImportConstraintTestDocument(document, c.model, c.scene), c.imports) << c.what;
        std::vector<Entry> expected = c.reports;
        // The end of the import says whether it failed.
        expected.push_back(c.imports ? Entry{0, 199, 0} : Entry{2, 1, 0});
        // The order of the entries counts as well as their content, so a change in the order in
        // which links are resolved shows up here.
        EXPECT_EQ(log.Entries(), expected) << c.what;
        // Malformed input has to end in reports; an assertion raised on the way would fail the
        // case even if the entries were right.
        EXPECT_EQ(log.assertions, std::vector<std::string>()) << c.what;
    }
}

} // namespace
