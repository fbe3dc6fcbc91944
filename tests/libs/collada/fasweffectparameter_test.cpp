/*
 * Checks the exact XML that single effect parameters are written as, by comparing whole strings.
 * Each test makes a parameter with Add, sets it up and passes it to Text, which writes it into a
 * buffer through a small wrapper object and strips the layout. No file is involved, and parameters
 * may be changed and written again within a test.
 */
#include "fasweffectparameter.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "fasexportdocument.h"
#include "faswritercontext.h"
#include "fcdeffectparametercontainer.h"
#include "fcdeffectparametersampler.h"
#include "fcdeffectparametersurface.h"
#include "fcdeffectparametersurfaceinitcube.h"
#include "fcdeffectparametersurfaceinitfrom.h"
#include "fcdeffectparametert.h"
#include "fcdimage.h"
#include "fcdlibrary.h"
#include "fcdocument.h"

namespace {

// Writes one parameter alone and gives its text without line breaks and indentation.
class ParameterWriter : public FASWObject {
public:
    // Keeps a reference and a plain pointer and owns neither, so the exporter and the parameter
    // must outlive the call that writes them.
    ParameterWriter(FASExportDocument& exporter, FCDEffectParameter* parameter) : m_exporter(exporter), m_parameter(parameter) {}
    // The parameter's writer is itself an object for WriteChild, so this wrapper serves as the
    // parent that WriteObject can be given.
    void Write() override { WriteChild(std::make_unique<FASWEffectParameter>(m_exporter, m_parameter)); }

private:
    FASExportDocument& m_exporter;
    FCDEffectParameter* m_parameter;
};

class FASWEffectParameterTest : public ::testing::Test {
protected:
    // Drops line breaks and the blanks that start a line but keeps blanks inside one: an indented
    // "<half2>1 2.5</half2>" loses only its indentation.
    std::string Text(FCDEffectParameter* parameter)
    {
        // Exporter and context are new for every call, so nothing from an earlier write gets into
        // the text of the next.
        FASExportDocument exporter(&document);
        FASWriterContext context;
        ParameterWriter writer(exporter, parameter);
        context.WriteObject(writer);
        std::string flat;
        // Starts as true so that the first line loses its indentation like the others.
        bool lineStart = true;
        for (char c : context.GetBufferedText()) {
            if (c == '\n' || c == '\r') {
                lineStart = true;
                continue;
            }
            if (lineStart && (c == ' ' || c == '\t'))
                continue;
            lineStart = false;
            flat += c;
        }
        return flat;
    }
    // P must be the class the container makes for the type: the cast is unchecked, so a wrong pair
    // compiles and gives undefined behaviour.
    template <class P> P* Add(int type, FCDEffectParameter::ParamType paramType, const char* reference)
    {
        auto* parameter = static_cast<P*>(container.Add(type));
        parameter->SetParamType(paramType);
        parameter->SetReference(reference);
        return parameter;
    }

    // Must stay declared before the container, which is given its address; members are destroyed
    // in reverse order, so the container goes first.
    FCDocument document;
    FCDEffectParameterContainer container{&document};
};

// Covers the four param types: a generator gives newparam, an animator param with its type, a
// modifier setparam, and a referencer a bare param with a ref.
TEST_F(FASWEffectParameterTest, TheParamTypeChoosesTheElement)
{
    auto* offset = Add<FCDEffectParameterFloat2>(FCDEffectParameter::FLOAT2, FCDEffectParameter::GENERATOR, "offset");
    offset->SetValue(FMVector2(1, 2.5f));
    offset->SetHalf(true);
    EXPECT_EQ(Text(offset), "<newparam sid=\"offset\"><half2>1 2.5</half2></newparam>");

    // The one reference serves as both sid and ref here, the semantic is an attribute, and no
    // value is written.
    auto* tint = Add<FCDEffectParameterFloat3>(FCDEffectParameter::FLOAT3, FCDEffectParameter::ANIMATOR, "tint");
    tint->SetSemantic("TINT");
    tint->AddAnnotation({"UIName", FCDEffectParameter::STRING, "Tint"});
    EXPECT_EQ(Text(tint), "<param sid=\"tint\" semantic=\"TINT\" ref=\"tint\" type=\"float3\"><annotate name=\"UIName\">"
                          "<string>Tint</string></annotate></param>");

    auto* count = Add<FCDEffectParameterInt>(FCDEffectParameter::INTEGER, FCDEffectParameter::MODIFIER, "count");
    count->SetValue(-4);
    // A matrix is not a type an annotation can be written with, so its value "x" is dropped and an
    // empty annotate element remains.
    count->AddAnnotation({"odd", FCDEffectParameter::MATRIX, "x"});
    EXPECT_EQ(Text(count), "<setparam ref=\"count\"><annotate name=\"odd\"/><int>-4</int></setparam>");

    auto* colour = new FCDEffectParameterColor4(&document);
    colour->SetParamType(FCDEffectParameter::REFERENCER);
    colour->SetReference("skinTone");
    // The expected text has no annotate element: a referencer puts out its reference and nothing
    // else.
    colour->AddAnnotation({"hidden", FCDEffectParameter::BOOLEAN, "1"});
    EXPECT_EQ(Text(colour), "<param ref=\"skinTone\"/>");
    // Was made with new and not through the container, so the test has to release it itself.
    colour->Release();

    auto* flag = Add<FCDEffectParameterBool>(FCDEffectParameter::BOOLEAN, FCDEffectParameter::GENERATOR, "flag");
    // In a newparam the semantic is a child element before the value, unlike the attribute of the
    // animator above.
    flag->SetSemantic("FLAG");
    flag->SetValue(true);
    EXPECT_EQ(Text(flag), "<newparam sid=\"flag\"><semantic>FLAG</semantic><bool>1</bool></newparam>");
}

TEST_F(FASWEffectParameterTest, SamplersWriteTheWrapsOfTheirDimension)
{
    auto* surface = Add<FCDEffectParameterSurface>(FCDEffectParameter::SURFACE, FCDEffectParameter::GENERATOR, "skin-surface");
    // No sampler type is set, so this also fixes the defaults: a 2D sampler, wrapping, linear
    // filters and no mip filter. Two dimensions give wrap_s and wrap_t only.
    auto* flat = Add<FCDEffectParameterSampler>(FCDEffectParameter::SAMPLER, FCDEffectParameter::GENERATOR, "flat");
    flat->SetSurface(surface);
    EXPECT_EQ(Text(flat), "<newparam sid=\"flat\"><sampler2D><source>skin-surface</source><wrap_s>WRAP</wrap_s>"
                          "<wrap_t>WRAP</wrap_t><minfilter>LINEAR</minfilter><magfilter>LINEAR</magfilter>"
                          "<mipfilter>NONE</mipfilter><border_color>0 0 0 0</border_color></sampler2D></newparam>");
    // Has no surface, which must give an empty source element and not a missing one. The third
    // wrap appears because a cube map is addressed in three directions.
    auto* cube = Add<FCDEffectParameterSampler>(FCDEffectParameter::SAMPLER, FCDEffectParameter::GENERATOR, "cube");
    cube->SetSamplerType(FCDEffectParameterSampler::SAMPLERCUBE);
    cube->SetWraps(FCDEffectParameterSampler::CLAMP, FCDEffectParameterSampler::BORDER, FCDEffectParameterSampler::WRAP_UNKNOWN);
    EXPECT_EQ(Text(cube), "<newparam sid=\"cube\"><samplerCUBE><source/><wrap_s>CLAMP</wrap_s><wrap_t>BORDER</wrap_t>"
                          "<wrap_p>UNKNOWN</wrap_p><minfilter>LINEAR</minfilter><magfilter>LINEAR</magfilter>"
                          "<mipfilter>NONE</mipfilter><border_color>0 0 0 0</border_color></samplerCUBE></newparam>");
}

// One surface is changed step by step and written three times, so each expected text depends on
// what the earlier steps left set.
TEST_F(FASWEffectParameterTest, SurfacesWriteTheirInitialiser)
{
    FCDImage* a = document.GetImageLibrary()->AddEntity();
    a->SetDaeId("a");
    FCDImage* b = document.GetImageLibrary()->AddEntity();
    b->SetDaeId("b");
    auto* surface = Add<FCDEffectParameterSurface>(FCDEffectParameter::SURFACE, FCDEffectParameter::GENERATOR, "s");
    auto* from = new FCDEffectParameterSurfaceInitFrom();
    surface->SetInitialization(from);
    // With no mip or face given, the images share a single init_from as a list of ids, in the
    // order they were added.
    surface->AddImage(a);
    surface->AddImage(b);
    surface->SetViewportRatio(0.5f);
    surface->SetMipLevelCount(2);
    EXPECT_EQ(Text(surface), "<newparam sid=\"s\"><surface type=\"2D\"><init_from>a b</init_from>"
                             "<viewport_ratio>0.5</viewport_ratio><mip_levels>2</mip_levels></surface></newparam>");

    // These lists run parallel to the images and may be shorter: a gets mip 0 and a face, b gets
    // mip 1 and no face attribute. Any such detail splits the list into one init_from per image.
    from->mip = {"0", "1"};
    from->face = {"POSITIVE_X"};
    // A size takes the place of the viewport ratio: the ratio is still 0.5, but is no longer
    // written.
    surface->SetSize(FMVector3(4, 4, 0));
    FCDFormatHint* hint = surface->AddFormatHint();
    hint->channels = FCDFormatHint::RGBA;
    // Lies outside the known precisions and so is written as unknown; the range, which is never
    // set, comes out the same way.
    hint->precision = 9;
    hint->options = {FCDFormatHint::NORMALIZED3};
    EXPECT_EQ(Text(surface), "<newparam sid=\"s\"><surface type=\"2D\"><init_from mip=\"0\" face=\"POSITIVE_X\">a</init_from>"
                             "<init_from mip=\"1\">b</init_from><format_hint><channels>RGBA</channels>"
                             "<range>unknown</range><precision>unknown</precision><option>NORMALIZED3</option>"
                             "</format_hint><size>4 4 0</size><mip_levels>2</mip_levels></surface></newparam>");

    auto* cube = new FCDEffectParameterSurfaceInitCube();
    cube->cubeKind = FCDEffectParameterSurfaceInitCube::FACE;
    // Replaces the initialiser but leaves the images on the surface, so a and b now appear as the
    // refs of the cube's faces.
    surface->SetInitialization(cube);
    // A zero size, a ratio of 1 and a mip count of 0 each make their element disappear from the
    // text.
    surface->SetSize(FMVector3());
    surface->SetViewportRatio(1.0f);
    surface->SetMipLevelCount(0);
    surface->SetFormat("R8G8B8A8");
    // The surface already has a hint, and this call gives that one back: the expected text still
    // holds a single hint with RGBA channels, now without its option.
    surface->AddFormatHint()->options.clear();
    EXPECT_EQ(Text(surface), "<newparam sid=\"s\"><surface type=\"2D\"><init_cube><face ref=\"a\"/><face ref=\"b\"/>"
                             "</init_cube><format>R8G8B8A8</format><format_hint><channels>RGBA</channels>"
                             "<range>unknown</range><precision>unknown</precision></format_hint></surface></newparam>");
}

} // namespace
