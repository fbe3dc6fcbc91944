/*
 * Sets up one shader of a pass from its attributes and children. The code is looked up through the
 * technique by the "source" attribute, first on the shader element and then, if that gave none, on
 * its "name" child. The other children write straight into the shader through its setters or add a
 * binding.
 */
#include "faseffectpassshader.h"

#include <cstring>

#include "fasattributes.h"
#include "fascodes.h"
#include "faseffectbind.h"
#include "fasprimitivemutator.h"
#include "fcdeffectpassshader.h"
#include "fcdeffecttechnique.h"
#include "fuerror.h"

// Without a "source" the shader's code is left as it is; with one but no technique it is set to
// null.
void FASEffectPassShader::FindCode(const char** attributes)
{
    if (const char* source = FindAttribute(attributes, "source"))
        m_shader->SetCode(m_technique != nullptr ? m_technique->FindCode(source) : nullptr);
}

bool FASEffectPassShader::BeginElement(const char*, const char** attributes)
{
    const char* stage = FindAttribute(attributes, "stage");
    // The stage must match exactly, in capitals. Any other text, or no stage, is reported and
    // leaves the shader's flag unchanged.
    if (stage != nullptr && std::strcmp(stage, "FRAGMENT") == 0)
        m_shader->SetFragmentShader(true);
    else if (stage != nullptr && std::strcmp(stage, "VERTEX") == 0)
        m_shader->SetFragmentShader(false);
    else
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_SHADER_STAGE, GetLineNumber());
    FindCode(attributes);
    return true;
}

bool FASEffectPassShader::ChildElement(const char* name, const char** attributes)
{
    using Shader = FCDEffectPassShader;
    FASImportDocument& document = GetImportDocument();
    if (std::strcmp(name, "name") == 0) {
        // A code found from the shader element wins; the "source" here is only the second place to
        // look.
        if (m_shader->GetCode() == nullptr)
            FindCode(attributes);
        PushChild(new FASPrimitiveMutator<Shader, std::string>(document, m_shader, &Shader::SetName));
    } else if (std::strcmp(name, "compiler_target") == 0) {
        PushChild(new FASPrimitiveMutator<Shader, std::string>(document, m_shader, &Shader::SetCompilerTarget));
    } else if (std::strcmp(name, "compiler_options") == 0) {
        PushChild(new FASPrimitiveMutator<Shader, std::string>(document, m_shader, &Shader::SetCompilerOptions));
    } else if (std::strcmp(name, "bind") == 0) {
        PushChild(new FASEffectBind(m_shader->AddBinding()));
    } else {
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_ELEMENT, GetLineNumber());
    }
    return true;
}

bool FASEffectPassShader::EndElement()
{
    if (m_shader->GetName().empty())
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNNAMED_SHADER, GetLineNumber());
    return true;
}
