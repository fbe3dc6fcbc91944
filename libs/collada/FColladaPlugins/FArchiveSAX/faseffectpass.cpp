/*
 * Fills a pass from its children: each one named like a render state adds a state to the pass, a
 * "shader" adds a shader, and a reader for the new object takes over from there.
 */
#include "faseffectpass.h"

#include <cstring>

#include "fasattributes.h"
#include "fascodes.h"
#include "faseffectpassshader.h"
#include "faseffectpassstate.h"
#include "fasimportdocument.h"
#include "fasrenderstates.h"
#include "fcdeffectpass.h"
#include "fuerror.h"

bool FASEffectPass::BeginElement(const char*, const char** attributes)
{
    const char* sid = FindAttribute(attributes, "sid");
    if (sid != nullptr)
        m_pass->SetPassName(sid);
    // A missing sid is pushed as null, since EndElement pops in every case.
    GetImportDocument().PushSid(sid);
    return true;
}

bool FASEffectPass::ChildElement(const char* name, const char**)
{
    // A negative number means the name is no render state; only then is it compared with "shader"
    // or reported.
    const int32_t stateType = FASRenderState::TypeOf(name);
    if (stateType >= 0)
        PushChild(new FASEffectPassState(m_pass->AddRenderState(uint32_t(stateType))));
    else if (std::strcmp(name, "shader") == 0)
        PushChild(new FASEffectPassShader(GetImportDocument(), m_pass->AddShader(), m_pass->GetParent()));
    else
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_ELEMENT, GetLineNumber());
    return true;
}

bool FASEffectPass::EndElement()
{
    GetImportDocument().PopSid();
    return true;
}
