/*
 * Checks the table of shader source fragments from the outside in: first its names and the lookup,
 * then the raw text, then the functions and markers in it, and last whether each piece compiles.
 * The name list at the top drives the line ending and compile tests, while the table test proves
 * that list equal to the real table, so the others can rely on it. A fragment may be an incomplete
 * piece of a shader, which is why the compile test wraps it in a prefix and suffix and fills its
 * markers first. Adding, renaming or reordering a fragment means updating the name list, the
 * counts of 33 and the table of functions together.
 */
#include "oxshadercheck.h"
#include "oxshaderfragments.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Same order as the table, as the entries are compared by position. The spellings are lookup keys
// and must match the table letter for letter, including "oxdefautlmaterial".
const char* const kNames[] = {"bluemarble",
                              "brick",
                              "brickdisplacement",
                              "causticlight",
                              "checker",
                              "clay",
                              "clouds",
                              "oxdefautlmaterial",
                              "oxdefautlmaterialtop",
                              "oxglossybrick",
                              "oxgranite",
                              "oxwood",
                              "fractalsum",
                              "lighttop",
                              "light_indirectlight",
                              "marble",
                              "normalmap",
                              "raymarcherend",
                              "raymarchermid",
                              "raymarchermidshadow",
                              "raymarchershadowfunc",
                              "raymarchershadowfuncend",
                              "raymarchertop",
                              "refractfun",
                              "skin",
                              "smoke",
                              "texturecall",
                              "tile",
                              "toon",
                              "toonoutline",
                              "velvet",
                              "voroni",
                              "weave"};

TEST(ShaderFragments, tableHoldsTheNamesInOrderAndLookupMatchesExactly)
{
    int count = 0;
    // The table has no stored length; an entry with a null name ends it.
    for (const OxShaderFragment* entry = oxShaderFragmentTable; entry->name; ++entry, ++count) {
        // Fatal, and placed before kNames is indexed, so a table with extra entries stops here
        // instead of reading past the array.
        ASSERT_LT(count, 33);
        EXPECT_STREQ(entry->name, kNames[count]);
        EXPECT_EQ(lookupShaderFragment(entry->name), QString::fromLatin1(entry->source)) << entry->name;
        EXPECT_FALSE(lookupShaderFragment(entry->name).isEmpty()) << entry->name;
    }
    // Catches a table that ends early, which the loop alone would accept.
    EXPECT_EQ(count, 33);

    // The misses cover the ways a loose lookup could go wrong: other case, a prefix ("weav"), a
    // longer name ("weaves"), a trailing space, an empty name and a null pointer. "toon" and
    // "toonoutline" share a prefix and must still be told apart.
    const struct {
        const char* name;
        const char* expectedFrom; // the entry whose text it finds, or null
    } cases[] = {
        {"toon", "toon"},
        {"toonoutline", "toonoutline"},
        {"Toon", nullptr},
        {"", nullptr},
        {"oxdefautlmaterial", "oxdefautlmaterial"},
        {"oxdefaultmaterial", nullptr},
        {"weave", "weave"},
        {"weaves", nullptr},
        {"weav", nullptr},
        {"toon ", nullptr},
        {nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const QString found = lookupShaderFragment(c.name);
        if (!c.expectedFrom) {
            // A miss must give a null string, not merely an empty one, so callers can tell it from
            // a found text. The name is replaced in the message because streaming a null char
            // pointer is undefined.
            EXPECT_TRUE(found.isNull()) << (c.name ? c.name : "(null)");
            continue;
        }
        // The expected text is found by walking the table, not through the function under test, so
        // a lookup returning the wrong entry shows up.
        for (const OxShaderFragment* entry = oxShaderFragmentTable; entry->name; ++entry)
            if (qstrcmp(entry->name, c.expectedFrom) == 0)
                EXPECT_EQ(found, QString::fromLatin1(entry->source)) << c.name;
    }
    EXPECT_NE(lookupShaderFragment("toon"), lookupShaderFragment("toonoutline"));
}

// The pair is checked from both sides: a line feed needs a carriage return before it, and a
// carriage return needs a line feed after it. Text after the last line break needs no ending of
// its own, as in "lighttop", which stops at an open brace.
TEST(ShaderFragments, everyLineEndsInCarriageReturnLineFeed)
{
    for (const char* name : kNames) {
        const QString text = lookupShaderFragment(name);
        for (int i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('\n'))
                ASSERT_TRUE(i > 0 && text[i - 1] == QLatin1Char('\r')) << name << " at " << i;
            if (text[i] == QLatin1Char('\r'))
                ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) << name << " at " << i;
        }
    }
}

TEST(ShaderFragments, lightTopIsTheLightBodyOpening)
{
    // Compared in full, down to tabs and trailing blanks. The text leaves two braces open, the
    // light body and the noshadows test, which whatever follows it has to close.
    const QString expected =
        QStringLiteral("    \r\n    uniform float photon_pass = 0;\r\n\toption( \"user:photon_pass\", photon_pass );\r\n\t\r\n"
                       "\t[~callline~] \r\n\t{\r\n\t\t//[~gel~]\r\n\t\t// Initialize shadows\r\n"
                       "\t\tcolor shad = color \"rgb\" ( 1, 1, 1 );\r\n\t\tfloat noshadows = 0;\r\n\t\t\r\n"
                       "\t\tsurface( \"__noshadows\", noshadows );\r\n\t\t\r\n\t\tif ( noshadows == 0 ){");
    EXPECT_EQ(lookupShaderFragment("lighttop"), expected);
    EXPECT_EQ(expected.size(), 285);
}

// Functions a fragment defines, split into those at its top level and those
// nested in another function, with the brace depth of each definition.
struct Definitions {
    // Both lists keep the order of the source, and the test compares them in that order.
    QStringList topLevel;
    QStringList nested;
};

// Finds definitions by pattern, not by parsing: comments are removed, each match is a function
// header, and the braces before it decide whether it is nested.
Definitions definitionsIn(const QString& source)
{
    // Comments go first because they may hold braces or text that looks like a function. The line
    // comment part uses [^\n] since the dot here also matches line breaks and would run on to the
    // end of the source.
    static const QRegularExpression comments(QStringLiteral("/\\*.*?\\*/|//[^\\n]*"),
                                             QRegularExpression::DotMatchesEverythingOption);
    // A type, a name and an opening parenthesis also fit a cast call such as "color mix(a, b, t)".
    // Requiring either an empty list or a typed first parameter leaves such calls out. The shadow
    // function marker is accepted as a name because one fragment defines its function under it.
    static const QRegularExpression definition(QStringLiteral(
        "\\b(?:float|color|point|vector|normal|string|matrix|void)\\s+([A-Za-z_]\\w*|\\[~shadowFunc~\\])\\s*\\(\\s*"
        "(?:\\)|(?:output\\s+|uniform\\s+|varying\\s+)*(?:float|color|point|vector|normal|string|matrix)\\s)"));
    QString code = source;
    code.replace(comments, QStringLiteral(" "));
    Definitions result;
    QRegularExpressionMatchIterator it = definition.globalMatch(code);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // Depth is opening minus closing braces in all the text before the match. A helper such as
        // sqr inside another function has one unclosed brace before it, giving depth 1, and goes
        // to the nested list.
        const QString before = code.left(match.capturedStart());
        const int depth = before.count(QLatin1Char('{')) - before.count(QLatin1Char('}'));
        (depth == 0 ? result.topLevel : result.nested) << match.captured(1);
    }
    return result;
}

TEST(ShaderFragments, eachFragmentDefinesItsFunctionsAndHoldsItsMarkers)
{
    // Each column is a list separated by single spaces. Function names must be in source order;
    // markers are only tested for presence, so their order is free.
    const struct {
        const char* name;
        const char* functions;
        const char* nested;
        const char* markers;
    } cases[] = {
        {"bluemarble", "oxblue_marble", "", ""},
        {"brick", "oxbrick", "", ""},
        {"brickdisplacement", "oxbrickdisplacement", "", ""},
        {"causticlight", "ox_use_caustic", "", "%caustic_color %intensity %estimator"},
        {"checker", "ox_antialiased_checker", "", ""},
        {"clay", "oxLocIllumClay", "", ""},
        {"clouds", "ox_clouds_fBm ox_puffyclouds", "", ""},
        {"oxdefautlmaterial",
         "ox_default_phase ox_default_singleScatter ox_default_efresnel ox_default_subsurfaceSkin "
         "ox_default_LocIllumWardAnisotropic ox_default_LocIllumGlossy",
         "sqr", ""},
        {"oxdefautlmaterialtop", "", "", ""},
        {"oxglossybrick", "OxGlossy_LocIllumGlossy", "", ""},
        {"oxgranite", "oxgranitetexture", "", ""},
        {"oxwood", "smoothpulse smoothpulsetrain oxwood_vfBm oxoaktexture", "", ""},
        {"fractalsum",
         "ox_fs_filteredabs ox_fs_vfilteredabs ox_fractalSum ox_fBm ox_turbulence ox_vfractalSum ox_vfBm ox_vturbulence",
         "integral", ""},
        {"lighttop", "", "", "[~callline~] [~gel~]"},
        {"light_indirectlight", "ox_indirectlight", "", ""},
        {"marble", "oxmarble_turbulence oxmarble_turbulence2 oxmarble", "", ""},
        {"normalmap", "oxNormalMap", "", ""},
        {"raymarcherend", "", "", ""},
        {"raymarchermid", "", "", ""},
        {"raymarchermidshadow", "", "", "[~shadowFunc~]"},
        {"raymarchershadowfunc", "[~shadowFunc~]", "", "[~shadowFunc~]"},
        {"raymarchershadowfuncend", "", "", ""},
        {"raymarchertop", "", "", ""},
        {"refractfun", "oxRefractAndReflectFunc", "", ""},
        {"skin", "ox_skin_phase ox_skin_singleScatter ox_skin_efresnel ox_subsurfaceSkin", "", ""},
        {"smoke", "fBm smokedensity colorexp oxsmoke", "", ""},
        {"texturecall", "oxImageTexture", "", ""},
        {"tile", "oxtile", "", ""},
        {"toon", "oxtoon", "", ""},
        {"toonoutline", "oxtoonoutline", "", ""},
        {"velvet", "ox_velvet_diff_velvet_brdf ox_velvet_diff_velvet", "", ""},
        {"voroni",
         "OXA_Voronoi_Euclidean_3d OXA_Voronoi_EuclideanSquared_3d OXA_Voronoi_Baised_3d OXA_Voronoi_Manhattan_3d "
         "OXA_Voronoi_SuperQuadratic_3d",
         "", ""},
        {"weave", "ox_warp ox_weave", "bias gain sqr", ""},
    };
    // Ties this table to the fragment count, so a new fragment cannot be added without stating
    // what it defines.
    ASSERT_EQ(int(sizeof(cases) / sizeof(cases[0])), 33);
    const QStringList allMarkers = {QStringLiteral("[~callline~]"),   QStringLiteral("[~gel~]"),
                                    QStringLiteral("[~shadowFunc~]"), QStringLiteral("%caustic_color"),
                                    QStringLiteral("%intensity"),     QStringLiteral("%estimator")};
    // Maps each top level function to the fragment that defines it. Two fragments with the same
    // function could not be put into one shader, as the name would be defined twice. Nested
    // helpers are left out, being local to their function: sqr occurs in both "oxdefautlmaterial"
    // and "weave".
    QMap<QString, QString> definedBy;
    for (const auto& c : cases) {
        const QString source = lookupShaderFragment(c.name);
        const Definitions found = definitionsIn(source);
        EXPECT_EQ(found.topLevel.join(QLatin1Char(' ')), QLatin1String(c.functions)) << c.name;
        EXPECT_EQ(found.nested.join(QLatin1Char(' ')), QLatin1String(c.nested)) << c.name;
        const QStringList markers = QString::fromLatin1(c.markers).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Every known marker is tested against every fragment, so one that appears without being
        // listed fails just like one that is missing.
        for (const QString& marker : allMarkers)
            EXPECT_EQ(source.contains(marker), markers.contains(marker)) << c.name << " " << marker.toStdString();
        for (const QString& function : found.topLevel) {
            // A marker is not a real name yet; the function gets its name when the marker is
            // replaced.
            if (function.startsWith(QLatin1Char('[')))
                continue;
            EXPECT_FALSE(definedBy.contains(function))
                << function.toStdString() << " is defined by " << definedBy.value(function).toStdString() << " and " << c.name;
            // Inserted after the check, so that the message above still names the earlier
            // fragment.
            definedBy.insert(function, QLatin1String(c.name));
        }
    }
}

// How each fragment is put into a whole shader for the compiler: function
// fragments stand before a shader, statement fragments inside one, open
// blocks are closed and markers filled as the using bricks fill them.
TEST(ShaderFragments, everyFragmentCompilesInTheShaderItIsMadeFor)
{
    // Default wrapping for fragments that consist of whole functions: nothing before them and an
    // empty surface after, giving the compiler a shader to build.
    const QString functionsOnly = QString();
    const QString shaderAfter = QStringLiteral("\nsurface fragmentcheck() {}\n");
    const QString surfaceStart = QStringLiteral("surface fragmentcheck() {\n");
    // What the enclosing brick code declares before a fragment that uses it.
    const QString marchState = QStringLiteral("color li = 0;\npoint CurrentRayMarchPoint = P;\npoint ShaderRayMarchPoint = P;\n");
    // Fragments that are not whole functions. The braces of prefix, fragment and suffix must
    // balance: for "lighttop" the prefix opens one and the fragment two, so the suffix closes
    // three. For "raymarcherend" the prefix opens two and the suffix closes one, so the fragment
    // itself has to end the while loop. The prefixes also declare the variables and parameters the
    // fragment reads.
    const struct {
        const char* name;
        QString prefix;
        QString suffix;
    } special[] = {
        {"causticlight", QStringLiteral("light fragmentcheck() {\n"), QStringLiteral("\n}\n")},
        {"oxdefautlmaterialtop",
         QStringLiteral(
             "surface fragmentcheck(color DiffuseColor = 1; float DiffuseStrength = 1; float GlossinessStrength = 0.5;\n"
             "color SpecularColor = 1; float SpecularThroughOpacity = 0; float SpecularStrength = 1;\n"
             "color AmbientColor = 1; float AmbientStrength = 1; color RefractionColor = 0) {\n"
             "color Opacity = Os;\nnormal Nf = faceforward(normalize(N), I);\n"),
         QStringLiteral("\n}\n")},
        {"lighttop", QStringLiteral("light fragmentcheck(point from = point(0, 0, 0)) {\n"), QStringLiteral("\n}\n}\n}\n")},
        {"raymarcherend",
         QStringLiteral("surface fragmentcheck(float stepsize = 0.1; float accelerator = 0) {\n"
                        "float first = 1, ss = 0, d = 0, end = 1;\n"
                        "color Cv = 0, Ov = 0, li = 0, last_li = 0, dtau = 0, last_dtau = 0, smokecolor = 0;\n"
                        "while (d <= end) {\n"),
         QStringLiteral("\n}\n")},
        {"raymarchermid", surfaceStart + marchState, QStringLiteral("\n}\n")},
        {"raymarchermidshadow",
         QStringLiteral("void oxshadowcheck(point CurrentRayMarchPointIn, ShaderRayMarchPointIn; vector Lobj; vector Iin;\n"
                        "uniform float stepsize, accelerator, maxdist; output float Ov) { Ov = 0; }\n"
                        "surface fragmentcheck(float shadow_stepsize = 0.1; float shadow_accelerator = 0;\n"
                        "float shadow_dist = 10) {\n") +
             marchState,
         QStringLiteral("\n}\n")},
        {"raymarchershadowfunc", functionsOnly, QStringLiteral("\n}\n}\n") + shaderAfter},
        {"raymarchershadowfuncend", QStringLiteral("void oxshadowcheck() {\nwhile (1) {\n"), shaderAfter},
        {"raymarchertop",
         QStringLiteral("surface fragmentcheck(float mindist = 0; float maxdist = 100; float stepsize = 0.1) {\n"
                        "point Pin = P;\nvector Iin = I;\n"),
         QStringLiteral("\n}\n}\n")},
    };
    for (const char* name : kNames) {
        // Reset for each name, so the wrapping of one special fragment does not carry over to the
        // next.
        QString prefix = functionsOnly;
        QString suffix = shaderAfter;
        for (const auto& s : special) {
            if (qstrcmp(s.name, name) == 0) {
                prefix = s.prefix;
                suffix = s.suffix;
            }
        }
        QString source = prefix + lookupShaderFragment(name) + suffix;
        // Markers are filled after the pieces are joined. The light call uses "from", which the
        // "lighttop" prefix declares as a shader parameter.
        source.replace(QStringLiteral("[~callline~]"), QStringLiteral("illuminate( from )"));
        // The same name as the function declared in the "raymarchermidshadow" prefix, so the call
        // in that fragment finds a definition.
        source.replace(QStringLiteral("[~shadowFunc~]"), QStringLiteral("oxshadowcheck"));
        source.replace(QStringLiteral("%caustic_color"), QStringLiteral("color(1,1,1)"));
        source.replace(QStringLiteral("%intensity"), QStringLiteral("1"));
        source.replace(QStringLiteral("%estimator"), QStringLiteral("50"));
        const oxtest::ShaderCompileResult result = oxtest::compileShaderSource(source, QLatin1String(name));
        // Not fatal, so one run reports every fragment that fails, each with the compiler's
        // messages.
        EXPECT_TRUE(result.ok) << name << ":\n" << result.messages.toStdString();
    }
}

} // namespace
