/*
 * Checks how instances in a scene node refer to entities: by a URI that is resolved when the
 * entity is asked for, or directly by pointer. Further tests cover the specialised instances for
 * geometry, controllers and emitters, each with its own bindings, and the instances held by
 * animation clips. Failed assertions are collected in the fixture, so a test can require that a
 * wrong call reports exactly one. Releasing an entity, joint or instance has to clear what refers
 * to it.
 */
#include "fcdentityinstance.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "fcdanimation.h"
#include "fcdanimationclip.h"
#include "fcdcamera.h"
#include "fcdcontroller.h"
#include "fcdcontrollerinstance.h"
#include "fcdemitterinstance.h"
#include "fcdextra.h"
#include "fcdforcefield.h"
#include "fcdgeometry.h"
#include "fcdgeometryinstance.h"
#include "fcdmaterial.h"
#include "fcdmaterialinstance.h"
#include "fcdocument.h"
#include "fcdscenenode.h"
#include "fuerror.h"
#include "futrackedptr.h"

namespace {

class FCDEntityInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        document.SetFileUrl("/data/scene.dae");
        // Records the failed condition so that the tests can count failures. The callback captures
        // this fixture, so it must not stay installed longer than the fixture lives.
        FUError::SetAssertionFailedCallback([this](const char*, int, const char* condition) { assertions.push_back(condition); });
    }
    // Must happen before the members go. assertions is declared last and so destroyed first, and a
    // failure reported while document is being torn down would otherwise write into a dead vector.
    void TearDown() override { FUError::SetAssertionFailedCallback(nullptr); }

    FCDocument document;
    FCDSceneNode* node = document.GetVisualSceneLibrary()->AddEntity();
    std::vector<std::string> assertions;
};

TEST_F(FCDEntityInstanceTest, AnInstanceNamingALaterEntityResolvesOnFirstAsk)
{
    FCDEntityInstance* instance = node->AddInstance(FCDEntity::CAMERA);
    // No camera exists yet, so the name cannot be resolved at this point. It has to wait until
    // GetEntity is called, after the camera has been added and named.
    instance->SetEntityUri(FUUri("#camera1"));
    FCDCamera* camera = document.GetCameraLibrary()->AddEntity();
    camera->SetDaeId("camera1");
    EXPECT_EQ(instance->GetEntity(), camera);
    EXPECT_EQ(instance->GetEntityUri().ToString(), "#camera1");
    EXPECT_EQ(instance->GetParent(), node);
    EXPECT_FALSE(instance->IsExternalReference());
}

TEST_F(FCDEntityInstanceTest, AnExternalUriStaysAPlaceholder)
{
    FCDEntityInstance* instance = node->AddInstance(FCDEntity::GEOMETRY);
    // Even a file that exists is never opened: the reference keeps its text.
    instance->SetEntityUri(FUUri("file:///etc/hostname#mesh"));
    // A local geometry with the same id as the URI's fragment: matching the fragment alone would
    // wrongly find this one.
    FCDGeometry* local = document.GetGeometryLibrary()->AddEntity();
    local->SetDaeId("mesh");
    EXPECT_TRUE(instance->IsExternalReference());
    EXPECT_EQ(instance->GetEntity(), nullptr);
    EXPECT_EQ(instance->GetEntityUri().ToString(), "file:///etc/hostname#mesh");
}

TEST_F(FCDEntityInstanceTest, EntitiesReleasedWhileReferencedAreForgotten)
{
    FCDGeometry* geometry = document.GetGeometryLibrary()->AddEntity();
    FCDEntityInstance* instance = node->AddInstance(geometry);
    EXPECT_EQ(instance->GetEntityType(), FCDEntity::GEOMETRY);
    EXPECT_EQ(instance->GetEntity(), geometry);
    geometry->Release();
    EXPECT_EQ(instance->GetEntity(), nullptr);

    // Reattached to another entity it follows that one.
    FCDGeometry* other = document.GetGeometryLibrary()->AddEntity();
    instance->SetEntity(other);
    EXPECT_EQ(instance->GetEntity(), other);
    // The test gives other no id, so the URI is compared with whatever GetDaeId returns.
    EXPECT_EQ(instance->GetEntityUri().GetFragment(), other->GetDaeId());
}

TEST_F(FCDEntityInstanceTest, NamesSidsExtrasAndElementNames)
{
    FCDEntityInstance* instance = node->AddInstance(FCDEntity::LIGHT);
    instance->SetName("key light");
    instance->SetWantedSubId("light1");
    // The space is replaced by an underscore when the name is set, so the name read back differs
    // from the one given.
    EXPECT_EQ(instance->GetName(), "key_light");
    EXPECT_EQ(instance->GetWantedSubId(), "light1");
    EXPECT_EQ(instance->GetExtra()->GetOwner(), instance);
    struct Kind {
        FCDEntity::Type type;
        const char* element;
    };
    // Pairs each type that can be instantiated with its COLLADA element name. The loop checks the
    // name and also that a node can make an instance that reports this type.
    const std::vector<Kind> kinds = {
        {FCDEntity::ANIMATION, "instance_animation"},
        {FCDEntity::CAMERA, "instance_camera"},
        {FCDEntity::LIGHT, "instance_light"},
        {FCDEntity::MATERIAL, "instance_material"},
        {FCDEntity::EFFECT, "instance_effect"},
        {FCDEntity::GEOMETRY, "instance_geometry"},
        {FCDEntity::CONTROLLER, "instance_controller"},
        {FCDEntity::SCENE_NODE, "instance_node"},
        {FCDEntity::SCENE_NODE_LOD, "instance_lod_node"},
        {FCDEntity::PHYSICS_RIGID_CONSTRAINT, "instance_rigid_constraint"},
        {FCDEntity::PHYSICS_MATERIAL, "instance_physics_material"},
        {FCDEntity::PHYSICS_RIGID_BODY, "instance_rigid_body"},
        {FCDEntity::PHYSICS_MODEL, "instance_physics_model"},
        {FCDEntity::FORCE_FIELD, "instance_force_field"},
        {FCDEntity::EMITTER, "instance_emitter"},
    };
    for (const Kind& kind : kinds) {
        EXPECT_STREQ(FCDEntityInstance::GetElementName(kind.type), kind.element);
        FCDEntityInstance* made = node->AddInstance(kind.type);
        EXPECT_EQ(made->GetEntityType(), kind.type) << kind.element;
    }
    // Checked after the loop, so no listed type may have reported a failure, neither for its name
    // nor while being instantiated.
    EXPECT_TRUE(assertions.empty());
    // A physics scene has no element name here. The call still returns a usable string, but
    // reports one failed assertion.
    EXPECT_STREQ(FCDEntityInstance::GetElementName(FCDEntity::PHYSICS_SCENE), "unknown");
    EXPECT_EQ(assertions.size(), 1u);
    // For these three types AddInstance has to build the specialised class, not just a general
    // instance carrying the type number.
    EXPECT_NE(FUDynamicCast<FCDGeometryInstance>(node->AddInstance(FCDEntity::GEOMETRY)), nullptr);
    EXPECT_NE(FUDynamicCast<FCDControllerInstance>(node->AddInstance(FCDEntity::CONTROLLER)), nullptr);
    EXPECT_NE(FUDynamicCast<FCDEmitterInstance>(node->AddInstance(FCDEntity::EMITTER)), nullptr);
}

TEST_F(FCDEntityInstanceTest, MaterialInstancesAreFoundOrAddedBySymbol)
{
    auto* instance = FUDynamicCast<FCDGeometryInstance>(node->AddInstance(FCDEntity::GEOMETRY));
    FCDMaterial* skin = document.GetMaterialLibrary()->AddEntity();
    FCDMaterialInstance* bound = instance->AddMaterialInstance(skin, "skinSG");
    // The symbol is already bound, so the existing instance comes back. The count of two below
    // confirms that only "hairSG" was added.
    EXPECT_EQ(instance->FindOrAddMaterialInstance("skinSG"), bound);
    FCDMaterialInstance* added = instance->FindOrAddMaterialInstance("hairSG");
    EXPECT_EQ(instance->GetMaterialInstanceCount(), 2u);
    EXPECT_EQ(instance->FindMaterialInstance("hairSG"), added);
    // The plain search returns null for an unknown symbol, where FindOrAdd would create an entry.
    EXPECT_EQ(instance->FindMaterialInstance("none"), nullptr);
    EXPECT_EQ(bound->GetEntity(), skin);
    EXPECT_EQ(bound->GetGeometryInstance(), instance);

    bound->AddBinding("diffuse", "effect/diffuse");
    bound->AddVertexInputBinding("TEX0", FUDaeGeometryInput::FromString("TEXCOORD"), 1);
    bound->AddTextureSurfaceBinding("surface0", 2, 3);
    EXPECT_EQ(bound->GetBindings()[0].target, "effect/diffuse");
    EXPECT_EQ(bound->GetVertexInputBindings()[0].inputSemantic, FUDaeGeometryInput::TEXCOORD);
    EXPECT_EQ(bound->GetVertexInputBindings()[0].inputSet, 1);
    // The arguments 2 and 3 differ, so the check tells the texture index apart from the number
    // before it.
    EXPECT_EQ(bound->GetTextureSurfaceBindings()[0].texture, 3);

    FCDEffectParameter* parameter = instance->GetEffectParameters().Add(FCDEffectParameter::FLOAT);
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(instance->GetEffectParameters().GetCount(), 1u);
}

TEST_F(FCDEntityInstanceTest, ControllerInstancesBindJointsAndFindTheirSkeletonRoots)
{
    auto* instance = FUDynamicCast<FCDControllerInstance>(node->AddInstance(FCDEntity::CONTROLLER));
    FCDSceneNode* hip = node->AddChildNode();
    hip->SetDaeId("hip");
    FCDSceneNode* knee = hip->AddChildNode();
    knee->SetDaeId("knee");
    FCDSceneNode* other = node->AddChildNode();
    other->SetDaeId("other");
    // The joints are added child first: knee sits below hip, and other stands apart. A root is a
    // joint with no joint above it, so knee drops out and hip and other remain, whatever the order
    // of adding.
    instance->AddJoint(knee);
    instance->AddJoint(hip);
    instance->AddJoint(other);
    // Adding a node as a joint also marks the node itself.
    EXPECT_TRUE(knee->GetJointFlag());
    instance->CalculateRootIds();
    ASSERT_EQ(instance->GetSkeletonRoots().size(), 2u);
    EXPECT_EQ(instance->GetSkeletonRoots()[0].ToString(), "#hip");
    EXPECT_EQ(instance->GetSkeletonRoots()[1].ToString(), "#other");

    other->Release();
    // The released node leaves the list, and the rest keep the order in which they were added.
    EXPECT_EQ(instance->GetJoints(), (std::vector<FCDSceneNode*>{knee, hip}));
    // Worked out again for the shorter joint list: knee still hangs below hip, so hip is the only
    // root.
    instance->CalculateRootIds();
    EXPECT_EQ(instance->GetSkeletonRoots().size(), 1u);
    instance->ResetJoints();
    EXPECT_TRUE(instance->GetJoints().empty());
}

TEST_F(FCDEntityInstanceTest, EmittersBindOnlyForceFieldInstances)
{
    auto* emitter = FUDynamicCast<FCDEmitterInstance>(node->AddInstance(FCDEntity::EMITTER));
    FCDEntityInstance* field = node->AddInstance(document.GetForceFieldLibrary()->AddEntity());
    FCDEntityInstance* camera = node->AddInstance(FCDEntity::CAMERA);
    EXPECT_TRUE(emitter->AddForceFieldInstance(field));
    EXPECT_TRUE(assertions.empty());
    // A camera instance is refused in two ways, by the false result and by one recorded assertion,
    // and it must not appear in the list checked below.
    EXPECT_FALSE(emitter->AddForceFieldInstance(camera));
    EXPECT_EQ(assertions.size(), 1u);
    EXPECT_EQ(emitter->GetForceFieldInstances(), (std::vector<FCDEntityInstance*>{field}));

    EXPECT_NE(emitter->AddEmittedInstance(FCDEntity::GEOMETRY), nullptr);
    EXPECT_NE(FUDynamicCast<FCDControllerInstance>(emitter->AddEmittedInstance(FCDEntity::CONTROLLER)), nullptr);
    // Lights cannot be emitted. The call returns null and the count stays at the two instances
    // added before.
    EXPECT_EQ(emitter->AddEmittedInstance(FCDEntity::LIGHT), nullptr);
    EXPECT_EQ(emitter->GetEmittedInstanceCount(), 2u);

    // The emitter only refers to the field's instance, which belongs to the node, so releasing it
    // there has to remove it from the emitter's list.
    field->Release();
    EXPECT_TRUE(emitter->GetForceFieldInstances().empty());
}

TEST_F(FCDEntityInstanceTest, ClipsInstantiateAnimations)
{
    FCDAnimationClip* clip = document.GetAnimationClipLibrary()->AddEntity();
    FCDAnimation* animation = document.GetAnimationLibrary()->AddEntity();
    animation->SetDaeId("walk");
    FCDEntityInstance* instance = clip->AddAnimationInstance();
    // The clip's instance is given only a URI and finds the animation by its id, just as instances
    // in scene nodes do.
    instance->SetEntityUri(FUUri("#walk"));
    EXPECT_EQ(instance->GetEntity(), animation);
    EXPECT_EQ(clip->GetAnimationInstanceCount(), 1u);
}

TEST_F(FCDEntityInstanceTest, ReleasingTheNodeReleasesItsInstances)
{
    // A tracked pointer becomes null when its object is destroyed. A raw pointer would keep its
    // old value and could not show that the instance is gone.
    FUTrackedPtr<FCDEntityInstance> instance = node->AddInstance(FCDEntity::LIGHT);
    node->Release();
    EXPECT_EQ(instance, nullptr);
}

} // namespace
