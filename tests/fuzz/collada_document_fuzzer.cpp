// Loads any bytes as a COLLADA file through the document interface, as the
// program's import does: the kit's load with the extra-data readers, the
// up-axis standardisation, the wrapping and the resolving; then reads the
// asset back, cuts every geometry into pieces, walks every scene's node tree
// and finally moves and deletes nodes as the program's edits do.
#include <cstddef>
#include <cstdint>

#include "icio.h"
#include "oxfuzzinput.h"

namespace {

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
    node->GetPoserRig();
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
            CioSmartPtr<ICioGeometrySplitter> splitter = CioCreateGeometrySplitter(geometry);
            for (int piece = 0; piece < splitter->GetPieceCount(); ++piece)
                splitter->GetPolygons(piece);
        }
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
