// The brick library: its plug-in object, then one class factory per class
// in the order the core and the mixer's catalogue meet them.
#include "BasicBricks/oxaddinputtoarrayaction.h"
#include "BasicBricks/oxareabrick.h"
#include "BasicBricks/oxarraybrick.h"
#include "BasicBricks/oxbinaryopbrick.h"
#include "BasicBricks/oxbuildermacrobrick.h"
#include "BasicBricks/oxendbrick.h"
#include "BasicBricks/oxremoveinputtoarrayaction.h"
#include "BasicBricks/oxsetmacroaction.h"
#include "BasicBricks/oxsetrendertimeaction.h"
#include "BasicBricks/oxtranslucencebrick.h"
#include "lights/oxarealightbrick.h"
#include "lights/oxbackgroundbrick.h"
#include "lights/oxbakebrick.h"
#include "lights/oxbaselightbrick.h"
#include "lights/oxcausticbrick.h"
#include "lights/oxcausticsurfacebrick.h"
#include "lights/oxdepthcuebrick.h"
#include "lights/oxdistancelightbrick.h"
#include "lights/oxgellightbrick.h"
#include "lights/oxindirectlightbrick.h"
#include "lights/oxlightdecaybrick.h"
#include "lights/oxphotonmapgenerator.h"
#include "lights/oxpointlightbrick.h"
#include "lights/oxraymarcherbrick.h"
#include "lights/oxshadowbrick.h"
#include "lights/oxshadowcatcherbrick.h"
#include "lights/oxsimplefogbrick.h"
#include "lights/oxsimpleimagerbrick.h"
#include "lights/oxsimplevolumebrick.h"
#include "lights/oxsmokebrick.h"
#include "lights/oxspotlightbrick.h"
#include "math/oxaddinputtoifelseaction.h"
#include "math/oxaddinputtosummingaction.h"
#include "math/oxcalculatenormalbrick.h"
#include "math/oxclampbrick.h"
#include "math/oxcolortransformbrick.h"
#include "math/oxcomparebrick.h"
#include "math/oxcomponentbrick.h"
#include "math/oxdefaultinvarible.h"
#include "math/oxdepthbrick.h"
#include "math/oxdistancebrick.h"
#include "math/oxedgeblendbrick.h"
#include "math/oxfaceforwardbrick.h"
#include "math/oxfresnelbrick.h"
#include "math/oxifelsebrick.h"
#include "math/oxlengthbrick.h"
#include "math/oxmatrixtransformbrick.h"
#include "math/oxmixbrick.h"
#include "math/oxnormalizebrick.h"
#include "math/oxnormalmatrixtransformbrick.h"
#include "math/oxnormaltransformbrick.h"
#include "math/oxpointbrick.h"
#include "math/oxraydepthbrick.h"
#include "math/oxraytypebrick.h"
#include "math/oxreflectvectorbrick.h"
#include "math/oxrefractvectorbrick.h"
#include "math/oxremoveinputtoifelseaction.h"
#include "math/oxremoveinputtosummingaction.h"
#include "math/oxsummingbrick.h"
#include "math/oxtransformbrick.h"
#include "math/oxunaryopbrick.h"
#include "math/oxvaluebrick.h"
#include "math/oxvariablebrick.h"
#include "oxclassregistration.h"
#include "oxpluginentry.h"
#include "oxshadermixerbase.h"
#include "patterns/oxaddinputtovoroniaction.h"
#include "patterns/oxaltitudebrick.h"
#include "patterns/oxbluemarblebrick.h"
#include "patterns/oxbrickbrick.h"
#include "patterns/oxbrickdisplacementbrick.h"
#include "patterns/oxcheckerbrick.h"
#include "patterns/oxcloudsbrick.h"
#include "patterns/oxfilestringbrick.h"
#include "patterns/oxfractalsumbrick.h"
#include "patterns/oxgranitebrick.h"
#include "patterns/oximagebrick.h"
#include "patterns/oximagestringbrick.h"
#include "patterns/oxmarblebrick.h"
#include "patterns/oxnoisebrick.h"
#include "patterns/oxrandombrick.h"
#include "patterns/oxremoveinputtovoroniaction.h"
#include "patterns/oxsplinebrick.h"
#include "patterns/oxspotsbrick.h"
#include "patterns/oxtilebrick.h"
#include "patterns/oxtilerbrick.h"
#include "patterns/oxvoronoibrick.h"
#include "patterns/oxwave2dbrick.h"
#include "patterns/oxwave3dbrick.h"
#include "patterns/oxweavebrick.h"
#include "patterns/oxwoodbrick.h"
#include "surface/oxambientbrick.h"
#include "surface/oxambientocclusionbrick.h"
#include "surface/oxclaybrick.h"
#include "surface/oxdefaultenvironmentmapbrick.h"
#include "surface/oxdefaultmaterialbrick.h"
#include "surface/oxdiffusebrick.h"
#include "surface/oxdisplacebrick.h"
#include "surface/oxenvironmentmapbrick.h"
#include "surface/oxglossybrick.h"
#include "surface/oxindirectdiffusebrick.h"
#include "surface/oxmappedindirectdiffusebrick.h"
#include "surface/oxnormalmapbrick.h"
#include "surface/oxocclusionbrick.h"
#include "surface/oxrefractreflectbrick.h"
#include "surface/oxsimplesurfacebrick.h"
#include "surface/oxskinbrick.h"
#include "surface/oxspecularbrick.h"
#include "surface/oxstandarddisplacebrick.h"
#include "surface/oxsubsurfacebrick.h"
#include "surface/oxtoonbrick.h"
#include "surface/oxtoonoutlinebrick.h"
#include "surface/oxtracebrick.h"
#include "surface/oxvelvetbrick.h"

namespace oxshadermixerbaseplugin {

// Namespace-scope objects of one source file are initialised from top to bottom, so the plug-in
// object is complete before g_identity and the registrations below name it. Keep it above them, or
// they could use an object whose constructor has not run. Destruction goes the other way, so
// objects constructed after this one are gone before it is. No such order holds between source
// files, so the OxShaderMixerBase constructor must not depend on a global defined in another one.
// The object has static storage and is destroyed by the runtime; nothing may delete it.
OxShaderMixerBase g_plugin;

// A type without data whose constructor is its whole point: defining g_identity along with it runs
// the three setters once, while the library's globals are being set up. C++ allows no plain
// statements at namespace scope, so the calls need an object to carry them. The OxShaderMixerBase
// constructor already gives OxPlugin the name; author, version and description are filled in here.
// Nothing below reads g_identity, yet removing it would drop those three values.
struct PluginIdentity {
    // Runs during static initialisation, so there is no caller to report a failure to, and an
    // exception leaving it would end in std::terminate. Keep it to plain setters. It also must not
    // count on a QCoreApplication being there, since in a statically linked program this code runs
    // before main.
    PluginIdentity()
    {
        // QStringLiteral lays the characters out at compile time as constant data inside the
        // library, so no heap copy is made here. Copies of such a string share that data until
        // they are modified, which ties their lifetime to the library staying loaded.
        g_plugin.setAuthor(QStringLiteral("Oxa 3D, Inc"));
        g_plugin.setVersion(0x01000000);
        g_plugin.setDescription(QStringLiteral("Basic Shader Mixer Bricks and Classes"));
    }
} g_identity;

// The plug-in class registers itself first, followed by the other classes it supplies. A line ties
// together the plug-in object, a C++ class and a GUID text. Adding a class takes two edits: its
// header among the includes and its line here, placed where the class is to be met, since sorting
// the list would lose its order. Names such as OxDefaultInVarible and OxAddInputToVoroniAction
// have to be spelled as their headers declare them. buildDefaultMaterial creates its bricks with
// new and not through these factories, so this list does not decide what its network is made of.
OX_REGISTER_CLASS(g_plugin, OxShaderMixerBase, "EFBAFFFB-5BE2-4A71-888B-846E536FA459")
OX_REGISTER_CLASS(g_plugin, OxSimpleSurfaceBrick, "AA3EA670-D2EE-48b9-8AB5-92DF24A9FAF1")
OX_REGISTER_CLASS(g_plugin, OxValueBrick, "FB58B729-115D-4625-BFD2-C7C64E9BFDB1")
OX_REGISTER_CLASS(g_plugin, OxBinaryOpBrick, "11C678EB-38DB-4bef-92CA-134E6F6F98B1")
OX_REGISTER_CLASS(g_plugin, OxAltitudeBrick, "F63C8EB1-CD36-48b1-B4EF-99FEFB644C0B")
OX_REGISTER_CLASS(g_plugin, OxMixBrick, "37656385-CBDB-41e4-94FD-5BF418F49349")
OX_REGISTER_CLASS(g_plugin, OxVariableBrick, "8EF45D73-B128-4665-8AA9-115F01BEFCAE")
OX_REGISTER_CLASS(g_plugin, OxSimpleImagerBrick, "240912D1-EC7A-45a6-B322-90106C3C0F62")
OX_REGISTER_CLASS(g_plugin, OxUnaryOpBrick, "7046EFED-5219-439a-A2AE-8FD1E01EEE3F")
OX_REGISTER_CLASS(g_plugin, OxSplineBrick, "1B4D6370-3BB2-4e3e-9D34-07719A0866FE")
OX_REGISTER_CLASS(g_plugin, OxClampBrick, "30B5B8BD-3307-406d-9656-325CEE57DB22")
OX_REGISTER_CLASS(g_plugin, OxCompareBrick, "C645B0D1-7DB2-42e7-B1E8-5FB4C74B0C0D")
OX_REGISTER_CLASS(g_plugin, OxImageBrick, "178A38F6-96CF-41a3-A2ED-1AEB111CF290")
OX_REGISTER_CLASS(g_plugin, OxBaseLightBrick, "8FDC5406-D622-4343-857C-444C7B3F09AF")
OX_REGISTER_CLASS(g_plugin, OxAreaLightBrick, "859E170B-E1D8-419f-9774-19290B59F699")
OX_REGISTER_CLASS(g_plugin, OxPointLightBrick, "155A33B4-C7CE-40cd-881F-91559F9FFEA7")
OX_REGISTER_CLASS(g_plugin, OxDistanceLightBrick, "AA2ED433-7D76-4841-BDF2-04C4F0DEE1E9")
OX_REGISTER_CLASS(g_plugin, OxSpotLightBrick, "5BF5212F-2E6E-4819-9B34-7B85AF06AF11")
OX_REGISTER_CLASS(g_plugin, OxShadowBrick, "FDEDFCEE-B166-43a5-85AC-C38E00DFED92")
OX_REGISTER_CLASS(g_plugin, OxComponentBrick, "1ACE3FCA-C99D-4b01-AE3A-06CC0A024E98")
OX_REGISTER_CLASS(g_plugin, OxTransformBrick, "607A5A28-30E2-4805-A880-4DCA97C20A25")
OX_REGISTER_CLASS(g_plugin, OxMatrixTransformBrick, "B388310E-D8EC-475c-8963-D946899AC695")
OX_REGISTER_CLASS(g_plugin, OxNormalTransformBrick, "266425F3-C1A6-4E6A-9023-A38D490A29A7")
OX_REGISTER_CLASS(g_plugin, OxNormalMatrixTransformBrick, "14EFDBA5-E502-4C33-8C76-F368F3DDE3EC")
OX_REGISTER_CLASS(g_plugin, OxColorTransformBrick, "650FF76D-3FD9-40b1-A39D-F14782930BED")
OX_REGISTER_CLASS(g_plugin, OxDistanceBrick, "4E286245-E21D-4ddb-8857-3DF583ABDFC4")
OX_REGISTER_CLASS(g_plugin, OxLengthBrick, "5C8AF5B3-074F-4cc4-B750-0CB7088CE206")
OX_REGISTER_CLASS(g_plugin, OxNormalizeBrick, "8BE026A9-E399-462c-87D2-D3BB04E348A8")
OX_REGISTER_CLASS(g_plugin, OxAreaBrick, "2A4DAC2F-A3A3-4268-91CD-DB0C2A7E2719")
OX_REGISTER_CLASS(g_plugin, OxFaceForwardBrick, "F148D6B9-1E93-462b-BD84-DDD6CE24C299")
OX_REGISTER_CLASS(g_plugin, OxReflectVectorBrick, "603E7C03-E1EE-4244-9A93-8C77BA2B4B05")
OX_REGISTER_CLASS(g_plugin, OxRefractVectorBrick, "6579F5CA-4CDB-4211-96FF-6B6F142542BA")
OX_REGISTER_CLASS(g_plugin, OxDepthBrick, "96CBB9C1-90E6-482b-85E7-248DE84CDBB0")
OX_REGISTER_CLASS(g_plugin, OxCalculateNormalBrick, "96CBB9C1-90E6-482b-85E7-248DE84CDBB0")
OX_REGISTER_CLASS(g_plugin, OxAmbientBrick, "E89C536A-12AD-485d-8FD4-742FCBABAE4E")
OX_REGISTER_CLASS(g_plugin, OxDiffuseBrick, "D58B5379-F60D-4c6d-A7E3-DCC9BF1154E7")
OX_REGISTER_CLASS(g_plugin, OxTranslucenceBrick, "19237B2E-DDDF-427b-B57F-D117E007517B")
OX_REGISTER_CLASS(g_plugin, OxSpecularBrick, "4D97D094-5FC1-4850-BB9A-3F2142B02BC9")
OX_REGISTER_CLASS(g_plugin, OxFresnelBrick, "483D3B34-ACC2-48de-9192-08CC8A128D32")
OX_REGISTER_CLASS(g_plugin, OxNoiseBrick, "AF3B27A5-7DE7-40c0-890C-0E5DBA1CF84D")
OX_REGISTER_CLASS(g_plugin, OxToonBrick, "2479b30d-c949-4dca-aa8b-e5f18bfc0427")
OX_REGISTER_CLASS(g_plugin, OxToonOutlineBrick, "66d11697-874c-4a2b-89c7-358492571a60")
OX_REGISTER_CLASS(g_plugin, OxBackgroundBrick, "1dcea47e-2ca1-4004-a823-e3376a103511")
OX_REGISTER_CLASS(g_plugin, OxSmokeBrick, "77352fb1-8e4f-44e2-bc95-a658e9ab0138")
OX_REGISTER_CLASS(g_plugin, OxDisplaceBrick, "46AB946B-76BF-400f-9764-65D26DA93EB0")
OX_REGISTER_CLASS(g_plugin, OxStandardDisplaceBrick, "0D13D763-44C7-4ab8-BA87-B8CC7DD5D3E8")
OX_REGISTER_CLASS(g_plugin, OxNormalMapBrick, "7516B7A8-1F76-4a91-B5C9-951E65BEA8AF")
OX_REGISTER_CLASS(g_plugin, OxSimpleVolumeBrick, "64360FE9-51DD-4f17-AE79-1DDC3DDFD3E4")
OX_REGISTER_CLASS(g_plugin, OxSimpleFogBrick, "AC2E3799-C556-408e-8A10-78D54DA04D5D")
OX_REGISTER_CLASS(g_plugin, OxBakeBrick, "05767898-E093-4faf-BA76-11AB75A4D5E5")
OX_REGISTER_CLASS(g_plugin, OxSubSurfaceBrick, "3691D827-B298-4169-8CE0-DE3D755204CC")
OX_REGISTER_CLASS(g_plugin, OxRandomBrick, "B0DF8AED-67CE-421d-A24D-9BD0F361D71E")
OX_REGISTER_CLASS(g_plugin, OxTraceBrick, "74CCADD0-B8EC-4ada-84ED-23E6625115FE")
OX_REGISTER_CLASS(g_plugin, OxOcclusionBrick, "7D340B58-5642-4ce1-941D-3BC852CFF3FC")
OX_REGISTER_CLASS(g_plugin, OxIndirectDiffuseBrick, "287FA711-81AF-44c1-AE7A-D59D4B1A4095")
OX_REGISTER_CLASS(g_plugin, OxMappedIndirectDiffuseBrick, "02270445-B5EF-4024-B005-52A5805D35C4")
OX_REGISTER_CLASS(g_plugin, OxEnvironmentMapBrick, "13E5BB46-E8BF-435a-B0DC-7B0899B471E8")
OX_REGISTER_CLASS(g_plugin, OxRefractReflectBrick, "220065D4-A235-40ec-BFEF-9BFCE0321443")
OX_REGISTER_CLASS(g_plugin, OxSummingBrick, "56C06072-1200-4859-AF60-84F4EF864238")
OX_REGISTER_CLASS(g_plugin, OxAddInputToSummingAction, "400F1F30-6CA5-443a-BC09-06141D891CFC")
OX_REGISTER_CLASS(g_plugin, OxRemoveInputToSummingAction, "025347E8-67D0-4268-A73D-C81375B25F81")
OX_REGISTER_CLASS(g_plugin, OxArrayBrick, "F6EBDC0B-A6CB-4213-82E6-AFEE8C8F658F")
OX_REGISTER_CLASS(g_plugin, OxAddInputToArrayAction, "6552B4F8-B409-4A0D-947B-98E2C8D47C45")
OX_REGISTER_CLASS(g_plugin, OxRemoveInputToArrayAction, "AE862B2C-6230-45E4-BAC8-5073D2218BF9")
OX_REGISTER_CLASS(g_plugin, OxVoronoiBrick, "DAC6F87B-463C-44AA-A0BD-CB5CCA82BF81")
OX_REGISTER_CLASS(g_plugin, OxAddInputToVoroniAction, "58C88D87-B310-443A-A0A9-33DBB1D0E522")
OX_REGISTER_CLASS(g_plugin, OxRemoveInputToVoroniAction, "A440043C-9126-4B5E-BB64-16220FB28940")
OX_REGISTER_CLASS(g_plugin, OxPhotonMapGenerator, "CB032546-EBFF-4746-99C6-892EEF4B8E2B")
OX_REGISTER_CLASS(g_plugin, OxIndirectLightBrick, "6311C502-3045-46DB-9779-94765C5C3278")
OX_REGISTER_CLASS(g_plugin, OxShadowCatcherBrick, "79C4D693-6843-4EE0-9A98-FFE836758236")
OX_REGISTER_CLASS(g_plugin, OxMarbleBrick, "3A7D8F5D-94A3-45a7-A631-B13F1CDA9401")
OX_REGISTER_CLASS(g_plugin, OxRayTypeBrick, "310226D3-1333-49DB-B979-0D65B3E54E26")
OX_REGISTER_CLASS(g_plugin, OxRayDepthBrick, "C7FB7020-9C51-44AA-8557-5F1B91290B90")
OX_REGISTER_CLASS(g_plugin, OxIfElseBrick, "E37C4986-5502-4C0C-BAC0-EEDB9D33A738")
OX_REGISTER_CLASS(g_plugin, OxAddInputToIfElseAction, "1871D5EC-6A27-42DE-A91B-D218ECB62F34")
OX_REGISTER_CLASS(g_plugin, OxRemoveInputToIfElseAction, "36CFB023-95BC-460A-8E85-C409919E0A59")
OX_REGISTER_CLASS(g_plugin, OxVelvetBrick, "B0AF39F1-2443-45BD-9FF8-222159D08F37")
OX_REGISTER_CLASS(g_plugin, OxWeaveBrick, "E00DC2ED-0E18-4B86-B51E-E0E334EC71C1")
OX_REGISTER_CLASS(g_plugin, OxWave2DBrick, "81F2B405-E4C5-44B5-8A16-6A9E1573D513")
OX_REGISTER_CLASS(g_plugin, OxWave3DBrick, "81F2B405-E4C5-44B5-8A16-6A9E1573D513")
OX_REGISTER_CLASS(g_plugin, OxCausticSurfaceBrick, "0FA53DEA-7646-4E5E-92B3-DB31B6004BDA")
OX_REGISTER_CLASS(g_plugin, OxCausticBrick, "79CA9F05-B2C8-497F-AE82-8A7E62AA5AB2")
OX_REGISTER_CLASS(g_plugin, OxSpotsBrick, "C6045BCE-3346-41A8-A308-0E40FA2CDDD1")
OX_REGISTER_CLASS(g_plugin, OxGlossyBrick, "B785B33D-7412-4a9e-9B8F-853D3EBC77EC")
OX_REGISTER_CLASS(g_plugin, OxEdgeBlendBrick, "AB7A945C-7BCC-49F3-AFEA-3072A68109C3")
OX_REGISTER_CLASS(g_plugin, OxFractalSumBrick, "60301CB7-A851-413E-93CD-9800788365D8")
OX_REGISTER_CLASS(g_plugin, OxTilerBrick, "2916D77C-421C-4EB8-94DE-85098C1B4E6B")
OX_REGISTER_CLASS(g_plugin, OxCheckerBrick, "5D024B65-411F-4067-8502-88BB2B42DAFF")
OX_REGISTER_CLASS(g_plugin, OxRayMarcherBrick, "227767A1-EE65-47c2-AADD-30572B5F23DE")
OX_REGISTER_CLASS(g_plugin, OxDefaultMaterialBrick, "967BE729-3128-463A-9664-BB99A31FFF6C")
OX_REGISTER_CLASS(g_plugin, OxDefaultEnvironmentMapBrick, "50C1C1BB-78C6-4316-8B0B-30D1F559C34A")
OX_REGISTER_CLASS(g_plugin, OxAmbientOcclusionBrick, "EF27D075-E107-47AE-8E7A-FF15A5E7FAF2")
OX_REGISTER_CLASS(g_plugin, OxGelLightBrick, "0B821BB0-2B1E-4B35-B979-D00839B345FF")
OX_REGISTER_CLASS(g_plugin, OxWoodBrick, "BD417A19-1ECC-4989-81D6-DF5E74DB819F")
OX_REGISTER_CLASS(g_plugin, OxLightDecayBrick, "0064C45B-BB6B-432d-863C-8E80DD44D3A5")
OX_REGISTER_CLASS(g_plugin, OxGraniteBrick, "7833EC97-65B5-4431-A27C-0B32785F0589")
OX_REGISTER_CLASS(g_plugin, OxBrickBrick, "98E59732-E125-404c-BAAE-2FAFB44A95BD")
OX_REGISTER_CLASS(g_plugin, OxBrickDisplacementBrick, "07BE7C65-B24C-4ca8-8F8C-4E487D736FA7")
OX_REGISTER_CLASS(g_plugin, OxBlueMarbleBrick, "EAEF9A25-E8C7-4ad0-8EA2-A9EA2AE946B0")
OX_REGISTER_CLASS(g_plugin, OxClayBrick, "73C19115-F389-4d8b-A6E1-FD3259BAD63D")
OX_REGISTER_CLASS(g_plugin, OxSkinBrick, "F109A55E-38F8-4530-9745-1823874FF0D7")
OX_REGISTER_CLASS(g_plugin, OxCloudsBrick, "BDC59567-C2E5-48a6-8EB0-6BAE92A71669")
OX_REGISTER_CLASS(g_plugin, OxPointBrick, "133DB478-3446-46cb-B0B0-9A033FF3CD9B")
OX_REGISTER_CLASS(g_plugin, OxDepthCueBrick, "CCB8464F-160E-49cc-89A8-0F9797F9A31B")
OX_REGISTER_CLASS(g_plugin, OxTileBrick, "45D68D3F-8B49-45c1-97D3-8D35A1AA32E6")
OX_REGISTER_CLASS(g_plugin, OxBuilderMacroBrick, "E4E47C75-0AEA-4541-BC39-63D58525EAB2")
OX_REGISTER_CLASS(g_plugin, OxSetMacroAction, "33DCD231-7926-4F10-BC5D-B1D20224BE03")
OX_REGISTER_CLASS(g_plugin, OxSetRenderTimeAction, "E7288F69-BC69-409A-9A09-308458FB3471")
OX_REGISTER_CLASS(g_plugin, OxDefaultInVarible, "B2352529-C708-44bf-B3F1-11C202B14D21")
OX_REGISTER_CLASS(g_plugin, OxEndBrick, "D9D035A1-5D68-4f54-9FE1-E83CC9CC15A3")
OX_REGISTER_CLASS(g_plugin, OxImageStringBrick, "6039502F-A11B-436B-9265-7719FB57DFF7")
OX_REGISTER_CLASS(g_plugin, OxFileStringBrick, "7C8EE70F-EDF8-486D-91BE-C6D632BBD675")

} // namespace oxshadermixerbaseplugin

// Pairs a mode's label with a shading-language statement whose % names are placeholders. With base
// 0.8, layer 0.5 and alpha 0.5, Mix gives 0.65, Add 1.05, Subtract 0.55, Multiply 0.6 and Screen
// 0.85; nothing in the statements limits a result to the range 0 to 1. Dissolve does not blend: it
// takes the whole layer when a random number falls below alpha, otherwise the base. A mode's index
// is its position, from Layer Mix at 0 to Layer Screen at 5, so inserting one shifts those after
// it. Static objects in other source files cannot rely on the list being filled yet.
const QVector<OxMixBlendMode> OxMixBrick::s_blendModes = {
    {QStringLiteral("Layer Mix"), QStringLiteral("%out = mix(%base,%layer,%alpha);")},
    {QStringLiteral("Layer Add"), QStringLiteral("%out = %base + (%layer * %alpha);")},
    {QStringLiteral("Layer Subtract"), QStringLiteral("%out = %base + ((%layer-1)*%alpha);")},
    {QStringLiteral("Layer Multiply"), QStringLiteral("%out = %base * ((%layer*%alpha)+(1-%alpha));")},
    {QStringLiteral("Layer Dissolve"), QStringLiteral("if(float random()< %alpha){%out = %layer;}else{%out = %base;}")},
    {QStringLiteral("Layer Screen"), QStringLiteral("%out = 1-( (1-%base) * ( 1-(%layer * %alpha) ) );")},
};

// Standing outside the namespace, this line has to name the object in full. It takes the same
// g_plugin that the registrations were given, so the entry and the class list belong to one
// plug-in object; naming another object here would part them. The globals above, among them the
// identity values and the blend modes, are set up when the library loads, before the host can come
// in through the entry. The namespace keeps g_plugin and g_identity from clashing with globals of
// the same name when several plug-ins are linked into one program.
OX_DECLARE_PLUGIN_ENTRY(oxshadermixerbaseplugin::g_plugin)
