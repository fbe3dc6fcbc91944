/*
 * Checks the calls a renderer object passes on to the rendering library, and its queries about
 * compiled shaders. The stream tests issue calls between begin() and end() and then read back what
 * DlCallLog recorded, so logging has to be on before the first call. The query tests need neither
 * a log nor an open frame and work on the renderer object directly. A small concrete renderer
 * serves both, with a name table that lets a test see when shader names are mapped.
 */
#include "dlcalllog.h"
#include "oxtestenvironment.h"
#include "oxteststubrenderer.h"

#include <gtest/gtest.h>

namespace {

// The smallest concrete renderer: only what the interface class leaves open.
class OxTestDelightRenderer : public OxTestStubRenderer {
public:
    QString getName() const override { return QStringLiteral("test"); }
    bool render(OxRenderHandler*, OxCamera*, const OxRenderOptions&) override { return false; }
    bool customRender(OxRenderHandler*, OxCamera*, QList<OxLight*>&, QList<OxNode*>&, const OxRenderOptions&) override
    {
        return false;
    }
    bool isRendering() const override { return false; }
    // A name that is not in the table maps to itself, so a test lists only the names it wants
    // changed.
    QString processShaderName(const QString& name) const override { return mapped.value(name, name); }

    QHash<QString, QString> mapped;
};

// Gives one "request name" string per shader call, in call order. An empty shader name leaves the
// trailing space, as in "Atmosphere ".
std::vector<std::string> shaderRequests()
{
    std::vector<std::string> shaders;
    for (const DlRequest& request : DlCallLog::entries())
        if (request.name == "Surface" || request.name == "LightSource" || request.name == "Atmosphere")
            shaders.push_back(request.name + " " + (request.args.empty() ? "" : request.args[0].strings.at(0)));
    return shaders;
}

// The log is shared by all tests, so it is emptied before it is switched on; entries left from
// another test would otherwise count in this one.
class DelightDll : public ::testing::Test {
protected:
    void SetUp() override
    {
        DlCallLog::clear();
        DlCallLog::enable();
    }
    void TearDown() override { DlCallLog::disable(); }
    OxTestDelightRenderer renderer;
};

} // namespace

TEST_F(DelightDll, emptyShaderNamesGetTheirDefaultsBeforeTheNameIsMapped)
{
    // Only the default's name is in the table. The surface can come out as "oxdefault_mapped" only
    // if the empty name is first replaced by "oxdefault" and then mapped; the other order would
    // give "oxdefault".
    renderer.mapped.insert(QStringLiteral("oxdefault"), QStringLiteral("oxdefault_mapped"));
    renderer.begin();
    renderer.DiWorldBegin();
    renderer.DiSurfaceV(oxDiToken(""), 0, nullptr, nullptr);
    renderer.DiLightSourceV(oxDiToken(""), 0, nullptr, nullptr);
    renderer.DiAtmosphereV(oxDiToken(""), 0, nullptr, nullptr);
    renderer.DiSurfaceV(oxDiToken("plastic"), 0, nullptr, nullptr);
    renderer.DiWorldEnd();
    renderer.end();
    const std::vector<std::string> expected = {"Surface oxdefault_mapped", "LightSource distantlight", "Atmosphere ",
                                               "Surface plastic"};
    EXPECT_EQ(shaderRequests(), expected);
}

TEST_F(DelightDll, callsReachTheLibraryInOrderWithTheirValues)
{
    renderer.begin();
    // Option values are passed by address and the list ends with a null pointer, so the value
    // needs a variable of its own.
    int depth = 4;
    renderer.DiOption(oxDiToken("trace"), oxDiToken("maxdepth"), &depth, nullptr);
    renderer.DiWorldBegin();
    renderer.DiTranslate(1.0f, 2.0f, 3.0f);
    renderer.DiSphereV(1.0f, -1.0f, 1.0f, 360.0f, 0, nullptr, nullptr);
    renderer.DiWorldEnd();
    renderer.end();
    std::vector<std::string> names;
    for (const DlRequest& request : DlCallLog::entries())
        names.push_back(request.name);
    const std::vector<std::string> expected = {"Begin", "Option", "WorldBegin", "Translate", "Sphere", "WorldEnd", "End"};
    EXPECT_EQ(names, expected);
    // Entry 3 is the Translate, as the order just checked shows, and its argument 2 is the z
    // distance.
    const DlRequest translate = DlCallLog::entries().at(3);
    EXPECT_EQ(translate.args.at(2).floats.at(0), 3.0f);
}

// With no shader open the queries answer with -1, the unknown type or null, and closing a shader
// that was never opened is allowed.
TEST(DelightDllQuery, answersWithoutAnOpenShader)
{
    OxTestDelightRenderer renderer;
    renderer.DSlo_EndShader();
    EXPECT_EQ(renderer.DSlo_GetNArgs(), -1);
    EXPECT_EQ(renderer.DSlo_GetType(), DSLO_TYPE_UNKNOWN);
    EXPECT_EQ(renderer.DSlo_GetArgById(1), nullptr);
    EXPECT_EQ(renderer.DSlo_SetPath(nullptr), -1);
    EXPECT_EQ(DiBlackmanHarrisFilter, DiSincFilter);
}

TEST(DelightDllQuery, readsACompiledShaderAndNamesItsCodes)
{
    OxTestDelightRenderer renderer;
    ASSERT_EQ(renderer.DSlo_SetPath(STAGED_SHADERS), 0);
    ASSERT_EQ(renderer.DSlo_SetShader("plastic"), 0);
    EXPECT_STREQ(renderer.DSlo_GetName(), "plastic");
    EXPECT_EQ(renderer.DSlo_GetType(), DSLO_TYPE_SURFACE);
    const int count = renderer.DSlo_GetNArgs();
    ASSERT_GT(count, 0);
    // Parameter numbers run from 1 to count, so 0 and count + 1 are the nearest numbers outside
    // the range and both give null.
    EXPECT_EQ(renderer.DSlo_GetArgById(0), nullptr);
    EXPECT_EQ(renderer.DSlo_GetArgById(count + 1), nullptr);
    dslovissymdef* kd = renderer.DSlo_GetArgByName("Kd");
    ASSERT_NE(kd, nullptr);
    EXPECT_STREQ(Ox3DelightDll::DSlo_TypetoStr(DSLO_TYPE(kd->type)), "float");
    EXPECT_STREQ(Ox3DelightDll::DSlo_StortoStr(DSLO_STORAGE(kd->storage)), "parameter");
    // Closing the shader brings back the answer given when none is open. kd came from the open
    // shader and is not used past this point.
    renderer.DSlo_EndShader();
    EXPECT_EQ(renderer.DSlo_GetNArgs(), -1);

    // Values without a name of their own still give a printable text rather than null.
    EXPECT_STREQ(Ox3DelightDll::DSlo_TypetoStr(DSLO_TYPE(14)), "<unknown>");
    EXPECT_STREQ(Ox3DelightDll::DSlo_StortoStr(DSLO_STORAGE(0)), "<unknown>");
    EXPECT_STREQ(Ox3DelightDll::DSlo_DetailtoStr(DSLO_DETAIL_UNIFORM), "uniform");
}
