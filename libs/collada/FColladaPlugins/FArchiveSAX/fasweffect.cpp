/*
 * Writes an effect with its parameters and then its profiles, which split into two paths. The
 * common profile becomes a shading model, followed by an FCOLLADA extra for the channels that the
 * model has no place for. The other profiles become codes, techniques and passes with render
 * states and shaders. Values that can be animated are handed to child writers along with the
 * export document, so the sid pushed around the common technique has to be in place while they
 * run. Writing may also fill in missing names of codes and techniques in the effect itself.
 */
#include "fasweffect.h"

#include <memory>
#include <string>

#include "faseffectnames.h"
#include "fasexportdocument.h"
#include "fasrenderstates.h"
#include "faswanimatablevalue.h"
#include "fasweffectparameter.h"
#include "faswextra.h"
#include "fcdeffect.h"
#include "fcdeffectcode.h"
#include "fcdeffectparametersampler.h"
#include "fcdeffectpass.h"
#include "fcdeffectpassshader.h"
#include "fcdeffectpassstate.h"
#include "fcdeffectprofilefx.h"
#include "fcdeffectstandard.h"
#include "fcdeffecttechnique.h"
#include "fcdextra.h"
#include "fcdocument.h"
#include "fcdtexture.h"
#include "fustringconversion.h"
#include "fuuri.h"

namespace {

using Standard = FCDEffectStandard;
// Marks a channel that has no textures of its own; it is tested before the number is used as a
// texture channel.
constexpr int NO_TEXTURES = -1;

// A field with a name table is written by name whatever its kind; only the others are formatted by
// kind. The form must describe every field that is asked for, as its entry is read without a range
// check.
std::string StateFieldText(const FCDEffectPassState* state, const FASRenderState& form, size_t field)
{
    if (const FASNameTable* names = form.fields[field].names)
        return names->NameOf(state->GetInt(field));
    switch (state->GetFieldKind(field)) {
    case FCDEffectPassState::FLOAT:
        return FUStringConversion::ToString(state->GetFloat(field));
    case FCDEffectPassState::TEXT:
        return state->GetText(field);
    case FCDEffectPassState::INT32:
        return FUStringConversion::ToString(state->GetInt(field));
    // The remaining kinds are stored as int but written unsigned, so a stored -1 comes out as
    // 4294967295.
    default:
        return FUStringConversion::ToString(uint32_t(state->GetInt(field)));
    }
}

// The fields from the first one on, separated by spaces.
std::string StateFieldsText(const FCDEffectPassState* state, const FASRenderState& form, size_t first)
{
    // With three fields and first 1, the result is field 1, a space and field 2; when first is
    // past the last field it is empty.
    std::string text;
    for (size_t field = first; field < state->GetFieldCount(); ++field)
        text += (field > first ? " " : "") + StateFieldText(state, form, field);
    return text;
}

} // namespace

FASWEffect::FASWEffect(FASExportDocument& exportDocument, FCDEffect* effect)
    : FASWEntity(exportDocument, effect), m_effect(effect)
{
}

// The effect's own parameters come before the profiles, and each profile then writes its own.
void FASWEffect::Write()
{
    OpenElement("effect");
    WriteEntityStart();
    WriteParameters(m_effect->GetParameters());
    for (size_t i = 0; i < m_effect->GetProfileCount(); ++i) {
        FCDEffectProfile* profile = m_effect->GetProfile(i);
        // The type alone decides the casts: whatever is not COMMON is taken to be an
        // FCDEffectProfileFX.
        if (profile->GetType() == FCDEffectProfile::COMMON)
            WriteStandard(static_cast<Standard*>(profile));
        else
            WriteProfileFX(static_cast<FCDEffectProfileFX*>(profile));
    }
    WriteEntityEnd();
    CloseElement();
}

void FASWEffect::WriteParameters(FCDEffectParameterContainer& parameters)
{
    for (size_t i = 0; i < parameters.GetCount(); ++i)
        WriteChild(std::make_unique<FASWEffectParameter>(GetExportDocument(), parameters.Get(i)));
}

// Leaves the profile element open after the parameters, so that the caller can add the contents
// and must close it.
void FASWEffect::OpenProfile(FCDEffectProfile* profile)
{
    // Indexed by the profile type, so the order has to follow that of the enumeration, with COMMON
    // last.
    static const char* const NAMES[] = {"profile_CG", "profile_HLSL", "profile_GLSL", "profile_GLES", "profile_COMMON"};
    const int type = profile->GetType();
    OpenElement(type >= 0 && type <= FCDEffectProfile::COMMON ? NAMES[type] : "UNKNOWN");
    if (type != FCDEffectProfile::COMMON) {
        const std::string& platform = static_cast<FCDEffectProfileFX*>(profile)->GetPlatform();
        if (!platform.empty())
            AddAttribute("platform", platform);
    }
    WriteParameters(profile->GetParameters());
}

// Channels that the chosen model does not have are left out, even when the profile holds values
// for them. The FCOLLADA extra is written inside the technique, after the model element is closed.
void FASWEffect::WriteStandard(Standard* profile)
{
    // Indexed by the lighting type, from CONSTANT to BLINN.
    static const char* const MODELS[] = {"constant", "lambert", "phong", "blinn"};
    OpenProfile(profile);
    OpenElement("technique");
    // Stays pushed until the extra has been written too, so that values registered from either
    // block share the "common" step in their target path.
    GetExportDocument().PushSid("common");
    AddAttribute("sid", "common");
    const int type = profile->GetLightingType();
    OpenElement(type >= Standard::CONSTANT && type <= Standard::BLINN ? MODELS[type] : "unknown");
    // A constant model has no ambient or diffuse channel, and a lambert model no specular or
    // shininess. Lambert thus writes emission, ambient and diffuse, while phong and blinn add the
    // other two.
    const bool lit = type != Standard::CONSTANT;
    const bool specular = lit && type != Standard::LAMBERT;
    // Emission is held either as a colour or as a factor. The colour belongs to the model; the
    // factor goes into the extra as "emission_level".
    if (!profile->IsEmissionFactor())
        WriteChannel(profile, "emission", profile->GetEmissionColorParam(), Standard::EMISSION, "color");
    if (lit) {
        WriteChannel(profile, "ambient", profile->GetAmbientColorParam(), Standard::AMBIENT, "color");
        WriteChannel(profile, "diffuse", profile->GetDiffuseColorParam(), Standard::DIFFUSE, "color");
    }
    if (specular) {
        WriteChannel(profile, "specular", profile->GetSpecularColorParam(), Standard::SPECULAR, "color");
        WriteChannel(profile, "shininess", profile->GetShininessParam(), NO_TEXTURES, "float");
    }
    if (profile->IsReflective()) {
        WriteChannel(profile, "reflective", profile->GetReflectivityColorParam(), Standard::REFLECTION, "color");
        WriteChannel(profile, "reflectivity", profile->GetReflectivityFactorParam(), NO_TEXTURES, "float");
    }
    WriteChannel(profile, "transparent", profile->GetTranslucencyColorParam(), Standard::TRANSPARENT, "color");
    WriteChannel(profile, "transparency", profile->GetTranslucencyFactorParam(), NO_TEXTURES, "float");
    if (profile->IsRefractive())
        WriteChannel(profile, "index_of_refraction", profile->GetIndexOfRefractionParam(), NO_TEXTURES, "float");
    CloseElement();

    OpenElement("extra");
    OpenTechnique("FCOLLADA");
    // Stricter than the test for specular above, which also lets through a type outside the known
    // models.
    const bool phongOrBlinn = type == Standard::PHONG || type == Standard::BLINN;
    // In the model, shininess is written as a number without looking at textures; its textures are
    // kept here.
    if (phongOrBlinn && profile->GetTextureCount(Standard::SHININESS) > 0)
        WriteChannel(profile, "shininess", profile->GetShininessParam(), Standard::SHININESS, "float");
    // A factor of 1 is the neutral value and is left out. The test looks only at the current
    // value, not at textures or animation.
    if (phongOrBlinn && profile->GetSpecularFactor().Get() != 1.0f)
        WriteChannel(profile, "spec_level", profile->GetSpecularFactorParam(), Standard::SPECULAR_LEVEL, "float");
    // Bump, displacement, filter and refraction are written here for their textures alone, so they
    // pass no parameter and no value element.
    if (profile->GetTextureCount(Standard::BUMP) > 0)
        WriteChannel(profile, "bump", nullptr, Standard::BUMP, nullptr);
    if (profile->IsEmissionFactor())
        WriteChannel(profile, "emission_level", profile->GetEmissionFactorParam(), NO_TEXTURES, "float");
    if (profile->GetTextureCount(Standard::DISPLACEMENT) > 0)
        WriteChannel(profile, "displacement", nullptr, Standard::DISPLACEMENT, nullptr);
    if (profile->GetTextureCount(Standard::FILTER) > 0)
        WriteChannel(profile, "filter_color", nullptr, Standard::FILTER, nullptr);
    if (profile->GetTextureCount(Standard::REFRACTION) > 0)
        WriteChannel(profile, "index_of_refraction", nullptr, Standard::REFRACTION, nullptr);
    // Matches the push at the start of the technique; without it the step would stay in the paths
    // of whatever is registered next.
    GetExportDocument().PopSid();
    CloseElement();
    CloseElement();
    // The profile's own extra follows as a separate block, still inside the technique.
    WriteChild(std::make_unique<FASWExtra>(GetExportDocument(), profile->GetExtra()));
    CloseElement();
    CloseElement();
}

// Textures win over the parameter: a diffuse channel with two textures gets two "texture" children
// and no colour. A channel with neither textures nor a parameter it can write remains as an empty
// element.
void FASWEffect::WriteChannel(Standard* profile, const char* element, FCDEffectParameter* parameter, int textureChannel,
                              const char* valueElement)
{
    OpenElement(element);
    // Only the "transparent" channel carries this attribute; it is recognised by its parameter
    // rather than by the element name.
    if (parameter == profile->GetTranslucencyColorParam())
        AddAttribute("opaque", profile->GetTransparencyMode() == Standard::RGB_ZERO ? "RGB_ZERO" : "A_ONE");
    const auto channel = Standard::TextureChannel(textureChannel);
    if (textureChannel != NO_TEXTURES && profile->GetTextureCount(channel) > 0) {
        for (size_t i = 0; i < profile->GetTextureCount(channel); ++i)
            WriteTexture(profile->GetTexture(channel, i));
    } else if (parameter != nullptr && parameter->GetParamType() == FCDEffectParameter::CONSTANT) {
        FASExportDocument& document = GetExportDocument();
        // The parameter's class decides between a colour and a number. The channel's element name
        // is passed as the sid, so a diffuse colour is targeted as "diffuse" and not as "color".
        if (auto* color = dynamic_cast<FCDEffectParameterColor4*>(parameter))
            WriteChild(std::make_unique<FASWAnimatableColor>(document, valueElement, color->GetValue(), element));
        else if (auto* factor = dynamic_cast<FCDEffectParameterFloat*>(parameter))
            WriteChild(std::make_unique<FASWAnimatableFloat>(document, valueElement, factor->GetValue(), element));
    } else if (parameter != nullptr && parameter->GetParamType() == FCDEffectParameter::REFERENCER) {
        WriteChild(std::make_unique<FASWEffectParameter>(GetExportDocument(), parameter));
    }
    CloseElement();
}

void FASWEffect::WriteTexture(FCDTexture* texture)
{
    OpenElement("texture");
    FCDEffectParameterSampler* sampler = texture->GetSampler();
    // The texture refers to its sampler parameter by that parameter's reference; without a sampler
    // the attribute is written empty.
    AddAttribute("texture", sampler != nullptr ? sampler->GetReference() : std::string());
    AddAttribute("texcoord", texture->GetTexcoordSemantic());
    WriteChild(std::make_unique<FASWExtra>(GetExportDocument(), texture->GetExtra()));
    CloseElement();
}

// Codes come before techniques, which matters beyond the layout: writing a code gives it the sid
// that the shaders of the passes refer to.
void FASWEffect::WriteProfileFX(FCDEffectProfileFX* profile)
{
    OpenProfile(profile);
    for (size_t i = 0; i < profile->GetCodes().GetCount(); ++i)
        WriteCode(profile->GetCodes().Get(i));
    for (size_t i = 0; i < profile->GetTechniqueCount(); ++i)
        WriteTechnique(profile->GetTechnique(i));
    WriteChild(std::make_unique<FASWExtra>(GetExportDocument(), profile->GetExtra()));
    CloseElement();
}

void FASWEffect::WriteCode(FCDEffectCode* code)
{
    if (code->GetCodeType() == FCDEffectCode::INCLUDE) {
        // The default is stored in the code object and not just written, so that later users of
        // its sub id see the same name.
        if (code->GetSubId().empty())
            code->SetSubId("include");
        OpenElement("include");
        AddAttribute("url", FUUri(code->GetFilename()).ToRelativeString(GetExportDocument().GetDocument()->GetFileUrl()));
        AddAttribute("sid", code->GetSubId());
        CloseElement();
    } else if (code->GetCodeType() == FCDEffectCode::CODE) {
        if (code->GetSubId().empty())
            code->SetSubId("code");
        OpenElement("code");
        AddAttribute("sid", code->GetSubId());
        AddText(code->GetCode());
        CloseElement();
    }
}

void FASWEffect::WriteTechnique(FCDEffectTechnique* technique)
{
    // The default name is kept in the technique, so writing an effect can change it.
    if (technique->GetName().empty())
        technique->SetName("common");
    OpenElement("technique");
    AddAttribute("sid", technique->GetName());
    // Codes are written before the passes, so a shader that uses one of them finds its sub id
    // already filled in.
    for (size_t i = 0; i < technique->GetCodes().GetCount(); ++i)
        WriteCode(technique->GetCodes().Get(i));
    WriteParameters(technique->GetParameters());
    for (size_t i = 0; i < technique->GetPassCount(); ++i)
        WritePass(technique->GetPass(i));
    // A technique without passes still gets one empty "pass" element.
    if (technique->GetPassCount() == 0)
        OpenElement("pass", "");
    CloseElement();
}

void FASWEffect::WritePass(FCDEffectPass* pass)
{
    OpenElement("pass");
    if (!pass->GetPassName().empty())
        AddAttribute("sid", pass->GetPassName());
    for (size_t i = 0; i < pass->GetRenderStateCount(); ++i)
        WriteRenderState(pass->GetRenderState(i));
    for (size_t i = 0; i < pass->GetShaderCount(); ++i)
        WriteShader(pass->GetShader(i));
    CloseElement();
}

void FASWEffect::WriteShader(FCDEffectPassShader* shader)
{
    OpenElement("shader");
    AddAttribute("stage", shader->IsFragmentShader() ? "FRAGMENT" : "VERTEX");
    if (!shader->GetCompilerTarget().empty())
        OpenElement("compiler_target", shader->GetCompilerTarget());
    if (!shader->GetCompilerOptions().empty())
        OpenElement("compiler_options", shader->GetCompilerOptions());
    // The name element holds the shader's name as text, and its attribute points to the code by
    // sid. A shader without a name writes neither, even if it has a code.
    if (!shader->GetName().empty()) {
        OpenElement("name");
        if (shader->GetCode() != nullptr)
            AddAttribute("source", shader->GetCode()->GetSubId());
        AddText(shader->GetName());
        CloseElement();
    }
    for (size_t i = 0; i < shader->GetBindingCount(); ++i) {
        const FCDEffectPassBind* binding = shader->GetBinding(i);
        // A binding needs both sides; a half-filled one is skipped.
        if (binding->symbol.empty() || binding->reference.empty())
            continue;
        OpenElement("bind");
        AddAttribute("symbol", binding->symbol);
        OpenElement("param");
        AddAttribute("ref", binding->reference);
        CloseElement();
        CloseElement();
    }
    CloseElement();
}

// The form looked up for the state type gives the element name and tells how the fields are laid
// out. A state type without a form is skipped silently.
void FASWEffect::WriteRenderState(FCDEffectPassState* state)
{
    const FASRenderState* form = FASRenderState::Get(state->GetStateType());
    if (form == nullptr)
        return;
    OpenElement(form->name);
    switch (form->form) {
    case FASRenderState::VALUE:
        // All fields share one attribute: four fields give one value of four entries separated by
        // spaces.
        AddAttribute("value", StateFieldsText(state, *form, 0));
        break;
    case FASRenderState::INDEXED:
        // The first field selects the indexed slot and the rest make up the value.
        AddAttribute("index", StateFieldText(state, *form, 0));
        AddAttribute("value", StateFieldsText(state, *form, 1));
        break;
    case FASRenderState::CHILDREN:
        // Here the form's field list sets the count, and each field gets a child element named by
        // its record.
        for (size_t field = 0; field < form->fields.size(); ++field) {
            OpenElement(form->fields[field].record);
            AddAttribute("value", StateFieldText(state, *form, field));
            CloseElement();
        }
        break;
    }
    CloseElement();
}
