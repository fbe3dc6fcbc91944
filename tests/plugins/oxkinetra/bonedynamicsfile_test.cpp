/*
 * Checks how a bone-dynamics table is read from XML and how it turns a bone label into a
 * stiffness. Tables held as string literals are written to a test folder and read through
 * `useDynamicsFile`; the tests then look at the entries, the defaults and the answers of
 * `stiffnessForLabel`. Input that can't be read must fail and leave the earlier table in use. The
 * same labels also go to a Python script, whose output is compared line by line with the table's
 * answers. Two tests start outside programs, `xmllint` and `python3`.
 */
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include "bonedynamicsfile.h"
#include "oxapp.h"
#include "oxkinetrakeys.h"
#include "oxreaderfailures.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"

namespace {

// The edge cases of matching: a base name in other letter case, a leading
// and a trailing star, an entry listed before another that also matches, an
// entry without a stiffness, a set and an empty expression.
const char edgeCaseTable[] = R"(<?xml version="1.0"?>
<any_root>
  <version>2.1</version>
  <def_stiff>12.5 units</def_stiff>
  <unknown>ignored</unknown>
  <dynamics_data>
    <base_name>forearm</base_name>
    <stiffness>30</stiffness>
  </dynamics_data>
  <dynamics_data>
    <base_name>arm</base_name>
    <stiffness>40</stiffness>
  </dynamics_data>
  <dynamics_data>
    <base_name>nothing like it</base_name>
    <reg_exp><exprn>*hand</exprn><exprn></exprn><exprn>toe*</exprn></reg_exp>
    <stiffness>7</stiffness>
  </dynamics_data>
  <dynamics_data>
    <base_name>neither</base_name>
    <reg_exp><exprn>f?ot</exprn><exprn>[lr]shin</exprn><exprn>*thi*gh*</exprn></reg_exp>
  </dynamics_data>
  <dynamics_data>
    <base_name>Head</base_name>
    <stiffness>.5e1</stiffness>
  </dynamics_data>
</any_root>
)";

// With no entries at all, each label has to fall through to the file's own default, 9 here and not
// the built-in 25.
const char defaultOnlyTable[] = "<t><version>1</version><def_stiff>9</def_stiff></t>";

// Sixty labels: sides and prefixes, letter cases, parts that several entries
// name, and names no entry has.
const QStringList oracleLabels = {
    "Left Forearm", "rFOREARM",     "lForeArm2",    "Right ForeArm", "Forearm",       "Left Arm",
    "ARM",          "Upper arm",    "armature",     "Left Hand",     "rHand",         "handle",
    "Hand Left",    "HANDS",        "lToe",         "Big Toes",      "toe",           "mistletoe",
    "TOES2",        "Left Foot",    "rFoot",        "fxot",          "FOOT",          "lShin",
    "RSHIN",        "Shin",         "xshin",        "Left Thigh",    "rThigh",        "thigh",
    "Thi_gh",       "Head",         "head",         "FOREHEAD",      "Left Eye",      "Right Eye",
    "Hip",          "hip",          "Pelvis",       "Abdomen",       "Waist",         "Chest",
    "Torso",        "Neck",         "Left Collar",  "rCollar",       "Left Shoulder", "rShldr",
    "lshldr",       "Left Thumb 1", "Left Index 2", "rMid1",         "Left Ring 3",   "Left Pinky 1",
    "Right Finger", "Left Shin",    "rAnkle",       "Left Knee",     "body",          "Jaw"};

// The reader takes paths and not strings, so the fixture owns a folder to write tables to.
// GoogleTest builds a new fixture object for each test.
class BoneDynamics : public ::testing::Test {
protected:
    // A fatal failure in `SetUp` keeps the test body from running, so a label added or lost by
    // accident stops the tests at once.
    void SetUp() override { ASSERT_EQ(oracleLabels.size(), 60); }
    QString write(const QString& name, const QByteArray& content) const { return folder.write(name, content); }
    OxTestFolder folder;
};

TEST_F(BoneDynamics, AFreshTableGivesTheDefaultStiffness)
{
    BoneDynamicsFile table;
    EXPECT_EQ(table.fileName(), QLatin1String(OxKinetraKeys::DefaultDynamicsFile));
    EXPECT_EQ(table.stiffnessForLabel(QStringLiteral("Left Forearm")), 25.0f);
    EXPECT_FALSE(table.loadDynamicsFile()); // no path yet
    // The static function takes a null node and answers with the same built-in 25.
    EXPECT_EQ(BoneDynamicsFile::stiffnessForNode(nullptr), 25.0f);
}

TEST_F(BoneDynamics, ReadsTheLayoutInOrder)
{
    BoneDynamicsFile table;
    ASSERT_TRUE(table.useDynamicsFile(write("edge.kyx", edgeCaseTable), false));
    EXPECT_EQ(table.version(), QStringLiteral("2.1"));
    // The file says `12.5 units`: the leading number counts and the text after it is dropped.
    EXPECT_EQ(table.defaultStiffness(), 12.5f);
    ASSERT_EQ(table.entries().size(), 5);
    EXPECT_EQ(table.entries()[0].baseName, QStringLiteral("forearm"));
    // The empty expression between these two is left out of the list.
    EXPECT_EQ(table.entries()[2].expressions, QStringList({"*hand", "toe*"}));
    // The built-in 25 fills the gap, not the 12.5 of `def_stiff`, which is kept for labels that no
    // entry matches.
    EXPECT_EQ(table.entries()[3].stiffness, 25.0f); // none given
    // The file writes this as `.5e1`, so a missing leading zero and an exponent must both be read:
    // 0.5 times 10 is 5.
    EXPECT_EQ(table.entries()[4].stiffness, 5.0f);
}

// Each bad file leaves the table read before whole, names and path included.
TEST_F(BoneDynamics, ABadFileLeavesTheTableAsItWas)
{
    BoneDynamicsFile table;
    const QString good = write("edge.kyx", edgeCaseTable);
    ASSERT_TRUE(table.useDynamicsFile(good, false));
    // Looks at the path, the entry count, the default and one lookup, so a table that was only
    // partly replaced shows as well. It runs after each failed read.
    auto expectUnchanged = [&] {
        EXPECT_EQ(table.path(), good);
        EXPECT_EQ(table.entries().size(), 5);
        EXPECT_EQ(table.defaultStiffness(), 12.5f);
        EXPECT_EQ(table.stiffnessForLabel(QStringLiteral("Left Forearm")), 30.0f);
    };
    // The shared helper takes a callback that returns an empty string for a file that was read and
    // a message for one that was refused, hence the conversion from `bool`.
    expectReaderRefusesBadFiles(
        [&](const QString& path) {
            const bool read = table.useDynamicsFile(path, false);
            expectUnchanged();
            return read ? QString() : QStringLiteral("refused");
        },
        QStringLiteral("kyx"));
    // The first text breaks off after a complete `base_name`, so an entry has already begun when
    // the error is met; it must not reach the table. The second closes the wrong element and the
    // third has no element.
    for (const char* malformed : {"<a><dynamics_data><base_name>x</base_name>", "<a></b>", "not xml at all"}) {
        EXPECT_FALSE(table.useDynamicsFile(write("malformed.kyx", malformed), false)) << malformed;
        expectUnchanged();
    }
    EXPECT_FALSE(table.useDynamicsFile(QStringLiteral("noSuchFile.kyx"), true));
    // The name is still the default one: neither the read of `edge.kyx` with `false` nor the
    // failed read with `true` has replaced it.
    EXPECT_EQ(table.fileName(), QLatin1String(OxKinetraKeys::DefaultDynamicsFile));
    expectUnchanged();
    EXPECT_TRUE(oxtest::readLog().contains(QStringLiteral("The bone-dynamics file")));
}

TEST_F(BoneDynamics, RelativeNamesAreReadFromTheDataFolderOfThePlugIns)
{
    const QString expected = oxApp->getPluginsPath() + QStringLiteral("/Kinetra/bipedDynamics.kyx");
    EXPECT_EQ(BoneDynamicsFile::resolvePluginDataPath(QStringLiteral("bipedDynamics.kyx")), expected);
    // An empty name stays empty instead of turning into the path of the data folder.
    EXPECT_EQ(BoneDynamicsFile::resolvePluginDataPath(QString()), QString());
    BoneDynamicsFile table;
    ASSERT_TRUE(table.useDynamicsFile(QStringLiteral("bipedDynamics.kyx"), true));
    EXPECT_EQ(table.path(), expected);
    EXPECT_EQ(table.stiffnessForLabel(QStringLiteral("Left Forearm")), 25.0f);
    // A fresh table also gives 25 for the forearm, so it is the 80 for the hip that proves the
    // entries of the file are in use.
    EXPECT_EQ(table.stiffnessForLabel(QStringLiteral("Hip")), 80.0f);
}

TEST_F(BoneDynamics, TheLibraryTableStartsWithTheShippedFile)
{
    // Holds only if nothing earlier in the same process has left an instance behind, which is why
    // the test deletes its own at the end.
    ASSERT_EQ(BoneDynamicsFile::instance(), nullptr);
    BoneDynamicsFile* table = BoneDynamicsFile::createInstance();
    // A second call hands back the existing table and doesn't build another.
    EXPECT_EQ(BoneDynamicsFile::createInstance(), table);
    EXPECT_FALSE(table->entries().isEmpty());
    EXPECT_EQ(table->version(), QStringLiteral("1.0"));
    BoneDynamicsFile::deleteInstance();
    EXPECT_EQ(BoneDynamicsFile::instance(), nullptr);
}

// The shipped file follows the documented layout.
TEST_F(BoneDynamics, TheShippedFileValidatesAgainstTheSchema)
{
    // `xmllint` exits with 0 only if the file is well formed and valid against the schema;
    // `--noout` keeps it from printing the document.
    const oxtest::ProcessResult result = oxtest::runProgram(
        QStringLiteral("xmllint"),
        {QStringLiteral("--noout"), QStringLiteral("--schema"), QStringLiteral(OXKINETRA_TEST_DIR "/data/bonedynamics.xsd"),
         BoneDynamicsFile::resolvePluginDataPath(QLatin1String(OxKinetraKeys::DefaultDynamicsFile))});
    EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
}

// The table agrees with an independent reading of the rules, on the shipped
// file, on the edge cases and on a file without entries.
TEST_F(BoneDynamics, StiffnessesAgreeWithTheOracle)
{
    // One label a line, so that line i of the script's output belongs to label i. A label must
    // therefore not contain a line break.
    const QString labels = write("labels.txt", oracleLabels.join(QLatin1Char('\n')).toUtf8());
    const QStringList files = {BoneDynamicsFile::resolvePluginDataPath(QLatin1String(OxKinetraKeys::DefaultDynamicsFile)),
                               write("edge.kyx", edgeCaseTable), write("default.kyx", defaultOnlyTable)};
    for (const QString& file : files) {
        BoneDynamicsFile table;
        ASSERT_TRUE(table.useDynamicsFile(file, false)) << file.toStdString();
        const oxtest::ProcessResult result = oxtest::runProgram(
            QStringLiteral("python3"), {QStringLiteral(OXKINETRA_TEST_DIR "/stiffness_oracle.py"), file, labels});
        ASSERT_EQ(result.exitCode, 0) << result.error.toStdString();
        // Skipping empty parts removes the one after the last line break. An empty line further up
        // would shift the answers, and the size check below catches that.
        const QStringList expected = result.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(expected.size(), oracleLabels.size());
        // Floats are compared without a tolerance, so the script's decimal text has to convert to
        // exactly the float the table holds.
        for (int i = 0; i < oracleLabels.size(); ++i)
            EXPECT_EQ(table.stiffnessForLabel(oracleLabels[i]), expected[i].toFloat())
                << oracleLabels[i].toStdString() << " in " << file.toStdString();
    }
}

// Spot checks of the oracle's cases, so that a mistake shared by both
// readings of the rules shows too.
TEST_F(BoneDynamics, MatchesByBaseNameThenByExpressionInEntryOrder)
{
    BoneDynamicsFile table;
    ASSERT_TRUE(table.useDynamicsFile(write("edge.kyx", edgeCaseTable), false));
    // Matches may lie anywhere in a label and ignore letter case: `*hand` takes "handle" and
    // `toe*` takes "mistletoe", both 7. "rFOREARM" contains "forearm" and "arm", and the earlier
    // entry gives 30. `[lr]shin` needs an l or r right before "shin", so "lShin" gets 25 while
    // "xshin" and "Left Shin" fall to the default of 12.5.
    const struct {
        const char* label;
        float stiffness;
    } cases[] = {{"rFOREARM", 30}, {"Left Arm", 40}, {"Left Hand", 7},    {"handle", 7},    {"mistletoe", 7},
                 {"Big Toes", 7},  {"fxot", 25},     {"lShin", 25},       {"xshin", 12.5f}, {"Thi_gh", 25},
                 {"FOREHEAD", 5},  {"Jaw", 12.5f},   {"Left Shin", 12.5f}};
    for (const auto& c : cases)
        EXPECT_EQ(table.stiffnessForLabel(QLatin1String(c.label)), c.stiffness) << c.label;
}

} // namespace
