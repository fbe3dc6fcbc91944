/*
 * Fills an aim transform from its element in two stages. While parsing, BeginElement stores the
 * sid and opens a sid scope, the roll is read straight into the transform, and EndElement closes
 * the scope. The target text is only kept until PostProcess turns it into a node.
 */
#include "fastransformaim.h"

#include <cstring>

#include "fasattributes.h"
#include "fascodes.h"
#include "fasimportdocument.h"
#include "fasprimitiveanimatable.h"
#include "fasprimitivedirect.h"
#include "fcdocument.h"
#include "fcdtaim.h"
#include "fuerror.h"

FASTransformAim::FASTransformAim(FASImportDocument& importDocument, FCDTAim* aim) : FASPostProcessed(importDocument), m_aim(aim)
{
}

bool FASTransformAim::BeginElement(const char*, const char** attributes)
{
    const char* sid = FindAttribute(attributes, "sid");
    m_aim->SetSubId(sid != nullptr ? sid : "");
    GetImportDocument().PushSid(sid);
    return true;
}

bool FASTransformAim::ChildElement(const char* name, const char**)
{
    // The child handler writes into m_target after this call returns, so the string has to be a
    // member and not a local.
    if (std::strcmp(name, "target") == 0)
        PushChild(new FASPrimitiveDirect<std::string>(GetImportDocument(), m_target));
    else if (std::strcmp(name, "roll") == 0)
        PushChild(new FASPrimitiveAnimatable<float, 0>(GetImportDocument(), m_aim->GetRoll()));
    return true;
}

bool FASTransformAim::EndElement()
{
    GetImportDocument().PopSid();
    return true;
}

bool FASTransformAim::PostProcess()
{
    m_aim->SetTargetNode(FindTargetNode(GetDocument(), m_target));
    return true;
}

FCDSceneNode* FASTransformAim::FindTargetNode(FCDocument* document, const std::string& target)
{
    const size_t hash = target.find('#');
    // Text without a '#' gives null with no warning, and so does a bare "#", where hash is 0 and
    // the size is 1.
    if (hash == std::string::npos || hash + 1 == target.size())
        return nullptr;
    FCDSceneNode* node = document->FindSceneNode(target.substr(hash + 1));
    if (node == nullptr)
        FUError::Error(FUError::WARNING_LEVEL, FASCode::MISSING_TARGET_NODE, 0);
    return node;
}
