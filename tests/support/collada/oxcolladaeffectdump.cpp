/*
 * Walks the effect library in its stored order and turns each effect into lines appended to one
 * vector that the helpers share by reference. An effect writes its own parameters first, then each
 * profile writes its parameters followed by either the fixed shading channels or the codes,
 * techniques and passes. The prefix passed down grows into a path of effect, profile, technique
 * and pass, so a line still tells its place when read alone. Nothing is sorted, so the same
 * content in another order gives a different dump.
 */
#include "oxcolladaeffectdump.h"

#include "fcdeffect.h"
#include "fcdeffectcode.h"
#include "fcdeffectparametersampler.h"
#include "fcdeffectparametersurface.h"
#include "fcdeffectparametersurfaceinitastarget.h"
#include "fcdeffectparametersurfaceinitcube.h"
#include "fcdeffectparametersurfaceinitfrom.h"
#include "fcdeffectparametersurfaceinitvolume.h"
#include "fcdeffectparametert.h"
#include "fcdeffectpass.h"
#include "fcdeffectpassshader.h"
#include "fcdeffectpassstate.h"
#include "fcdeffectprofilefx.h"
#include "fcdeffectstandard.h"
#include "fcdeffecttechnique.h"
#include "fcdimage.h"
#include "fcdlibrary.h"
#include "fcdocument.h"
#include "fcdtexture.h"
#include "fustringconversion.h"

namespace {

using Lines = std::vector<std::string>;

// The comma goes in front of an item once there is text before it, so "a" and "b" give "a,b" and
// an empty list gives an empty string.
std::string Join(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ",") + item;
    return text;
}

// Finds the concrete class by trying one cast after another and returns the value as text. The
// parameter must not be null and must be one of the classes tried here or a surface, because the
// code after the last test takes a surface for granted. A new parameter class needs its own test
// above that point.
std::string ValueText(FCDEffectParameter* parameter)
{
    if (auto* p = dynamic_cast<FCDEffectParameterBool*>(parameter))
        return p->GetValue() ? "true" : "false";
    if (auto* p = dynamic_cast<FCDEffectParameterInt*>(parameter))
        return FUStringConversion::ToString(p->GetValue());
    if (auto* p = dynamic_cast<FCDEffectParameterString*>(parameter))
        return p->GetValue();
    if (auto* p = dynamic_cast<FCDEffectParameterFloat*>(parameter))
        return FUStringConversion::ToString(p->GetValue().Get());
    if (auto* p = dynamic_cast<FCDEffectParameterFloat2*>(parameter))
        return FUStringConversion::ToString(p->GetValue().Get());
    if (auto* p = dynamic_cast<FCDEffectParameterFloat3*>(parameter))
        return FUStringConversion::ToString(p->GetValue().Get());
    if (auto* p = dynamic_cast<FCDEffectParameterVector*>(parameter))
        return FUStringConversion::ToString(p->GetValue().Get());
    if (auto* p = dynamic_cast<FCDEffectParameterColor4*>(parameter))
        return FUStringConversion::ToString(p->GetValue().Get());
    if (auto* p = dynamic_cast<FCDEffectParameterMatrix*>(parameter))
        return FUStringConversion::ToString(p->GetValue().Get());
    // A sampler shows its surface by reference, or "-" when it has none. The enumerations are
    // written as numbers and run together within a group, so wraps of 1, 1 and 0 read "wraps 110".
    if (auto* sampler = dynamic_cast<FCDEffectParameterSampler*>(parameter)) {
        FCDEffectParameterSurface* surface = sampler->GetSurface();
        return "sampler " + std::to_string(sampler->GetSamplerType()) + " of " +
               (surface != nullptr ? surface->GetReference() : "-") + " wraps " + std::to_string(sampler->GetWrapS()) +
               std::to_string(sampler->GetWrapT()) + std::to_string(sampler->GetWrapP()) + " filters " +
               std::to_string(sampler->GetMinFilter()) + std::to_string(sampler->GetMagFilter()) +
               std::to_string(sampler->GetMipFilter()) + " border " + FUStringConversion::ToString(sampler->GetBorderColor());
    }
    // This cast is unchecked: it holds only because the other classes have returned by now.
    auto* surface = static_cast<FCDEffectParameterSurface*>(parameter);
    std::vector<std::string> images;
    // Images appear by id in list order, and each entry is dereferenced, so the list must hold no
    // null.
    for (FCDImage* image : surface->GetImages())
        images.push_back(image->GetDaeId());
    std::string text = "surface " + surface->GetSurfaceType() + " of " + Join(images) + " format " + surface->GetFormat() +
                       " size " + FUStringConversion::ToString(surface->GetSize()) + " ratio " +
                       FUStringConversion::ToString(surface->GetViewportRatio()) + " mips " +
                       std::to_string(surface->GetMipLevelCount());
    // The kind number is written for any initialization; the casts below add the data that belongs
    // to one class. A class that matches none of them shows its number alone, and a surface
    // without initialization leaves the whole part out.
    if (const FCDEffectParameterSurfaceInit* init = surface->GetInitialization()) {
        text += " init " + std::to_string(init->GetKind());
        if (auto* from = dynamic_cast<const FCDEffectParameterSurfaceInitFrom*>(init))
            text += " mip " + Join(from->mip) + " slice " + Join(from->slice) + " face " + Join(from->face);
        if (auto* target = dynamic_cast<const FCDEffectParameterSurfaceInitAsTarget*>(init))
            text += " buffer " + std::to_string(target->buffer) + " " + target->text;
        if (auto* cube = dynamic_cast<const FCDEffectParameterSurfaceInitCube*>(init))
            text += " cube " + std::to_string(cube->cubeKind);
        if (auto* volume = dynamic_cast<const FCDEffectParameterSurfaceInitVolume*>(init))
            text += " volume " + std::to_string(volume->volumeKind);
    }
    // Channels, range and precision are three numbers without a space between them, then each
    // option follows after a space, in stored order.
    if (const FCDFormatHint* hint = surface->GetFormatHint()) {
        text += " hint " + std::to_string(hint->channels) + std::to_string(hint->range) + std::to_string(hint->precision);
        for (uint32_t option : hint->options)
            text += " " + std::to_string(option);
    }
    return text;
}

// Builds a single line for the parameter, with its value from ValueText. The word "half" stands
// before the equals sign, so a half and a full parameter with the same value still differ.
void AddParameter(Lines& lines, const std::string& at, FCDEffectParameter* parameter)
{
    std::string line = at + " param " + std::to_string(parameter->GetType()) + " kind " +
                       std::to_string(parameter->GetParamType()) + " ref " + parameter->GetReference() + " semantic " +
                       parameter->GetSemantic() + (parameter->IsHalf() ? " half" : "") + " = " + ValueText(parameter);
    // Annotations join the line of their parameter instead of getting lines of their own, so a
    // changed annotation shows together with the parameter it belongs to.
    for (const FCDEffectParameterAnnotation& annotation : parameter->GetAnnotations())
        line += " [" + annotation.name + " " + std::to_string(annotation.type) + " " + annotation.value + "]";
    lines.push_back(line);
}

void AddParameters(Lines& lines, const std::string& at, FCDEffectParameterContainer& parameters)
{
    for (size_t i = 0; i < parameters.GetCount(); ++i)
        AddParameter(lines, at, parameters.Get(i));
}

// Writes file name and text for each code, whichever of them is filled. The text goes in whole, so
// one entry of the dump can span several lines when printed.
void AddCodes(Lines& lines, const std::string& at, FCDEffectCodeList& codes)
{
    for (size_t i = 0; i < codes.GetCount(); ++i) {
        FCDEffectCode* code = codes.Get(i);
        lines.push_back(at + " code " + std::to_string(code->GetCodeType()) + " " + code->GetSubId() + " file " +
                        code->GetFilename() + " text " + code->GetCode());
    }
}

// Writes the settings of the profile, then the fixed channels, then the textures channel by
// channel.
void AddStandard(Lines& lines, const std::string& at, FCDEffectStandard* profile)
{
    // The three flags print as 0 or 1 without a space: true, true, false reads "110".
    lines.push_back(at + " lighting " + std::to_string(profile->GetLightingType()) + " mode " +
                    std::to_string(profile->GetTransparencyMode()) + " flags " + std::to_string(profile->IsEmissionFactor()) +
                    std::to_string(profile->IsReflective()) + std::to_string(profile->IsRefractive()));
    // The lines made from this array say only "channel", so a line's position, besides the
    // parameter's own reference, tells which channel it is. Keep the order fixed, and keep each
    // getter's result non-null, as AddParameter dereferences it.
    FCDEffectParameter* channels[] = {
        profile->GetEmissionColorParam(),      profile->GetAmbientColorParam(),      profile->GetDiffuseColorParam(),
        profile->GetSpecularColorParam(),      profile->GetReflectivityColorParam(), profile->GetTranslucencyColorParam(),
        profile->GetEmissionFactorParam(),     profile->GetShininessParam(),         profile->GetReflectivityFactorParam(),
        profile->GetTranslucencyFactorParam(), profile->GetIndexOfRefractionParam(), profile->GetSpecularFactorParam()};
    for (FCDEffectParameter* channel : channels)
        AddParameter(lines, at + " channel", channel);
    // Textures are listed under the number of their channel. A channel without textures writes
    // nothing, and a texture without sampler or image still gets its line, with "-" in that place.
    for (int channel = 0; channel < FCDEffectStandard::CHANNEL_COUNT; ++channel) {
        const auto textureChannel = FCDEffectStandard::TextureChannel(channel);
        for (size_t i = 0; i < profile->GetTextureCount(textureChannel); ++i) {
            FCDTexture* texture = profile->GetTexture(textureChannel, i);
            FCDImage* image = texture->GetImage();
            lines.push_back(at + " texture " + std::to_string(channel) + " sampler " +
                            (texture->GetSampler() != nullptr ? texture->GetSampler()->GetReference() : "-") + " image " +
                            (image != nullptr ? image->GetDaeId() : "-") + " texcoord " + texture->GetTexcoordSemantic());
        }
    }
}

// Codes held by the profile come before the techniques, and each technique repeats the pattern
// with its own codes and parameters before its passes.
void AddProfileFX(Lines& lines, const std::string& at, FCDEffectProfileFX* profile)
{
    lines.push_back(at + " platform " + profile->GetPlatform());
    AddCodes(lines, at, profile->GetCodes());
    for (size_t t = 0; t < profile->GetTechniqueCount(); ++t) {
        FCDEffectTechnique* technique = profile->GetTechnique(t);
        // Names extend the path, so technique "main" with pass "p0" gives "/main/p0" after the
        // prefix of the profile.
        const std::string techniqueAt = at + "/" + technique->GetName();
        AddCodes(lines, techniqueAt, technique->GetCodes());
        AddParameters(lines, techniqueAt, technique->GetParameters());
        for (size_t p = 0; p < technique->GetPassCount(); ++p) {
            FCDEffectPass* pass = technique->GetPass(p);
            const std::string passAt = techniqueAt + "/" + pass->GetPassName();
            // This bare line keeps a pass without render states and shaders visible in the dump.
            lines.push_back(passAt + " pass");
            for (size_t s = 0; s < pass->GetRenderStateCount(); ++s) {
                const FCDEffectPassState* state = pass->GetRenderState(s);
                // The state data is written byte by byte as decimal numbers and is not interpreted
                // by state type: bytes 1, 0 and 255 give " 1 0 255" after the colon.
                std::string bytes;
                for (uint8_t byte : state->GetData())
                    bytes += " " + std::to_string(byte);
                lines.push_back(passAt + " state " + std::to_string(state->GetStateType()) + ":" + bytes);
            }
            for (size_t s = 0; s < pass->GetShaderCount(); ++s) {
                FCDEffectPassShader* shader = pass->GetShader(s);
                // The shader names its code by sub id only, so the source text is not repeated
                // here; "-" means no code is attached.
                std::string line = passAt + " shader " + shader->GetName() +
                                   (shader->IsFragmentShader() ? " fragment" : " vertex") + " target " +
                                   shader->GetCompilerTarget() + " options " + shader->GetCompilerOptions() + " code " +
                                   (shader->GetCode() != nullptr ? shader->GetCode()->GetSubId() : "-");
                // Each binding is added as symbol=reference in brackets, so the shader and its
                // bindings stay on one line.
                for (size_t b = 0; b < shader->GetBindingCount(); ++b)
                    line += " [" + shader->GetBinding(b)->symbol + "=" + shader->GetBinding(b)->reference + "]";
                lines.push_back(line);
            }
        }
    }
}

} // namespace

std::vector<std::string> OxColladaEffectDump(const FCDocument& document)
{
    Lines lines;
    const FCDLibrary<FCDEffect>* effects = document.GetEffectLibrary();
    for (size_t e = 0; e < effects->GetEntityCount(); ++e) {
        FCDEffect* effect = effects->GetEntity(e);
        const std::string at = effect->GetDaeId();
        AddParameters(lines, at, effect->GetParameters());
        for (size_t p = 0; p < effect->GetProfileCount(); ++p) {
            FCDEffectProfile* profile = effect->GetProfile(p);
            const std::string profileAt = at + "/profile" + std::to_string(profile->GetType());
            AddParameters(lines, profileAt, profile->GetParameters());
            // The profile type decides the cast: COMMON must be an FCDEffectStandard, and any
            // other type is taken as an FCDEffectProfileFX without a check. A profile class that
            // is neither needs its own branch before the else.
            if (profile->GetType() == FCDEffectProfile::COMMON)
                AddStandard(lines, profileAt, static_cast<FCDEffectStandard*>(profile));
            else
                AddProfileFX(lines, profileAt, static_cast<FCDEffectProfileFX*>(profile));
        }
    }
    return lines;
}
