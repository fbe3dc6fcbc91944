/*
 * Connects one kit document with the wrapper objects callers work on, keeping a library of
 * wrappers for each kind of object. NewDocument must come first: Load and Save refuse to run
 * without the kit document it makes. Load reads the file into the kit, adjusts the result, wraps
 * the kit's entities kind by kind and finally calls Resolve, which indexes the nodes and lets the
 * objects look up their references. Save goes the other way, from the kit document straight to the
 * file. The Create methods add new wrappers to the same libraries, and the Find methods look them
 * up by id.
 */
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
#include "tdocumentlibrary.h"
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
    TDocumentLibrary<ICioScene> scenes;
    TDocumentLibrary<ICioGeometry> geometries{true};
    TDocumentLibrary<ICioImage> images;
    // Rebuilt by Resolve. Nodes added to a scene afterwards are missing from it, which is why
    // FindNode also searches the scenes.
    std::map<std::string, CioSmartPtr<ICioNode>> nodeIndex;
    TDocumentLibrary<ICioMaterial> materials; // indexed as a load wraps them
    TDocumentLibrary<ICioLight> lights;
    TDocumentLibrary<ICioCamera> cameras;
    TDocumentLibrary<ICioMorph> morphs;
    TDocumentLibrary<ICioSkin> skins;
    TArray<CioSmartPtr<ICioNode>> nodes{8}; // the visual scenes the file does not instantiate
    // MakeUniqueId is the only writer and takes nothing out, so an id stays reserved even after
    // its object is gone.
    std::set<std::string> usedIds;
    // Both caches are keyed by the address of the kit source, so an entry must not outlive the
    // source it was made for.
    std::map<FCDGeometrySource*, CioSmartPtr<ICioFloat3Source>> float3Sources;
    std::map<FCDGeometrySource*, CioSmartPtr<ICioFloat2Source>> float2Sources;
    CioSmartPtr<ICioAsset> asset;
    bool writeExtraData = true;
    bool faceGroupsInGeometry = false;
    std::string lastError;
    // Belongs to the latest Load that got as far as reading; Save leaves it alone.
    unsigned long leftOutFaces = 0;
};

namespace {

// Listens to the kit's reports while a load or save runs: the first error
// becomes the reason of a failure (with its place in the file when reading),
// the faces left out are summed.
class ReportListener {
public:
    // The callback captures this object's address, so the listener cannot be copied and must be
    // removed from the kit in the destructor.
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
        // Counts at warning level alone, where the report carries the number of faces in its
        // count.
        if (report.code == FASCode::FACE_COUNT_MISMATCH && report.level == FUError::WARNING_LEVEL)
            m_leftOutFaces += (unsigned long)report.count;
        // Later errors are ignored, as they are often mere consequences of the first.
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

// Equal counts, and each object equal to the other document's object of its id.
template <class T>
bool documentKindsEqual(const TDocumentLibrary<T>& mine, ICioDocument* other, int (ICioDocument::*count)(),
                        T* (ICioDocument::*find)(const char*))
{
    if (mine.GetCount() != (other->*count)())
        return false;
    // Partners are found by id, so two documents that list the same objects in a different order
    // still compare equal.
    for (int i = 0; i < mine.GetCount(); ++i) {
        if (!mine.Get(i)->IsEqual((other->*find)(mine.Get(i)->GetId())))
            return false;
    }
    return true;
}

std::string documentSlashedPath(const char* path)
{
    // A path such as "models\box.dae" reaches the kit as "models/box.dae".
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
    // The wrappers come from the installed parts factory; without one the request gives null.
    TGeometryParts* parts = TGeometryParts::Installed();
    CioSmartPtr<T> wrapper = parts ? make(parts, source->GetDaeId().c_str()) : nullptr;
    // A failure is not cached, so a later request for the same source tries again.
    if (!wrapper || wrapper->Attach(source) != CIO_OK)
        return nullptr;
    cache[source] = wrapper;
    return wrapper.Get();
}

// Makes the wrapper of a new kit object of its kind, lists it and hands it out.
template <class Wrapper, class Interface>
unsigned long documentCreate(TDocument* document, bool hasKit, TDocumentLibrary<Interface>& objects, const char* id,
                             Interface** out)
{
    // Arguments are checked before the document state, and in both failures `out` is left
    // untouched.
    if (!id || !out)
        return CIO_E_NULL_POINTER;
    if (!hasKit)
        return CIO_E_NO_DOCUMENT;
    CioSmartPtr<Interface> object(new Wrapper(id, document));
    object->Create();
    CioHandOut(out, object.Get());
    objects.Add(object);
    return CIO_OK;
}

// Wraps each entity of the kit library, in library order, and lists the wrappers that bind.
template <class Wrapper, class Interface, class Entity>
void documentWrapLibrary(TDocument* document, FCDLibrary<Entity>* library, TDocumentLibrary<Interface>& objects)
{
    for (size_t i = 0; i < library->GetEntityCount(); ++i) {
        Entity* entity = library->GetEntity(i);
        CioSmartPtr<Interface> object(new Wrapper(entity->GetDaeId().c_str(), static_cast<ICioDocument*>(document)));
        // An entity that fails to bind is left out without failing the load, so a library can end
        // up shorter than the kit's.
        if (object->Attach(entity) == CIO_OK)
            objects.Add(object);
    }
}

// Wraps the part that `part` picks of each controller of the kit library that
// has one, in library order, and lists the wrappers that bind.
template <class Wrapper, class Interface, class Part>
void documentWrapControllers(TDocument* document, FCDLibrary<FCDController>* library, TDocumentLibrary<Interface>& objects,
                             Part* (FCDController::*part)() const)
{
    for (size_t i = 0; i < library->GetEntityCount(); ++i) {
        FCDController* controller = library->GetEntity(i);
        // Skins and morphs share one kit library. Load walks it once for each kind, and a
        // controller without the wanted part is passed over.
        Part* native = (controller->*part)();
        if (!native)
            continue;
        // The wrapper takes its id from the controller but binds to the part inside it.
        CioSmartPtr<Interface> object(new Wrapper(controller->GetDaeId().c_str(), static_cast<ICioDocument*>(document)));
        if (object->Attach(native) == CIO_OK)
            objects.Add(object);
    }
}

// Enters the node and its subtree in the index; an id already there keeps its node.
void documentIndexNodes(std::map<std::string, CioSmartPtr<ICioNode>>& index, ICioNode* node)
{
    // A node without an id is not entered itself, yet its children still are.
    const char* id = node->GetId();
    if (id)
        index.emplace(id, node);
    for (int i = 0; i < node->GetChildCount(); ++i)
        documentIndexNodes(index, node->GetChild(i));
}

} // namespace

TDocument::TDocument() : m_record(new Record)
{
    // Paired with the Release in the destructor. The kit is initialised before the extra plugin
    // registers with it.
    FCollada::Initialize();
    TExtraPlugin::RegisterWithKit();
}

TDocument::~TDocument()
{
    // Cached sources and nodes are bound to kit objects, so they are let go while the kit is still
    // up. The other wrappers go with the record, after this body has run.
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
    // Two missing assets count as equal; one missing asset makes the documents differ.
    if (m_record->asset ? !m_record->asset->IsEqual(otherAsset) : otherAsset != nullptr)
        return false;
    // Visual scenes kept as plain nodes are not compared, nor are the save options.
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
    // A document gets its kit object from NewDocument, so the general Create and Attach of the
    // wrappers are refused here.
    return CIO_E_FAILED;
}

unsigned long TDocument::Attach(void*)
{
    return CIO_E_FAILED;
}

unsigned long TDocument::Resolve()
{
    // The whole index is built before any object resolves, so that a lookup by id during the steps
    // below can reach nodes of every scene, not just those handled so far.
    m_record->nodeIndex.clear();
    for (int i = 0; i < m_record->scenes.GetCount(); ++i) {
        ICioScene* scene = m_record->scenes.Get(i);
        for (int root = 0; root < scene->GetRootNodeCount(); ++root)
            documentIndexNodes(m_record->nodeIndex, scene->GetRootNode(root));
    }
    // These come after the scenes, and the first node entered under an id keeps it, so a scene's
    // node wins over one of the same id here.
    for (int i = 0; i < m_record->nodes.GetCount(); ++i)
        documentIndexNodes(m_record->nodeIndex, m_record->nodes[i]);
    for (int i = 0; i < m_record->scenes.GetCount(); ++i)
        m_record->scenes.Get(i)->Resolve();
    for (int i = 0; i < m_record->materials.GetCount(); ++i)
        m_record->materials.Get(i)->Resolve();
    for (int i = 0; i < m_record->nodes.GetCount(); ++i)
        m_record->nodes[i]->Resolve();
    for (int i = 0; i < m_record->skins.GetCount(); ++i)
        m_record->skins.Get(i)->Resolve();
    return CIO_OK;
}

void TDocument::releaseNodes()
{
    // The index holds references of its own and would otherwise keep the nodes alive past this
    // method.
    m_record->nodeIndex.clear();
    for (int i = 0; i < m_record->scenes.GetCount(); ++i) {
        // ReleaseNodes is called on the concrete class; a scene of another class is passed over.
        auto* scene = dynamic_cast<TScene*>(m_record->scenes.Get(i));
        if (scene)
            scene->ReleaseNodes();
    }
    for (int i = 0; i < m_record->nodes.GetCount(); ++i)
        TNode::ReleaseHierarchy(m_record->nodes[i]);
    m_record->nodes.Clear();
}

void TDocument::wrapVisualScenes()
{
    // The visual scene the file instantiates becomes a scene, the others plain nodes. With A, B
    // and C in the library and B instantiated, `scenes` gains B while `nodes` gains A and C; with
    // none instantiated, all three go to `nodes`.
    FCDSceneNode* instantiated = m_record->document->GetVisualSceneInstance();
    FCDLibrary<FCDSceneNode>* library = m_record->document->GetVisualSceneLibrary();
    if (instantiated) {
        CioSmartPtr<ICioScene> scene(new TScene(instantiated->GetDaeId().c_str(), this));
        if (scene->Attach(instantiated) == CIO_OK)
            m_record->scenes.Add(scene);
    }
    for (size_t i = 0; i < library->GetEntityCount(); ++i) {
        FCDSceneNode* visualScene = library->GetEntity(i);
        // Already wrapped as a scene above; a second wrapper would bind to the same kit node.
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
    // A document can be started once; a second call leaves the first kit document in place. The
    // argument is not used.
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
    // Cached wrappers belong to the sources known before this load, so they are dropped before the
    // kit document changes.
    ClearSourceCaches();
    FCDAsset* kitAsset = m_record->document->GetAsset();
    // Counted before reading, to tell the contributors already present from those the file brings.
    const size_t contributorsBefore = kitAsset->GetContributorCount();
    m_record->lastError.clear();
    m_record->leftOutFaces = 0;
    {
        // The inner block ends the listening right after the read, so reports from the wrapping
        // below are not collected.
        const ReportListener reports(true);
        const bool loaded = FCollada::LoadDocumentFromFile(m_record->document, documentSlashedPath(path));
        // Taken before the result is checked, so the count is available after a failed read too.
        m_record->leftOutFaces = reports.leftOutFaces();
        if (!loaded) {
            m_record->lastError = reports.reason();
            // Nothing has been wrapped at this point, so the libraries are as they were before the
            // call.
            return CIO_E_FAILED;
        }
    }
    // The empty contributor NewDocument made would hide the file's own first one.
    if (kitAsset->GetContributorCount() > contributorsBefore) {
        // Looks at the old contributors alone, and runs backwards so that a release cannot shift
        // those still to be visited. With one old contributor and two from the file, just index 0
        // is examined. If the file brought none, the empty one stays.
        for (size_t i = contributorsBefore; i-- > 0;) {
            if (kitAsset->GetContributor(i)->IsEmpty())
                kitAsset->GetContributor(i)->Release();
        }
    }
    // Done before any wrapping, so the wrappers bind to data that has already been turned to Y up.
    FCDocumentTools::StandardizeUpAxisAndLength(m_record->document, FMVector3::YAxis(), 0.0f);
    m_record->asset = new TAsset(this);
    m_record->asset->Attach(m_record->document->GetAsset());
    wrapGeometries();
    documentWrapLibrary<TImage>(this, m_record->document->GetImageLibrary(), m_record->images);
    documentWrapControllers<TMorph>(this, m_record->document->GetControllerLibrary(), m_record->morphs,
                                    &FCDController::GetMorphController);
    // After the morphs, which skins look their targets up in.
    documentWrapControllers<TSkin>(this, m_record->document->GetControllerLibrary(), m_record->skins,
                                   &FCDController::GetSkinController);
    documentWrapLibrary<TLight>(this, m_record->document->GetLightLibrary(), m_record->lights);
    documentWrapLibrary<TCamera>(this, m_record->document->GetCameraLibrary(), m_record->cameras);
    // Materials may have been created before the load, so indexing starts at the first one wrapped
    // here: with two made earlier and three loaded, IndexFrom gets 2.
    const int materialsBefore = m_record->materials.GetCount();
    documentWrapLibrary<TMaterial>(this, m_record->document->GetMaterialLibrary(), m_record->materials);
    m_record->materials.IndexFrom(materialsBefore);
    wrapVisualScenes();
    // Comes last because references may lead to any kind of object, and all libraries have to be
    // filled by then.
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
    // Changes the kit geometries themselves for the duration of the save; Restore below is the
    // counterpart and must run under the same condition.
    if (m_record->faceGroupsInGeometry)
        eachGeometry(&CioGeometryFaceGroups::Gather);
    // The switch is static and thus shared by all documents. It is set for this one save and put
    // back to true afterwards, so this document's choice does not carry over to another's.
    TExtraPlugin::SetWriteExtraData(m_record->writeExtraData);
    const ReportListener reports(false);
    const bool written = FCollada::SaveDocument(m_record->document, documentSlashedPath(path));
    TExtraPlugin::SetWriteExtraData(true);
    // Runs whether or not the file was written, so a failed save does not leave the geometries
    // gathered.
    if (m_record->faceGroupsInGeometry)
        eachGeometry(&CioGeometryFaceGroups::Restore);
    // A successful save also clears the reason left by an earlier failure.
    m_record->lastError = written ? std::string() : reports.reason();
    return written ? CIO_OK : CIO_E_FAILED;
}

unsigned long TDocument::CreateScene(const char* id, ICioScene** out)
{
    return documentCreate<TScene>(this, m_record->document != nullptr, m_record->scenes, id, out);
}

unsigned long TDocument::CreateGeometry(const char* id, ICioGeometry** out)
{
    return documentCreate<TGeometry>(this, m_record->document != nullptr, m_record->geometries, id, out);
}

void TDocument::wrapGeometries()
{
    FCDLibrary<FCDGeometry>* library = m_record->document->GetGeometryLibrary();
    // Makes room for the wrappers already listed plus one for each kit geometry, the most this
    // loop can add.
    m_record->geometries.Reserve(m_record->geometries.GetCount() + int(library->GetEntityCount()));
    for (size_t i = 0; i < library->GetEntityCount(); ++i) {
        FCDGeometry* kitGeometry = library->GetEntity(i);
        // Must precede Attach, so that the wrapper binds to the geometry with its face groups
        // already spread.
        CioGeometryFaceGroups::Spread(kitGeometry);
        CioSmartPtr<ICioGeometry> geometry = new TGeometry(kitGeometry->GetDaeId().c_str(), this);
        if (geometry->Attach(kitGeometry) == CIO_OK)
            m_record->geometries.Add(geometry);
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
    return documentCreate<TImage>(this, m_record->document != nullptr, m_record->images, id, out);
}

ICioAsset* TDocument::GetAsset()
{
    // Null until NewDocument has run. Load puts a new wrapper in place, so a pointer obtained
    // earlier is not the current asset afterwards.
    return m_record->asset.Get();
}

// The accessors of one library, each asking the library's helper.
#define TDOCUMENT_LIBRARY_ACCESSORS(Kind, library)                                                                               \
    int TDocument::Get##Kind##Count()                                                                                            \
    {                                                                                                                            \
        return m_record->library.GetCount();                                                                                     \
    }                                                                                                                            \
    ICio##Kind* TDocument::Get##Kind(int index)                                                                                  \
    {                                                                                                                            \
        return m_record->library.Get(index);                                                                                     \
    }                                                                                                                            \
    ICio##Kind* TDocument::Find##Kind(const char* id)                                                                            \
    {                                                                                                                            \
        return m_record->library.Find(id);                                                                                       \
    }

// This first use defines GetSceneCount, GetScene and FindScene over `scenes`; the others follow
// the same pattern.
TDOCUMENT_LIBRARY_ACCESSORS(Scene, scenes)
TDOCUMENT_LIBRARY_ACCESSORS(Geometry, geometries)
TDOCUMENT_LIBRARY_ACCESSORS(Material, materials)
TDOCUMENT_LIBRARY_ACCESSORS(Light, lights)
TDOCUMENT_LIBRARY_ACCESSORS(Camera, cameras)
TDOCUMENT_LIBRARY_ACCESSORS(Skin, skins)
TDOCUMENT_LIBRARY_ACCESSORS(Morph, morphs)
TDOCUMENT_LIBRARY_ACCESSORS(Image, images)

#undef TDOCUMENT_LIBRARY_ACCESSORS

ICioNode* TDocument::FindNode(const char* id)
{
    if (!id)
        return nullptr;
    // The index answers first. The search below covers scene nodes added since the last Resolve or
    // taken out by UnregisterNodeId; nodes of the visual scenes not instantiated are found through
    // the index alone.
    const auto indexed = m_record->nodeIndex.find(id);
    if (indexed != m_record->nodeIndex.end())
        return indexed->second.Get();
    for (int i = 0; i < m_record->scenes.GetCount(); ++i) {
        ICioNode* found = m_record->scenes.Get(i)->FindNode(id);
        if (found)
            return found;
    }
    return nullptr;
}

// The returned text lies in the shared buffer and lasts until the next call on any document, so
// callers that keep it must copy it.
const char* TDocument::MakeUniqueId(const char* base)
{
    std::string candidate = base ? base : "id";
    // With "my node.1" as base, the first call gives "my_node_1", the second "my_node_1_0" and the
    // third "my_node_1_1".
    std::replace_if(
        candidate.begin(), candidate.end(), [](char c) { return c == ' ' || c == '.' || c == '(' || c == ')'; }, '_');
    const char first = candidate.empty() ? '\0' : candidate[0];
    // An id has to start with an ASCII letter, so "1box" becomes "a1box" and an empty base becomes
    // "a".
    if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z')))
        candidate.insert(0, "a");
    std::string id = candidate;
    // The number is appended to the cleaned base rather than to the last attempt, so suffixes do
    // not pile up.
    for (unsigned long counter = 0; m_record->usedIds.count(id) != 0; ++counter)
        id = candidate + "_" + std::to_string(counter);
    m_record->usedIds.insert(id);
    g_documentIdBuffer = id;
    return g_documentIdBuffer.c_str();
}

// The mesh and the source's type matter on the first request alone; later ones return the cached
// wrapper whatever mesh is passed.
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
    // Just remembered here; Save passes it on to the plugin.
    m_record->writeExtraData = write;
}

bool TDocument::GetWriteExtraData()
{
    return m_record->writeExtraData;
}

void TDocument::SetFaceGroupsInGeometry(bool inGeometry)
{
    // Takes effect in Save, which then gathers the face groups for the time of writing.
    m_record->faceGroupsInGeometry = inGeometry;
}

bool TDocument::GetFaceGroupsInGeometry()
{
    return m_record->faceGroupsInGeometry;
}

bool TDocument::UnregisterNodeId(const char* id)
{
    // Removes the index entry and nothing else: the id stays reserved for MakeUniqueId, and a node
    // still in a scene can be found by FindNode. A null or unindexed id gives false.
    return id && m_record->nodeIndex.erase(id) != 0;
}

const char* TDocument::GetLastError()
{
    // Empty after a successful Load or Save. Calls turned away for a null path or a missing
    // document leave the earlier text. The pointer is good until the next Load or Save changes the
    // string.
    return m_record->lastError.c_str();
}

unsigned long TDocument::GetLeftOutFaceCount()
{
    return m_record->leftOutFaces;
}

unsigned long TDocument::GetAnimationChannelCount()
{
    // Without a kit document the library is null, the loop below is skipped and the count is 0.
    FCDLibrary<FCDAnimation>* library = m_record->document ? m_record->document->GetAnimationLibrary() : nullptr;
    std::vector<const FCDAnimation*> pending;
    for (size_t i = 0; library && i < library->GetEntityCount(); ++i)
        pending.push_back(library->GetEntity(i));
    unsigned long channels = 0;
    // Without recursion: animations may nest deeply.
    while (!pending.empty()) {
        const FCDAnimation* animation = pending.back();
        pending.pop_back();
        // Adds the animation's own channels, then queues its children. An animation with two
        // channels and one child with three gives 5; the order of the visits does not affect the
        // sum.
        channels += (unsigned long)animation->GetChannelCount();
        for (size_t i = 0; i < animation->GetChildrenCount(); ++i)
            pending.push_back(animation->GetChild(i));
    }
    return channels;
}
