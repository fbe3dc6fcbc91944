/*
 * Writes a whole document as COLLADA XML. The writers of the entities report animated values
 * through RegisterAnimated, which maps each animation channel to its target path;
 * FindChannelTarget gives that target back. The animation library therefore has to be written
 * after everything that registers values. What must stand later in the output is first run through
 * a silent pass, so that its targets are known in time.
 */
#include "fasexportdocument.h"

#include <memory>
#include <type_traits>

#include "faswanimation.h"
#include "faswanimationclip.h"
#include "faswasset.h"
#include "faswcamera.h"
#include "faswcontroller.h"
#include "fasweffect.h"
#include "faswemitter.h"
#include "faswextra.h"
#include "faswforcefield.h"
#include "faswgeometry.h"
#include "faswimage.h"
#include "faswlight.h"
#include "faswmaterial.h"
#include "faswphysicsmaterial.h"
#include "faswphysicsmodel.h"
#include "faswphysicsscene.h"
#include "faswplainentity.h"
#include "faswritercontext.h"
#include "faswscenenode.h"
#include "fcdanimated.h"
#include "fcdanimation.h"
#include "fcdanimationchannel.h"
#include "fcdanimationclip.h"
#include "fcdanimationcurve.h"
#include "fcdcamera.h"
#include "fcdcontroller.h"
#include "fcdeffect.h"
#include "fcdemitter.h"
#include "fcdenode.h"
#include "fcdentityreference.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdforcefield.h"
#include "fcdgeometry.h"
#include "fcdimage.h"
#include "fcdlight.h"
#include "fcdmaterial.h"
#include "fcdocument.h"
#include "fcdparameteranimatablefloatlist.h"
#include "fcdphysicsmaterial.h"
#include "fcdphysicsmodel.h"
#include "fcdphysicsscene.h"
#include "fcdscenenode.h"
#include "fuerror.h"
#include "fustringconversion.h"

namespace {

const char* const COLLADA_NAMESPACE = "http://www.collada.org/2005/11/COLLADASchema";

// The kinds of entity with a writer of their own.
template <class T> struct OwnWriter {
    using Type = void;
};
template <> struct OwnWriter<FCDAnimation> {
    using Type = FASWAnimation;
};
template <> struct OwnWriter<FCDAnimationClip> {
    using Type = FASWAnimationClip;
};
template <> struct OwnWriter<FCDEffect> {
    using Type = FASWEffect;
};
template <> struct OwnWriter<FCDCamera> {
    using Type = FASWCamera;
};
template <> struct OwnWriter<FCDLight> {
    using Type = FASWLight;
};
template <> struct OwnWriter<FCDImage> {
    using Type = FASWImage;
};
template <> struct OwnWriter<FCDMaterial> {
    using Type = FASWMaterial;
};
template <> struct OwnWriter<FCDGeometry> {
    using Type = FASWGeometry;
};
template <> struct OwnWriter<FCDController> {
    using Type = FASWController;
};
template <> struct OwnWriter<FCDEmitter> {
    using Type = FASWEmitter;
};
template <> struct OwnWriter<FCDForceField> {
    using Type = FASWForceField;
};
template <> struct OwnWriter<FCDPhysicsMaterial> {
    using Type = FASWPhysicsMaterial;
};
template <> struct OwnWriter<FCDPhysicsModel> {
    using Type = FASWPhysicsModel;
};
template <> struct OwnWriter<FCDPhysicsScene> {
    using Type = FASWPhysicsScene;
};

// The writer of an entity: the kind's own writer, or the plain one. A
// library's scene nodes are the roots of their trees.
template <class T> std::unique_ptr<FASWObject> MakeEntityWriter(FASExportDocument& document, T* entity, const char* element)
{
    using Writer = typename OwnWriter<T>::Type;
    // Tested first, because scene nodes have no OwnWriter entry and would otherwise get the plain
    // writer.
    if constexpr (std::is_same_v<T, FCDSceneNode>)
        return std::make_unique<FASWSceneNode>(document, entity, false);
    else if constexpr (std::is_void_v<Writer>)
        return std::make_unique<FASWPlainEntity>(document, entity, element);
    else
        return std::make_unique<Writer>(document, entity);
}
} // namespace

FASExportDocument::FASExportDocument(FCDocument* document) : m_document(document), m_path(64) {}

// Takes the temporary nodes out of the document again, so those nodes must still exist when this
// object is destroyed. If a technique holds two of them, the first is released alone, as the count
// is 2; for the second the count is 1 and the whole technique goes.
FASExportDocument::~FASExportDocument()
{
    for (FCDENode* node : m_temporaryNodes) {
        auto* technique = dynamic_cast<FCDETechnique*>(node->GetParent());
        if (technique == nullptr || technique->GetChildNodeCount() != 1) {
            node->Release();
            continue;
        }
        // A technique made for the note goes with it, and so does a default
        // type that holds nothing else.
        FCDEType* type = technique->GetType();
        // The type is fetched above because the technique cannot be asked for it after this. Its
        // technique count is read afterwards, so that it no longer includes this one.
        technique->Release();
        if (type->GetName().empty() && type->GetTechniqueCount() == 0)
            type->Release();
    }
}

// Records where the value's animation channels point. The sid attribute goes to the element being
// written, so the call belongs after that element is opened and before its content. A value that
// is null or not animated gets neither sid nor entry.
void FASExportDocument::RegisterAnimated(FCDParameterAnimatable* value, const char* sid)
{
    if (value == nullptr || !value->IsAnimated())
        return;
    const bool withSid = sid != nullptr && *sid != 0;
    if (withSid) {
        GetWriterContext()->AddAttribute("sid", sid);
        // The sid is on the path just long enough to build the target; left there, it would end up
        // in the targets of later elements.
        PushSid(sid);
    }
    const std::string path = GetTargetPath();
    if (withSid)
        PopSid();

    FCDAnimated* animated = value->GetAnimated();
    // With the path "light/color" and array element 2 the target becomes "light/color[2]"; an
    // element of -1 is no array member and keeps the plain path.
    std::string target = path;
    // The elements of an animatable float list are its components; other
    // array members carry their index in the target.
    if (value->GetArrayElement() != -1 && dynamic_cast<FCDParameterAnimatableFloatList*>(value) == nullptr)
        target += "[" + FUStringConversion::ToString(value->GetArrayElement()) + "]";
    // One value can have several components, each with several curves. The entry is keyed by the
    // channel that owns the curve, the key FindChannelTarget uses.
    for (size_t i = 0; i < animated->GetValueCount(); ++i)
        for (FCDAnimationCurve* curve : animated->GetCurves(i))
            m_channels.emplace(curve->GetParent(), ChannelTarget{target, animated});
}

// Null means that no animated value with a curve of this channel has been registered so far. The
// pointer refers into m_channels, so it does not outlive this object.
const FASExportDocument::ChannelTarget* FASExportDocument::FindChannelTarget(const FCDAnimationChannel* channel) const
{
    const auto found = m_channels.find(channel);
    return found == m_channels.end() ? nullptr : &found->second;
}

void FASExportDocument::AddRawText(const char* text)
{
    GetWriterContext()->AddRawText(text);
}

// The order of the steps matters. Sub ids are cleaned before anything that builds paths from them,
// and the animations follow the libraries and the silent pass, which register their targets. The
// scene and the extras close the document.
void FASExportDocument::Write()
{
    AddRawText("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n");
    OpenElement("COLLADA");
    AddAttribute("xmlns", COLLADA_NAMESPACE);
    AddAttribute("version", m_document->GetVersion().ToString());
    WriteChild(std::make_unique<FASWAsset>(m_document->GetAsset()));
    CleanSubIds();
    WriteLibraries();
    WriteSilentPass();
    WriteLibrary(m_document->GetAnimationLibrary(), "library_animations", "animation");
    WriteScene();
    WriteEmitterExtra();
    WriteChild(std::make_unique<FASWExtra>(*this, m_document->GetExtra()));
    CloseElement();
}

void FASExportDocument::CleanSubIds()
{
    // Only scene nodes carry sids that must be unique within their tree.
    FCDLibrary<FCDSceneNode>* visualScenes = m_document->GetVisualSceneLibrary();
    for (size_t i = 0; i < visualScenes->GetEntityCount(); ++i)
        visualScenes->GetEntity(i)->CleanSubIds();
}

// Leaves out two libraries on purpose: Write puts the animations after the silent pass, and
// WriteEmitterExtra wraps the emitters in an extra.
void FASExportDocument::WriteLibraries()
{
    WriteLibrary(m_document->GetAnimationClipLibrary(), "library_animation_clips", "animation_clip");
    WriteLibrary(m_document->GetPhysicsMaterialLibrary(), "library_physics_materials", "physics_material");
    WriteLibrary(m_document->GetForceFieldLibrary(), "library_force_fields", "force_field");
    WriteLibrary(m_document->GetPhysicsModelLibrary(), "library_physics_models", "physics_model");
    WriteLibrary(m_document->GetPhysicsSceneLibrary(), "library_physics_scenes", "physics_scene");
    WriteLibrary(m_document->GetCameraLibrary(), "library_cameras", "camera");
    WriteLibrary(m_document->GetLightLibrary(), "library_lights", "light");
    WriteLibrary(m_document->GetImageLibrary(), "library_images", "image");
    WriteLibrary(m_document->GetMaterialLibrary(), "library_materials", "material");
    WriteLibrary(m_document->GetEffectLibrary(), "library_effects", "effect");
    WriteLibrary(m_document->GetGeometryLibrary(), "library_geometries", "geometry");
    WriteLibrary(m_document->GetControllerLibrary(), "library_controllers", "controller");
    WriteLibrary(m_document->GetVisualSceneLibrary(), "library_visual_scenes", "visual_scene");
}

// Emitters and the document's extra are written after the animations, so
// their animated values are registered here without writing anything.
void FASExportDocument::WriteSilentPass()
{
    FASWriterContext* context = GetWriterContext();
    // The writers run as usual but produce no output. Suppression has to be lifted before the
    // animation library is written, or that would be lost as well.
    context->SetOutputSuppressed(true);
    WriteLibrary(m_document->GetEmitterLibrary(), "library_emitters", "emitter");
    WriteChild(std::make_unique<FASWExtra>(*this, m_document->GetExtra()));
    context->SetOutputSuppressed(false);
}

template <class T> void FASExportDocument::WriteLibrary(FCDLibrary<T>* library, const char* element, const char* entityElement)
{
    // A transient library is not written at all. An empty one is still written when its extra has
    // content, which would otherwise be lost.
    if (library->IsTransient() || (library->IsEmpty() && !library->GetExtra()->HasContent()))
        return;
    OpenElement(element);
    if (FCDAsset* asset = library->GetAsset())
        WriteChild(std::make_unique<FASWAsset>(asset));
    // Each writer is made, run and dropped before the next entity's turn, in library order.
    for (size_t i = 0; i < library->GetEntityCount(); ++i)
        WriteChild(MakeEntityWriter(*this, library->GetEntity(i), entityElement));
    WriteChild(std::make_unique<FASWExtra>(*this, library->GetExtra()));
    CloseElement();
}

void FASExportDocument::WriteScene()
{
    const FUUri& base = m_document->GetFileUrl();
    // The scene element is opened by whichever instance comes first, so a document without physics
    // scenes and visual root gets no empty "scene". The flag also keeps the element from being
    // opened twice and tells the end whether there is anything to close.
    bool open = false;
    const auto openScene = [this, &open] {
        if (!open)
            OpenElement("scene");
        open = true;
    };
    // Physics scene instances are written before the visual scene; there may be several of them,
    // but at most one visual scene.
    for (size_t i = 0; i < m_document->GetPhysicsSceneInstanceCount(); ++i) {
        openScene();
        OpenElement("instance_physics_scene");
        // Urls are made relative to the document's own file, so the file url has to be set to its
        // final value before writing.
        AddAttribute("url", m_document->GetPhysicsSceneInstanceReference(i)->GetUri().ToRelativeString(base));
        CloseElement();
    }
    FCDEntityReference* visualRoot = m_document->GetVisualSceneRootReference();
    if (visualRoot != nullptr && !visualRoot->IsEmpty()) {
        openScene();
        OpenElement("instance_visual_scene");
        AddAttribute("url", visualRoot->GetUri().ToRelativeString(base));
        CloseElement();
    }
    if (open)
        CloseElement();
}

void FASExportDocument::WriteEmitterExtra()
{
    FCDLibrary<FCDEmitter>* emitters = m_document->GetEmitterLibrary();
    // Checked before the wrapper is opened, since WriteLibrary would write nothing for a transient
    // library and leave an empty technique behind.
    if (emitters->IsEmpty() || emitters->IsTransient())
        return;
    OpenElement("extra");
    AddAttribute("type", "libraries");
    OpenTechnique("FCOLLADA");
    // This is the second run over the emitters, now with output. Their targets were already
    // registered by the silent pass, in time for the animations.
    WriteLibrary(emitters, "library_emitters", "emitter");
    // The first call closes the technique, the second the extra.
    CloseElement();
    CloseElement();
}
