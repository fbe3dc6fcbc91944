#include "tdocument.h"

#include "ciogeometryfacegroups.h"
#include "fascodes.h"
#include "fcdanimation.h"
#include "fcdasset.h"
#include "fcdassetcontributor.h"
#include "fcdcamera.h"
#include "fcdcontroller.h"
#include "fcdgeometry.h"
#include "fcdgeometrysource.h"
#include "fcdimage.h"
#include "fcdlibrary.h"
#include "fcdlight.h"
#include "fcdmaterial.h"
#include "fcdocument.h"
#include "fcdocumenttools.h"
#include "fcdscenenode.h"
#include "fcollada.h"
#include "fuerror.h"
#include "tasset.h"
#include "tcamera.h"
#include "textraplugin.h"
#include "tgeometry.h"
#include "tgeometryparts.h"
#include "timage.h"
#include "tlight.h"
#include "tmaterial.h"
#include "tmorph.h"
#include "tnode.h"
#include "tscene.h"
#include "tskin.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

struct TDocument::Record {
    FCDocument* document = nullptr; // null until NewDocument
    TArray<CioSmartPtr<ICioScene>> scenes{8};
    TArray<CioSmartPtr<ICioGeometry>> geometries{8};
    std::map<std::string, CioSmartPtr<ICioGeometry>> geometryIndex;
    TArray<CioSmartPtr<ICioImage>> images{8};
    std::map<std::string, CioSmartPtr<ICioNode>> nodeIndex;
    TArray<CioSmartPtr<ICioMaterial>> materials{8};
    std::map<std::string, CioSmartPtr<ICioMaterial>> materialIndex;
    TArray<CioSmartPtr<ICioLight>> lights{8};
    TArray<CioSmartPtr<ICioCamera>> cameras{8};
    TArray<CioSmartPtr<ICioMorph>> morphs{8};
    TArray<CioSmartPtr<ICioSkin>> skins{8};
    TArray<CioSmartPtr<ICioNode>> nodes{8}; // the visual scenes the file does not instantiate
    std::set<std::string> usedIds;
    std::map<FCDGeometrySource*, CioSmartPtr<ICioFloat3Source>> float3Sources;
    std::map<FCDGeometrySource*, CioSmartPtr<ICioFloat2Source>> float2Sources;
    CioSmartPtr<ICioAsset> asset;
    bool writeExtraData = true;
    bool faceGroupsInGeometry = false;
    std::string lastError;
    unsigned long leftOutFaces = 0;
};

namespace {

// Listens to the kit's reports while a load or save runs: the first error
// becomes the reason of a failure (with its place in the file when reading),
// the faces left out are summed.
class ReportListener {
public:
    explicit ReportListener(bool reading)
        : m_reading(reading), m_handle(FUError::AddErrorCallback([this](const FUErrorReport& report) { take(report); }))
    {
    }
    ~ReportListener() { FUError::RemoveErrorCallback(m_handle); }
    ReportListener(const ReportListener&) = delete;
    ReportListener& operator=(const ReportListener&) = delete;

    // The first error in words; the kit's text when no error came.
    std::string reason() const { return m_reason.empty() ? FUError::GetErrorString(FASCode::MALFORMED_XML) : m_reason; }
    unsigned long leftOutFaces() const { return m_leftOutFaces; }

private:
    void take(const FUErrorReport& report)
    {
        if (report.code == FASCode::FACE_COUNT_MISMATCH && report.level == FUError::WARNING_LEVEL)
            m_leftOutFaces += (unsigned long)report.count;
        if (report.level != FUError::ERROR_LEVEL || !m_reason.empty())
            return;
        m_reason = report.detail.empty() ? report.text : report.detail;
        if (m_reading && report.line != 0)
            m_reason += " (line " + std::to_string(report.line) +
                        (report.column != 0 ? ", column " + std::to_string(report.column) : std::string()) + ")";
    }

    bool m_reading;
    int m_handle;
    std::string m_reason;
    unsigned long m_leftOutFaces = 0;
};

// Where MakeUniqueId builds its result, shared by all documents.
std::string g_documentIdBuffer;

template <class T> T* documentAt(const TArray<CioSmartPtr<T>>& objects, int index)
{
    return objects[index].Get();
}

// The first object in array order whose GetId equals the id.
template <class T> T* documentFindById(const TArray<CioSmartPtr<T>>& objects, const char* id)
{
    for (int i = 0; id && i < objects.GetCount(); ++i) {
        const char* objectId = objects[i]->GetId();
        if (objectId && std::strcmp(objectId, id) == 0)
            return objects[i].Get();
    }
    return nullptr;
}

// Equal counts, and each object equal to the other document's object of its id.
template <class T>
bool documentKindsEqual(const TArray<CioSmartPtr<T>>& mine, ICioDocument* other, int (ICioDocument::*count)(),
                        T* (ICioDocument::*find)(const char*))
{
    if (mine.GetCount() != (other->*count)())
        return false;
    for (int i = 0; i < mine.GetCount(); ++i) {
        if (!mine[i]->IsEqual((other->*find)(mine[i]->GetId())))
            return false;
    }
    return true;
}

std::string documentSlashedPath(const char* path)
{
    std::string slashed = path;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    return slashed;
}

// The source wrapper cached for the kit source, made and bound on first request.
template <class T, class Make>
T* documentCachedSource(std::map<FCDGeometrySource*, CioSmartPtr<T>>& cache, FCDGeometrySource* source, Make make)
{
    if (!source)
        return nullptr;
    const auto found = cache.find(source);
    if (found != cache.end())
        return found->second.Get();
    TGeometryParts* parts = TGeometryParts::Installed();
    CioSmartPtr<T> wrapper = parts ? make(parts, source->GetDaeId().c_str()) : nullptr;
    if (!wrapper || wrapper->Attach(source) != CIO_OK)
        return nullptr;
    cache[source] = wrapper;
    return wrapper.Get();
}

// Makes the wrapper of a new kit object of its kind, lists it and hands it out.
template <class Wrapper, class Interface>
unsigned long documentCreate(TDocument* document, bool hasKit, TArray<CioSmartPtr<Interface>>& objects, const char* id,
                             Interface** out)
{
    if (!id || !out)
        return CIO_E_NULL_POINTER;
    if (!hasKit)
        return CIO_E_NO_DOCUMENT;
    CioSmartPtr<Interface> object(new Wrapper(id, static_cast<ICioDocument*>(document)));
    object->Create();
    CioHandOut(out, object.Get());
    objects.Add(object);
    return CIO_OK;
}

// Wraps each entity of the kit library, in library order, and lists the wrappers that bind.
template <class Wrapper, class Interface, class Entity>
void documentWrapLibrary(TDocument* document, FCDLibrary<Entity>* library, TArray<CioSmartPtr<Interface>>& objects)
{
    for (size_t i = 0; i < library->GetEntityCount(); ++i) {
        Entity* entity = library->GetEntity(i);
        CioSmartPtr<Interface> object(new Wrapper(entity->GetDaeId().c_str(), static_cast<ICioDocument*>(document)));
        if (object->Attach(entity) == CIO_OK)
            objects.Add(object);
    }
}

// Wraps the part that `part` picks of each controller of the kit library that
// has one, in library order, and lists the wrappers that bind.
template <class Wrapper, class Interface, class Part>
void documentWrapControllers(TDocument* document, FCDLibrary<FCDController>* library, TArray<CioSmartPtr<Interface>>& objects,
                             Part* (FCDController::*part)() const)
{
    for (size_t i = 0; i < library->GetEntityCount(); ++i) {
        FCDController* controller = library->GetEntity(i);
        Part* native = (controller->*part)();
        if (!native)
            continue;
        CioSmartPtr<Interface> object(new Wrapper(controller->GetDaeId().c_str(), static_cast<ICioDocument*>(document)));
        if (object->Attach(native) == CIO_OK)
            objects.Add(object);
    }
}

// Enters the node and its subtree in the index; an id already there keeps its node.
void documentIndexNodes(std::map<std::string, CioSmartPtr<ICioNode>>& index, ICioNode* node)
{
    const char* id = node->GetId();
    if (id)
        index.emplace(id, node);
    for (int i = 0; i < node->GetChildCount(); ++i)
        documentIndexNodes(index, node->GetChild(i));
}

} // namespace

TDocument::TDocument() : m_record(new Record)
{
    FCollada::Initialize();
    TExtraPlugin::RegisterWithKit();
}

TDocument::~TDocument()
{
    ClearSourceCaches();
    releaseNodes();
    FCollada::Release();
    m_record->asset = nullptr;
}

bool TDocument::IsEqual(ICioDom* other)
{
    void* part = nullptr;
    ICioDocument* document = other ? static_cast<ICioDocument*>(other->QueryInterface("ICioDocument", &part)) : nullptr;
    if (!document)
        return false;
    ICioAsset* otherAsset = document->GetAsset();
    if (m_record->asset ? !m_record->asset->IsEqual(otherAsset) : otherAsset != nullptr)
        return false;
    return documentKindsEqual(m_record->scenes, document, &ICioDocument::GetSceneCount, &ICioDocument::FindScene) &&
           documentKindsEqual(m_record->geometries, document, &ICioDocument::GetGeometryCount, &ICioDocument::FindGeometry) &&
           documentKindsEqual(m_record->materials, document, &ICioDocument::GetMaterialCount, &ICioDocument::FindMaterial) &&
           documentKindsEqual(m_record->lights, document, &ICioDocument::GetLightCount, &ICioDocument::FindLight) &&
           documentKindsEqual(m_record->cameras, document, &ICioDocument::GetCameraCount, &ICioDocument::FindCamera) &&
           documentKindsEqual(m_record->skins, document, &ICioDocument::GetSkinCount, &ICioDocument::FindSkin) &&
           documentKindsEqual(m_record->morphs, document, &ICioDocument::GetMorphCount, &ICioDocument::FindMorph) &&
           documentKindsEqual(m_record->images, document, &ICioDocument::GetImageCount, &ICioDocument::FindImage);
}

void* TDocument::GetNativeObject()
{
    return m_record->document;
}

unsigned long TDocument::Create()
{
    return CIO_E_FAILED;
}

unsigned long TDocument::Attach(void*)
{
    return CIO_E_FAILED;
}

unsigned long TDocument::Resolve()
{
    m_record->nodeIndex.clear();
    for (int i = 0; i < m_record->scenes.GetCount(); ++i) {
        ICioScene* scene = m_record->scenes[i];
        for (int root = 0; root < scene->GetRootNodeCount(); ++root)
            documentIndexNodes(m_record->nodeIndex, scene->GetRootNode(root));
    }
    for (int i = 0; i < m_record->nodes.GetCount(); ++i)
        documentIndexNodes(m_record->nodeIndex, m_record->nodes[i]);
    for (int i = 0; i < m_record->scenes.GetCount(); ++i)
        m_record->scenes[i]->Resolve();
    for (int i = 0; i < m_record->materials.GetCount(); ++i)
        m_record->materials[i]->Resolve();
    for (int i = 0; i < m_record->nodes.GetCount(); ++i)
        m_record->nodes[i]->Resolve();
    for (int i = 0; i < m_record->skins.GetCount(); ++i)
        m_record->skins[i]->Resolve();
    return CIO_OK;
}

void TDocument::releaseNodes()
{
    m_record->nodeIndex.clear();
    for (int i = 0; i < m_record->scenes.GetCount(); ++i) {
        auto* scene = dynamic_cast<TScene*>(m_record->scenes[i].Get());
        if (scene)
            scene->ReleaseNodes();
    }
    for (int i = 0; i < m_record->nodes.GetCount(); ++i)
        TNode::ReleaseHierarchy(m_record->nodes[i]);
    m_record->nodes.Clear();
}

void TDocument::wrapVisualScenes()
{
    FCDSceneNode* instantiated = m_record->document->GetVisualSceneInstance();
    FCDLibrary<FCDSceneNode>* library = m_record->document->GetVisualSceneLibrary();
    if (instantiated) {
        CioSmartPtr<ICioScene> scene(new TScene(instantiated->GetDaeId().c_str(), this));
        if (scene->Attach(instantiated) == CIO_OK)
            m_record->scenes.Add(scene);
    }
    for (size_t i = 0; i < library->GetEntityCount(); ++i) {
        FCDSceneNode* visualScene = library->GetEntity(i);
        if (visualScene == instantiated)
            continue;
        CioSmartPtr<ICioNode> node(new TNode(visualScene->GetDaeId().c_str(), static_cast<ICioDocument*>(this)));
        if (node->Attach(visualScene) == CIO_OK)
            m_record->nodes.Add(node);
    }
}

ICioDocument* TDocument::GetDocument()
{
    return this;
}

unsigned long TDocument::NewDocument(const char*)
{
    if (m_record->document)
        return CIO_E_WRONG_STATE;
    m_record->document = FCollada::NewTopDocument();
    if (!m_record->document)
        return CIO_E_NO_DOCUMENT;
    m_record->asset = new TAsset(this);
    return m_record->asset->Create();
}

unsigned long TDocument::Load(const char* path)
{
    if (!path)
        return CIO_E_NULL_POINTER;
    if (!m_record->document)
        return CIO_E_WRONG_STATE;
    ClearSourceCaches();
    FCDAsset* kitAsset = m_record->document->GetAsset();
    const size_t contributorsBefore = kitAsset->GetContributorCount();
    m_record->lastError.clear();
    m_record->leftOutFaces = 0;
    {
        const ReportListener reports(true);
        const bool loaded = FCollada::LoadDocumentFromFile(m_record->document, documentSlashedPath(path));
        m_record->leftOutFaces = reports.leftOutFaces();
        if (!loaded) {
            m_record->lastError = reports.reason();
            return CIO_E_FAILED;
        }
    }
    // The empty contributor NewDocument made would hide the file's own first one.
    if (kitAsset->GetContributorCount() > contributorsBefore) {
        for (size_t i = contributorsBefore; i-- > 0;) {
            if (kitAsset->GetContributor(i)->IsEmpty())
                kitAsset->GetContributor(i)->Release();
        }
    }
    FCDocumentTools::StandardizeUpAxisAndLength(m_record->document, FMVector3::YAxis(), 0.0f);
    m_record->asset = new TAsset(this);
    m_record->asset->Attach(m_record->document->GetAsset());
    wrapGeometries();
    wrapImages();
    documentWrapControllers<TMorph>(this, m_record->document->GetControllerLibrary(), m_record->morphs,
                                    &FCDController::GetMorphController);
    // After the morphs, which skins look their targets up in.
    documentWrapControllers<TSkin>(this, m_record->document->GetControllerLibrary(), m_record->skins,
                                   &FCDController::GetSkinController);
    documentWrapLibrary<TLight>(this, m_record->document->GetLightLibrary(), m_record->lights);
    documentWrapLibrary<TCamera>(this, m_record->document->GetCameraLibrary(), m_record->cameras);
    const int materialsBefore = m_record->materials.GetCount();
    documentWrapLibrary<TMaterial>(this, m_record->document->GetMaterialLibrary(), m_record->materials);
    for (int i = materialsBefore; i < m_record->materials.GetCount(); ++i) {
        if (const char* id = m_record->materials[i]->GetId())
            m_record->materialIndex.emplace(id, m_record->materials[i]); // an id already present keeps its first entry
    }
    wrapVisualScenes();
    Resolve();
    return CIO_OK;
}

unsigned long TDocument::Save(const char* path)
{
    if (!path)
        return CIO_E_NULL_POINTER;
    if (!m_record->document)
        return CIO_E_WRONG_STATE;
    FCDLibrary<FCDGeometry>* geometries = m_record->document->GetGeometryLibrary();
    const auto eachGeometry = [geometries](void (*step)(FCDGeometry*)) {
        for (size_t i = 0; i < geometries->GetEntityCount(); ++i)
            step(geometries->GetEntity(i));
    };
    if (m_record->faceGroupsInGeometry)
        eachGeometry(&CioGeometryFaceGroups::Gather);
    TExtraPlugin::SetWriteExtraData(m_record->writeExtraData);
    const ReportListener reports(false);
    const bool written = FCollada::SaveDocument(m_record->document, documentSlashedPath(path));
    TExtraPlugin::SetWriteExtraData(true);
    if (m_record->faceGroupsInGeometry)
        eachGeometry(&CioGeometryFaceGroups::Restore);
    m_record->lastError = written ? std::string() : reports.reason();
    return written ? CIO_OK : CIO_E_FAILED;
}

unsigned long TDocument::CreateScene(const char* id, ICioScene** out)
{
    if (!id || !out)
        return CIO_E_NULL_POINTER;
    if (!m_record->document)
        return CIO_E_NO_DOCUMENT;
    CioSmartPtr<ICioScene> scene(new TScene(id, this));
    scene->Create();
    CioHandOut(out, scene.Get());
    m_record->scenes.Add(scene);
    return CIO_OK;
}

unsigned long TDocument::CreateGeometry(const char* id, ICioGeometry** out)
{
    if (!id || !out)
        return CIO_E_NULL_POINTER;
    if (!m_record->document)
        return CIO_E_NO_DOCUMENT;
    CioSmartPtr<ICioGeometry> geometry = new TGeometry(id, this);
    geometry->Create();
    addGeometry(geometry);
    CioHandOut(out, geometry.Get());
    return CIO_OK;
}

void TDocument::addGeometry(ICioGeometry* geometry)
{
    m_record->geometries.Add(geometry);
    if (const char* id = geometry->GetId())
        m_record->geometryIndex.emplace(id, geometry); // an id already present keeps its first entry
}

void TDocument::wrapGeometries()
{
    FCDLibrary<FCDGeometry>* library = m_record->document->GetGeometryLibrary();
    m_record->geometries.Reserve(m_record->geometries.GetCount() + int(library->GetEntityCount()));
    for (size_t i = 0; i < library->GetEntityCount(); ++i) {
        FCDGeometry* kitGeometry = library->GetEntity(i);
        CioGeometryFaceGroups::Spread(kitGeometry);
        CioSmartPtr<ICioGeometry> geometry = new TGeometry(kitGeometry->GetDaeId().c_str(), this);
        if (geometry->Attach(kitGeometry) == CIO_OK)
            addGeometry(geometry);
    }
}

void TDocument::wrapImages()
{
    FCDLibrary<FCDImage>* library = m_record->document->GetImageLibrary();
    for (size_t i = 0; i < library->GetEntityCount(); ++i) {
        FCDImage* kitImage = library->GetEntity(i);
        CioSmartPtr<ICioImage> image = new TImage(kitImage->GetDaeId().c_str(), this);
        if (image->Attach(kitImage) == CIO_OK)
            m_record->images.Add(image);
    }
}

unsigned long TDocument::CreateMaterial(const char* id, ICioMaterial** out)
{
    return documentCreate<TMaterial>(this, m_record->document != nullptr, m_record->materials, id, out);
}

unsigned long TDocument::CreateLight(const char* id, ICioLight** out)
{
    return documentCreate<TLight>(this, m_record->document != nullptr, m_record->lights, id, out);
}

unsigned long TDocument::CreateCamera(const char* id, ICioCamera** out)
{
    return documentCreate<TCamera>(this, m_record->document != nullptr, m_record->cameras, id, out);
}

unsigned long TDocument::CreateSkin(const char* id, ICioSkin** out)
{
    return documentCreate<TSkin>(this, m_record->document != nullptr, m_record->skins, id, out);
}

unsigned long TDocument::CreateMorph(const char* id, ICioMorph** out)
{
    return documentCreate<TMorph>(this, m_record->document != nullptr, m_record->morphs, id, out);
}

unsigned long TDocument::CreateImage(const char* id, ICioImage** out)
{
    if (!id || !out)
        return CIO_E_NULL_POINTER;
    if (!m_record->document)
        return CIO_E_NO_DOCUMENT;
    CioSmartPtr<ICioImage> image = new TImage(id, this);
    image->Create();
    m_record->images.Add(image);
    CioHandOut(out, image.Get());
    return CIO_OK;
}

ICioAsset* TDocument::GetAsset()
{
    return m_record->asset.Get();
}

int TDocument::GetSceneCount()
{
    return m_record->scenes.GetCount();
}

ICioScene* TDocument::GetScene(int index)
{
    return documentAt(m_record->scenes, index);
}

ICioScene* TDocument::FindScene(const char* id)
{
    return documentFindById(m_record->scenes, id);
}

int TDocument::GetGeometryCount()
{
    return m_record->geometries.GetCount();
}

ICioGeometry* TDocument::GetGeometry(int index)
{
    return documentAt(m_record->geometries, index);
}

ICioGeometry* TDocument::FindGeometry(const char* id)
{
    if (!id)
        return nullptr;
    const auto indexed = m_record->geometryIndex.find(id);
    return indexed != m_record->geometryIndex.end() ? indexed->second.Get() : documentFindById(m_record->geometries, id);
}

int TDocument::GetMaterialCount()
{
    return m_record->materials.GetCount();
}

ICioMaterial* TDocument::GetMaterial(int index)
{
    return documentAt(m_record->materials, index);
}

ICioMaterial* TDocument::FindMaterial(const char* id)
{
    if (!id)
        return nullptr;
    const auto indexed = m_record->materialIndex.find(id);
    return indexed != m_record->materialIndex.end() ? indexed->second.Get() : documentFindById(m_record->materials, id);
}

int TDocument::GetLightCount()
{
    return m_record->lights.GetCount();
}

ICioLight* TDocument::GetLight(int index)
{
    return documentAt(m_record->lights, index);
}

ICioLight* TDocument::FindLight(const char* id)
{
    return documentFindById(m_record->lights, id);
}

int TDocument::GetCameraCount()
{
    return m_record->cameras.GetCount();
}

ICioCamera* TDocument::GetCamera(int index)
{
    return documentAt(m_record->cameras, index);
}

ICioCamera* TDocument::FindCamera(const char* id)
{
    return documentFindById(m_record->cameras, id);
}

int TDocument::GetSkinCount()
{
    return m_record->skins.GetCount();
}

ICioSkin* TDocument::GetSkin(int index)
{
    return documentAt(m_record->skins, index);
}

ICioSkin* TDocument::FindSkin(const char* id)
{
    return documentFindById(m_record->skins, id);
}

int TDocument::GetMorphCount()
{
    return m_record->morphs.GetCount();
}

ICioMorph* TDocument::GetMorph(int index)
{
    return documentAt(m_record->morphs, index);
}

ICioMorph* TDocument::FindMorph(const char* id)
{
    return documentFindById(m_record->morphs, id);
}

int TDocument::GetImageCount()
{
    return m_record->images.GetCount();
}

ICioImage* TDocument::GetImage(int index)
{
    return documentAt(m_record->images, index);
}

ICioImage* TDocument::FindImage(const char* id)
{
    return documentFindById(m_record->images, id);
}

ICioNode* TDocument::FindNode(const char* id)
{
    if (!id)
        return nullptr;
    const auto indexed = m_record->nodeIndex.find(id);
    if (indexed != m_record->nodeIndex.end())
        return indexed->second.Get();
    for (int i = 0; i < m_record->scenes.GetCount(); ++i) {
        ICioNode* found = m_record->scenes[i]->FindNode(id);
        if (found)
            return found;
    }
    return nullptr;
}

const char* TDocument::MakeUniqueId(const char* base)
{
    std::string candidate = base ? base : "id";
    std::replace_if(
        candidate.begin(), candidate.end(), [](char c) { return c == ' ' || c == '.' || c == '(' || c == ')'; }, '_');
    const char first = candidate.empty() ? '\0' : candidate[0];
    if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z')))
        candidate.insert(0, "a");
    std::string id = candidate;
    for (unsigned long counter = 0; m_record->usedIds.count(id) != 0; ++counter)
        id = candidate + "_" + std::to_string(counter);
    m_record->usedIds.insert(id);
    g_documentIdBuffer = id;
    return g_documentIdBuffer.c_str();
}

ICioFloat3Source* TDocument::GetFloat3Source(FCDGeometrySource* source, FCDGeometryMesh* mesh)
{
    return documentCachedSource(m_record->float3Sources, source, [&](TGeometryParts* parts, const char* id) {
        return parts->MakeFloat3Source(id, this, mesh, source->GetType());
    });
}

ICioFloat2Source* TDocument::GetFloat2Source(FCDGeometrySource* source, FCDGeometryMesh* mesh)
{
    return documentCachedSource(m_record->float2Sources, source,
                                [&](TGeometryParts* parts, const char* id) { return parts->MakeFloat2Source(id, this, mesh); });
}

void TDocument::ClearSourceCaches()
{
    m_record->float3Sources.clear();
    m_record->float2Sources.clear();
}

void TDocument::SetWriteExtraData(bool write)
{
    m_record->writeExtraData = write;
}

bool TDocument::GetWriteExtraData()
{
    return m_record->writeExtraData;
}

void TDocument::SetFaceGroupsInGeometry(bool inGeometry)
{
    m_record->faceGroupsInGeometry = inGeometry;
}

bool TDocument::GetFaceGroupsInGeometry()
{
    return m_record->faceGroupsInGeometry;
}

bool TDocument::UnregisterNodeId(const char* id)
{
    return id && m_record->nodeIndex.erase(id) != 0;
}

const char* TDocument::GetLastError()
{
    return m_record->lastError.c_str();
}

unsigned long TDocument::GetLeftOutFaceCount()
{
    return m_record->leftOutFaces;
}

unsigned long TDocument::GetAnimationChannelCount()
{
    FCDLibrary<FCDAnimation>* library = m_record->document ? m_record->document->GetAnimationLibrary() : nullptr;
    std::vector<const FCDAnimation*> pending;
    for (size_t i = 0; library && i < library->GetEntityCount(); ++i)
        pending.push_back(library->GetEntity(i));
    unsigned long channels = 0;
    // Without recursion: animations may nest deeply.
    while (!pending.empty()) {
        const FCDAnimation* animation = pending.back();
        pending.pop_back();
        channels += (unsigned long)animation->GetChannelCount();
        for (size_t i = 0; i < animation->GetChildrenCount(); ++i)
            pending.push_back(animation->GetChild(i));
    }
    return channels;
}
