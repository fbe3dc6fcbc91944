/*
 * Writes one effect parameter: an outer element chosen by its role, then annotations, semantic and
 * value. Constants and animatable numbers, samplers and surfaces each have their own writer,
 * picked by the value type. Float-kind parameters that only refer to a value name it in
 * attributes, and the value writer then leaves the body empty; one shared test keeps the two steps
 * in agreement. Numbers are passed to animatable-value writers together with the export document
 * and a sid.
 */
#include "fasweffectparameter.h"

#include <memory>
#include <string>
#include <vector>

#include "faseffectnames.h"
#include "fasexportdocument.h"
#include "faswanimatablevalue.h"
#include "fcdeffectparametersampler.h"
#include "fcdeffectparametersurface.h"
#include "fcdeffectparametersurfaceinitastarget.h"
#include "fcdeffectparametersurfaceinitcube.h"
#include "fcdeffectparametersurfaceinitfrom.h"
#include "fcdeffectparametersurfaceinitvolume.h"
#include "fcdeffectparametert.h"
#include "fcdimage.h"
#include "fustringconversion.h"

namespace {

// Both tables are indexed by the type minus FLOAT, so they rely on the types running from FLOAT to
// MATRIX without gaps in this order: FLOAT3 gives index 2 and so "float3" or "half3".
const char* const FLOAT_VALUE_NAMES[] = {"float", "float2", "float3", "float4", "float4x4"};
const char* const HALF_VALUE_NAMES[] = {"half", "half2", "half3", "half4", "half4x4"};

// The animatable value of a float-kind parameter.
template <class P> auto& ValueOf(FCDEffectParameter* parameter)
{
    return static_cast<P*>(parameter)->GetValue();
}

// Gives an empty id for an index past the end, so callers need not check for missing images.
std::string SurfaceImageIdAt(const std::vector<FCDImage*>& images, size_t index)
{
    return index < images.size() ? images[index]->GetDaeId() : std::string();
}

} // namespace

// Attributes have to be added while the start of the element is still open, so everything that
// adds them runs before the annotations and the other children.
void FASWEffectParameter::Write()
{
    const std::string& reference = m_parameter->GetReference();
    const FCDEffectParameter::ParamType paramType = m_parameter->GetParamType();
    switch (paramType) {
    case FCDEffectParameter::GENERATOR:
        OpenElement("newparam");
        AddAttribute("sid", reference);
        break;
    case FCDEffectParameter::MODIFIER:
        OpenElement("setparam");
        AddAttribute("ref", reference);
        break;
    default:
        OpenElement("param");
        // A referencer does not define anything, so it gets no sid from its reference; the others
        // do when the reference is not empty.
        if (paramType != FCDEffectParameter::REFERENCER && !reference.empty())
            AddAttribute("sid", reference);
        // An animator carries its semantic as an attribute, whereas a generator has a child
        // element for it, written after the annotations.
        if (paramType == FCDEffectParameter::ANIMATOR && !m_parameter->GetSemantic().empty())
            AddAttribute("semantic", m_parameter->GetSemantic());
        WriteValueReference();
        break;
    }
    // Annotations are left out for a pure reference.
    if (paramType != FCDEffectParameter::REFERENCER)
        WriteAnnotations();
    if (paramType == FCDEffectParameter::GENERATOR && !m_parameter->GetSemantic().empty())
        OpenElement("semantic", m_parameter->GetSemantic());
    WriteValue();
    CloseElement();
}

// Annotation values are already text and are written as they are; the type only picks the element
// name.
void FASWEffectParameter::WriteAnnotations()
{
    for (const FCDEffectParameterAnnotation& annotation : m_parameter->GetAnnotations()) {
        OpenElement("annotate");
        AddAttribute("name", annotation.name);
        switch (annotation.type) {
        case FCDEffectParameter::INTEGER:
            OpenElement("int", annotation.value);
            break;
        case FCDEffectParameter::BOOLEAN:
            OpenElement("bool", annotation.value);
            break;
        case FCDEffectParameter::FLOAT:
            OpenElement("float", annotation.value);
            break;
        case FCDEffectParameter::STRING:
            OpenElement("string", annotation.value);
            break;
        // An annotation of another type keeps its name but gets no value element.
        default:
            break;
        }
        CloseElement();
    }
}

// The type tag decides the static casts, so it must agree with the parameter's real class. A type
// not listed here writes nothing.
void FASWEffectParameter::WriteValue()
{
    const FCDEffectParameter::Type type = m_parameter->GetType();
    switch (type) {
    case FCDEffectParameter::SAMPLER:
        WriteSampler(static_cast<FCDEffectParameterSampler*>(m_parameter));
        break;
    case FCDEffectParameter::INTEGER:
        OpenElement("int", FUStringConversion::ToString(static_cast<FCDEffectParameterInt*>(m_parameter)->GetValue()));
        break;
    case FCDEffectParameter::BOOLEAN:
        OpenElement("bool", static_cast<FCDEffectParameterBool*>(m_parameter)->GetValue() ? "1" : "0");
        break;
    case FCDEffectParameter::FLOAT:
    case FCDEffectParameter::FLOAT2:
    case FCDEffectParameter::FLOAT3:
    case FCDEffectParameter::VECTOR:
    case FCDEffectParameter::MATRIX:
        WriteFloatValue();
        break;
    case FCDEffectParameter::STRING:
        OpenElement("string", static_cast<FCDEffectParameterString*>(m_parameter)->GetValue());
        break;
    case FCDEffectParameter::SURFACE:
        WriteSurface(static_cast<FCDEffectParameterSurface*>(m_parameter));
        break;
    }
}

// True for referencers and animators of a float kind, from FLOAT to MATRIX. Both the attribute
// step and the value step ask it, so that such a parameter is written by reference and not by
// value as well.
bool FASWEffectParameter::NamesItsValue() const
{
    const FCDEffectParameter::ParamType paramType = m_parameter->GetParamType();
    const FCDEffectParameter::Type type = m_parameter->GetType();
    return (paramType == FCDEffectParameter::REFERENCER || paramType == FCDEffectParameter::ANIMATOR) &&
           type >= FCDEffectParameter::FLOAT && type <= FCDEffectParameter::MATRIX;
}

// Written as attributes before the annotations, so they stay on the param element.
void FASWEffectParameter::WriteValueReference()
{
    if (!NamesItsValue())
        return;
    AddAttribute("ref", m_parameter->GetReference());
    // Only an animator also states its type; an animator of type FLOAT3 gets "float3" here.
    if (m_parameter->GetParamType() == FCDEffectParameter::ANIMATOR)
        AddAttribute("type", FLOAT_VALUE_NAMES[m_parameter->GetType() - FCDEffectParameter::FLOAT]);
}

void FASWEffectParameter::WriteFloatValue()
{
    // The reference is already in the attributes of the param element, so a value element is not
    // wanted.
    if (NamesItsValue())
        return;
    const FCDEffectParameter::Type type = m_parameter->GetType();
    const size_t index = size_t(type - FCDEffectParameter::FLOAT);
    const char* name = m_parameter->IsHalf() ? HALF_VALUE_NAMES[index] : FLOAT_VALUE_NAMES[index];
    // The sid comes from the reference, then from the semantic, then from a fixed word. An empty
    // reference with the semantic "DIFFUSE" gives "DIFFUSE"; with both empty it is "fltp".
    std::string sid = m_parameter->GetReference();
    if (sid.empty())
        sid = m_parameter->GetSemantic();
    if (sid.empty())
        sid = "fltp";
    FASExportDocument& document = GetExportDocument();
    // The writers differ in type but share a base, so one pointer holds whichever is made and it
    // is run once at the end. The sid string they are given by pointer is a local that lives until
    // then.
    std::unique_ptr<FASWObject> writer;
    switch (type) {
    case FCDEffectParameter::FLOAT:
        writer =
            std::make_unique<FASWAnimatableFloat>(document, name, ValueOf<FCDEffectParameterFloat>(m_parameter), sid.c_str());
        break;
    case FCDEffectParameter::FLOAT2:
        writer = std::make_unique<FASWAnimatableValue<FCDParameterAnimatableVector2>>(
            document, name, ValueOf<FCDEffectParameterFloat2>(m_parameter), sid.c_str());
        break;
    case FCDEffectParameter::FLOAT3:
        writer =
            std::make_unique<FASWAnimatableVector>(document, name, ValueOf<FCDEffectParameterFloat3>(m_parameter), sid.c_str());
        break;
    case FCDEffectParameter::VECTOR:
        // Two classes share the VECTOR type, a colour and a plain four-component vector. The
        // dynamic cast tells them apart before the value is reached by a static cast, which would
        // not notice the wrong class.
        if (dynamic_cast<FCDEffectParameterColor4*>(m_parameter) != nullptr)
            writer = std::make_unique<FASWAnimatableColor>(document, name, ValueOf<FCDEffectParameterColor4>(m_parameter),
                                                           sid.c_str());
        else
            writer = std::make_unique<FASWAnimatableValue<FCDParameterAnimatableVector4>>(
                document, name, ValueOf<FCDEffectParameterVector>(m_parameter), sid.c_str());
        break;
    // Only MATRIX is left here, because the caller passes nothing but the five float kinds.
    default:
        writer = std::make_unique<FASWAnimatableValue<FCDParameterAnimatableMatrix44>>(
            document, name, ValueOf<FCDEffectParameterMatrix>(m_parameter), sid.c_str());
        break;
    }
    WriteChild(std::move(writer));
}

void FASWEffectParameter::WriteSampler(FCDEffectParameterSampler* sampler)
{
    // Indexed by the sampler type, which is checked against the four entries before use.
    static const char* const SAMPLER_NAMES[] = {"sampler1D", "sampler2D", "sampler3D", "samplerCUBE"};
    const int samplerType = sampler->GetSamplerType();
    OpenElement(samplerType >= 0 && samplerType < 4 ? SAMPLER_NAMES[samplerType] : "unknown");
    FCDEffectParameterSurface* surface = sampler->GetSurface();
    // The surface is named by its parameter reference; a sampler without one still writes an empty
    // "source".
    OpenElement("source", surface != nullptr ? surface->GetReference() : std::string());
    const FASNameTable& wraps = FASEffectNames::WRAPS;
    OpenElement("wrap_s", wraps.NameOf(sampler->GetWrapS()));
    // Wrap modes are written only for the axes the sampler has: s for 1D, s and t for 2D, and s, t
    // and p for 3D and cube.
    if (samplerType != FCDEffectParameterSampler::SAMPLER1D)
        OpenElement("wrap_t", wraps.NameOf(sampler->GetWrapT()));
    if (samplerType == FCDEffectParameterSampler::SAMPLER3D || samplerType == FCDEffectParameterSampler::SAMPLERCUBE)
        OpenElement("wrap_p", wraps.NameOf(sampler->GetWrapP()));
    const FASNameTable& filters = FASEffectNames::FILTERS;
    OpenElement("minfilter", filters.NameOf(sampler->GetMinFilter()));
    OpenElement("magfilter", filters.NameOf(sampler->GetMagFilter()));
    OpenElement("mipfilter", filters.NameOf(sampler->GetMipFilter()));
    OpenElement("border_color", FUStringConversion::ToString(sampler->GetBorderColor()));
    CloseElement();
}

// The children go out in a fixed order: initialiser, format, hint, size or viewport ratio, and mip
// levels. Those left at their defaults are omitted.
void FASWEffectParameter::WriteSurface(FCDEffectParameterSurface* surface)
{
    OpenElement("surface");
    AddAttribute("type", surface->GetSurfaceType());
    WriteSurfaceInitialiser(surface);
    if (!surface->GetFormat().empty())
        OpenElement("format", surface->GetFormat());
    WriteFormatHint(surface);
    const FMVector3& size = surface->GetSize();
    // One component other than zero is enough to make the size count, and it then hides the
    // viewport ratio. A size of 256 256 0 writes "size"; a zero size with ratio 0.5 writes
    // "viewport_ratio"; a zero size with ratio 1 writes neither.
    if (size.x != 0.0f || size.y != 0.0f || size.z != 0.0f)
        OpenElement("size", FUStringConversion::ToString(size));
    else if (surface->GetViewportRatio() != 1.0f)
        OpenElement("viewport_ratio", FUStringConversion::ToString(surface->GetViewportRatio()));
    // Zero stands for a count that was not set and is not written.
    if (surface->GetMipLevelCount() != 0)
        OpenElement("mip_levels", FUStringConversion::ToString(surface->GetMipLevelCount()));
    CloseElement();
}

// The kind of the initialiser selects both the cast and the element; the images themselves come
// from the surface. A surface without an initialiser writes nothing here.
void FASWEffectParameter::WriteSurfaceInitialiser(FCDEffectParameterSurface* surface)
{
    using Init = FCDEffectParameterSurfaceInit;
    const Init* init = surface->GetInitialization();
    if (init == nullptr)
        return;
    const std::vector<FCDImage*> images = surface->GetImages();
    // Writes one child that refers to an image by id. With no image at that index the child is
    // still written, with an empty reference.
    const auto writeReference = [this, &images](const char* element, size_t index) {
        OpenElement(element);
        AddAttribute("ref", SurfaceImageIdAt(images, index));
        CloseElement();
    };
    switch (init->GetKind()) {
    case Init::FROM: {
        const auto* from = static_cast<const FCDEffectParameterSurfaceInitFrom*>(init);
        const size_t n = images.size();
        // The image count has to match at least one of the mip, slice and face lists for images to
        // be written one by one. Three images with all lists empty give a single "init_from" with
        // three ids separated by spaces.
        if (n != from->mip.size() && n != from->slice.size() && n != from->face.size()) {
            std::string ids;
            for (FCDImage* image : images)
                ids += (ids.empty() ? "" : " ") + image->GetDaeId();
            OpenElement("init_from", ids);
            break;
        }
        // Six images with six faces and no mips or slices give six elements, each with only a
        // "face" attribute. The lists may differ in length, hence the check for each one. Without
        // images, an empty list matches the count of 0 and nothing is written.
        for (size_t i = 0; i < n; ++i) {
            OpenElement("init_from");
            if (i < from->mip.size())
                AddAttribute("mip", from->mip[i]);
            if (i < from->slice.size())
                AddAttribute("slice", from->slice[i]);
            if (i < from->face.size())
                AddAttribute("face", from->face[i]);
            AddText(images[i]->GetDaeId());
            CloseElement();
        }
        break;
    }
    case Init::AS_NULL:
        OpenElement("init_as_null", "");
        break;
    case Init::AS_TARGET: {
        const auto* target = static_cast<const FCDEffectParameterSurfaceInitAsTarget*>(init);
        static const char* const BUFFERS[] = {"COLOR", "DEPTH", "STENCIL"};
        OpenElement("init_as_target");
        // A buffer outside the three names is left out rather than written as unknown.
        if (target->buffer >= 0 && target->buffer < 3)
            AddAttribute("buffer", BUFFERS[target->buffer]);
        if (!target->text.empty())
            AddText(target->text);
        CloseElement();
        break;
    }
    case Init::CUBE: {
        const auto* cube = static_cast<const FCDEffectParameterSurfaceInitCube*>(init);
        OpenElement("init_cube");
        // Only the FACE kind refers to every image, one per child in list order; the other kinds
        // name just the first image.
        if (cube->cubeKind == FCDEffectParameterSurfaceInitCube::FACE)
            for (size_t i = 0; i < images.size(); ++i)
                writeReference("face", i);
        else
            writeReference(cube->cubeKind == FCDEffectParameterSurfaceInitCube::ALL ? "all" : "primary", 0);
        CloseElement();
        break;
    }
    case Init::VOLUME: {
        const auto* volume = static_cast<const FCDEffectParameterSurfaceInitVolume*>(init);
        OpenElement("init_volume");
        // A volume is initialised from a single image, the first one, under the name that fits its
        // kind.
        writeReference(volume->volumeKind == FCDEffectParameterSurfaceInitVolume::ALL ? "all" : "primary", 0);
        CloseElement();
        break;
    }
    case Init::PLANAR:
        OpenElement("init_planar");
        writeReference("all", 0);
        CloseElement();
        break;
    }
}

// The hint is optional, and a surface without one gets no element. Channels, range and precision
// are single values looked up in their name tables.
void FASWEffectParameter::WriteFormatHint(FCDEffectParameterSurface* surface)
{
    const FCDFormatHint* hint = surface->GetFormatHint();
    if (hint == nullptr)
        return;
    OpenElement("format_hint");
    OpenElement("channels", FASEffectNames::HINT_CHANNELS.NameOf(int32_t(hint->channels), "unknown"));
    OpenElement("range", FASEffectNames::HINT_RANGES.NameOf(int32_t(hint->range), "unknown"));
    OpenElement("precision", FASEffectNames::HINT_PRECISIONS.NameOf(int32_t(hint->precision), "unknown"));
    // Options form a list, so each one gets its own element, in the order they are stored.
    for (uint32_t option : hint->options)
        OpenElement("option", FASEffectNames::HINT_OPTIONS.NameOf(int32_t(option), ""));
    CloseElement();
}
