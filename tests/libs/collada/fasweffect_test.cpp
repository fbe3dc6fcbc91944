/*
 * Builds effects in memory, writes them as COLLADA and checks the file by reading it back, by
 * searching its text, or by handing it to the schema validator and pycollada. RoundTrip is the
 * common path: it exports a document, imports the file into a new one and expects no difference
 * between the two. Since a file leaves out values that its elements replace, documents with a
 * standard profile pass through SettleAsRead before such a comparison. The files of a test lie in
 * the fixture's temporary folder, so their names must differ only within one test.
 */
#include "fasweffect.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "farchivesax.h"
#include "faseffectnames.h"
#include "fasexportdocument.h"
#include "fasrenderstates.h"
#include "fasreportlog.h"
#include "faswritercontext.h"
#include "fcdanimation.h"
#include "fcdanimationchannel.h"
#include "fcdeffect.h"
#include "fcdeffectcode.h"
#include "fcdeffectparametersampler.h"
#include "fcdeffectparametersurface.h"
#include "fcdeffectparametersurfaceinitfrom.h"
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
#include "oxcolladacompare.h"
#include "oxcolladaeffectdump.h"
#include "oxcolladatools.h"

namespace {

using Standard = FCDEffectStandard;

// GoogleTest makes a new fixture for each test, so every test starts with an empty folder, and
// QTemporaryDir deletes the files when the fixture goes.
class FASWEffectTest : public ::testing::Test {
protected:
    // filePath only joins the names: it neither creates directories nor checks that the file is
    // there, so a name with a subfolder in it is fine for a reference that is never opened.
    std::string Path(const char* name) const { return folder.filePath(name).toStdString(); }
    // Writes the document, reads it back and checks the two hold the same.
    std::unique_ptr<FCDocument> RoundTrip(FCDocument& written, const char* name)
    {
        // The checks here are EXPECT and not ASSERT because GoogleTest's ASSERT macros return
        // without a value and do not compile in a function that returns one. After a failed export
        // the import is still tried and reports its own failure.
        EXPECT_TRUE(archive.ExportFile(Path(name).c_str(), &written));
        auto read = std::make_unique<FCDocument>();
        EXPECT_TRUE(archive.ImportFile(Path(name).c_str(), read.get()));
        // The comparison gives a list of differences, so matching it against an empty list makes a
        // failure print each difference instead of a bare false.
        EXPECT_EQ(OxColladaCompare().compare(written, *read), std::vector<std::string>());
        EXPECT_EQ(OxColladaEffectDump(written), OxColladaEffectDump(*read));
        return read;
    }
    // Gives the file's bytes as they are stored, line ends included. If the file does not open,
    // the expectation fails and the text is empty, so a later search finds nothing.
    std::string Text(const char* name) const
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }
    // The id serves as the name too, which lets tests find an effect in the written text by one
    // string. The document holds the effect, so the returned profile must not be used after the
    // document is gone.
    static Standard* AddCommon(FCDocument& document, const char* id, Standard::LightingType type)
    {
        FCDEffect* effect = document.GetEffectLibrary()->AddEntity();
        effect->SetDaeId(id);
        effect->SetName(id);
        // The cast is unchecked and relies on AddProfile making a standard profile for COMMON;
        // another profile type here needs another cast.
        auto* common = static_cast<Standard*>(effect->AddProfile(FCDEffectProfile::COMMON));
        common->SetLightingType(type);
        return common;
    }
    // The id also gives the file name: "skin" refers to "skin.png". No such picture is created, so
    // the tests depend on the reference alone.
    static FCDImage* AddImage(FCDocument& document, const char* id)
    {
        FCDImage* image = document.GetImageLibrary()->AddEntity();
        image->SetDaeId(id);
        image->SetName(id);
        image->SetUri(FUUri(std::string(id) + ".png"));
        return image;
    }

    // The values the reader gives what a file does not hold: white under
    // textures, no reflection unless reflective.
    static void SettleAsRead(Standard* common)
    {
        // A textured channel is written as a texture element with no colour beside it, so a
        // diffuse colour set by hand would be lost and show up as a difference. This reads the
        // texture count and the reflective flag, so call it after both have been set.
        if (common->GetTextureCount(Standard::DIFFUSE) > 0)
            common->GetDiffuseColor() = FMVector4(1, 1, 1, 1);
        if (!common->IsReflective()) {
            common->GetReflectivityColor() = FMVector4(0, 0, 0, 0);
            common->GetReflectivityFactor() = 0.0f;
        }
    }
    FArchiveSAX archive;
    QTemporaryDir folder;
    FASReportLog log;
};

// The order in which the effects are added matters: pycollada's list is read by index below, with
// 0 constant, 1 lambert, 2 phong and 3 blinn. Between them they cover a plain colour, a texture
// straight from an image, a texture through a sampler and a colour taken from a parameter.
TEST_F(FASWEffectTest, ShadingModelsAreReadBackByOthersAndByUs)
{
    FCDocument document;
    FCDImage* skin = AddImage(document, "skin");
    FCDImage* wood = AddImage(document, "wood");

    Standard* constant = AddCommon(document, "constantFx", Standard::CONSTANT);
    constant->GetEmissionColor() = FMVector4(1, 0, 0, 1);
    // Only the factor is set here; the transparency mode keeps its initial value, which the file
    // must state as A_ONE.
    constant->GetTranslucencyFactor() = 0.5f;

    Standard* lambert = AddCommon(document, "lambertFx", Standard::LAMBERT);
    lambert->AddTexture(Standard::DIFFUSE)->SetImage(skin); // through the image
    lambert->GetTexture(Standard::DIFFUSE, 0)->SetTexcoordSemantic("UV0");
    SettleAsRead(constant);
    SettleAsRead(lambert);

    Standard* phong = AddCommon(document, "phongFx", Standard::PHONG);
    // The picture is reached in steps: the texture names the sampler, the sampler its surface and
    // the surface the image. Sampler and surface are parameters of the profile, and their
    // references "woodSampler" and "woodSurface" must be distinct because the file links them by
    // these names.
    auto* surface = static_cast<FCDEffectParameterSurface*>(phong->GetParameters().Add(FCDEffectParameter::SURFACE));
    surface->SetParamType(FCDEffectParameter::GENERATOR);
    surface->SetReference("woodSurface");
    surface->SetInitialization(new FCDEffectParameterSurfaceInitFrom());
    surface->AddImage(wood);
    auto* sampler = static_cast<FCDEffectParameterSampler*>(phong->GetParameters().Add(FCDEffectParameter::SAMPLER));
    sampler->SetParamType(FCDEffectParameter::GENERATOR);
    sampler->SetReference("woodSampler");
    sampler->SetSurface(surface);
    phong->AddTexture(Standard::DIFFUSE)->SetSampler(sampler); // through a sampler
    phong->GetTexture(Standard::DIFFUSE, 0)->SetTexcoordSemantic("UV0");
    phong->GetSpecularColor() = FMVector4(0.5f, 0.5f, 0.5f, 1);
    phong->GetShininess() = 30.0f;
    // Differs from the mode that the constant effect keeps, so a writer that put out one fixed
    // opaque mode would fail one of the two checks.
    phong->SetTransparencyMode(Standard::RGB_ZERO);
    phong->GetTranslucencyColor() = FMVector4(0.2f, 0.2f, 0.2f, 1);
    phong->GetTranslucencyFactor() = 0.25f;
    phong->SetReflective(true);
    phong->GetReflectivityFactor() = 0.3f;

    Standard* blinn = AddCommon(document, "blinnFx", Standard::BLINN);
    blinn->GetDiffuseColor() = FMVector4(0.1f, 0.2f, 0.3f, 1);
    blinn->GetShininess() = 12.0f;
    // The ambient colour holds no value of its own: it becomes a referencer to this generator.
    // Nothing but the equal name "ambientTone" ties the two together, so a change to one string
    // must be made to the other.
    auto* tone = static_cast<FCDEffectParameterVector*>(blinn->GetParameters().Add(FCDEffectParameter::VECTOR));
    tone->SetParamType(FCDEffectParameter::GENERATOR);
    tone->SetReference("ambientTone");
    tone->SetValue(FMVector4(0.1f, 0.1f, 0.1f, 1));
    blinn->GetAmbientColorParam()->SetParamType(FCDEffectParameter::REFERENCER);
    blinn->GetAmbientColorParam()->SetReference("ambientTone");
    // Comes after the texture and SetReflective(true): phong keeps its reflectivity of 0.3 and
    // gets a white diffuse, while blinn, which has no texture, keeps its diffuse and loses its
    // reflectivity.
    SettleAsRead(phong);
    SettleAsRead(blinn);

    const std::unique_ptr<FCDocument> read = RoundTrip(document, "models.dae");
    // The file that RoundTrip left in the folder is used again, so the outside tools judge the
    // same bytes that were read back.
    const QString written = folder.filePath("models.dae");
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(written);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();

    const QJsonObject summary = OxColladaTools::pyColladaSummary(written);
    const QJsonArray effects = summary.value("effects").toArray();
    // Stops here if an effect is missing, as the lookups by index below would then report empty
    // values; the whole summary is printed to show what was read.
    ASSERT_EQ(effects.size(), 4) << QJsonDocument(summary).toJson().toStdString();
    const auto effect = [&effects](int index) { return effects.at(index).toObject(); };
    EXPECT_EQ(effect(0).value("shadingtype").toString(), "constant");
    EXPECT_EQ(effect(0).value("transparency").toDouble(), 0.5);
    EXPECT_EQ(effect(0).value("opaque_mode").toString(), "A_ONE");
    EXPECT_EQ(effect(1).value("shadingtype").toString(), "lambert");
    EXPECT_EQ(effect(1).value("diffuse").toObject().value("image").toString(), "skin");
    EXPECT_EQ(effect(2).value("shadingtype").toString(), "phong");
    EXPECT_EQ(effect(2).value("diffuse").toObject().value("image").toString(), "wood");
    EXPECT_EQ(effect(2).value("shininess").toDouble(), 30.0);
    EXPECT_EQ(effect(2).value("transparency").toDouble(), 0.25);
    EXPECT_EQ(effect(2).value("opaque_mode").toString(), "RGB_ZERO");
    // Equality is exact, and 0.2f widened to a double is about 0.200000003. The check therefore
    // holds only if the file has the short decimal 0.2, which is then parsed as a double; the same
    // goes for 0.3 below.
    EXPECT_EQ(effect(2).value("transparent").toArray().at(0).toDouble(), 0.2);
    EXPECT_EQ(effect(3).value("shadingtype").toString(), "blinn");
    EXPECT_EQ(effect(3).value("diffuse").toArray().at(2).toDouble(), 0.3);
    EXPECT_EQ(effect(3).value("shininess").toDouble(), 12.0);
}

// The schema admits half values only in the shader-language profiles, so
// effect-level half parameters are checked by reading them back.
TEST_F(FASWEffectTest, HalfParametersAtTheEffectLevelReadBack)
{
    FCDocument document;
    // AddCommon returns the profile, so the effect is fetched from the library below; it is the
    // first entity of a new document, hence index 0.
    SettleAsRead(AddCommon(document, "fx", Standard::PHONG));
    FCDEffect* effect = document.GetEffectLibrary()->GetEntity(0);
    // Added to the effect's own parameters and not to those of its profile, which is the place
    // this test is about.
    auto* half = static_cast<FCDEffectParameterFloat2*>(effect->GetParameters().Add(FCDEffectParameter::FLOAT2));
    half->SetParamType(FCDEffectParameter::GENERATOR);
    half->SetReference("offset");
    half->SetHalf(true);
    half->SetValue(FMVector2(0.5f, 2));
    auto* scale = static_cast<FCDEffectParameterFloat*>(effect->GetParameters().Add(FCDEffectParameter::FLOAT));
    scale->SetParamType(FCDEffectParameter::GENERATOR);
    scale->SetReference("scale");
    scale->SetHalf(true);
    scale->SetValue(3.0f);
    RoundTrip(document, "half.dae");
    // Pins the spelling as well as the value: the tag is half2 and not float2, one space parts the
    // numbers, and 2 has no decimal point.
    EXPECT_NE(Text("half.dae").find("<half2>0.5 2</half2>"), std::string::npos);
}

// Writes through FASExportDocument and FASWriterContext directly instead of the archive, because
// the exporter must still be at hand after the write to be asked which target a channel got.
TEST_F(FASWEffectTest, AnAnimatedDiffuseColourCarriesItsSid)
{
    FCDocument document;
    Standard* lambert = AddCommon(document, "fx", Standard::LAMBERT);
    FCDAnimationChannel* channel = document.GetAnimationLibrary()->AddEntity()->AddChannel();
    // Puts the curve on element 0 of the colour alone; the expected target still names the whole
    // colour, without a component.
    lambert->GetDiffuseColor().GetOrCreateAnimated()->AddCurve(0, channel->AddCurve());
    FASExportDocument exporter(&document);
    FASWriterContext context;
    ASSERT_TRUE(context.WriteFile(exporter, Path("animated.dae")));
    // Must stop on null, since the next line dereferences the result.
    ASSERT_NE(exporter.FindChannelTarget(channel), nullptr);
    // The target is a path of the effect's id, the sid "common" and the colour's sid. It resolves
    // only if the colour element carries that same sid, which the search of the text then checks.
    EXPECT_EQ(exporter.FindChannelTarget(channel)->target, "fx/common/diffuse");
    EXPECT_NE(Text("animated.dae").find("<color sid=\"diffuse\">"), std::string::npos);
}

// Looks only at the written text and reads nothing back, so the profiles need no settling.
TEST_F(FASWEffectTest, WhatEachShadingModelWrites)
{
    FCDocument document;
    Standard* constant = AddCommon(document, "constantFx", Standard::CONSTANT);
    constant->SetIsEmissionFactor(true);
    constant->AddTexture(Standard::BUMP); // a texture without a sampler
    Standard* lambert = AddCommon(document, "lambertFx", Standard::LAMBERT);
    lambert->AddTexture(Standard::DIFFUSE);
    Standard* phong = AddCommon(document, "phongFx", Standard::PHONG);
    phong->AddTexture(Standard::SPECULAR_LEVEL);
    phong->AddTexture(Standard::SHININESS);
    ASSERT_TRUE(archive.ExportFile(Path("models.dae").c_str(), &document));
    const std::string text = Text("models.dae");
    // The text is cut at the first place each id occurs, which needs the effects to be written in
    // the order they were added. The constant part then also holds the start of the file, and the
    // phong part runs to its end.
    const size_t lambertAt = text.find("lambertFx"), phongAt = text.find("phongFx");
    const std::string constantText = text.substr(0, lambertAt), phongText = text.substr(phongAt);
    const std::string lambertText = text.substr(lambertAt, phongAt - lambertAt);
    const size_t diffuseAt = lambertText.find("<diffuse>");
    // The search from diffuseAt + 1 skips the bracket of the diffuse tag itself, so the next
    // bracket found is its first child, and that must be the texture.
    EXPECT_EQ(lambertText.find("<texture", diffuseAt), lambertText.find('<', diffuseAt + 1));
    // The next colour must lie beyond the closing tag, so it belongs to a later element. Finding
    // none gives npos, the largest size_t, which also satisfies the comparison.
    EXPECT_GT(lambertText.find("<color", diffuseAt), lambertText.find("</diffuse>"));
    EXPECT_EQ(lambertText.find("<reflective>"), std::string::npos);
    // The closing bracket is part of each search string, so "<emission>" does not match the
    // "<emission_level>" expected below.
    for (const char* element : {"<ambient>", "<diffuse>", "<specular>", "<emission>", "<reflective>"})
        EXPECT_EQ(constantText.find(element), std::string::npos) << element;
    EXPECT_NE(constantText.find("<emission_level>"), std::string::npos);
    EXPECT_NE(constantText.find("<bump>"), std::string::npos);
    EXPECT_NE(constantText.find("<texture texture=\"\" texcoord=\"\"/>"), std::string::npos);
    EXPECT_NE(constantText.find("<transparent opaque=\"A_ONE\">"), std::string::npos);
    EXPECT_EQ(phongText.find("<spec_level>"), std::string::npos); // a factor of 1
    // Shininess can occur twice, once in the model and once in the extra. Starting at the extra
    // keeps the model's element from satisfying the search.
    const size_t extraAt = phongText.find("<extra>");
    EXPECT_NE(phongText.find("<shininess>", extraAt), std::string::npos); // its textures, in the extra
    // Nothing here sets the shininess, so 20 is the value a new profile starts with.
    EXPECT_NE(phongText.find("<float>20</float>"), std::string::npos);    // its value, in the model
}

// A value for every field of a state that its name lists know.
void FillState(FCDEffectPassState* state, int seed)
{
    const FASRenderState* form = FASRenderState::Get(state->GetStateType());
    for (size_t field = 0; field < state->GetFieldCount(); ++field) {
        // A field with a name list is written as a name, so only values from the list can come
        // back. Seed and field index pick the entry, which gives neighbouring fields different
        // ones: with seed 1 and three entries, field 0 takes entry 1 and field 1 takes entry 2.
        if (const FASNameTable* names = form->fields[field].names) {
            state->SetInt(field, names->entries[size_t(seed + int(field)) % names->entries.size()].second);
            continue;
        }
        switch (state->GetFieldKind(field)) {
        case FCDEffectPassState::FLOAT:
            // The sums are whole numbers and a half, exact in binary, so they survive the way
            // through text: seed 2 and field 1 give 3.5.
            state->SetFloat(field, 0.5f + float(field) + float(seed));
            break;
        case FCDEffectPassState::TEXT:
            state->SetText(field, "MODULATE");
            break;
        case FCDEffectPassState::BOOL8:
            state->SetInt(field, (seed + int(field)) % 2);
            break;
        default:
            // Is at least 3, so a field that was dropped on the way cannot pass as a plain zero.
            state->SetInt(field, 3 + int(field) + seed);
            break;
        }
    }
}

// Adds one state of each type in order, so a state's index in the pass equals its type.
TEST_F(FASWEffectTest, EveryRenderStateReadsBackToItsBlock)
{
    FCDocument document;
    FCDEffect* effect = document.GetEffectLibrary()->AddEntity();
    effect->SetDaeId("fx");
    effect->SetName("fx");
    auto* glsl = static_cast<FCDEffectProfileFX*>(effect->AddProfile(FCDEffectProfile::GLSL));
    FCDEffectPass* pass = glsl->AddTechnique()->AddPass();
    for (uint32_t type = 0; type < FCDEffectPassState::TYPE_COUNT; ++type) {
        // FillState indexes the form's fields by the state's field count, so a table shorter than
        // the layout has to stop the test before the call.
        ASSERT_EQ(FASRenderState::Get(type)->fields.size(), FCDEffectPassState::GetLayout(type).size()) << type;
        ASSERT_EQ(FASRenderState::TypeOf(FASRenderState::Get(type)->name), int32_t(type));
        FillState(pass->AddRenderState(type), int(type));
    }
    // A second state of type 1, which lands at index TYPE_COUNT after those of the loop. Its first
    // field holds the value that stands for a name the list does not know, and must be written as
    // UNKNOWN and read back as the same value.
    FCDEffectPassState* misspelt = pass->AddRenderState(1); // blend_func
    misspelt->SetInt(0, FASEffectNames::BLEND_FACTORS.unknown);
    misspelt->SetInt(1, 0x0302);

    const std::unique_ptr<FCDocument> read = RoundTrip(document, "states.dae");
    // The pass belongs to the document that was read, so that document must stay alive through the
    // checks below.
    FCDEffectPass* readPass =
        static_cast<FCDEffectProfileFX*>(read->GetEffectLibrary()->GetEntity(0)->GetProfile(0))->GetTechnique(0)->GetPass(0);
    // The loop uses one index for both passes, so unequal counts must end the test first.
    ASSERT_EQ(readPass->GetRenderStateCount(), pass->GetRenderStateCount());
    for (size_t i = 0; i < pass->GetRenderStateCount(); ++i) {
        EXPECT_EQ(readPass->GetRenderState(i)->GetStateType(), pass->GetRenderState(i)->GetStateType());
        // Compares the stored data of each state as a whole; the state's name in the message tells
        // which one differs.
        EXPECT_EQ(readPass->GetRenderState(i)->GetData(), pass->GetRenderState(i)->GetData())
            << FASRenderState::Get(pass->GetRenderState(i)->GetStateType())->name;
    }
    EXPECT_NE(Text("states.dae").find("<src value=\"UNKNOWN\"/>"), std::string::npos);
    EXPECT_EQ(readPass->GetRenderState(FCDEffectPassState::TYPE_COUNT)->GetInt(0), 777);
}

TEST_F(FASWEffectTest, AGlslProfileRoundTrips)
{
    FCDocument document;
    FCDEffect* effect = document.GetEffectLibrary()->AddEntity();
    effect->SetDaeId("fx");
    effect->SetName("fx");
    auto* glsl = static_cast<FCDEffectProfileFX*>(effect->AddProfile(FCDEffectProfile::GLSL));
    glsl->SetPlatform("PC-OGL");
    auto* tint = static_cast<FCDEffectParameterVector*>(glsl->GetParameters().Add(FCDEffectParameter::VECTOR));
    tint->SetParamType(FCDEffectParameter::GENERATOR);
    tint->SetReference("tint");
    tint->SetValue(FMVector4(1, 0.5f, 0.25f, 1));
    // This code is given no sub id, and the technique below no name; the checks after the round
    // trip depend on both being absent.
    FCDEffectCode* vertexCode = glsl->GetCodes().Add(FCDEffectCode::CODE);
    vertexCode->SetCode("void main() { gl_Position = ftransform(); }");
    FCDEffectCode* include = glsl->GetCodes().Add(FCDEffectCode::INCLUDE);
    include->SetSubId("lib");
    // A full path inside the test's folder, where the document is written too, so the file must
    // refer to it relatively as shaders/lib.glsl.
    include->SetFilename(Path("shaders/lib.glsl"));
    FCDEffectTechnique* technique = glsl->AddTechnique();
    // One code belongs to the profile and the other to the technique; the two shaders take one
    // each, so references to both levels are covered.
    FCDEffectCode* fragmentCode = technique->GetCodes().Add(FCDEffectCode::CODE);
    fragmentCode->SetSubId("fragment");
    fragmentCode->SetCode("uniform vec4 tint; void main() { gl_FragColor = tint; }");
    FCDEffectPass* pass = technique->AddPass();
    pass->SetPassName("opaque");
    // A state is chosen by its type number and its fields by index, so the values that follow fit
    // only the layout of that type.
    FCDEffectPassState* blend = pass->AddRenderState(1);
    blend->SetInt(0, 0x0302);
    blend->SetInt(1, 0x0303);
    pass->AddRenderState(7)->SetInt(0, 0x0203);
    pass->AddRenderState(80)->SetInt(0, 1); // blend_enable
    FCDEffectPassShader* vertex = pass->AddShader();
    vertex->SetName("main");
    vertex->SetCode(vertexCode);
    FCDEffectPassShader* fragment = pass->AddShader();
    fragment->SetFragmentShader(true);
    fragment->SetName("main");
    fragment->SetCode(fragmentCode);
    fragment->SetCompilerTarget("glsl110");
    *fragment->AddBinding() = {"tint", "tint"};

    const std::unique_ptr<FCDocument> read = RoundTrip(document, "glsl.dae");
    // Unnamed techniques and codes got the names they were written with.
    EXPECT_EQ(technique->GetName(), "common");
    // Looks at the source document, not at the copy: writing stores the generated names in it, and
    // so the two compare equal.
    EXPECT_EQ(vertexCode->GetSubId(), "code");
    EXPECT_NE(Text("glsl.dae").find("url=\"shaders/lib.glsl\""), std::string::npos);

    // Added only now, so that glsl.dae and its comparison do not include it. A technique without
    // passes must still be written with one empty pass.
    glsl->AddTechnique()->SetName("empty");
    ASSERT_TRUE(archive.ExportFile(Path("empty.dae").c_str(), &document));
    const std::string text = Text("empty.dae");
    EXPECT_NE(text.find("<technique sid=\"empty\">"), std::string::npos);
    // Searches from the technique's own tag, so an empty pass written before it could not satisfy
    // the check.
    EXPECT_NE(text.find("<pass/>", text.find("<technique sid=\"empty\">")), std::string::npos);
}

} // namespace
