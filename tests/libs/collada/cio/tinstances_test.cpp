// Light, camera and node instances on a node: making, binding, resolving, equality.
#include <gtest/gtest.h>

#include "cioinstancedoubles.h"
#include "fcdcamera.h"
#include "fcdentityinstance.h"
#include "fcdlibrary.h"
#include "fcdlight.h"
#include "fcdocument.h"
#include "fcdscenenode.h"
#include "icio.h"
#include "tcamera.h"
#include "tcamerainstance.h"
#include "tlight.h"
#include "tlightinstance.h"
#include "tnodeinstance.h"

namespace {

// The library's light (camera) bound to the kit light (camera).
template <class Wrapper, class Interface> CioSmartPtr<Interface> instancesBound(ICioDocument* document, void* kit)
{
    // Built unbound under a throwaway name; Attach then ties the wrapper to the existing kit
    // object. Calling this twice with one kit object gives two wrappers for it, which the equality
    // test relies on.
    CioSmartPtr<Interface> object(new Wrapper("bound", document));
    // EXPECT rather than ASSERT, since ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_EQ(object->Attach(kit), CIO_OK);
    return object;
}

// A document with a scene node, its node stand-in, a spot light and a camera
// bound to kit ones that the document does not list.
struct InstanceFixture {
    // The document member has its initializer below, so it exists before this body runs.
    // NewDocument must come first, as the kit document fetched next is what the scene node, light
    // and camera are made in.
    InstanceFixture()
    {
        EXPECT_EQ(document->NewDocument(nullptr), CIO_OK);
        FCDocument* kit = static_cast<FCDocument*>(document->GetNativeObject());
        sceneNode = kit->GetVisualSceneLibrary()->AddEntity();
        sceneNode->SetDaeId("lamp-post");
        node = new InstanceNodeDouble(sceneNode, document);
        kitLight = kit->GetLightLibrary()->AddEntity();
        kitLight->SetDaeId("spot");
        kitLight->SetLightType(FCDLight::SPOT);
        // The wrappers are not entered in the document's lights and cameras maps. Tests that need
        // a lookup by id to succeed add them there themselves.
        light = instancesBound<TLight, ICioLight>(document, kitLight);
        kitCamera = kit->GetCameraLibrary()->AddEntity();
        kitCamera->SetDaeId("eye-camera");
        camera = instancesBound<TCamera, ICioCamera>(document, kitCamera);
    }

    // Casts in two steps: the untyped pointer goes back to FUObject first and then down to the
    // instance class. A direct cast from void* would skip any address adjustment between the two
    // classes.
    FCDEntityInstance* kitInstance(ICioDom* instance) const
    {
        return static_cast<FCDEntityInstance*>(static_cast<FUObject*>(instance->GetNativeObject()));
    }

    // Declared first, so it is built before the other members and destroyed after them; the node,
    // light and camera made with it go first.
    CioSmartPtr<InstanceDocumentDouble> document{new InstanceDocumentDouble};
    // The plain pointers, here and below, refer to objects made by the kit document's libraries,
    // and the fixture does not release them.
    FCDSceneNode* sceneNode = nullptr;
    CioSmartPtr<InstanceNodeDouble> node;
    FCDLight* kitLight = nullptr;
    CioSmartPtr<ICioLight> light;
    FCDCamera* kitCamera = nullptr;
    CioSmartPtr<ICioCamera> camera;
};

} // namespace

TEST(CioLightInstance, CreateMakesTheKitInstanceUnderTheOwnersSceneNode)
{
    InstanceFixture fixture;
    CioSmartPtr<ICioLightInstance> instance(new TLightInstance(fixture.node));
    // Before Create there is no kit instance to receive the light, so the call fails and the
    // wrapper's own light stays null as well.
    EXPECT_EQ(instance->SetLight(fixture.light), CIO_E_FAILED);
    EXPECT_EQ(instance->GetLight(), nullptr);
    EXPECT_EQ(instance->SetLight(nullptr), CIO_OK); // the light held already

    ASSERT_EQ(instance->Create(), CIO_OK);
    ASSERT_EQ(fixture.sceneNode->GetInstanceCount(), 1u);
    FCDEntityInstance* kit = fixture.kitInstance(instance);
    // Checks identity: the wrapper must hold the instance listed in the scene node, not one of its
    // own beside it.
    EXPECT_EQ(kit, fixture.sceneNode->GetInstance(0));
    EXPECT_EQ(kit->GetEntityType(), FCDEntity::LIGHT);
    EXPECT_EQ(instance->GetOwner(), fixture.node->nodePart());
    EXPECT_EQ(instance->GetDocument(), fixture.document.Get());

    // A successful SetLight changes two places, the wrapper's light and the kit instance's entity,
    // and both are checked.
    EXPECT_EQ(instance->SetLight(fixture.light), CIO_OK);
    EXPECT_EQ(instance->GetLight(), fixture.light.Get());
    EXPECT_EQ(kit->GetEntity(), fixture.kitLight);
    // Null keeps the kit instance's entity.
    EXPECT_EQ(instance->SetLight(nullptr), CIO_OK);
    // From here the two sides differ: the wrapper has no light, while the kit instance still
    // refers to the old one.
    EXPECT_EQ(instance->GetLight(), nullptr);
    EXPECT_EQ(kit->GetEntity(), fixture.kitLight);
}

TEST(CioLightInstance, CreateNeedsAnOwnerWithASceneNode)
{
    InstanceFixture fixture;
    // This double has a document but no scene node, the second way in which Create can lack a
    // place for its instance.
    CioSmartPtr<InstanceNodeDouble> unbound(new InstanceNodeDouble(nullptr, fixture.document));
    // The casts give both entries the one pointer type that the braced list needs.
    for (ICioDom* owner : {static_cast<ICioDom*>(nullptr), static_cast<ICioDom*>(unbound.Get())}) {
        CioSmartPtr<ICioLightInstance> light(new TLightInstance(owner));
        CioSmartPtr<ICioCameraInstance> camera(new TCameraInstance(owner));
        EXPECT_EQ(light->Create(), CIO_E_FAILED);
        EXPECT_EQ(camera->Create(), CIO_E_FAILED);
        EXPECT_EQ(light->GetNativeObject(), nullptr);
    }
    CioSmartPtr<ICioLightInstance> ownerless(new TLightInstance(nullptr));
    // Without an owner there is no way to a document, and the answer must be null rather than a
    // crash.
    EXPECT_EQ(ownerless->GetDocument(), nullptr);
    EXPECT_EQ(ownerless->GetOwner(), nullptr);
}

TEST(CioCameraInstance, ACameraWithoutKitCameraClearsTheEntity)
{
    InstanceFixture fixture;
    CioSmartPtr<ICioCameraInstance> instance(new TCameraInstance(fixture.node));
    ASSERT_EQ(instance->Create(), CIO_OK);
    // Binds a real camera first, so that the null entity at the end shows a change and not the
    // starting state.
    ASSERT_EQ(instance->SetCamera(fixture.camera), CIO_OK);
    FCDEntityInstance* kit = fixture.kitInstance(instance);
    EXPECT_EQ(kit->GetEntityType(), FCDEntity::CAMERA);
    EXPECT_EQ(kit->GetEntity(), fixture.kitCamera);

    // Never attached, so it has no kit camera. SetCamera accepts it and empties the kit entity,
    // whereas SetLight(nullptr) in the light test leaves the entity as it was.
    CioSmartPtr<ICioCamera> bare(new TCamera("bare", fixture.document));
    EXPECT_EQ(instance->SetCamera(bare), CIO_OK);
    EXPECT_EQ(instance->GetCamera(), bare.Get());
    EXPECT_EQ(kit->GetEntity(), nullptr);
}

TEST(CioLightInstance, InstancesAreEqualByTheirObjects)
{
    InstanceFixture fixture;
    // A second wrapper for the same kit light: its pointer differs from fixture.light, so a
    // comparison by address would wrongly call the two instances unequal.
    CioSmartPtr<ICioLight> sameLight = instancesBound<TLight, ICioLight>(fixture.document, fixture.kitLight);
    // Leaves the results of Create and SetLight unchecked. With null the instance ends up created
    // but without a light.
    auto lightInstance = [&](ICioLight* light) {
        CioSmartPtr<ICioLightInstance> instance(new TLightInstance(fixture.node));
        instance->Create();
        instance->SetLight(light);
        return instance;
    };
    CioSmartPtr<ICioLightInstance> emptyA = lightInstance(nullptr);
    CioSmartPtr<ICioLightInstance> emptyB = lightInstance(nullptr);
    CioSmartPtr<ICioLightInstance> filled = lightInstance(fixture.light);
    CioSmartPtr<ICioLightInstance> filledAlike = lightInstance(sameLight);
    CioSmartPtr<ICioCameraInstance> emptyCamera(new TCameraInstance(fixture.node));
    struct Case {
        ICioDom* a;
        ICioDom* b;
        bool equal;
    };
    // The unequal pairs of instances appear in both directions, since each side runs its own
    // IsEqual. Two empty instances of different kinds must differ too, though neither holds an
    // object.
    const Case cases[] = {{emptyA, emptyB, true},      {emptyA, filled, false},       {filled, emptyA, false},
                          {filled, filledAlike, true}, {emptyA, emptyCamera, false},  {emptyCamera, emptyA, false},
                          {emptyA, nullptr, false},    {emptyA, fixture.light, false}};
    // Prints the row on failure, counted from zero: 4 means the empty light instance against the
    // empty camera instance.
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        EXPECT_EQ(cases[i].a->IsEqual(cases[i].b), cases[i].equal) << i;
}

TEST(CioLightInstance, AttachFindsTheObjectInTheOwnersDocument)
{
    InstanceFixture fixture;
    // The keys repeat the ids set in the fixture, as Attach goes from the kit entity to the
    // wrapper by id.
    fixture.document->lights["spot"] = fixture.light;
    fixture.document->cameras["eye-camera"] = fixture.camera;
    FCDEntityInstance* lightKit = fixture.sceneNode->AddInstance(fixture.kitLight);
    FCDEntityInstance* cameraKit = fixture.sceneNode->AddInstance(fixture.kitCamera);
    // This overload takes just a type, so the instance is a light instance with no entity behind
    // it.
    FCDEntityInstance* empty = fixture.sceneNode->AddInstance(FCDEntity::LIGHT);

    // A missing owner has its own error code, unlike a bad argument or a missing light, which give
    // CIO_E_FAILED.
    EXPECT_EQ(CioSmartPtr<ICioLightInstance>(new TLightInstance(nullptr))->Attach(lightKit), CIO_E_WRONG_STATE);
    CioSmartPtr<ICioLightInstance> wrong(new TLightInstance(fixture.node));
    EXPECT_EQ(wrong->Attach(nullptr), CIO_E_FAILED);
    // A scene node is a kit object but not an entity instance. It is refused like null, and the
    // wrapper stays unbound.
    EXPECT_EQ(wrong->Attach(fixture.sceneNode), CIO_E_FAILED);
    EXPECT_EQ(wrong->GetNativeObject(), nullptr);
    // A light instance bound to a camera finds no light.
    EXPECT_EQ(wrong->Attach(cameraKit), CIO_E_FAILED);
    EXPECT_EQ(wrong->GetLight(), nullptr);

    CioSmartPtr<ICioLightInstance> unknown(new TLightInstance(fixture.node));
    EXPECT_EQ(unknown->Attach(empty), CIO_E_FAILED);
    // A failed Attach does not always leave the wrapper unbound: here the kit instance is accepted
    // and kept, and the failure concerns the light alone.
    EXPECT_EQ(unknown->GetNativeObject(), empty);
    // With the map empty, the kit instance still has its light but the document knows no wrapper
    // for it, and that is enough to fail.
    fixture.document->lights.clear();
    EXPECT_EQ(unknown->Attach(lightKit), CIO_E_FAILED);

    // Put back so that the next Attach can succeed with the same kit instance that failed just
    // above.
    fixture.document->lights["spot"] = fixture.light;
    CioSmartPtr<ICioLightInstance> light(new TLightInstance(fixture.node));
    EXPECT_EQ(light->Attach(lightKit), CIO_OK);
    EXPECT_EQ(light->GetLight(), fixture.light.Get());
    // Attach has found the light already; a later Resolve still has to answer CIO_OK.
    EXPECT_EQ(light->Resolve(), CIO_OK);
    CioSmartPtr<ICioCameraInstance> camera(new TCameraInstance(fixture.node));
    EXPECT_EQ(camera->Attach(cameraKit), CIO_OK);
    EXPECT_EQ(camera->GetCamera(), fixture.camera.Get());
}

TEST(CioInstances, AnswerTheirOwnNames)
{
    InstanceFixture fixture;
    CioSmartPtr<ICioLightInstance> light(new TLightInstance(fixture.node));
    CioSmartPtr<ICioCameraInstance> camera(new TCameraInstance(fixture.node));
    CioSmartPtr<ICioNodeInstance> node(new TNodeInstance(fixture.node));
    struct Case {
        ICioUnknown* object;
        const char* name;
        void* expected;
    };
    // Base interfaces are cast before they become void*, because a base part may lie at another
    // address than the whole object. Of the three kinds, the node instance alone answers to
    // ICioExtra.
    const Case cases[] = {{light.Get(), "ICioLightInstance", light.Get()},
                          {light.Get(), "ICioDom", static_cast<ICioDom*>(light.Get())},
                          {light.Get(), "ICioCameraInstance", nullptr},
                          {light.Get(), "ICioExtra", nullptr},
                          {camera.Get(), "ICioCameraInstance", camera.Get()},
                          {camera.Get(), "ICioDom", static_cast<ICioDom*>(camera.Get())},
                          {camera.Get(), "ICioLightInstance", nullptr},
                          {node.Get(), "ICioNodeInstance", node.Get()},
                          {node.Get(), "ICioExtra", static_cast<ICioExtra*>(node.Get())},
                          {node.Get(), "ICioDom", static_cast<ICioDom*>(node.Get())},
                          {node.Get(), "ICioLightInstance", nullptr}};
    // The trace adds the requested name to a failure message, which would otherwise show two bare
    // addresses.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        void* out = nullptr;
        EXPECT_EQ(c.object->QueryInterface(c.name, &out), c.expected);
    }
}

TEST(CioNodeInstance, IsOnlyReadAndResolvesItsNodeById)
{
    InstanceFixture fixture;
    FCDSceneNode* target = static_cast<FCDocument*>(fixture.document->GetNativeObject())->GetVisualSceneLibrary()->AddEntity();
    target->SetDaeId("arm");
    FCDEntityInstance* kit = fixture.sceneNode->AddInstance(target);
    CioSmartPtr<ICioNodeInstance> instance(new TNodeInstance(fixture.node));
    // Called before any Attach: a node instance cannot make its own kit instance as light and
    // camera instances do, so the kit's AddInstance supplies it above.
    EXPECT_EQ(instance->Create(), CIO_E_NULL_POINTER);
    EXPECT_EQ(instance->WriteExtra(nullptr), CIO_E_NULL_POINTER);
    EXPECT_EQ(instance->ReadExtra(nullptr), CIO_E_NULL_POINTER);
    EXPECT_EQ(instance->Attach(fixture.sceneNode), CIO_E_FAILED);
    EXPECT_EQ(instance->GetOwner(), static_cast<ICioDom*>(fixture.node.Get()));
    EXPECT_EQ(instance->GetDocument(), fixture.document.Get());

    ASSERT_EQ(instance->Attach(kit), CIO_OK);
    EXPECT_EQ(instance->GetNativeObject(), kit);
    // An id the document does not know leaves the node null without error.
    EXPECT_EQ(instance->Resolve(), CIO_OK);
    EXPECT_EQ(instance->GetNode(), nullptr);

    CioSmartPtr<InstanceNodeDouble> arm(new InstanceNodeDouble(target, fixture.document));
    fixture.document->nodes["arm"] = arm->nodePart();
    // The same instance resolves again after the id became known, and the earlier null gives way
    // to the node. Resolve is thus repeatable and looks the id up afresh.
    EXPECT_EQ(instance->Resolve(), CIO_OK);
    EXPECT_EQ(instance->GetNode(), arm->nodePart());

    // Neither attached nor resolved, so its node is null; alike goes through both steps with the
    // same kit instance.
    CioSmartPtr<ICioNodeInstance> unresolved(new TNodeInstance(fixture.node));
    CioSmartPtr<ICioNodeInstance> alike(new TNodeInstance(fixture.node));
    alike->Attach(kit);
    alike->Resolve();
    EXPECT_TRUE(instance->IsEqual(alike));
    EXPECT_FALSE(instance->IsEqual(unresolved));
    EXPECT_FALSE(unresolved->IsEqual(instance));
    // Two instances without a node are equal even though one has an owner and the other has none:
    // the owner does not count.
    EXPECT_TRUE(unresolved->IsEqual(CioSmartPtr<ICioNodeInstance>(new TNodeInstance(nullptr))));
    EXPECT_FALSE(instance->IsEqual(fixture.node));
}
