/*
 * Exercises the Slo_ query calls against small shader descriptions written to a fresh temporary
 * folder for each test. The calls take no handle: the search path and the open shader are state
 * shared between them, so a test sets the path, opens a shader by name and only then reads its
 * records. The expected names, counts and defaults all come from the two descriptions that the
 * fixture writes, so a change there has to be matched in the tests.
 */
#include "slo.h"

#include "sdlfile.h"
#include "sdltestshaders.h"
#include "toolrunner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Two compiled shaders in two folders, the query closed before and after each test.
class SloQuery : public testing::Test {
protected:
    void SetUp() override
    {
        Slo_EndShader();
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without a
        // folder to write into.
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath("a");
        QDir(dir.path()).mkpath("b");
        // Six floats for two colors of three components: element 0 is 1,0,0 and element 1 is
        // 0,1,0.
        ShaderParameter colors = shaderParameter("colors", SLO_TYPE_COLOR, {1, 0, 0, 0, 1, 0});
        colors.uniform = false;
        colors.space = "rgb";
        colors.arrayLength = 2;
        ShaderParameter names = shaderParameter("names", SLO_TYPE_STRING);
        names.output = true;
        names.arrayLength = 2;
        names.strings = {"x", "y"};
        // The order matters, since records are fetched by number: Kd is 1, colors 2 and names 3.
        // "Kd" is also an annotation key, so parameter and annotation lookups must stay apart.
        const ShaderDescription d = shaderDescription(SLO_KIND_SURFACE, "arrays", {{"author", "me"}, {"Kd", "slider"}},
                                                      {shaderParameter("Kd", SLO_TYPE_SCALAR, {0.5f}), colors, names});
        // The folders differ on purpose: "a" is searched first, so finding "arrays" proves that
        // the search goes on to the second entry.
        write(d, "b/arrays.sdl");
        write(shaderDescription(SLO_KIND_LIGHT, "lamp", {}, {}), "a/lamp.sdl");
    }
    void TearDown() override
    {
        Slo_EndShader();
        // The path is reset separately from the shader, because it would otherwise still name this
        // test's folder after QTemporaryDir deletes it.
        Slo_SetPath("");
    }
    void write(const ShaderDescription& d, const QString& file)
    {
        // ASSERT_TRUE returns from this helper only; SetUp carries on, with the failure already
        // recorded.
        std::string error;
        ASSERT_TRUE(SdlFile::write(d, dir.filePath(file).toStdString(), error)) << error;
    }
    std::string searchPath() const { return dir.filePath("a").toStdString() + ":" + dir.filePath("b").toStdString(); }

    QTemporaryDir dir;
};

TEST_F(SloQuery, NothingIsOpenBeforeSetShaderOrAfterEndShader)
{
    // With nothing open the count is -1, which differs from the 0 of an open shader without
    // parameters, such as "lamp".
    EXPECT_EQ(Slo_GetNArgs(), -1);
    EXPECT_EQ(Slo_GetType(), SLO_KIND_NONE);
    EXPECT_EQ(Slo_GetName(), nullptr);
    EXPECT_EQ(Slo_GetArgById(1), nullptr);
    EXPECT_EQ(Slo_GetArgByName("Kd"), nullptr);
    EXPECT_EQ(Slo_GetNAnnotations(), 0);
    EXPECT_EQ(Slo_SetPath(nullptr), -1);
    ASSERT_EQ(Slo_SetPath(searchPath().c_str()), 0);
    ASSERT_EQ(Slo_SetShader("arrays"), 0);
    Slo_EndShader();
    EXPECT_EQ(Slo_GetNArgs(), -1);
    EXPECT_EQ(Slo_GetType(), SLO_KIND_NONE);
}

TEST_F(SloQuery, FindsShadersAlongThePathAndByFullName)
{
    ASSERT_EQ(Slo_SetPath(searchPath().c_str()), 0);
    ASSERT_EQ(Slo_SetShader("lamp"), 0);
    EXPECT_STREQ(Slo_GetName(), "lamp");
    EXPECT_EQ(Slo_GetType(), SLO_KIND_LIGHT);
    EXPECT_EQ(Slo_GetNArgs(), 0);
    // The suffix is optional in the request and absent from the reported name.
    ASSERT_EQ(Slo_SetShader("arrays.sdl"), 0);
    EXPECT_STREQ(Slo_GetName(), "arrays");
    // "arrays" is still open here, so the failed call must also drop the earlier shader.
    EXPECT_NE(Slo_SetShader("missing"), 0);
    EXPECT_EQ(Slo_GetNArgs(), -1) << "a failed open leaves nothing open";

    // With an empty path the full file name alone has to locate the shader, with or without its
    // suffix.
    ASSERT_EQ(Slo_SetPath(""), 0);
    EXPECT_EQ(Slo_SetShader(dir.filePath("b/arrays").toStdString().c_str()), 0);
    EXPECT_EQ(Slo_SetShader(dir.filePath("a/lamp.sdl").toStdString().c_str()), 0);
    EXPECT_EQ(Slo_GetType(), SLO_KIND_LIGHT);
}

TEST_F(SloQuery, CorruptDescriptionDoesNotOpen)
{
    // The parameter has array length 0 and no default, while a single float needs one value.
    ASSERT_TRUE(writeFixture(dir.filePath("a/broken.sdl"),
                             "sdl 1\nshader surface \"broken\"\nparameter \"p\" float uniform input \"\" 0\nend\n"));
    ASSERT_EQ(Slo_SetPath(searchPath().c_str()), 0);
    EXPECT_NE(Slo_SetShader("broken"), 0);
    EXPECT_EQ(Slo_GetName(), nullptr);
}

TEST_F(SloQuery, ReturnsParameterRecordsAndArrayElements)
{
    ASSERT_EQ(Slo_SetPath(searchPath().c_str()), 0);
    ASSERT_EQ(Slo_SetShader("arrays"), 0);
    ASSERT_EQ(Slo_GetNArgs(), 3);
    // Numbers run from 1 to the count, so with three parameters both 0 and 4 are out of range.
    EXPECT_EQ(Slo_GetArgById(0), nullptr);
    EXPECT_EQ(Slo_GetArgById(4), nullptr);

    slovissymdef* kd = Slo_GetArgById(1);
    ASSERT_NE(kd, nullptr);
    // Both lookups must give the same pointer, not merely equal records.
    EXPECT_EQ(kd, Slo_GetArgByName("Kd"));
    EXPECT_STREQ(kd->name, "Kd");
    EXPECT_EQ(kd->type, SLO_TYPE_SCALAR);
    EXPECT_EQ(kd->storage, SLO_STOR_PARAMETER);
    EXPECT_EQ(kd->detail, SLO_DETAIL_UNIFORM);
    EXPECT_EQ(kd->arraylen, 0);
    ASSERT_EQ(kd->nfloats, 1);
    EXPECT_EQ(kd->defaultfloats[0], 0.5f);
    EXPECT_EQ(kd->defaultstrings, nullptr);
    EXPECT_EQ(Slo_GetArrayArgElement(kd, 0), nullptr) << "not an array";

    slovissymdef* colors = Slo_GetArgByName("colors");
    ASSERT_NE(colors, nullptr);
    EXPECT_EQ(colors->detail, SLO_DETAIL_VARYING);
    EXPECT_EQ(colors->arraylen, 2);
    EXPECT_STREQ(colors->space, "rgb");
    // Element 1 is a record of its own, with array length 0 and the second group of three floats.
    slovissymdef* green = Slo_GetArrayArgElement(colors, 1);
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(green->arraylen, 0);
    ASSERT_EQ(green->nfloats, 3);
    EXPECT_EQ(std::vector<float>(green->defaultfloats, green->defaultfloats + 3), std::vector<float>({0, 1, 0}));
    EXPECT_EQ(Slo_GetArrayArgElement(colors, 2), nullptr);
    EXPECT_EQ(Slo_GetArrayArgElement(colors, -1), nullptr);
    // The copy has equal contents but another address, so a record must be recognised by where it
    // lives.
    slovissymdef foreign = *colors;
    EXPECT_EQ(Slo_GetArrayArgElement(&foreign, 0), nullptr) << "only records of the open shader";

    slovissymdef* names = Slo_GetArgById(3);
    EXPECT_EQ(names->storage, SLO_STOR_OUTPUTPARAMETER);
    EXPECT_EQ(names->type, SLO_TYPE_STRING);
    EXPECT_STREQ(Slo_GetArrayArgElement(names, 1)->defaultstrings[0], "y");
    EXPECT_EQ(Slo_GetArgByName("nothing"), nullptr);
}

TEST_F(SloQuery, ReadsAnnotationsByNumberAndKey)
{
    ASSERT_EQ(Slo_SetPath(searchPath().c_str()), 0);
    ASSERT_EQ(Slo_SetShader("arrays"), 0);
    ASSERT_EQ(Slo_GetNAnnotations(), 2);
    // Annotation numbers also start at 1: here 1 and 2 are valid, 0 and 3 give null.
    EXPECT_EQ(Slo_GetAnnotationKeyById(0), nullptr);
    EXPECT_STREQ(Slo_GetAnnotationKeyById(1), "author");
    EXPECT_STREQ(Slo_GetAnnotationKeyById(2), "Kd");
    EXPECT_EQ(Slo_GetAnnotationKeyById(3), nullptr);
    EXPECT_STREQ(Slo_GetAnnotationByKey("Kd"), "slider");
    EXPECT_EQ(Slo_GetAnnotationByKey("none"), nullptr);
    EXPECT_EQ(Slo_GetAnnotationByKey(nullptr), nullptr);
}

} // namespace
