// The example definitions of the built-in library: each network computes what
// its name says, and its preview shows the same on a sphere (or a plane of
// light, a fogged or filled frame).
#include "libraryexamples.h"

#include "libraryblocks.h"
#include "librarynetwork.h"
#include "lighttype.h"
#include "tshaderblock.h"
#include "tshaderkeys.h"
#include "vdshaderdef.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

constexpr qint32 C = RslType::Color;
constexpr qint32 F = RslType::Float;
constexpr qint32 P = RslType::Point;
constexpr qint32 V = RslType::Vector;

// Catalogue indices of the blocks the examples use.
enum Catalogue : int {
    // The values must match the catalogue, so they are written out and the order of the list means
    // nothing: Add is 118 and stands before Radians, 114.
    CalculateNormal = 11,
    Depth = 20,
    Illuminate = 34,
    Solar = 77,
    Add = 118,
    Radians = 114,
    Alpha = 134,
    GlobalCi = 141,
    GlobalI = 145,
    GlobalN = 147,
    GlobalOi = 151,
    GlobalP = 154,
    GlobalPI = 155,
    GlobalS = 157,
    GlobalT = 158,
    AmbientMacro = 170,
    ImageMacro = 171,
    DiffuseMacro = 173,
    DisplaceMacro = 174,
    IblMacro = 179,
    AttenuationMacro = 182,
    MetallicMacro = 183,
    PlasticMacro = 187,
    ShadingNormalMacro = 191,
    ShadowMacro = 192,
    SpecularMacro = 193,
    GrayTextureMacro = 199,
};

// ---- Networks ----

TShaderOutput* existing(LibraryNetwork& n, const char* variable)
{
    return n.existingParameter(variable);
}

// Ci = Os * color, Oi = Os.
void finishSurface(LibraryNetwork& n, TShaderOutput* color)
{
    TShaderOutput* opacity = existing(n, "Os");
    // A surface shader has to deliver Ci already weighted by its opacity: a color of 0.8 at an
    // opacity of 0.5 leaves as 0.4. Callers pass the plain color; weighting it beforehand would
    // apply the opacity twice.
    n.setRoot(RootKind::Surface, 0, n.macro("Opacity Weighted", C, "(%1% * %2%)", {opacity, color}));
    n.setRoot(RootKind::Surface, 1, opacity);
}

TShaderOutput* shaderSpacePoint(LibraryNetwork& n)
{
    // P arrives in the renderer's current space. In shader space the pattern stays fixed to the
    // object instead of sliding over it when the camera moves.
    return n.macro("Shader Space", P, "transform( \"shader\", %1% )", {n.catalogue(GlobalP)});
}

// Describes a parameter without making it, so that a pattern can be given its settings as plain
// data. The value is number text, as it appears in shader code.
struct FloatSetting {
    const char* variable;
    const char* label;
    const char* value;

    TShaderOutput* make(LibraryNetwork& n) const { return n.floatParameter(variable, label, value); }
};

struct ColorSetting {
    const char* variable;
    const char* label;
    // The channels run from 0 to 255, while shading code counts from 0 to 1: 13, 26, 115 is about
    // color( 0.05, 0.1, 0.45 ).
    int red;
    int green;
    int blue;

    TShaderOutput* make(LibraryNetwork& n) const { return n.colorParameter(variable, label, red, green, blue); }
};

// The colour that `function` of `code` gives at the shader-space point for two
// float and two colour parameters (a braced list makes them in its order).
TShaderOutput* twoColorPattern(LibraryNetwork& n, const char* name, const char* function, const FloatSetting (&floats)[2],
                               const ColorSetting (&colors)[2], const QByteArray& code)
{
    // The call fixes the signature that `function` must have: the point first, then the two
    // floats, then the two colors. For "oxVeinedMarble" the text becomes "oxVeinedMarble( %1%,
    // %2%, %3%, %4%, %5% )". The array must outlive the macro call, which gets a pointer into it.
    const QByteArray call = QByteArray(function) + "( %1%, %2%, %3%, %4%, %5% )";
    return n.macro(name, C, call.constData(),
                   {shaderSpacePoint(n), floats[0].make(n), floats[1].make(n), colors[0].make(n), colors[1].make(n)},
                   code.constData());
}

void buildSimplePlastic(LibraryNetwork& n)
{
    // The null entries hold the places of Ka and Kd, so that Ks comes fourth and roughness fifth,
    // as in the full list of fullPlastic.
    finishSurface(n, n.catalogue(PlasticMacro, {existing(n, "Cs"), nullptr, nullptr, n.floatParameter("Ks", "Specular", "0.5"),
                                                n.floatParameter("roughness", "Roughness", "0.1")}));
}

// The three channels of the diffuse light are averaged before the power is taken, so the result is
// a plain strength. Light of 0.6, 0.5, 0.4 averages 0.5, and an exponent of 2 turns that into
// 0.25, which deepens the dim parts. The max keeps a negative base away from pow.
const char* const powerCode = "float oxPowerShade( normal Nf; float Exponent )\n{\n\tcolor D = diffuse( Nf );\n"
                              "\treturn pow( max( ( comp( D, 0 ) + comp( D, 1 ) + comp( D, 2 ) ) / 3, 0 ), Exponent );\n}\n";

void buildPower(LibraryNetwork& n)
{
    TShaderOutput* normal = n.catalogue(ShadingNormalMacro);
    TShaderOutput* shaded = n.macro("Power Shade", C, "(%1% * oxPowerShade( %2%, %3% ))",
                                    {existing(n, "Cs"), normal, n.floatParameter("Exponent", "Power", "2")}, powerCode);
    // The highlight is added after the power has been applied, so the exponent shapes the diffuse
    // part alone.
    TShaderOutput* highlight = n.catalogue(SpecularMacro, {nullptr, n.floatParameter("Ks", "Specular", "0.4")});
    finishSurface(n, n.catalogue(Add, {shaded, highlight}));
}

void buildSimpleSkin(LibraryNetwork& n)
{
    // The inputs follow the order of the skin macro's own list, and the values repeat its
    // defaults: 64, 26, 20 is about color( 0.25, 0.1, 0.08 ). The exception is the skin color,
    // which comes from Cs.
    finishSurface(n, n.place(newSkinMacroBlock(),
                             {existing(n, "Cs"), n.floatParameter("Kd", "Diffuse", "0.8"),
                              n.colorParameter("SheenColor", "Sheen Color", 64, 26, 20),
                              n.floatParameter("Ks", "Specular", "0.2"), n.floatParameter("roughness", "Roughness", "0.3")}));
}

// The pupil is mixed last so that it lies over the iris. With sizes 0.2 and 0.08, T = 0.05 gives
// the pupil, T = 0.1 the iris and T = 0.5 the sclera. Each smoothstep spreads its edge by 0.01 to
// both sides, which softens the border.
const char* const eyeballCode =
    "color oxEyeball( float T; color Sclera; color Iris; color Pupil; float IrisSize; float PupilSize )\n{\n"
    "\tcolor C = mix( Iris, Sclera, smoothstep( IrisSize - 0.01, IrisSize + 0.01, T ) );\n"
    "\treturn mix( Pupil, C, smoothstep( PupilSize - 0.01, PupilSize + 0.01, T ) );\n}\n";

void buildEyeball(LibraryNetwork& n)
{
    // The rings follow t, so the pupil sits around the pole where t is 0.
    TShaderOutput* eye = n.macro(
        "Eyeball", C, "oxEyeball( %1%, %2%, %3%, %4%, %5%, %6% )",
        {n.catalogue(GlobalT), n.colorParameter("ScleraColor", "Sclera Color", 240, 236, 228),
         n.colorParameter("IrisColor", "Iris Color", 60, 110, 160), n.colorParameter("PupilColor", "Pupil Color", 5, 5, 5),
         n.floatParameter("IrisSize", "Iris Size", "0.2"), n.floatParameter("PupilSize", "Pupil Size", "0.08")},
        eyeballCode);
    finishSurface(n, n.catalogue(PlasticMacro, {eye, nullptr, n.floatParameter("Kd", "Diffuse", "0.7"),
                                                n.floatParameter("Ks", "Specular", "0.8"),
                                                n.floatParameter("roughness", "Roughness", "0.05")}));
}

// Adds four layers of noise, each at twice the frequency and half the weight of the one before.
// The noise runs from 0 to 1; doubling it, taking 1 away and dropping the sign gives sharp creases
// where it crosses 0.5. The sum lies between 0 and 1 + 0.5 + 0.25 + 0.125 = 1.875.
const char* const turbulenceCode = "float oxTurbulence( point Q )\n{\n"
                                   "\treturn abs( 2 * float noise( Q ) - 1 ) + abs( 2 * float noise( Q * 2 ) - 1 ) / 2 +\n"
                                   "\t\tabs( 2 * float noise( Q * 4 ) - 1 ) / 4 + abs( 2 * float noise( Q * 8 ) - 1 ) / 8;\n}\n";

const QByteArray veinsCode = QByteArray(turbulenceCode) +
                             "color oxVeinedMarble( point Pp; float Frequency; float VeinWidth; color Base; color Vein )\n{\n"
                             "\tfloat veins = 1 - smoothstep( 0, VeinWidth, oxTurbulence( Pp * Frequency ) );\n"
                             "\treturn mix( Base, Vein, veins );\n}\n";

void buildVeinedMarble(LibraryNetwork& n)
{
    TShaderOutput* marble = twoColorPattern(
        n, "Veined Marble", "oxVeinedMarble", {{"Frequency", "Frequency", "4"}, {"VeinWidth", "Vein Width", "0.3"}},
        {{"BaseColor", "Base Color", 235, 232, 225}, {"VeinColor", "Vein Color", 90, 80, 75}}, veinsCode);
    finishSurface(n, n.catalogue(PlasticMacro, {marble, nullptr, nullptr, n.floatParameter("Ks", "Specular", "0.6")}));
}

// The sine is brought into 0 to 1 and then colored in two halves that meet at Mid. At m = 0.25 the
// inner mix is halfway from Dark to Mid and the outer one adds nothing; at m = 0.5 both give
// exactly Mid, so no seam shows.
const QByteArray blueMarbleCode =
    QByteArray(turbulenceCode) +
    "color oxBlueMarble( point Pp; float Scale; float Swirl; color Dark; color Light )\n{\n"
    "\tpoint Q = Pp * Scale;\n"
    "\tfloat m = 0.5 + 0.5 * sin( 3 * xcomp( Q ) + Swirl * oxTurbulence( Q ) );\n"
    "\tcolor Mid = mix( Dark, Light, 0.5 );\n"
    "\treturn mix( mix( Dark, Mid, smoothstep( 0, 0.5, m ) ), Light, smoothstep( 0.5, 1, m ) );\n}\n";

void buildBlueMarble(LibraryNetwork& n)
{
    // The swirl and both colors are fixed in the text; the scale is the one pattern setting a user
    // can change.
    TShaderOutput* marble =
        n.macro("Blue Marble", C, "oxBlueMarble( %1%, %2%, 6, color( 0.05, 0.1, 0.45 ), color( 0.85, 0.9, 1 ) )",
                {shaderSpacePoint(n), n.floatParameter("Scale", "Scale", "2")}, blueMarbleCode.constData());
    finishSurface(n, n.catalogue(PlasticMacro, {marble}));
}

void buildBlueMarbleMod(LibraryNetwork& n)
{
    // Offers as parameters what buildBlueMarble fixes. The defaults are the same values, with the
    // colors rewritten from 0 to 1 into 0 to 255, so both start from the same pattern.
    TShaderOutput* marble =
        twoColorPattern(n, "Blue Marble", "oxBlueMarble", {{"Scale", "Scale", "2"}, {"Swirl", "Swirl", "6"}},
                        {{"DarkColor", "Dark Color", 13, 26, 115}, {"LightColor", "Light Color", 217, 230, 255}}, blueMarbleCode);
    finishSurface(n, n.catalogue(PlasticMacro, {marble, nullptr, nullptr, n.floatParameter("Ks", "Specular", "0.5"),
                                                n.floatParameter("roughness", "Roughness", "0.1")}));
}

void buildChecker(LibraryNetwork& n)
{
    // The sum of the two cell numbers is even or odd, and mod turns that into a mix weight of 0 or
    // 1. With 8 checks, s = 0.3 and t = 0.2 fall in cells 2 and 1; their sum 3 gives 1, the second
    // color.
    TShaderOutput* checks = n.macro("Checker", C, "mix( %1%, %2%, mod( floor( %3% * %5% ) + floor( %4% * %5% ), 2 ) )",
                                    {n.colorParameter("BlackColor", "First Color", 20, 20, 20),
                                     n.colorParameter("WhiteColor", "Second Color", 240, 240, 240), n.catalogue(GlobalS),
                                     n.catalogue(GlobalT), n.floatParameter("Frequency", "Checks", "8")});
    TShaderOutput* ambient = n.catalogue(AmbientMacro, {checks});
    finishSurface(n, n.catalogue(Add, {ambient, n.catalogue(DiffuseMacro, {checks})}));
}

void buildGlow(LibraryNetwork& n)
{
    // The text refers to its exponent as %2%, so every macro that uses it must list the falloff
    // second. The abs makes surfaces facing away glow like those facing the eye.
    const char* const facing = "pow( abs( normalize( N ) . normalize( I ) ), %2% )";
    TShaderOutput* falloff = n.floatParameter("Falloff", "Falloff", "2");
    TShaderOutput* color = n.colorParameter("GlowColor", "Glow Color", 255, 200, 80);
    TShaderOutput* glow = n.macro("Glow", C, QByteArray("(%1% * ").append(facing).append(")").constData(), {color, falloff});
    n.setRoot(RootKind::Surface, 0, glow);
    // The color is passed although this text has no %1%, because it keeps the falloff in second
    // place. Glow and opacity carry the same factor, so the color is already weighted and
    // finishSurface is not used: at a cosine of 0.5 and a falloff of 2 both are scaled by 0.25.
    n.setRoot(RootKind::Surface, 1,
              n.macro("Glow Opacity", C, QByteArray("color( ").append(facing).append(" )").constData(), {color, falloff}));
}

void buildConstant(LibraryNetwork& n)
{
    finishSurface(n, existing(n, "Cs"));
}

void buildMatte(LibraryNetwork& n)
{
    TShaderOutput* color = existing(n, "Cs");
    TShaderOutput* ambient = n.catalogue(AmbientMacro, {color, n.floatParameter("Ka", "Ambient", "1")});
    TShaderOutput* diffuse = n.catalogue(DiffuseMacro, {color, n.floatParameter("Kd", "Diffuse", "1")});
    finishSurface(n, n.catalogue(Add, {ambient, diffuse}));
}

void buildMetal(LibraryNetwork& n)
{
    // The ambient weight comes last here, unlike the plastic macro, where it follows the color.
    finishSurface(n, n.catalogue(MetallicMacro,
                                 {existing(n, "Cs"), n.floatParameter("Ks", "Specular", "1"),
                                  n.floatParameter("roughness", "Roughness", "0.1"), n.floatParameter("Ka", "Ambient", "1")}));
}

TShaderOutput* fullPlastic(LibraryNetwork& n, TShaderOutput* color)
{
    // Fills all six inputs, and so shows the order that the shorter plastic lists above and below
    // depend on. The plain and the painted plastic differ just in the color they hand in.
    return n.catalogue(PlasticMacro,
                       {color, n.floatParameter("Ka", "Ambient", "1"), n.floatParameter("Kd", "Diffuse", "0.5"),
                        n.floatParameter("Ks", "Specular", "0.5"), n.floatParameter("roughness", "Roughness", "0.1"),
                        n.colorParameter("specularcolor", "Specular Color", 255, 255, 255)});
}

void buildPlastic(LibraryNetwork& n)
{
    finishSurface(n, fullPlastic(n, existing(n, "Cs")));
}

TShaderOutput* paintedColor(LibraryNetwork& n)
{
    return n.catalogue(ImageMacro, {n.textureParameter("texturename", "Texture"), existing(n, "Cs")});
}

void buildPaintedPlastic(LibraryNetwork& n)
{
    finishSurface(n, fullPlastic(n, paintedColor(n)));
}

void buildMatteSimple(LibraryNetwork& n)
{
    TShaderOutput* color = existing(n, "Cs");
    // The same sum as in buildMatte, but without parameters for the two weights.
    finishSurface(n, n.catalogue(Add, {n.catalogue(AmbientMacro, {color}), n.catalogue(DiffuseMacro, {color})}));
}

void buildMetalSimple(LibraryNetwork& n)
{
    finishSurface(n, n.catalogue(MetallicMacro, {existing(n, "Cs")}));
}

void buildPlasticSimple(LibraryNetwork& n)
{
    finishSurface(n, n.catalogue(PlasticMacro, {existing(n, "Cs")}));
}

void buildPaintedPlasticSimple(LibraryNetwork& n)
{
    finishSurface(n, n.catalogue(PlasticMacro, {paintedColor(n)}));
}

TShaderOutput* lightColor(LibraryNetwork& n)
{
    return n.macro("Light Color", C, "(%1% * %2%)", {existing(n, "intensity"), existing(n, "lightColor")});
}

// The light's color weakened with distance (no weakening for a decay of 0).
TShaderOutput* attenuatedColor(LibraryNetwork& n, TShaderOutput* from)
{
    // The intensity goes in here, so the product below takes the bare light color; using
    // lightColor() there would count the intensity twice.
    TShaderOutput* strength =
        n.catalogue(AttenuationMacro, {existing(n, "intensity"), n.floatParameter("decay", "Decay", "0"), from});
    return n.macro("Attenuated Color", C, "(%1% * %2%)", {strength, existing(n, "lightColor")});
}

TShaderOutput* lightAxis(LibraryNetwork& n)
{
    // The inputs are listed as from, to, so the second minus the first points out of the light:
    // from (0, 0, 0) to (0, 0, 5) gives (0, 0, 1). The two points must differ for the axis to have
    // a direction.
    return n.macro("Light Axis", V, "normalize( %2% - %1% )", {existing(n, "from"), existing(n, "to")});
}

void lightFrom(LibraryNetwork& n, TShaderBlock* statement)
{
    // The root is fed by the statement block's first output, so the block must have one.
    n.setRoot(RootKind::Light, 0, statement->outputs.first());
}

void buildAmbientLight(LibraryNetwork& n)
{
    // A light shader with neither an illuminate nor a solar statement acts as an ambient light, so
    // the color is wired straight to the root.
    n.setRoot(RootKind::Light, 0, lightColor(n));
}

void buildAreaLight(LibraryNetwork& n)
{
    // An angle of PI / 2 around the normal opens the cone to the whole half space in front of the
    // surface. The light leaves from P, the point on the lamp being sampled, and the decay is
    // measured from that same point.
    TShaderOutput* halfSphere = n.macro("Half Sphere", F, "(%1% / 2)", {n.catalogue(GlobalPI)});
    TShaderOutput* position = n.catalogue(GlobalP);
    lightFrom(n, n.catalogueBlock(Illuminate, {position, n.catalogue(GlobalN), halfSphere, attenuatedColor(n, position)}));
}

void buildDistantLight(LibraryNetwork& n)
{
    // A solar angle of 0 makes all rays parallel to the axis. The color is not attenuated, since
    // such a light has no position to measure a distance from.
    lightFrom(n, n.catalogueBlock(Solar, {lightAxis(n), n.macro("Parallel", F, "0", {}), lightColor(n)}));
}

void buildIblLight(LibraryNetwork& n)
{
    // The intensity is an input of the image macro, so the tint multiplies by the light color
    // alone.
    TShaderOutput* image = n.catalogue(IblMacro, {n.textureParameter("EnvMap", "Environment Map"), existing(n, "intensity")});
    n.setRoot(RootKind::Light, 0, n.macro("Tinted Image", C, "(%1% * %2%)", {image, existing(n, "lightColor")}));
}

void buildPointLight(LibraryNetwork& n)
{
    TShaderOutput* from = existing(n, "from");
    // The null entries hold the places where buildSpotLight gives an axis and a cone angle; a
    // point light has neither.
    lightFrom(n, n.catalogueBlock(Illuminate, {from, nullptr, nullptr, attenuatedColor(n, from)}));
}

// The cosine falls as the angle grows, so the outer edge is the lower bound of the smoothstep. For
// a cone of 30 degrees with a delta of 5 the bounds are 0.866 and 0.906; at 27.5 degrees the
// cosine is 0.887 and the edge factor about one half. Ln is divided by its length but Axis is not,
// so the axis must come in normalized. The max keeps points behind the light from giving pow a
// negative base.
const char* const spotConeCode =
    "float oxSpotCone( vector Ln; vector Axis; float ConeAngle; float ConeDelta; float BeamDistribution )\n{\n"
    "\tfloat cosangle = ( Ln . Axis ) / length( Ln );\n"
    "\treturn pow( max( cosangle, 0 ), BeamDistribution ) *\n"
    "\t\tsmoothstep( cos( radians( ConeAngle ) ), cos( radians( ConeAngle - ConeDelta ) ), cosangle );\n}\n";

TShaderOutput* spotCone(LibraryNetwork& n, TShaderOutput* axis, TShaderOutput* coneAngle)
{
    // L is written into the text because it is a variable of the shading language, set inside an
    // illuminate statement. The result must therefore feed the color of such a block.
    return n.macro("Spot Cone", F, "oxSpotCone( L, %1%, %2%, %3%, %4% )",
                   {axis, coneAngle, n.floatParameter("coneDeltaAngle", "Cone Delta Angle", "5"),
                    n.floatParameter("beamDistribution", "Beam Distribution", "2")},
                   spotConeCode);
}

void buildSpotLight(LibraryNetwork& n)
{
    TShaderOutput* from = existing(n, "from");
    TShaderOutput* axis = lightAxis(n);
    TShaderOutput* coneAngle = n.floatParameter("coneAngle", "Cone Angle", "30");
    TShaderOutput* color = n.macro("Spot Color", C, "(%1% * %2%)", {spotCone(n, axis, coneAngle), attenuatedColor(n, from)});
    // One cone angle feeds both the soft edge and the statement's cut-off, so the two end
    // together. The parameter is in degrees: oxSpotCone converts it itself, but the statement
    // takes radians, about 0.524 for 30.
    lightFrom(n, n.catalogueBlock(Illuminate, {from, axis, n.catalogue(Radians, {coneAngle}), color}));
}

void buildUberlight(LibraryNetwork& n)
{
    TShaderOutput* from = existing(n, "from");
    TShaderOutput* axis = lightAxis(n);
    TShaderOutput* coneAngle = n.floatParameter("coneAngle", "Cone Angle", "40");
    TShaderOutput* shadow = n.catalogue(ShadowMacro, {existing(n, "shadowmap")});
    // Light fades in between `cuton` and 1.1 times that distance, and out over the last tenth
    // before `cutoff`. With the defaults it rises from 0.01 to 0.011 and falls from 90000 to
    // 100000.
    TShaderOutput* range = n.macro(
        "Cut On Cut Off", F, "(smoothstep( %1%, %1% * 1.1, length( L ) ) * (1 - smoothstep( %2% * 0.9, %2%, length( L ) )))",
        {n.floatParameter("cuton", "Cut On", "0.01"), n.floatParameter("cutoff", "Cut Off", "100000")});
    // The shadow value counts blocked light, so it is taken from 1: a value of 1 leaves no light
    // and 0 leaves all of it.
    TShaderOutput* color = n.macro("Uberlight Color", C, "(%1% * %2% * %3% * (1 - %4%))",
                                   {attenuatedColor(n, from), spotCone(n, axis, coneAngle), range, shadow});
    lightFrom(n, n.catalogueBlock(Illuminate, {from, axis, n.catalogue(Radians, {coneAngle}), color}));
}

// Moves P along N by `amount` and recomputes the normal; `bumpOnly` keeps P.
void displaceBy(LibraryNetwork& n, TShaderOutput* amount, bool bumpOnly)
{
    TShaderOutput* moved = n.catalogue(DisplaceMacro, {n.floatParameter("Km", "Displacement Strength", "1"), amount});
    // The normal comes from the moved point in both cases. For a bump this is the whole effect;
    // for a displacement, shading with the old normal would hide the new shape.
    n.setRoot(RootKind::Displacement, 1, n.catalogue(CalculateNormal, {moved}));
    if (!bumpOnly)
        n.setRoot(RootKind::Displacement, 0, moved);
}

void buildDisplace(LibraryNetwork& n)
{
    displaceBy(n,
               n.catalogue(GrayTextureMacro, {n.textureParameter("DisplacementMap", "Displacement Map"),
                                              n.floatParameter("Amount", "Amount", "0.1")}),
               false);
}

void buildBumpy(LibraryNetwork& n)
{
    displaceBy(n,
               n.catalogue(GrayTextureMacro,
                           {n.textureParameter("texturename", "Bump Map"), n.floatParameter("Amount", "Amount", "0.05")}),
               true);
}

void buildRipple(LibraryNetwork& n)
{
    // The root gives the distance from the middle of the patch, ( 0.5, 0.5 ), and the frequency
    // counts the rings per unit of that distance. At s = 0.525, t = 0.5 the distance is 0.025, so
    // a frequency of 10 gives sin( PI / 2 ) = 1 and the full amplitude of 0.02.
    displaceBy(n,
               n.macro("Ripple", F,
                       "(%1% * sin( %2% * 2 * PI * sqrt( ( %3% - 0.5 ) * ( %3% - 0.5 ) + ( %4% - 0.5 ) * ( %4% - 0.5 ) ) ))",
                       {n.floatParameter("Amplitude", "Amplitude", "0.02"), n.floatParameter("Frequency", "Frequency", "10"),
                        n.catalogue(GlobalS), n.catalogue(GlobalT)}),
               false);
}

// Blends the ray's color and opacity toward the fog by `amount` (0..1).
void fogVolume(LibraryNetwork& n, TShaderOutput* amount, TShaderOutput* background)
{
    // The same amount drives color and opacity so that they stay matched. An amount of 0.25 takes
    // a color of 0.8 against a fog of 0.4 to 0.7, and an opacity of 0.2 to 0.4.
    n.setRoot(RootKind::Volume, 0,
              n.macro("Fogged Color", C, "mix( %1%, %2%, %3% )", {n.catalogue(GlobalCi), background, amount}));
    n.setRoot(RootKind::Volume, 1,
              n.macro("Fogged Opacity", C, "mix( %1%, color( 1, 1, 1 ), %2% )", {n.catalogue(GlobalOi), amount}));
}

TShaderOutput* depthCueAmount(LibraryNetwork& n, TShaderOutput* near, TShaderOutput* far)
{
    // Depth 4 between near 2 and far 10 gives ( 4 - 2 ) / 8 = 0.25. The max avoids a division by
    // zero when the distances are equal; the result then jumps from 0 to 1 just behind that depth.
    return n.macro("Depth Cue", F, "clamp( ( %1% - %2% ) / max( %3% - %2%, 1e-6 ), 0, 1 )",
                   {n.catalogue(Depth, {n.catalogue(GlobalP)}), near, far});
}

void buildDepthCue(LibraryNetwork& n)
{
    fogVolume(n,
              depthCueAmount(n, n.floatParameter("mindistance", "Near Distance", "0"),
                             n.floatParameter("maxdistance", "Far Distance", "1")),
              n.colorParameter("background", "Background", 0, 0, 0));
}

void buildDepthCueSimple(LibraryNetwork& n)
{
    // Macros without inputs act as constants here, with the values that buildDepthCue has as
    // defaults, so nothing is left for the user to set.
    fogVolume(n, depthCueAmount(n, n.macro("Near", F, "0", {}), n.macro("Far", F, "1", {})),
              n.macro("Black", C, "color( 0, 0, 0 )", {}));
}

TShaderOutput* fogAmount(LibraryNetwork& n, TShaderOutput* distance)
{
    return n.macro("Fog", F, "(1 - exp( -length( %1% ) / max( %2%, 1e-6 ) ))", {n.catalogue(GlobalI), distance});
}

void buildFog(LibraryNetwork& n)
{
    fogVolume(n, fogAmount(n, n.floatParameter("distance", "Distance", "100")),
              n.colorParameter("background", "Background", 128, 128, 140));
}

void buildFogSimple(LibraryNetwork& n)
{
    // The distance stays a parameter; just the color is fixed, to about the default 128, 128, 140
    // of buildFog.
    fogVolume(n, fogAmount(n, n.floatParameter("distance", "Distance", "100")),
              n.macro("Gray", C, "color( 0.5, 0.5, 0.55 )", {}));
}

void buildImager(LibraryNetwork& n)
{
    // The exposure counts in stops: 1 doubles the color, -1 halves it. With the defaults, a white
    // tint and 0, the image passes through unchanged.
    n.setRoot(RootKind::Imager, 0,
              n.macro("Exposure", C, "(%1% * %2% * pow( 2, %3% ))",
                      {n.catalogue(GlobalCi), n.colorParameter("Tint", "Tint", 255, 255, 255),
                       n.floatParameter("Exposure", "Exposure", "0")}));
}

TShaderOutput* behindImage(LibraryNetwork& n, TShaderOutput* background)
{
    // Ci is already weighted by its coverage, so it is added whole and the background fills the
    // rest: an alpha of 0.25 lets through 0.75 of it.
    return n.macro("Background", C, "(%1% + ( 1 - %2% ) * %3%)", {n.catalogue(GlobalCi), n.catalogue(Alpha), background});
}

void buildBackground(LibraryNetwork& n)
{
    n.setRoot(RootKind::Imager, 0, behindImage(n, n.colorParameter("bgcolor", "Background Color", 64, 90, 140)));
    // With the background filled in, no pixel is transparent any more, so opacity and alpha are
    // both set to 1. The simple variant sets the color alone.
    n.setRoot(RootKind::Imager, 1, n.macro("Opaque", C, "color( 1, 1, 1 )", {}));
    n.setRoot(RootKind::Imager, 2, n.macro("Covered", F, "1", {}));
}

void buildBackgroundSimple(LibraryNetwork& n)
{
    n.setRoot(RootKind::Imager, 0, behindImage(n, n.colorParameter("bgcolor", "Background Color", 64, 90, 140)));
}

// ---- Previews ----

const QColor backdrop(70, 70, 78);
const QColor white(255, 255, 255);

// Points off the sphere give the backdrop whatever the color, so callers may work out a color
// without testing first. The highlight blends toward white, and a `specular` of 0 leaves a matte
// surface.
QColor plasticLook(const PreviewPoint& p, const QColor& color, double specular = 0.5)
{
    if (!p.onSphere)
        return backdrop;
    const QColor lit = previewLit(color, p.diffuse());
    return previewMix(lit, white, specular * p.specular(0.08));
}

QColor previewPlastic(const PreviewPoint& p)
{
    return plasticLook(p, QColor(200, 60, 50));
}

QColor previewPaintedPlastic(const PreviewPoint& p)
{
    // Stripes take the place of a texture: p.s = 0.3 lies in stripe 3, which is odd and so blue.
    const bool stripe = int(std::floor(p.s * 12)) % 2 == 0;
    return plasticLook(p, stripe ? QColor(230, 190, 40) : QColor(40, 90, 200));
}

QColor previewPower(const PreviewPoint& p)
{
    if (!p.onSphere)
        return backdrop;
    // The square and the weight 0.4 repeat the defaults of buildPower. A diffuse value of 0.5
    // gives 0.25 * 1.2 = 0.3.
    return previewMix(previewLit(QColor(220, 120, 40), std::pow(p.diffuse(), 2) * 1.2), white, 0.4 * p.specular(0.1));
}

QColor previewSkin(const PreviewPoint& p)
{
    if (!p.onSphere)
        return backdrop;
    // The normal's z is 1 facing the viewer and 0 at the silhouette, so the cube stays small until
    // near the edge: z = 0.5 gives 0.125. It is the same curve as in skinCode.
    const double rim = std::pow(1 - std::abs(double(p.normal.z())), 3);
    const QColor base = previewLit(QColor(230, 166, 140), 0.8 * p.diffuse());
    return previewMix(previewMix(base, QColor(255, 120, 100), 0.5 * rim), white, 0.2 * p.specular(0.3));
}

QColor previewEyeball(const PreviewPoint& p)
{
    if (!p.onSphere)
        return backdrop;
    // The angle to the viewer as a share of a half turn: 0 in front, 0.5 at the silhouette. The
    // clamp is needed because rounding can push z slightly past 1, where acos gives no number. The
    // limits 0.2 and 0.08 are the size defaults of buildEyeball, and the pupil is tested last so
    // that it overrides the iris.
    const double fromFront = std::acos(std::clamp(double(p.normal.z()), -1.0, 1.0)) / M_PI;
    QColor color(240, 236, 228);
    if (fromFront < 0.2)
        color = QColor(60, 110, 160);
    if (fromFront < 0.08)
        color = QColor(5, 5, 5);
    return plasticLook(p, color, 0.8);
}

QColor previewVeinedMarble(const PreviewPoint& p)
{
    const QVector3D& n = p.normal;
    // Uses the frequency 4 and width 0.3 of buildVeinedMarble, but fades the vein in a straight
    // line where the shader uses smoothstep.
    const double veins = 1 - std::clamp(previewTurbulence(n.x() * 4, n.y() * 4, n.z() * 4 + 7) / 0.3, 0.0, 1.0);
    return plasticLook(p, previewMix(QColor(235, 232, 225), QColor(90, 80, 75), veins), 0.6);
}

QColor previewBlueMarble(const PreviewPoint& p)
{
    const QVector3D& n = p.normal;
    // The factors 2 and 6 are the default scale and swirl of the shader. The color is one straight
    // mix from dark to light, without the two smoothed halves.
    const double m = 0.5 + 0.5 * std::sin(3 * n.x() * 2 + 6 * previewTurbulence(n.x() * 2, n.y() * 2, n.z() * 2));
    const QColor dark(13, 26, 115), light(217, 230, 255);
    return plasticLook(p, previewMix(dark, light, m));
}

QColor previewChecker(const PreviewPoint& p)
{
    // Comparing with 0 instead of 1 also holds for a negative sum, whose remainder is -1 in C++.
    const bool odd = (int(std::floor(p.s * 8)) + int(std::floor(p.t * 8))) % 2 != 0;
    return plasticLook(p, odd ? QColor(240, 240, 240) : QColor(20, 20, 20), 0);
}

QColor previewGlow(const PreviewPoint& p)
{
    if (!p.onSphere)
        return QColor(10, 10, 14);
    // The mix starts from the color shown off the sphere, so at the silhouette, where z is 0, the
    // glow fades out without an edge.
    return previewMix(QColor(10, 10, 14), QColor(255, 200, 80), std::pow(double(p.normal.z()), 2));
}

QColor previewConstant(const PreviewPoint& p)
{
    return p.onSphere ? QColor(200, 60, 50) : backdrop;
}

QColor previewMatte(const PreviewPoint& p)
{
    return plasticLook(p, QColor(90, 160, 90), 0);
}

QColor previewMetal(const PreviewPoint& p)
{
    if (!p.onSphere)
        return backdrop;
    // The highlight raises the brightness of the metal's own color instead of blending toward
    // white, which sets it apart from plasticLook.
    return previewLit(QColor(200, 170, 90), 0.3 + 1.2 * p.specular(0.1) + 0.3 * p.diffuse());
}

// A light seen falling on a floor from above.
QColor litFloor(double light)
{
    // Callers may pass values outside the range; the lower limit keeps unlit floor just visible.
    return previewLit(QColor(250, 240, 215), std::clamp(light, 0.05, 1.0));
}

QColor previewAmbientLight(const PreviewPoint&)
{
    return litFloor(0.55);
}

QColor previewDistantLight(const PreviewPoint& p)
{
    // Brightness rises evenly from 0.35 at x = -1 to 0.85 at x = 1.
    return litFloor(0.35 + 0.5 * (p.x + 1) / 2);
}

QColor previewPointLight(const PreviewPoint& p)
{
    // The middle gets full light; at a distance of 1 it is 1 / ( 1 + 3 ) = 0.25.
    return litFloor(1 / (1 + 3 * (p.x * p.x + p.y * p.y)));
}

QColor previewSpotLight(const PreviewPoint& p)
{
    const double r = std::sqrt(p.x * p.x + p.y * p.y);
    // Full light up to a radius of 0.5, none from 0.65 on; halfway, at 0.575, it is 0.5.
    return litFloor(1 - std::clamp((r - 0.5) / 0.15, 0.0, 1.0));
}

QColor previewAreaLight(const PreviewPoint& p)
{
    // Taking the larger coordinate makes the lit area square. It is full up to 0.4 and stops
    // falling at 0.85, where the clamp at 0.9 leaves 0.1.
    const double inside = std::max(std::abs(p.x), std::abs(p.y));
    return litFloor(1 - std::clamp((inside - 0.4) / 0.5, 0.0, 0.9));
}

QColor previewIblLight(const PreviewPoint& p)
{
    // Around the sphere the environment itself is shown, blue at y = 1 and sandy at y = -1. The
    // sphere is tinted by the side its normal faces, so its two colors stand in the opposite
    // order.
    if (!p.onSphere)
        return previewMix(QColor(120, 170, 230), QColor(200, 190, 160), (1 - p.y) / 2);
    return previewLit(previewMix(QColor(200, 190, 160), QColor(150, 190, 240), (p.normal.y() + 1) / 2), 0.9);
}

QColor previewUberlight(const PreviewPoint& p)
{
    const double r = std::sqrt(p.x * p.x + p.y * p.y);
    // A square from 0 to 0.3 in x and from -0.3 to 0 in y, which keeps 0.3 of the light, as if
    // something stood in the beam.
    const bool shadowed = std::abs(p.x - 0.15) < 0.15 && std::abs(p.y + 0.15) < 0.15;
    return litFloor((1 - std::clamp((r - 0.6) / 0.25, 0.0, 1.0)) * (shadowed ? 0.3 : 1));
}

QColor bumpedLook(const PreviewPoint& p, double bump)
{
    if (!p.onSphere)
        return backdrop;
    // Takes a bump from -1 to 1 and scales the light by 0.5 to 1. Just the shading changes; the
    // outline stays round.
    return previewLit(QColor(180, 180, 190), p.diffuse() * (0.75 + 0.25 * bump));
}

QColor previewDisplace(const PreviewPoint& p)
{
    return bumpedLook(p, previewNoise(p.s * 12, p.t * 6, 1) * 2 - 1);
}

QColor previewBumpy(const PreviewPoint& p)
{
    return bumpedLook(p, std::sin(p.s * 60) * std::sin(p.t * 30));
}

QColor previewRipple(const PreviewPoint& p)
{
    // The wave of buildRipple at its default frequency of 10. The amplitude is left out because
    // bumpedLook sets the strength.
    return bumpedLook(p, std::sin(10 * 2 * M_PI * std::sqrt((p.s - 0.5) * (p.s - 0.5) + (p.t - 0.5) * (p.t - 0.5))));
}

QColor foggedSphere(const PreviewPoint& p, const QColor& fog, double amount)
{
    // The fog is laid over the finished look, so the backdrop is fogged as well.
    return previewMix(plasticLook(p, QColor(200, 60, 50)), fog, amount);
}

QColor previewDepthCue(const PreviewPoint& p)
{
    // The nearest point, z = 1, gets 0.1, the silhouette 0.6 and the background 0.9, so darkness
    // grows with depth.
    return foggedSphere(p, QColor(0, 0, 0), p.onSphere ? 0.6 - 0.5 * p.normal.z() : 0.9);
}

QColor previewFog(const PreviewPoint& p)
{
    return foggedSphere(p, QColor(128, 128, 140), p.onSphere ? 0.55 - 0.3 * p.normal.z() : 0.85);
}

QColor previewImager(const PreviewPoint& p)
{
    // A factor of 1.4 is about half a stop, close to an exposure of 0.5 in buildImager.
    return previewLit(plasticLook(p, QColor(200, 60, 50)), 1.4);
}

QColor previewBackground(const PreviewPoint& p)
{
    // Off the sphere this shows the default background color of buildBackground in place of the
    // usual backdrop.
    return p.onSphere ? plasticLook(p, QColor(200, 60, 50)) : QColor(64, 90, 140);
}

} // namespace

// The table is built on the first call and kept until the program ends, so callers may hold on to
// the reference and to its entries.
const std::vector<LibraryExample>& libraryExamples()
{
    using namespace LightType;
    constexpr qint32 Surface = VDShaderDef::Surface, Light = VDShaderDef::Light, Displacement = VDShaderDef::Displacement,
                     Volume = VDShaderDef::Volume, Imager = VDShaderDef::Imager;
    // The light type is None for every row that is not a light. The image-based light counts as
    // Ambient: like buildAmbientLight, it feeds the root without an illuminate or solar block. Two
    // volume rows have no preview, so users of the table must test for null before calling it.
    // Several simple variants share the preview of their full version.
    static const std::vector<LibraryExample> examples = {
        {"VDPLASTIC", "OxSimplePlastic", 7, Surface, None, buildSimplePlastic, previewPlastic},
        {"VDPOWER", "OxPower", 7, Surface, None, buildPower, previewPower},
        {"VDSKIN", "OxSimpleSkin", 7, Surface, None, buildSimpleSkin, previewSkin},
        {"KT_EYEBALL", "Eyeball", 7, Surface, None, buildEyeball, previewEyeball},
        {"KT_VEINED_MARBLE", "Veined_Marble", 7, Surface, None, buildVeinedMarble, previewVeinedMarble},
        {"RMC_BLUE_MARBLE", "Blue_Marble", 7, Surface, None, buildBlueMarble, previewBlueMarble},
        {"RMC_BLUE_MARBLE_MOD", "Blue_Marble_Mod", 7, Surface, None, buildBlueMarbleMod, previewBlueMarble},
        {"RMC_CHECKER", "Checker", 8, Surface, None, buildChecker, previewChecker},
        {"RMC_GLOW", "Glow", 8, Surface, None, buildGlow, previewGlow},
        {"RI_CONSTANT", "RI_Constant", 8, Surface, None, buildConstant, previewConstant},
        {"RI_MATTE", "RI_Matte", 8, Surface, None, buildMatte, previewMatte},
        {"RI_METAL", "RI_Metal", 8, Surface, None, buildMetal, previewMetal},
        {"RI_PLASTIC", "RI_Plastic", 8, Surface, None, buildPlastic, previewPlastic},
        {"RI_PAINTEDPLASTIC", "RI_PaintedPlastic", 8, Surface, None, buildPaintedPlastic, previewPaintedPlastic},
        {"RI_MATTE_SIMPLE", "RI_Matte_Simple", 8, Surface, None, buildMatteSimple, previewMatte},
        {"RI_METAL_SIMPLE", "RI_Metal_Simple", 8, Surface, None, buildMetalSimple, previewMetal},
        {"RI_PLASTIC_SIMPLE", "RI_Plastic_Simple", 8, Surface, None, buildPlasticSimple, previewPlastic},
        {"RI_PAINTEDPLASTIC_SIMPLE", "RI_PaintedPlastic_Simple", 8, Surface, None, buildPaintedPlasticSimple,
         previewPaintedPlastic},
        {"VDAMBIENTLIGHT", "OxAmbientLight", 7, Light, Ambient, buildAmbientLight, previewAmbientLight},
        {"OXAREALIGHT", "OxAreaLight", 8, Light, Area, buildAreaLight, previewAreaLight},
        {"VDDISTANTLIGHT", "OxDistantLight", 7, Light, Distant, buildDistantLight, previewDistantLight},
        {"VDIBLLIGHT", "OxIBLLight", 7, Light, Ambient, buildIblLight, previewIblLight},
        {"VDPOINTLIGHT", "OxPointLight", 7, Light, Point, buildPointLight, previewPointLight},
        {"VDSPOTLIGHT", "OxSpotLight", 7, Light, Spot, buildSpotLight, previewSpotLight},
        {"KT_UBERLIGHT", "Uberlight", 8, Light, Spot, buildUberlight, previewUberlight},
        {"OXDISPLACE", "OxDisplace", 8, Displacement, None, buildDisplace, previewDisplace},
        {"RI_BUMPY", "RI_Bumpy", 8, Displacement, None, buildBumpy, previewBumpy},
        {"RI_RIPPLE", "RI_Ripple", 8, Displacement, None, buildRipple, previewRipple},
        {"RI_DEPTHCUE", "RI_DepthCue", 8, Volume, None, buildDepthCue, previewDepthCue},
        {"RI_FOG", "RI_Fog", 8, Volume, None, buildFog, previewFog},
        {"RI_DEPTHCUE_SIMPLE", "RI_DepthCue_Simple", 8, Volume, None, buildDepthCueSimple, nullptr},
        {"RI_FOG_SIMPLE", "RI_Fog_Simple", 8, Volume, None, buildFogSimple, nullptr},
        {"VDIMAGER", "OxImager", 5, Imager, None, buildImager, previewImager},
        {"RI_BACKGROUND", "RI_Background", 8, Imager, None, buildBackground, previewBackground},
        {"RI_BACKGROUND_SIMPLE", "RI_Background_Simple", 8, Imager, None, buildBackgroundSimple, previewBackground},
    };
    return examples;
}
