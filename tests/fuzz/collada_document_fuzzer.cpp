// Loads any bytes as a COLLADA file through the document interface, as the
// program's import does: the kit's load with the extra-data readers, the
// up-axis standardisation, the wrapping and the resolving; then reads the
// asset back, cuts every geometry into pieces and reads every node's
// transforms, their animation curves and its node instances.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ciotransformwrapper.h"
#include "fcdentityinstance.h"
#include "fcdocument.h"
#include "fcdscenenode.h"
#include "icio.h"
#include "oxfuzzinput.h"
#include "tnodeinstance.h"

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
        fuzzReadNodes(document);
    }
    document->Release();
    return 0;
}
