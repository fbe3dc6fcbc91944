/*
 * Checks the exact XML text that FASWScriptedWriter makes for params, accessors, inputs and
 * sources. A table pairs small scripts with their full expected text, which
 * FASWScriptedWriter::Format must return, so a changed tab or attribute order fails a case. Matrix
 * sources are matched by fragments only. Names with markup characters go through a real file and
 * are parsed again by OxColladaTools::elementTree, which proves that the escapes can be undone.
 */
#include "faswobject.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "faswscriptedwriter.h"
#include "oxcolladatools.h"

namespace {

struct WriterCase {
    const char* what;
    std::function<void(FASWScriptedWriter&)> script;
    // The whole output, with CRLF line breaks and one tab per nesting level.
    std::string text;
};

TEST(FASWObjectTest, WritesParamsAccessorsInputsAndSources)
{
    // Strides 16 and 32 give a single float4x4 param with a fixed name, whatever names are passed:
    // the "A" is ignored. In an input, -1 leaves offset or set out while 0 is written, and an
    // empty source id writes nothing at all.
    const std::vector<WriterCase> cases = {
        {"param without name or type", [](FASWScriptedWriter& w) { w.WriteParam(""); }, "<param type=\"float\"/>"},
        {"names cycle, leading non-letters dropped",
         [](FASWScriptedWriter& w) {
             // Three params from two names: X, then "_1Y" cut down to Y, then X again.
             w.WriteAccessor("s", 2, 3, {"X", "_1Y"});
         },
         "<accessor source=\"#s\" count=\"2\" stride=\"3\">\r\n\t<param name=\"X\" type=\"float\"/>\r\n\t<param "
         "name=\"Y\" type=\"float\"/>\r\n\t<param name=\"X\" type=\"float\"/>\r\n</accessor>"},
        {"stride 16", [](FASWScriptedWriter& w) { w.WriteAccessor("m", 1, 16, {"A"}); },
         "<accessor source=\"#m\" count=\"1\" stride=\"16\">\r\n\t<param name=\"TRANSFORM\" "
         "type=\"float4x4\"/>\r\n</accessor>"},
        {"stride 32", [](FASWScriptedWriter& w) { w.WriteAccessor("m", 1, 32, {}); },
         "<accessor source=\"#m\" count=\"1\" stride=\"32\">\r\n\t<param name=\"X_Y\" "
         "type=\"float4x4\"/>\r\n</accessor>"},
        {"input without offset and set", [](FASWScriptedWriter& w) { w.WriteInput("p", "POSITION", -1, -1); },
         "<input semantic=\"POSITION\" source=\"#p\"/>"},
        {"input with offset and set", [](FASWScriptedWriter& w) { w.WriteInput("t", "TEXCOORD", 2, 0); },
         "<input semantic=\"TEXCOORD\" source=\"#t\" offset=\"2\" set=\"0\"/>"},
        {"input without source", [](FASWScriptedWriter& w) { w.WriteInput("", "POSITION", 0, 0); }, ""},
        {"int source, stride 0 counts as 1",
         [](FASWScriptedWriter& w) {
             // Two values at stride 1 give count 2, and the empty name list still gives one param,
             // with a type only.
             w.WriteIntSource("i", {1, -2}, 0, {});
         },
         "<source id=\"i\">\r\n\t<int_array id=\"i-array\" count=\"2\">1 -2</int_array>\r\n\t<technique_common>\r\n\t\t"
         "<accessor source=\"#i-array\" count=\"2\" stride=\"1\">\r\n\t\t\t<param type=\"int\"/>\r\n\t\t</accessor>"
         "\r\n\t</technique_common>\r\n</source>"},
        {"vector source, kept open",
         [](FASWScriptedWriter& w) {
             // Two values at stride 2 make one element, so the accessor's count is 1 while the
             // array's is 2. The final true leaves the source element open for more children.
             w.WriteFloatSource("v", {0.5f, 1.0f}, 2, {"S", "T"}, "uv", true);
             w.OpenElement("extra", "");
             // OpenElement with a text argument closes its own element, so this ends the source,
             // not extra.
             w.CloseElement();
         },
         "<source id=\"v\" name=\"uv\">\r\n\t<float_array id=\"v-array\" count=\"2\">0.5 1</float_array>\r\n\t"
         "<technique_common>\r\n\t\t<accessor source=\"#v-array\" count=\"1\" stride=\"2\">\r\n\t\t\t<param name=\"S\" "
         "type=\"float\"/>\r\n\t\t\t<param name=\"T\" type=\"float\"/>\r\n\t\t</accessor>\r\n\t</technique_common>\r\n\t"
         "<extra/>\r\n</source>"},
        {"interpolations",
         [](FASWScriptedWriter& w) {
             w.WriteInterpolationSource("n", {FUDaeInterpolation::LINEAR, FUDaeInterpolation::BEZIER});
         },
         "<source id=\"n\">\r\n\t<Name_array id=\"n-array\" count=\"2\">LINEAR BEZIER</Name_array>\r\n\t"
         "<technique_common>\r\n\t\t<accessor source=\"#n-array\" count=\"2\" stride=\"1\">\r\n\t\t\t<param "
         "name=\"INTERPOLATION\" type=\"Name\"/>\r\n\t\t</accessor>\r\n\t</technique_common>\r\n</source>"},
    };
    for (const WriterCase& c : cases)
        EXPECT_EQ(FASWScriptedWriter::Format(c.script), c.text) << c.what;
}

TEST(FASWObjectTest, MatricesAreWrittenRowByRow)
{
    // Row by row, the translation lands at the 4th, 8th and 12th values; column by column, 1 2 3
    // would stand together near the end.
    FMMatrix44 matrix = FMMatrix44::TranslationMatrix({1.0f, 2.0f, 3.0f});
    const std::string text = FASWScriptedWriter::Format([&](FASWScriptedWriter& w) { w.WriteMatrixSource("m", {matrix}); });
    EXPECT_NE(text.find(">1 0 0 1 0 1 0 2 0 0 1 3 0 0 0 1</float_array>"), std::string::npos) << text;
    EXPECT_NE(text.find("<param name=\"TRANSFORM\" type=\"float4x4\"/>"), std::string::npos) << text;
}

TEST(FASWObjectTest, NamesWithMarkupCharactersReadBackUnchanged)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("names.xml");
    // None of the names holds a space, because single spaces separate the names in the array text.
    const std::vector<std::string> names = {"a<b", "c&d", "e\"f>"};
    FASWriterContext context;
    FASWScriptedWriter writer([&](FASWScriptedWriter& w) { w.WriteNameSource("joints<&\"", names, "JOINT"); });
    ASSERT_TRUE(context.WriteFile(writer, path.toStdString()));

    const QJsonObject source = OxColladaTools::elementTree(path);
    ASSERT_EQ(source.value("tag").toString(), "source") << source.value("probe_failure").toString().toStdString();
    // Attributes come back as name and value pairs in written order, so this is the value of the
    // first one, the id.
    EXPECT_EQ(source.value("attributes").toArray().at(0).toArray().at(1).toString(), "joints<&\"");
    const QJsonObject array = source.value("children").toArray().at(0).toObject();
    EXPECT_EQ(array.value("tag").toString(), "Name_array");
    EXPECT_EQ(array.value("text").toString(), "a<b c&d e\"f>");
}

} // namespace
