// Loads any bytes as a COLLADA file through the document interface, as the
// program's import does: the kit's load with the extra-data readers, the
// up-axis standardisation, the wrapping and the resolving; then reads the
// asset back, cuts every geometry into pieces and reads every node's
// transforms, their animation curves and its node instances. The program's
// own extra elements of the scene nodes and materials ("property", "link"
// and the "setting" groups) are read, compared, resolved by path and written
// again, and so is the holder the load made of them (rig, settings and
// properties); every node's rig is compared with itself and read. It reads
// every light, camera and material the document wrapped back, with the
// textures' images, and every skin (joints, weights, welds, IK chains) and
// morph (targets, weights, sparse targets), before and after a second
// resolve. Then it walks every scene's node tree, with the lights
// and cameras its instances bind and its skins' skeleton nodes, and finally
// moves and deletes nodes as the program's edits do.
#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

#include "cioextradata.h"
#include "ciopropertypath.h"
#include "ciotransformwrapper.h"
#include "fcdcontroller.h"
#include "fcdenode.h"
#include "fcdentityinstance.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdlibrary.h"
#include "fcdmaterial.h"
#include "fcdocument.h"
#include "fcdscenenode.h"
#include "icio.h"
#include "oxfuzzinput.h"
#include "tcontrollerobject.h"
#include "tcustomsettings.h"
#include "textraobjecttrackable.h"
#include "tnodeinstance.h"
#include "tproperty.h"
#include "tpropertyholdercontent.h"
#include "tpropertylink.h"

namespace {

// A transform answers an unknown name by leaving the out argument as it was: start from null.
template <class Kind> Kind* fuzzTransformPart(ICioTransform* transform, const char* name)
{
    void* part = nullptr;
    return static_cast<Kind*>(transform->QueryInterface(name, &part));
}

// Reads a transform's value and evaluates each of its curves.
void fuzzReadTransform(FCDTransform* kitTransform)
{
    CioSmartPtr<ICioTransform> transform = CreateTransformWrapper(kitTransform);
    if (!transform)
        return;
    float x = 0, y = 0, z = 0, matrix[16];
    if (auto* move = fuzzTransformPart<ICioTranslationTransform>(transform, "ICioTranslationTransform"))
        move->GetTranslation(&x, &y, &z);
    if (auto* turn = fuzzTransformPart<ICioRotationTransform>(transform, "ICioRotationTransform")) {
        turn->GetAxis(&x, &y, &z);
        turn->GetAngle();
    }
    if (auto* size = fuzzTransformPart<ICioScaleTransform>(transform, "ICioScaleTransform"))
        size->GetScale(&x, &y, &z);
    if (auto* frame = fuzzTransformPart<ICioMatrixTransform>(transform, "ICioMatrixTransform"))
        frame->GetMatrix(matrix);
    ICioAnimatedParameter* parameter = transform->GetAnimatedParameter();
    for (int i = 0; parameter && i < parameter->GetValueCount(); ++i) {
        for (float time : {-1.0f, 0.0f, 0.5f, 3.0f})
            parameter->GetCurve(i)->Evaluate(time);
    }
}

// Every node of the instantiated scene, without recursion (files nest deeply).
void fuzzReadNodes(ICioDocument* document)
{
    FCDocument* kit = static_cast<FCDocument*>(document->GetNativeObject());
    std::vector<FCDSceneNode*> pending{kit ? kit->GetVisualSceneInstance() : nullptr};
    while (!pending.empty()) {
        FCDSceneNode* node = pending.back();
        pending.pop_back();
        if (!node)
            continue;
        for (size_t i = 0; i < node->GetTransformCount(); ++i)
            fuzzReadTransform(node->GetTransform(i));
        for (size_t i = 0; i < node->GetInstanceCount(); ++i) {
            CioSmartPtr<ICioNodeInstance> instance(new TNodeInstance(document));
            if (instance->Attach(node->GetInstance(i)) == CIO_OK)
                instance->Resolve();
        }
        for (size_t i = 0; i < node->GetChildrenCount(); ++i)
            pending.push_back(node->GetChild(i));
    }
}

void fuzzPropertyElement(ICioDocument* document, FCDENode* element, FCDENode* scratch)
{
    CioSmartPtr<TProperty> property = new TProperty(nullptr, nullptr);
    property->ReadExtra(element);
    CioPropertyPath::Find(document, property->GetReferenceIds().masterPath);
    property->Resolve();
    property->IsEqual(property.Get());
    property->WriteExtra(scratch);
}

void fuzzSettingsElement(FCDENode* element, FCDENode* scratch)
{
    CioSmartPtr<TCustomSettings> settings = new TCustomSettings;
    settings->ReadExtra(element);
    for (int i = 0; i < settings->GetCount(); ++i) {
        settings->GetString(settings->GetKey(i), nullptr);
        settings->GetInt(settings->GetKey(i), 0);
    }
    CioSmartPtr<TCustomSettings> copy = new TCustomSettings;
    copy->CopyFrom(settings.Get());
    copy->IsEqual(settings.Get());
    settings->WriteExtra(scratch);
}

void fuzzLinkElement(ICioDocument* document, FCDENode* element, FCDENode* scratch)
{
    CioSmartPtr<TPropertyLink> link = new TPropertyLink(nullptr);
    link->ReadExtra(element);
    CioPropertyPath::Find(document, element->ReadAttribute("controller"));
    link->Resolve();
    link->WriteExtra(scratch);
}

void fuzzExtraTree(ICioDocument* document, FCDENode* node, FCDENode* scratch)
{
    const std::string& name = node->GetName();
    if (name == "property")
        fuzzPropertyElement(document, node, scratch);
    else if (name == "custom_settings")
        fuzzSettingsElement(node, scratch);
    else if (name == "link")
        fuzzLinkElement(document, node, scratch);
    for (size_t i = 0; i < node->GetChildNodeCount(); ++i)
        fuzzExtraTree(document, node->GetChildNode(i), scratch);
}

// Writes the holder the load made for the entity again, as a save does.
void fuzzWriteHolder(FCDocument* kit, FCDExtra* extra)
{
    FCDEType* type = extra->FindType("OXA");
    FCDETechnique* technique = type ? type->FindTechnique("OXA") : nullptr;
    auto* trackable = technique ? FUDynamicCast<TExtraObjectTrackable>(technique->GetPluginObject()) : nullptr;
    auto* holder = trackable ? dynamic_cast<TPropertyHolderContent*>(trackable->GetExtraObject()) : nullptr;
    if (!holder)
        return;
    FCDETechnique scratch(kit, nullptr, "OXA");
    holder->Write(&scratch);
}

void fuzzEntityExtra(ICioDocument* document, FCDEntity* entity, FCDENode* scratch)
{
    FCDExtra* extra = entity ? entity->GetExtra() : nullptr;
    if (extra)
        fuzzWriteHolder(static_cast<FCDocument*>(document->GetNativeObject()), extra);
    for (size_t t = 0; extra && t < extra->GetTypeCount(); ++t) {
        FCDEType* type = extra->GetType(t);
        for (size_t i = 0; i < type->GetTechniqueCount(); ++i)
            fuzzExtraTree(document, type->GetTechnique(i), scratch);
    }
}

void fuzzSceneNodes(ICioDocument* document, FCDSceneNode* node, FCDENode* scratch, std::set<FCDSceneNode*>* seen)
{
    if (!node || !seen->insert(node).second)
        return;
    fuzzEntityExtra(document, node, scratch);
    for (size_t i = 0; i < node->GetChildrenCount(); ++i)
        fuzzSceneNodes(document, node->GetChild(i), scratch, seen);
}

void fuzzPropertyExtras(ICioDocument* document)
{
    auto* kit = static_cast<FCDocument*>(document->GetNativeObject());
    if (!kit)
        return;
    FCDENode scratch(kit, nullptr);
    std::set<FCDSceneNode*> seen;
    for (size_t i = 0; i < kit->GetVisualSceneLibrary()->GetEntityCount(); ++i)
        fuzzSceneNodes(document, kit->GetVisualSceneLibrary()->GetEntity(i), &scratch, &seen);
    for (size_t i = 0; i < kit->GetMaterialLibrary()->GetEntityCount(); ++i)
        fuzzEntityExtra(document, kit->GetMaterialLibrary()->GetEntity(i), &scratch);
}

// Writes every controller's skin or morph data the load made again and
// resolves the morph's targets (without a morph there is nothing to find).
void documentFuzzControllers(FCDocument* kit)
{
    for (size_t i = 0; kit && i < kit->GetControllerLibrary()->GetEntityCount(); ++i) {
        auto* controller =
            dynamic_cast<TControllerObject*>(CioFindExtraObject(kit->GetControllerLibrary()->GetEntity(i)->GetExtra()));
        if (!controller)
            continue;
        FCDETechnique scratch(kit, nullptr, "OXA");
        controller->Write(&scratch);
        if (TMorphObject* morph = controller->GetMorph())
            morph->ResolveTargets();
    }
}

// Compares the rig with itself (joints found by name) and reads its joints,
// zone keys and alternates.
void documentFuzzReadRig(ICioPoserRig* rig)
{
    rig->IsEqual(rig);
    float matrix[16], a = 0, b = 0, c = 0, d = 0;
    for (int i = 0; i < rig->GetJointCount(); ++i) {
        ICioPoserJoint* joint = rig->GetJoint(i);
        joint->GetStaticMatrix(matrix);
        joint->GetAngles(&a, &b, &c, &d);
        joint->GetDriver();
    }
    for (int i = 0; i < rig->GetDeformerZonePairCount(); ++i)
        rig->GetDeformerZonePair(i, &a, &b);
    for (int i = 0; i < rig->GetAltGeometryCount(); ++i)
        rig->GetAltGeometry(i);
    rig->GetDeformerBaseNode();
    rig->GetDeformerZoneNode();
    rig->GetActiveShapeIndex();
}

// Reads a skin's joints, weights, welds and IK chains, and compares it and its chains with themselves.
void documentFuzzReadSkin(ICioDocument* document, ICioSkin* skin)
{
    float matrix[16];
    skin->GetGeometryTarget();
    skin->GetMorphTarget();
    skin->GetBindShapeMatrix(matrix);
    for (int i = 0; i < skin->GetJointCount(); ++i)
        skin->GetJoint(i, matrix);
    for (int v = 0; v < skin->GetVertexCount(); ++v) {
        for (int k = 0; k < skin->GetInfluenceCount(v); ++k) {
            int joint = 0;
            float weight = 0;
            skin->GetInfluence(v, k, &joint, &weight);
        }
    }
    for (int i = 0; i < skin->GetWeldCount(); ++i) {
        CioSmartPtr<ICioNode> weld, target;
        skin->GetWeld(i, weld.Slot(), target.Slot());
    }
    for (int i = 0; i < skin->GetIKChainCount(); ++i) {
        ICioPoserIKChain* chain = skin->GetIKChain(i);
        chain->GetOwner();
        chain->IsActive();
        chain->GetLabel();
        chain->GetGoal();
        for (int link = 0; link < chain->GetLinkCount(); ++link) {
            chain->GetLink(link);
            chain->GetWeight(link);
        }
        chain->IsEqual(chain);
    }
    skin->IsEqual(document->FindSkin(skin->GetId()));
}

// Reads a morph's targets with their weights and animations and its sparse targets with their index sources.
void documentFuzzReadMorph(ICioDocument* document, ICioMorph* morph)
{
    morph->GetMethod();
    morph->GetBase();
    for (int i = 0; i < morph->GetTargetCount(); ++i) {
        morph->GetTarget(i);
        morph->GetTargetWeight(i);
        CioSmartPtr<ICioAnimatedParameter> weight;
        if (morph->GetTargetWeightAnimation(i, weight.Slot()) && weight->GetValueCount() > 0)
            weight->GetCurve(0)->Evaluate(1);
    }
    for (int i = 0; i < morph->GetSparseTargetCount(); ++i) {
        morph->GetSparseTarget(i);
        morph->GetSparseTargetWeight(i);
        morph->GetSparseTargetVertexCount(i);
        ICioIntSource* indices = morph->GetSparseTargetIndices(i);
        for (int k = 0; indices && k < indices->GetCount(); ++k)
            indices->GetValue(k);
    }
    morph->IsEqual(document->FindMorph(morph->GetId()));
}

void documentFuzzReadSkinsAndMorphs(ICioDocument* document)
{
    for (int i = 0; i < document->GetSkinCount(); ++i)
        documentFuzzReadSkin(document, document->GetSkin(i));
    for (int i = 0; i < document->GetMorphCount(); ++i)
        documentFuzzReadMorph(document, document->GetMorph(i));
}

// Reads back the values of every light, camera and material, as the import does.
void documentFuzzReadLightsCamerasMaterials(ICioDocument* document)
{
    float r = 0, g = 0, b = 0;
    for (int i = 0; i < document->GetLightCount(); ++i) {
        ICioLight* light = document->GetLight(i);
        light->GetLightType();
        light->GetColor(&r, &g, &b);
        light->GetConstantAttenuation();
        light->GetLinearAttenuation();
        light->GetQuadraticAttenuation();
        light->GetFalloffAngle();
        light->GetFalloffExponent();
        light->IsEqual(document->FindLight(light->GetId()));
    }
    for (int i = 0; i < document->GetCameraCount(); ++i) {
        ICioCamera* camera = document->GetCamera(i);
        camera->GetProjection();
        camera->GetAspectRatio();
        camera->GetNearZ();
        camera->GetFarZ();
        camera->GetXFov();
        camera->GetYMag();
        camera->HasXView();
        camera->HasYView();
        camera->IsEqual(document->FindCamera(camera->GetId()));
    }
    for (int i = 0; i < document->GetMaterialCount(); ++i) {
        ICioMaterial* material = document->GetMaterial(i);
        material->GetName();
        material->GetDiffuseColor(&r, &g, &b);
        material->GetAmbientColor(&r, &g, &b);
        material->GetReflectiveColor(&r, &g, &b);
        material->GetTransparency();
        for (ICioImage* image : {material->GetDiffuseTexture(), material->GetTransparencyTexture(), material->GetAmbientTexture(),
                                 material->GetReflectiveTexture()}) {
            if (image)
                image->GetFileName();
        }
        for (int p = 0; p < material->GetPropertyCount(); ++p)
            material->GetProperty(p);
        material->GetCustomSettings();
        material->IsEqual(document->FindMaterial(material->GetId()));
    }
}

// Reads everything a node tells of itself, then its subtree.
void documentFuzzWalkNode(ICioDocument* document, ICioNode* node)
{
    float matrix[16];
    const char* id = node->GetId();
    node->GetName();
    node->GetSubId();
    node->IsJoint();
    node->GetLocalMatrix(matrix);
    node->GetWorldMatrix(matrix);
    for (int i = 0; i < node->GetTransformCount(); ++i) {
        ICioTransform* transform = node->GetTransform(i);
        if (transform)
            transform->GetKind();
    }
    for (int i = 0; i < node->GetPropertyCount(); ++i)
        node->GetProperty(i);
    node->GetCustomSettings();
    if (ICioPoserRig* rig = node->GetPoserRig())
        documentFuzzReadRig(rig);
    if (ICioLightInstance* light = node->GetLightInstance())
        light->GetLight();
    if (ICioCameraInstance* camera = node->GetCameraInstance())
        camera->GetCamera();
    if (ICioSkinInstance* skin = node->GetSkinInstance()) {
        for (int i = 0; i < skin->UpdateJoints(); ++i)
            skin->GetJoint(i);
    }
    if (id)
        document->FindNode(id);
    for (int i = 0; i < node->GetChildCount(); ++i)
        documentFuzzWalkNode(document, node->GetChild(i));
}

// Moves the last root node below the first one's first child (or the first
// root itself), then deletes the first root with everything below it.
void documentFuzzEditScene(ICioScene* scene)
{
    const int roots = scene->GetRootNodeCount();
    if (roots == 0)
        return;
    CioSmartPtr<ICioNode> first = scene->GetRootNode(0);
    CioSmartPtr<ICioNode> last = scene->GetRootNode(roots - 1);
    ICioNode* target = first->GetChildCount() > 0 ? first->GetChild(0) : first.Get();
    last->MoveTo(&target);
    first->Delete();
    last->GetParent();
    last->GetScene();
    last->GetId();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = OxFuzzInput::write(data, size, "dae");
    if (path.isEmpty())
        return 0;
    ICioDocument* document = CioCreateDocument();
    if (document->NewDocument(nullptr) == CIO_OK && document->Load(path.toUtf8().constData()) == CIO_OK) {
        ICioAsset* asset = document->GetAsset();
        asset->GetAuthor();
        asset->GetUnitName();
        asset->GetUpAxis();
        asset->GetCreated();
        asset->GetModified();
        for (int i = 0; i < document->GetGeometryCount(); ++i) {
            ICioGeometry* geometry = document->GetGeometry(i);
            geometry->GetName();
            geometry->HasVertexColors();
            CioSmartPtr<ICioGeometrySplitter> splitter = CioCreateGeometrySplitter(geometry);
            for (int piece = 0; piece < splitter->GetPieceCount(); ++piece)
                splitter->GetPolygons(piece);
        }
        fuzzReadNodes(document);
        fuzzPropertyExtras(document);
        documentFuzzReadLightsCamerasMaterials(document);
        documentFuzzControllers(static_cast<FCDocument*>(document->GetNativeObject()));
        documentFuzzReadSkinsAndMorphs(document);
        document->Resolve(); // a second resolve finds what the load found
        documentFuzzReadSkinsAndMorphs(document);
        for (int i = 0; i < document->GetSceneCount(); ++i) {
            ICioScene* scene = document->GetScene(i);
            for (int root = 0; root < scene->GetRootNodeCount(); ++root)
                documentFuzzWalkNode(document, scene->GetRootNode(root));
            documentFuzzEditScene(scene);
        }
    }
    document->Release();
    return 0;
}
