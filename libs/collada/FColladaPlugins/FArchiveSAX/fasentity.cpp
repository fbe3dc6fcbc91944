/*
 * Reads the data shared by library entities. The start sets name and id and opens an id scope,
 * children fill the asset and the extra, and the end moves the note out of the extra and closes
 * the scope. Derived readers can start through BeginExpectedElement, which keeps the scope
 * balanced for a wrong element too.
 */
#include "fasentity.h"

#include <cstring>

#include "fasasset.h"
#include "fasattributes.h"
#include "fascodes.h"
#include "fasextra.h"
#include "fasimportdocument.h"
#include "fcdenode.h"
#include "fcdentity.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fuerror.h"

bool FASEntity::BeginElement(const char*, const char** attributes)
{
    const char* id = FindAttribute(attributes, "id");
    if (const char* name = FindAttribute(attributes, "name"))
        m_entity->SetName(name);
    // Comes before the return for a missing id, since EndElement pops in either case.
    GetImportDocument().PushId(id);
    if (id == nullptr || *id == 0) {
        m_entity->RemoveDaeId();
        return true;
    }
    const std::string& given = m_entity->SetDaeId(id);
    // An entity without a name takes its id as name, in the form SetDaeId returned it.
    if (m_entity->GetName().empty())
        m_entity->SetName(given);
    return true;
}

bool FASEntity::ChildElement(const char* name, const char**)
{
    if (std::strcmp(name, "asset") == 0)
        PushChild(new FASAsset(GetImportDocument(), m_entity->GetOrCreateAsset()));
    else if (std::strcmp(name, "extra") == 0)
        PushChild(new FASExtra(GetImportDocument(), m_entity->GetExtra()));
    else
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_ELEMENT, GetLineNumber());
    return true;
}

bool FASEntity::EndElement()
{
    // Has to wait for the end, when the extra has been read.
    TakeNote();
    GetImportDocument().PopId();
    return true;
}

void FASEntity::CheckElementName(const char* name, const char* expected, uint32_t code) const
{
    if (std::strcmp(name, expected) != 0)
        FUError::Error(FUError::ERROR_LEVEL, code, GetLineNumber());
}

bool FASEntity::BeginExpectedElement(const char* name, const char** attributes, const char* expected, FUError::Level level,
                                     uint32_t code)
{
    if (std::strcmp(name, expected) == 0)
        return FASEntity::BeginElement(name, attributes);
    FUError::Error(level, code, GetLineNumber());
    GetImportDocument().PushId(nullptr);
    return false;
}

void FASEntity::ReleaseTakenNode(FCDENode* node)
{
    // The parent is fetched while the node still exists. When it is not a technique the cast gives
    // null and the parent stays, even if empty.
    auto* technique = dynamic_cast<FCDETechnique*>(node->GetParent());
    node->Release();
    if (technique != nullptr && technique->GetChildNodeCount() == 0)
        technique->Release();
}

void FASEntity::TakeNote()
{
    FCDEType* type = m_entity->GetExtra()->FindType(std::string());
    if (type == nullptr)
        return;
    for (size_t i = 0; i < type->GetTechniqueCount(); ++i) {
        FCDETechnique* technique = type->GetTechnique(i);
        FCDENode* note = technique->FindChildNode(FASNote::NODE);
        if (note == nullptr)
            continue;
        // The content is taken before the node is released. The loop must end here, as the release
        // may take the technique with it.
        m_entity->SetNote(note->GetContent());
        ReleaseTakenNode(note);
        return;
    }
}
