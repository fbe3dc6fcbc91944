// Loads any bytes as a COLLADA file through the document interface, as the
// program's import does: the kit's load with the extra-data readers, the
// up-axis standardisation, the wrapping and the resolving; then reads the
// asset back and cuts every geometry into pieces. The program's own extra
// elements of the scene nodes and materials ("property", "link" and the
// "setting" groups) are read, compared, resolved by path and written again.
#include <cstddef>
#include <cstdint>
#include <set>

#include "ciopropertypath.h"
#include "fcdenode.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdlibrary.h"
#include "fcdmaterial.h"
#include "fcdocument.h"
#include "fcdscenenode.h"
#include "icio.h"
#include "oxfuzzinput.h"
#include "tcustomsettings.h"
#include "tproperty.h"
#include "tpropertylink.h"

namespace {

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

void fuzzEntityExtra(ICioDocument* document, FCDEntity* entity, FCDENode* scratch)
{
    FCDExtra* extra = entity ? entity->GetExtra() : nullptr;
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
        fuzzPropertyExtras(document);
    }
    document->Release();
    return 0;
}
