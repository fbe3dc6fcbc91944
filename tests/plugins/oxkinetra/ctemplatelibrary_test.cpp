/*
 * Checks how a template catalogue is read and how a figure's template, label and dynamics file are
 * looked up in it. One query table drives two tests: the first compares the library's answers with
 * those of a separate Python program on two catalogues, the second with answers written out by
 * hand for the edge catalogue. Further tests cover failed and repeated loading, the shipped files
 * and their schemas, and the reading of a template's points. Input made up for a test is written
 * to the fixture's folder first, since the readers take paths.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <gtest/gtest.h>
#include <iterator>

#include "bonedynamicsfile.h"
#include "ctemplatelibrary.h"
#include "kinetratemplatefile.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"

namespace {

// Two sets serving "Fig", where only the second has a "Face"; a first set
// without a dynamics file; three sets named like the default set, the last
// of them without a dynamics file; a title whose first child is a comment.
const char edgeCatalogue[] = R"(<?xml version="1.0"?>
<catalogue>
  <title><!-- none -->Later</title>
  <default_set>Main</default_set>
  <default_label>Body</default_label>
  <tplset>
    <name>First</name>
    <geometry><name>Fig</name><name>Solo</name></geometry>
    <template><label>Body</label><file>first_body.kyx</file></template>
  </tplset>
  <tplset>
    <name>Second</name>
    <dynamics_file>second.kyx</dynamics_file>
    <geometry><name>Fig</name><name>Pair</name></geometry>
    <template><label>Face</label><file>second_face.kyx</file></template>
    <template><label>Body</label><file>second_body.kyx</file></template>
  </tplset>
  <tplset>
    <name>Main</name>
    <dynamics_file>main1.kyx</dynamics_file>
    <template><label>Body</label><file>main_body.kyx</file></template>
    <template><label>Hands</label><file>main_hands.kyx</file></template>
  </tplset>
  <tplset>
    <name>Main</name>
    <dynamics_file>main2.kyx</dynamics_file>
    <template><label>Feet</label><file>main_feet.kyx</file></template>
  </tplset>
  <tplset>
    <name>Main</name>
    <template><label>Extra</label></template>
  </tplset>
</catalogue>
)";

// One lookup and its answer. The argument is a label for "template", a file name for "label", and
// is ignored for "dynamics". A null expected value leaves the query to the comparison with the
// Python program, while an empty string means that an empty answer is expected.
struct Query {
    const char* kind;
    const char* figure;
    const char* argument;
    const char* expected; // on the edge catalogue
};

// Listed and unlisted figures fall back differently. "Fig" with "Unknown" finds the label in
// neither First nor Second and ends at Main's Body template, main_body.kyx, while "Nobody" with
// "Unknown" gets an empty answer. "fig" counts as unlisted, and as no Main set has a Face its
// answer is empty too. Of the sets named Main, the last one that names a dynamics file decides,
// hence main2.kyx.
const Query queries[] = {
    {"template", "Fig", "Face", "second_face.kyx"}, // only the second serving set has the label
    {"template", "Fig", "Body", "first_body.kyx"},
    {"template", "Fig", "Unknown", "main_body.kyx"}, // the default set's default template
    {"template", "Solo", "Face", "main_body.kyx"},
    {"template", "Nobody", "Hands", "main_hands.kyx"}, // unlisted: the default set's template with the label
    {"template", "Nobody", "Feet", "main_feet.kyx"},
    {"template", "Nobody", "Unknown", ""},
    {"template", "fig", "Face", ""}, // names compare with their case
    {"label", "Fig", "second_body.kyx", "Body"},
    {"label", "Pair", "second_face.kyx", "Face"},
    {"label", "Fig", "main_hands.kyx", "Body"},
    {"label", "Nobody", "main_hands.kyx", "Body"},
    {"dynamics", "Fig", "", ""}, // the first serving set names none
    {"dynamics", "Pair", "", "second.kyx"},
    {"dynamics", "Nobody", "", "main2.kyx"},
    // Figures of the shipped catalogue.
    {"template", "TestFigure", "Hands", nullptr},
    {"template", "Biped", "Body", nullptr},
    {"dynamics", "TestFigure", "", nullptr},
    {"dynamics", "Biped", "", nullptr},
    {"label", "TestFigure", "HandTemplate.kyx", nullptr},
};

// Turns a table row into a call on the library. Any kind other than "template" and "label" is
// taken as "dynamics", so a misspelt kind would not be reported here.
QString answer(const CTemplateLibrary& library, const Query& query)
{
    const QString kind = QLatin1String(query.kind);
    const QString figure = QLatin1String(query.figure);
    const QString argument = QLatin1String(query.argument);
    if (kind == QLatin1String("template"))
        return library.templateForFigure(figure, argument);
    if (kind == QLatin1String("label"))
        return library.labelForFigure(figure, argument);
    return library.dynamicsForFigure(figure);
}

// Gives each test a folder object of its own, as a fixture is made anew for every test, so two
// tests can both write edge.kyx. write() returns the path to hand to a reader, and shipped()
// resolves a name in the plugin's data folder.
class TemplateLibrary : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& content) const { return folder.write(name, content); }
    static QString shipped(const char* name) { return BoneDynamicsFile::resolvePluginDataPath(QLatin1String(name)); }
    OxTestFolder folder;
};

// The queries travel as one tab-separated line each, in table order, and the answers come back as
// a JSON array in the same order. That shared order is all that ties an answer to its query.
TEST_F(TemplateLibrary, AnswersEveryQueryAsTheOracleDoes)
{
    QStringList lines;
    for (const Query& q : queries)
        lines << QStringLiteral("%1\t%2\t%3").arg(QLatin1String(q.kind), QLatin1String(q.figure), QLatin1String(q.argument));
    const QString queryFile = write(QStringLiteral("queries.txt"), lines.join(QLatin1Char('\n')).toUtf8());
    for (const QString& catalogue : {write(QStringLiteral("edge.kyx"), edgeCatalogue), shipped("Templates.kyx")}) {
        // A new library for each catalogue, because settings missing from a later catalogue would
        // keep the values of the earlier one.
        CTemplateLibrary library(QStringLiteral("Templates.kyx"));
        ASSERT_TRUE(library.loadTemplateSets(catalogue)) << catalogue.toStdString();
        const oxtest::ProcessResult result = oxtest::runProgram(
            QStringLiteral("python3"), {QStringLiteral(OXKINETRA_TEST_DIR "/template_oracle.py"), catalogue, queryFile});
        ASSERT_EQ(result.exitCode, 0) << result.error.toStdString();
        const QJsonArray expected = QJsonDocument::fromJson(result.output.toUtf8()).array();
        // Must hold before the loop, which uses one index for both lists. Output that is not valid
        // JSON gives an empty array and stops here as well.
        ASSERT_EQ(expected.size(), int(std::size(queries)));
        // toString() gives an empty string for a JSON value that is not a string, so such a value
        // matches an empty answer.
        for (int i = 0; i < expected.size(); ++i)
            EXPECT_EQ(answer(library, queries[i]), expected[i].toString())
                << queries[i].kind << " " << queries[i].figure << " " << queries[i].argument << " in " << catalogue.toStdString();
    }
}

// The expected answers on the edge catalogue, so that a mistake shared by
// both readings of the rules shows too.
TEST_F(TemplateLibrary, FollowsTheFallBacksOnTheEdgeCases)
{
    CTemplateLibrary library(QStringLiteral("Templates.kyx"));
    ASSERT_TRUE(library.loadTemplateSets(write(QStringLiteral("edge.kyx"), edgeCatalogue)));
    // Rows with a null expected value ask about the shipped catalogue's figures and are skipped
    // here.
    for (const Query& q : queries)
        if (q.expected)
            EXPECT_EQ(answer(library, q), QLatin1String(q.expected)) << q.kind << " " << q.figure << " " << q.argument;
    EXPECT_EQ(library.title(), QString()) << "a comment first leaves the title empty";
    EXPECT_EQ(library.defaultDynamicsFile(), QStringLiteral("main2.kyx"));
    // Feet stands in the second set named Main, so the search by set name goes on past the first
    // match. Extra stands in the third but has no file element, which gives an empty name.
    EXPECT_EQ(library.findTemplateFile(QStringLiteral("Main"), QStringLiteral("Feet")), QStringLiteral("main_feet.kyx"));
    EXPECT_EQ(library.findTemplateFile(QStringLiteral("Main"), QStringLiteral("Extra")), QString());
    EXPECT_EQ(library.findTemplateLabel(QStringLiteral("Second"), QStringLiteral("second_body.kyx")), QStringLiteral("Body"));
    // second_face.kyx belongs to Second, not to First, so the answer is the catalogue's default
    // label and not Face.
    EXPECT_EQ(library.findTemplateLabel(QStringLiteral("First"), QStringLiteral("second_face.kyx")), QStringLiteral("Body"));
    // Sets that share a name stay separate entries in catalogue order: First, Second and three
    // times Main. The size is asserted because the next lines index entries 2 and 4.
    ASSERT_EQ(library.sets().size(), 5);
    EXPECT_TRUE(library.sets()[2].geometry.isEmpty());
    EXPECT_EQ(library.sets()[4].templates[0].file, QString());
}

// Loading has two rules: a failed load changes nothing, and a successful one replaces the sets but
// overwrites just those settings the new catalogue brings.
TEST_F(TemplateLibrary, ABadCatalogueLeavesTheSetsAndALaterOneKeepsTheMissingSettings)
{
    CTemplateLibrary library(QStringLiteral("Templates.kyx"));
    // The bare name given to the constructor is already resolved to the plugin's data folder
    // before anything is loaded.
    EXPECT_EQ(library.filePath(), shipped("Templates.kyx"));
    ASSERT_TRUE(library.loadTemplateSets(write(QStringLiteral("edge.kyx"), edgeCatalogue)));
    // The three inputs are mismatched tags, an empty file and plain text. Each overwrites bad.kyx,
    // and the missing file after them must be refused in the same way.
    for (const char* bad : {"<cat><tplset></cat>", "", "not xml"})
        EXPECT_FALSE(library.loadTemplateSets(write(QStringLiteral("bad.kyx"), bad))) << bad;
    EXPECT_FALSE(library.loadTemplateSets(folder.filePath(QStringLiteral("missing.kyx"))));
    EXPECT_EQ(library.sets().size(), 5);

    ASSERT_TRUE(library.loadTemplateSets(
        write(QStringLiteral("small.kyx"), "<c><title>Small</title><tplset><name>Main</name></tplset></c>")));
    // The five sets give way to one. The small catalogue has a title but no default set, default
    // label or dynamics file, so those three answers still come from the edge catalogue, main2.kyx
    // included.
    EXPECT_EQ(library.sets().size(), 1);
    EXPECT_EQ(library.title(), QStringLiteral("Small"));
    EXPECT_EQ(library.defaultSet(), QStringLiteral("Main"));
    EXPECT_EQ(library.defaultLabel(), QStringLiteral("Body"));
    EXPECT_EQ(library.defaultDynamicsFile(), QStringLiteral("main2.kyx"));
}

// Follows the chain a figure needs: from its name to the body template, from the template to its
// background picture, and from the name to a dynamics file that loads. A broken name anywhere
// along it fails here.
TEST_F(TemplateLibrary, TheShippedCatalogueServesTheTestFigure)
{
    CTemplateLibrary library(QStringLiteral("Templates.kyx"));
    // Without an argument the library loads the path worked out from its constructor's name.
    ASSERT_TRUE(library.loadTemplateSets());
    EXPECT_EQ(library.defaultDynamicsFile(), QStringLiteral("bipedDynamics.kyx"));
    EXPECT_EQ(library.dynamicsForFigure(QStringLiteral("TestFigure")), QStringLiteral("testFigureDynamics.kyx"));
    const QString body = library.templateForFigure(QStringLiteral("TestFigure"), QStringLiteral("Body"));
    KinetraTemplateFile file;
    ASSERT_TRUE(file.read(BoneDynamicsFile::resolvePluginDataPath(body)));
    EXPECT_TRUE(QFile::exists(BoneDynamicsFile::resolvePluginDataPath(file.backgroundFile)));
    BoneDynamicsFile dynamics;
    EXPECT_TRUE(dynamics.useDynamicsFile(library.dynamicsForFigure(QStringLiteral("TestFigure")), true));
}

// The shipped catalogue and templates follow the documented layouts.
TEST_F(TemplateLibrary, TheShippedFilesValidateAgainstTheSchemas)
{
    // Pairs each schema, kept in the tests' data folder, with a file that ships with the plugin.
    // Both template files share one schema.
    const struct {
        const char* schema;
        const char* file;
    } cases[] = {{"templates.xsd", "Templates.kyx"},
                 {"template.xsd", "BodyTemplate.kyx"},
                 {"template.xsd", "HandTemplate.kyx"},
                 {"bonedynamics.xsd", "testFigureDynamics.kyx"}};
    for (const auto& c : cases) {
        const oxtest::ProcessResult result = oxtest::runProgram(
            QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"),
                                        QStringLiteral(OXKINETRA_TEST_DIR "/data/") + QLatin1String(c.schema), shipped(c.file)});
        // xmllint exits with a code other than 0 when a file breaks its schema or can't be read.
        // EXPECT lets the remaining files be checked after a failure.
        EXPECT_EQ(result.exitCode, 0) << c.file << ": " << result.error.toStdString();
    }
}

// The first bone point has coordinates alone and so shows the defaults. The second sets every
// field, some of them with values that are not accepted.
TEST_F(TemplateLibrary, TemplatePointsTakeTheirDefaultsAndReadValuesStrictly)
{
    KinetraTemplateFile file;
    ASSERT_TRUE(file.read(write(QStringLiteral("t.kyx"), R"(<t>
  <bg_file>back.png</bg_file>
  <bone_data><xpos>1.5</xpos><ypos> 12</ypos></bone_data>
  <bone_data>
    <xpos>7</xpos><ypos>x</ypos><bone_name>lHand</bone_name><jump_tab>Hands</jump_tab>
    <prim_map>xrot</prim_map><prim_map_dir>POS</prim_map_dir>
    <scnd_map><!-- c -->Bend</scnd_map><scnd_map_dir>pos</scnd_map_dir>
    <tert_map>Twist</tert_map><tert_map_dir>neg</tert_map_dir>
  </bone_data>
  <morph_data><xpos>3</xpos><ypos>4</ypos><morph_name>Smile</morph_name></morph_data>
  <morph_data/>
</t>)")));
    EXPECT_EQ(file.backgroundFile, QStringLiteral("back.png"));
    ASSERT_EQ(file.bonePoints.size(), 2);
    const CSSelPointData& plain = file.bonePoints[0];
    EXPECT_EQ(plain.x, 0) << "1.5 is no integer";
    // White space before the number is accepted, while 1.5 above and the letter x in the second
    // point both give 0.
    EXPECT_EQ(plain.y, 12);
    EXPECT_EQ(plain.name, QStringLiteral("Choose"));
    EXPECT_EQ(plain.jumpTab, QStringLiteral("--None--"));
    EXPECT_EQ(QStringList({plain.primaryMap, plain.secondaryMap, plain.tertiaryMap}),
              QStringList({"Side-Side", "Bend", "Twist"}));
    EXPECT_TRUE(plain.primaryPositive && plain.secondaryPositive && plain.tertiaryPositive);
    // With the default name and the default jump tab there is nothing to show at this point.
    EXPECT_FALSE(plain.isShown());
    const CSSelPointData& full = file.bonePoints[1];
    EXPECT_EQ(full.x, 7);
    EXPECT_EQ(full.y, 0);
    EXPECT_EQ(full.primaryMap, QStringLiteral("xrot"));
    // The direction is compared with its case: "pos" counts as positive, while "POS" and "neg" do
    // not. A direction left out counts as positive, as the first point shows.
    EXPECT_FALSE(full.primaryPositive) << "POS in capitals is negative";
    EXPECT_EQ(full.secondaryMap, QStringLiteral("Bend")) << "a comment first keeps the default";
    EXPECT_TRUE(full.secondaryPositive);
    EXPECT_FALSE(full.tertiaryPositive);
    EXPECT_TRUE(full.isShown()) << "a jump point shows without a bone";
    // An empty morph_data element still makes a point, with an empty morph name.
    ASSERT_EQ(file.morphPoints.size(), 2);
    EXPECT_EQ(file.morphPoints[0].morphName, QStringLiteral("Smile"));
    EXPECT_EQ(file.morphPoints[0].x, 3);
    EXPECT_EQ(file.morphPoints[1].morphName, QString());

    // Both the broken document and the empty path are refused, and the same object keeps what it
    // read before.
    EXPECT_FALSE(file.read(write(QStringLiteral("bad.kyx"), "<t><bone_data>")));
    EXPECT_FALSE(file.read(QString()));
    EXPECT_EQ(file.bonePoints.size(), 2) << "a bad file leaves the points";
    EXPECT_EQ(file.backgroundFile, QStringLiteral("back.png"));
}

} // namespace
