/*
 * Runs small COLLADA fragments through the effect parameter reader and checks what ends up in a
 * container and what is reported. A stub root element hands its children to that reader, with one
 * container for all of them, and the container is then inspected by position, so the order of the
 * declarations in the text is the order of the checks. Tests with a table of cases build a new
 * container and root for each row and clear the shared log before parsing, so no row sees
 * another's results. The document stays the same throughout a test, because surfaces look up their
 * images in it.
 */
#include "faseffectparameter.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "fasimportdocument.h"
#include "fasparsercontext.h"
#include "fasreportlog.h"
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

using Entry = FASReportLog::Entry;

// The root reads each child as a parameter of one container, so the
// parameter readers are tested on their own.
class ParameterRoot : public FASImportDocument {
public:
    ParameterRoot(FCDocument* document, FCDEffectParameterContainer* container)
        : FASImportDocument(document), m_container(container)
    {
    }
    bool BeginElement(const char*, const char**) override { return true; }
    bool ChildElement(const char*, const char**) override
    {
        // The element name is not looked at, so newparam, param and setparam all arrive at the
        // same reader, which has to tell them apart by itself. Each child gets a reader of its
        // own, while the container is shared.
        PushChild(new FASEffectParameter(*this, m_container));
        return true;
    }

private:
    // Not owned: the tests create the container before the root, so it outlives the root.
    FCDEffectParameterContainer* m_container;
};

class FASEffectParameterTest : public ::testing::Test {
protected:
    bool Read(const std::string& body)
    {
        const std::string xml = "<root>\n" + body + "</root>";
        ParameterRoot root(&document, &container);
        FASParserContext context;
        return context.ParseMemory(&root, xml.data(), xml.size());
    }
    // Registers an image under an id that an init_from can name. The library's own entity is
    // returned, so a test can compare pointers with what a surface holds.
    FCDImage* AddImage(const char* id)
    {
        FCDImage* image = document.GetImageLibrary()->AddEntity();
        image->SetDaeId(id);
        return image;
    }

    // Declared before the container, which takes its address. Members are destroyed in reverse
    // order, so the container goes first.
    FCDocument document;
    FCDEffectParameterContainer container{&document};
    FASReportLog log;
};

TEST_F(FASEffectParameterTest, DeclarationsGiveTheirKindReferenceAndType)
{
    // Mixes the three declaration elements: newparam gives GENERATOR, param ANIMATOR and setparam
    // MODIFIER. The two param elements have no value child and take their type from the attribute.
    ASSERT_TRUE(Read("<newparam sid=\"shine\"><float>0.5</float></newparam>\n"
                     "<param sid=\"tint\" semantic=\"TINT\" type=\"float3\"/>\n"
                     "<setparam ref=\"count\"><int>-3</int></setparam>\n"
                     "<newparam sid=\"offset\"><half2>1 2</half2></newparam>\n"
                     "<param sid=\"map\" semantic=\"MAP\" type=\"surface\"/>\n"
                     "<newparam sid=\"flag\"><annotate name=\"UIName\"><string>Flag</string></annotate>"
                     "<semantic>FLAG</semantic><bool>true</bool></newparam>\n"));
    ASSERT_EQ(container.GetCount(), 6u);
    // The static casts in this test are unchecked and rest on the order of the declarations in the
    // text. A declaration inserted there shifts each index after it.
    auto* shine = static_cast<FCDEffectParameterFloat*>(container.Get(0));
    EXPECT_EQ(shine->GetType(), FCDEffectParameter::FLOAT);
    EXPECT_EQ(shine->GetParamType(), FCDEffectParameter::GENERATOR);
    EXPECT_EQ(shine->GetReference(), "shine");
    EXPECT_EQ(shine->GetValue().Get(), 0.5f);

    FCDEffectParameter* tint = container.Get(1);
    EXPECT_EQ(tint->GetType(), FCDEffectParameter::FLOAT3);
    EXPECT_EQ(tint->GetParamType(), FCDEffectParameter::ANIMATOR);
    EXPECT_EQ(tint->GetSemantic(), "TINT");

    auto* count = static_cast<FCDEffectParameterInt*>(container.Get(2));
    EXPECT_EQ(count->GetParamType(), FCDEffectParameter::MODIFIER);
    EXPECT_EQ(count->GetReference(), "count");
    EXPECT_EQ(count->GetValue(), -3);

    auto* offset = static_cast<FCDEffectParameterFloat2*>(container.Get(3));
    EXPECT_EQ(offset->GetType(), FCDEffectParameter::FLOAT2);
    // A half2 is stored as FLOAT2 with the half mark set, so the type alone does not tell it from
    // a float2.
    EXPECT_TRUE(offset->IsHalf());
    EXPECT_EQ(offset->GetValue().Get(), FMVector2(1, 2));

    // There is no surface element here, so the surface type is the word of the type attribute
    // itself.
    EXPECT_EQ(static_cast<FCDEffectParameterSurface*>(container.Get(4))->GetSurfaceType(), "surface");

    auto* flag = static_cast<FCDEffectParameterBool*>(container.Get(5));
    EXPECT_TRUE(flag->GetValue());
    EXPECT_EQ(flag->GetSemantic(), "FLAG");
    ASSERT_EQ(flag->GetAnnotations().size(), 1u);
    EXPECT_EQ(flag->GetAnnotations()[0].name, "UIName");
    EXPECT_EQ(flag->GetAnnotations()[0].type, FCDEffectParameter::STRING);
    EXPECT_EQ(flag->GetAnnotations()[0].value, "Flag");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(FASEffectParameterTest, MissingPartsAreReported)
{
    struct Case {
        const char* what;
        const char* xml;
        size_t created;
        std::vector<Entry> reports;
    };
    // A missing sid, semantic or ref is reported but the parameter is still created, whereas a
    // missing value or type leaves the container empty. A param that lacks both sid and semantic
    // gives two entries. An annotation of an unsupported type is reported without harm to the
    // parameter around it.
    const std::vector<Case> cases = {
        {"newparam without sid", "<newparam><float>1</float></newparam>\n", 1, {{1, 137, 2}}},
        {"newparam without value", "<newparam sid=\"a\"/>\n", 0, {{1, 21, 2}}},
        {"param without sid and semantic", "<param type=\"float\"/>\n", 1, {{1, 137, 2}, {1, 137, 2}}},
        {"param without type", "<param sid=\"a\" semantic=\"A\"/>\n", 0, {{2, 9, 2}, {1, 21, 2}}},
        {"setparam without ref", "<setparam><int>1</int></setparam>\n", 1, {{1, 138, 2}}},
        {"unknown annotation value",
         "<newparam sid=\"a\"><annotate><float2>1 2</float2></annotate><int>1</int></newparam>\n",
         1,
         {{1, 136, 2}}},
    };
    for (const Case& c : cases) {
        FCDEffectParameterContainer fresh(&document);
        ParameterRoot root(&document, &fresh);
        FASParserContext context;
        log.Clear();
        const std::string xml = std::string("<root>\n") + c.xml + "</root>";
        // A missing part does not stop the parser: each row expects success here, and the loss
        // shows in the count and the log.
        EXPECT_TRUE(context.ParseMemory(&root, xml.data(), xml.size())) << c.what;
        EXPECT_EQ(fresh.GetCount(), c.created) << c.what;
        EXPECT_EQ(log.Entries(), c.reports) << c.what;
    }
}

TEST_F(FASEffectParameterTest, SamplersLinkToALaterSurfaceOfTheirContainer)
{
    // Put in before reading, because the surface's init_from looks for this id and the test
    // expects one image.
    AddImage("skin");
    ASSERT_TRUE(Read("<newparam sid=\"skin-sampler\"><samplerCUBE><source>skin-surface</source><wrap_s>CLAMP</wrap_s>"
                     "<wrap_t>MIRROR</wrap_t><wrap_p>bogus</wrap_p><minfilter>NEAREST</minfilter>"
                     "<magfilter>LINEAR_MIPMAP_LINEAR</magfilter><mipfilter>weird</mipfilter>"
                     "<border_color>1 0 0 1</border_color></samplerCUBE></newparam>\n"
                     "<newparam sid=\"lone\"><sampler2D><minfilter>NEAREST</minfilter></sampler2D></newparam>\n"
                     "<newparam sid=\"skin-surface\"><surface type=\"CUBE\"><init_from>skin</init_from></surface></newparam>\n"));
    using Sampler = FCDEffectParameterSampler;
    auto* sampler = static_cast<Sampler*>(container.Get(0));
    auto* surface = static_cast<FCDEffectParameterSurface*>(container.Get(2));
    EXPECT_EQ(sampler->GetSamplerType(), Sampler::SAMPLERCUBE);
    EXPECT_EQ(sampler->GetSurface(), surface);
    EXPECT_EQ(sampler->GetWrapS(), Sampler::CLAMP);
    EXPECT_EQ(sampler->GetWrapT(), Sampler::MIRROR);
    // The word bogus, like weird for the mip filter, is not known and becomes the unknown value
    // instead of failing the read.
    EXPECT_EQ(sampler->GetWrapP(), Sampler::WRAP_UNKNOWN);
    EXPECT_EQ(sampler->GetMinFilter(), Sampler::NEAREST);
    EXPECT_EQ(sampler->GetMagFilter(), Sampler::LINEAR_MIPMAP_LINEAR);
    EXPECT_EQ(sampler->GetMipFilter(), Sampler::FILTER_UNKNOWN);
    EXPECT_EQ(sampler->GetBorderColor(), FMVector4(1, 0, 0, 1));
    EXPECT_EQ(surface->GetSurfaceType(), "CUBE");
    EXPECT_EQ(surface->GetImages().size(), 1u);

    auto* lone = static_cast<Sampler*>(container.Get(1));
    EXPECT_EQ(lone->GetSurface(), nullptr);
    // No border_color was given, so this is the value a sampler starts with.
    EXPECT_EQ(lone->GetBorderColor(), FMVector4(0, 0, 0, 1));
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{1, 140, 0}}));
}

TEST_F(FASEffectParameterTest, SurfaceInitialisers)
{
    FCDImage* a = AddImage("a");
    FCDImage* b = AddImage("b");
    struct Case {
        const char* what;
        const char* surface;
        int kind;
        std::vector<FCDImage*> images;
        std::vector<Entry> reports;
    };
    // The images are compared by pointer and in order. Ids are found with or without a leading #,
    // as in "a #b"; an id that is not found is reported and left out, so "a nothing" leaves a
    // alone. When an initialiser of another kind follows, or a second child in init_planar, the
    // first stays and the second is reported. Two init_as_null elements give no report.
    const std::vector<Case> cases = {
        {"from with two ids", "<init_from>a #b</init_from>", FCDEffectParameterSurfaceInit::FROM, {a, b}, {}},
        {"from with a missing id", "<init_from>a nothing</init_from>", FCDEffectParameterSurfaceInit::FROM, {a}, {{1, 70, 0}}},
        {"cube faces",
         "<init_cube><face ref=\"a\"/><face ref=\"b\"/></init_cube>",
         FCDEffectParameterSurfaceInit::CUBE,
         {a, b},
         {}},
        {"from then cube",
         "<init_from>a</init_from><init_cube><all ref=\"b\"/></init_cube>",
         FCDEffectParameterSurfaceInit::FROM,
         {a},
         {{2, 165, 2}}},
        {"volume without ref", "<init_volume><primary/></init_volume>", FCDEffectParameterSurfaceInit::VOLUME, {}, {{1, 142, 2}}},
        {"planar",
         "<init_planar><all ref=\"b\"/><face ref=\"a\"/></init_planar>",
         FCDEffectParameterSurfaceInit::PLANAR,
         {b},
         {{1, 165, 2}}},
        {"as target",
         "<init_as_target buffer=\"DEPTH\" slot=\"1\"/>",
         FCDEffectParameterSurfaceInit::AS_TARGET,
         {},
         {{1, 73, 2}}},
        {"as null twice", "<init_as_null/><init_as_null/>", FCDEffectParameterSurfaceInit::AS_NULL, {}, {}},
        {"no initialiser", "<format>R8G8B8A8</format>", -1, {}, {{1, 4, 2}}},
        {"blank init_from", "<init_from> </init_from>", FCDEffectParameterSurfaceInit::FROM, {}, {}},
    };
    for (const Case& c : cases) {
        FCDEffectParameterContainer fresh(&document);
        ParameterRoot root(&document, &fresh);
        FASParserContext context;
        log.Clear();
        const std::string xml =
            std::string("<root>\n<newparam sid=\"s\"><surface type=\"2D\">") + c.surface + "</surface></newparam></root>";
        EXPECT_TRUE(context.ParseMemory(&root, xml.data(), xml.size())) << c.what;
        auto* surface = static_cast<FCDEffectParameterSurface*>(fresh.Get(0));
        // A failed ASSERT leaves the whole test, not just this row, because the lines after it use
        // the surface.
        ASSERT_NE(surface, nullptr) << c.what;
        const FCDEffectParameterSurfaceInit* init = surface->GetInitialization();
        // Kind -1 stands for a surface without initialiser, as in the row that has just a format.
        EXPECT_EQ(init != nullptr ? int(init->GetKind()) : -1, c.kind) << c.what;
        EXPECT_EQ(surface->GetImages(), c.images) << c.what;
        EXPECT_EQ(log.Entries(), c.reports) << c.what;
    }
}

TEST_F(FASEffectParameterTest, SurfaceSettingsAndFormatHint)
{
    // No image is added and the log is not checked here, since the test is about the settings
    // alone.
    ASSERT_TRUE(Read("<newparam sid=\"s\"><surface type=\"2D\"><init_from mip=\"0\" face=\"POSITIVE_X\">a</init_from>"
                     "<format>R8</format><format_hint><channels>RGBA</channels><range>FLOAT</range>"
                     "<precision>odd</precision><option>COMPRESSABLE</option><option>nope</option>"
                     "<option>SRGB_GAMMA</option></format_hint><size>4 8 1</size><viewport_ratio>0.5</viewport_ratio>"
                     "<mip_levels>3</mip_levels><mipmap_generate>true</mipmap_generate></surface></newparam>\n"));
    auto* surface = static_cast<FCDEffectParameterSurface*>(container.Get(0));
    auto* from = static_cast<FCDEffectParameterSurfaceInitFrom*>(surface->GetInitialization());
    // The mip, face and slice attributes end up as lists of words, and an attribute left out
    // leaves its list empty.
    EXPECT_EQ(from->mip, (std::vector<std::string>{"0"}));
    EXPECT_EQ(from->face, (std::vector<std::string>{"POSITIVE_X"}));
    EXPECT_TRUE(from->slice.empty());
    EXPECT_EQ(surface->GetFormat(), "R8");
    ASSERT_NE(surface->GetFormatHint(), nullptr);
    EXPECT_EQ(surface->GetFormatHint()->channels, uint32_t(FCDFormatHint::RGBA));
    EXPECT_EQ(surface->GetFormatHint()->range, uint32_t(FCDFormatHint::FLOAT));
    // An unknown precision word gives 0, the value of no choice made.
    EXPECT_EQ(surface->GetFormatHint()->precision, 0u);
    // The word nope is dropped without leaving a gap, and the known options keep the order they
    // have in the text.
    EXPECT_EQ(surface->GetFormatHint()->options, (std::vector<uint32_t>{FCDFormatHint::COMPRESSABLE, FCDFormatHint::SRGB_GAMMA}));
    EXPECT_EQ(surface->GetSize(), FMVector3(4, 8, 1));
    EXPECT_EQ(surface->GetViewportRatio(), 0.5f);
    EXPECT_EQ(surface->GetMipLevelCount(), 3u);
    EXPECT_TRUE(surface->IsGenerateMipMaps());
}

} // namespace
