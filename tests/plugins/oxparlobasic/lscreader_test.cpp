/*
 * Checks how LSC text becomes channel lists and weights, how figure files are searched for their
 * configuration and geometry, and how a configuration is written out as a mapping file. Parser
 * tests go through readText and compare whole LscConfiguration objects, in which a weight map's
 * key is an index into the matching channel list. The mapping tests write into memory, check the
 * raw bytes, then store them in a temporary folder and let python3 parse them, so that part needs
 * python3 on the path.
 */
#include <QBuffer>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "lscreader.h"
#include "parlofigurefiles.h"
#include "parlomappingfile.h"

namespace {

using Weights = QMap<int, float>;

// The result code is checked with a non-fatal expectation, so after a failed read the caller still
// gets the configuration and reports its own differences as well.
LscConfiguration readText(const char* text)
{
    LscConfiguration configuration;
    EXPECT_EQ(LscReader::readText(QString::fromUtf8(text), configuration), LscReader::Ok);
    return configuration;
}

TEST(LscReaderTest, ReadsTheWorkedExample)
{
    // Channels are stored as bone, two asterisks, channel name. Blink Left is gesture 2, and the
    // first channel of each list has index 0, so MouthOpen at 0.7 gives phoneme 5 the map {0:
    // 0.7}, which phoneme 6 then copies.
    const LscConfiguration read = readText("gesture Blink Left\nChannelDef\nhead\nBlink_L\n1.0\n"
                                           "phonemedef 5\nChannelDef\nhead\nMouthOpen\n0.7\n"
                                           "phonemedef 6\ncopyof 5\n");
    EXPECT_EQ(read.gestureChannels, QStringList{"head**Blink_L"});
    EXPECT_EQ(read.gestureWeights[2], (Weights{{0, 1.0f}}));
    EXPECT_EQ(read.speechChannels, QStringList{"head**MouthOpen"});
    EXPECT_EQ(read.speechWeights[5], (Weights{{0, 0.7f}}));
    EXPECT_EQ(read.speechWeights[6], (Weights{{0, 0.7f}}));
    // 41 and 42 fall back on the weights of 40 and 33; those are empty here, so the fallback has
    // nothing to bring in.
    EXPECT_TRUE(read.speechWeights[41].isEmpty());
    EXPECT_TRUE(read.speechWeights[42].isEmpty());
    for (int gesture = 0; gesture < LscConfiguration::GestureCount; ++gesture)
        EXPECT_EQ(read.gestureWeights[gesture].isEmpty(), gesture != 2) << gesture;
}

// One input text with the lists expected from it. The outer key of a weight map is the phoneme or
// gesture number, the inner key the channel's index in the list beside it.
struct SpeechCase {
    const char* name;
    const char* text;
    QStringList speechChannels;
    QMap<int, Weights> speechWeights; // phonemes not named hold no weights
    QStringList gestureChannels;
    QMap<int, Weights> gestureWeights;
};

class LscReaderRules : public ::testing::TestWithParam<SpeechCase> {};

TEST_P(LscReaderRules, FillsTheLists)
{
    const SpeechCase& c = GetParam();
    const LscConfiguration read = readText(c.text);
    EXPECT_EQ(read.speechChannels, c.speechChannels);
    EXPECT_EQ(read.gestureChannels, c.gestureChannels);
    // value() gives an empty map for a number the case does not list, so the loops also prove that
    // no other phoneme or gesture received weights.
    for (int phoneme = 0; phoneme < LscConfiguration::PhonemeCount; ++phoneme)
        EXPECT_EQ(read.speechWeights[phoneme], c.speechWeights.value(phoneme)) << "phoneme " << phoneme;
    for (int gesture = 0; gesture < LscConfiguration::GestureCount; ++gesture)
        EXPECT_EQ(read.gestureWeights[gesture], c.gestureWeights.value(gesture)) << "gesture " << gesture;
}

// In RepeatedChannel jaw**Open takes index 0 and lip**Up index 1; the third entry finds index 0
// again and turns 0.5 into 0.75 without a new channel. In CopiesInOrder phoneme 3 copies 2 before
// phoneme 4 copies 3, so the 0.5 reaches 4. In SilenceAndFlapDefaults 41 ends with 0.1 from 40
// although it asked for 5. The lambda turns the name into the test's name, so names must be unique
// and made of characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    Cases, LscReaderRules,
    ::testing::Values(
        // a: the phoneme number is the second field of the simplified line.
        SpeechCase{"PhonemeNumberAfterBlanks",
                   "  phonemedef \t 3  extra\nChannelDef\n  jaw \n Open \n 0.5 \n",
                   {"jaw**Open"},
                   {{3, {{0, 0.5f}}}},
                   {},
                   {}},
        // a: a phoneme number that does not parse leaves no phoneme current.
        SpeechCase{"PhonemeNumberNotANumber", "phonemedef 2\nphonemedef x\nChannelDef\njaw\nOpen\n0.5\n", {}, {}, {}, {}},
        // a: 43 and above leave no map: channel and copy lines are ignored.
        SpeechCase{"PhonemeFortyThree", "phonemedef 43\nChannelDef\njaw\nOpen\n0.5\ncopyof 2\n", {}, {}, {}, {}},
        // b: a repeated entry keeps its index; a later weight replaces the earlier.
        SpeechCase{"RepeatedChannel",
                   "phonemedef 1\nChannelDef\njaw\nOpen\n0.5\nChannelDef\nlip\nUp\n0.25\nChannelDef\njaw\nOpen\n0.75\n",
                   {"jaw**Open", "lip**Up"},
                   {{1, {{0, 0.75f}, {1, 0.25f}}}},
                   {},
                   {}},
        // b: a weight that is not a number still adds its channel.
        SpeechCase{"WeightNotANumber", "phonemedef 1\nChannelDef\njaw\nOpen\nheavy\n", {"jaw**Open"}, {}, {}, {}},
        // b: copies apply in ascending target order with the source's weights at that moment.
        SpeechCase{"CopiesInOrder",
                   "phonemedef 3\ncopyof 2\nphonemedef 2\nChannelDef\njaw\nOpen\n0.5\nphonemedef 4\ncopyof 3\n",
                   {"jaw**Open"},
                   {{2, {{0, 0.5f}}}, {3, {{0, 0.5f}}}, {4, {{0, 0.5f}}}},
                   {},
                   {}},
        // b: phoneme 0 is never copied to or from.
        SpeechCase{"CopiesOfPhonemeZero",
                   "phonemedef 0\nChannelDef\njaw\nOpen\n0.5\ncopyof 1\nphonemedef 1\nChannelDef\njaw\nOpen\n0.25\n"
                   "phonemedef 2\ncopyof 0\n",
                   {"jaw**Open"},
                   {{0, {{0, 0.5f}}}, {1, {{0, 0.25f}}}},
                   {},
                   {}},
        // 41 and 42 without weights copy 40 and 33, replacing their own copies.
        SpeechCase{"SilenceAndFlapDefaults",
                   "phonemedef 40\nChannelDef\njaw\nRest\n0.1\nphonemedef 33\nChannelDef\njaw\nTongue\n0.9\n"
                   "phonemedef 41\ncopyof 5\nphonemedef 42\ncopyof 5\nphonemedef 5\nChannelDef\njaw\nOpen\n1\n",
                   {"jaw**Rest", "jaw**Tongue", "jaw**Open"},
                   {{40, {{0, 0.1f}}}, {41, {{0, 0.1f}}}, {33, {{1, 0.9f}}}, {42, {{1, 0.9f}}}, {5, {{2, 1.0f}}}},
                   {},
                   {}},
        // c: the gesture name is everything after the first field; an unknown one ends the gesture.
        SpeechCase{"GestureNames",
                   "gesture   Head   Twist\nChannelDef\nneck\nyRotate\n0.5\ngesture Head twist\nChannelDef\nneck\nzRotate\n1\n",
                   {},
                   {},
                   {"neck**yRotate"},
                   {{6, {{0, 0.5f}}}}},
        // d: lower-case channeldef defines gesture channels, never speech ones.
        SpeechCase{"LowerCaseChannelDef",
                   "gesture Blink Right\nchanneldef\nhead\nBlink_R\n1\nphonemedef 50\nchanneldef\nhead\nLid\n0.5\n",
                   {},
                   {},
                   {"head**Blink_R", "head**Lid"},
                   {{3, {{0, 1.0f}, {1, 0.5f}}}}},
        // b before d: with a phoneme current, ChannelDef is a speech channel even under a gesture.
        SpeechCase{"SpeechWinsOverGesture",
                   "gesture Blink Left\nphonemedef 7\nChannelDef\nhead\nOpen\n0.5\n",
                   {"head**Open"},
                   {{7, {{0, 0.5f}}}},
                   {},
                   {}}),
    [](const ::testing::TestParamInfo<SpeechCase>& info) { return std::string(info.param.name); });

// The comparison respects case: Blink Left is found as gesture 2 by the parser, while its
// lower-case form gives -1 here.
TEST(LscReaderTest, GestureIndexIsExact)
{
    EXPECT_EQ(LscReader::gestureIndex(QStringLiteral("Raise Left Eyebrow")), 0);
    EXPECT_EQ(LscReader::gestureIndex(QStringLiteral("Right Eye Up-Down")), 10);
    EXPECT_EQ(LscReader::gestureIndex(QStringLiteral("blink left")), -1);
    EXPECT_EQ(LscReader::gestureIndex(QString()), -1);
}

TEST(ParloFigureFilesTest, ReadsTheFigureMap)
{
    // Keys are trimmed and lower-cased, so the first and last lines share the key boy.cr2 and the
    // later one wins. Text after a second equals sign is dropped, which leaves girl.lsc. A line
    // without an equals sign becomes a key whose value is the bare folder.
    QByteArray text("Boy.CR2  =  boy.lsc\nGirl.cr2 = girl.lsc = spare\nlonely line\nboy.cr2 = later.lsc\n");
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    const QMap<QString, QString> map = ParloFigureFiles::readConfigMap(buffer, QStringLiteral("/cfg/"));
    EXPECT_EQ(map.value(QStringLiteral("boy.cr2")), QStringLiteral("/cfg/later.lsc"));
    EXPECT_EQ(map.value(QStringLiteral("girl.cr2")), QStringLiteral("/cfg/girl.lsc"));
    EXPECT_EQ(map.value(QStringLiteral("lonely line")), QStringLiteral("/cfg/"));
}

TEST(ParloFigureFilesTest, ScansTheGeometryPath)
{
    // Colons and backslashes each turn into a slash, so C:\Geo becomes C//Geo; quotes go and the
    // blank inside the name stays. The first figureResFile line wins over a later one, the keyword
    // must match in case, and a text without it gives an empty path.
    const struct {
        const char* text;
        const char* path;
    } cases[] = {
        {"{\nfigureResFile :Runtime:Geometries:Shape:body.obj\n", "/Runtime/Geometries/Shape/body.obj"},
        {"\tfigureResFile \"C:\\Geo\\My Body.obj\"\nfigureResFile :other.obj\n", "C//Geo/My Body.obj"},
        {"figureresfile :low.obj\n", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        QByteArray text(c.text);
        // The buffer reads the byte array through a pointer, so the array has to outlive it.
        QBuffer buffer(&text);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_EQ(ParloFigureFiles::scanGeometryPath(buffer), QString::fromLatin1(c.path)) << c.text;
    }
}

// The mapping file as python's configparser reads it: section, count and one
// line per phoneme; also the raw bytes.
class MappingFileTest : public ::testing::Test {
protected:
    QByteArray write(const LscConfiguration& configuration)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        ParloMappingFile::write(buffer, configuration);
        return buffer.data();
    }
    // Stores the bytes on disk and returns what configparser sees: first the list of sections,
    // then one key|value line per entry. Setting optionxform to str keeps the case of the keys,
    // which configparser would otherwise lower. A parse error shows up as a non-zero exit code,
    // with python's message in the failure text.
    QString pythonReading(const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("ParloTalkBackConfig.ini"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes the data; python opens the same path from another process and could
        // otherwise read a shorter file.
        file.close();
        QProcess python;
        python.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import configparser,sys\n"
                                     "c=configparser.ConfigParser(); c.optionxform=str; c.read(sys.argv[1])\n"
                                     "print(c.sections())\n"
                                     "for k,v in c['PhonemeToSpeechTargetMapping'].items(): print(k+'|'+v)\n"),
                      path});
        EXPECT_TRUE(python.waitForFinished(30000));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().constData();
        return QString::fromUtf8(python.readAllStandardOutput());
    }
    // The folder and the file written into it are removed when the fixture is destroyed after each
    // test.
    QTemporaryDir dir;
};

TEST_F(MappingFileTest, PythonReadsEveryPhonemeWithOneValuePerChannel)
{
    LscConfiguration configuration;
    configuration.speechChannels = QStringList{"head**A", "head**B"};
    // Phoneme 5 has a weight for the first of two channels only. Its line must still carry two
    // values, so the gap is written as 0.0 and the line reads Aa=0.7, 0.0.
    configuration.speechWeights[5] = {{0, 0.7f}};
    configuration.speechWeights[42] = {{0, 1.0f}, {1, 1.0f / 3.0f}};
    const QByteArray bytes = write(configuration);
    EXPECT_FALSE(bytes.contains('\r'));
    EXPECT_TRUE(bytes.startsWith("; Created automatically by Nuvora \n\n[PhonemeToSpeechTargetMapping]\n"));
    EXPECT_TRUE(bytes.contains("\nAa=0.7, 0.0\n"));
    const QStringList lines = pythonReading(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The two extra lines are the section list and NumSpeechTargets. The assertion is fatal
    // because the loop below indexes the lines by phoneme.
    ASSERT_EQ(lines.size(), 2 + LscConfiguration::PhonemeCount);
    EXPECT_EQ(lines.at(0), QStringLiteral("['PhonemeToSpeechTargetMapping']"));
    EXPECT_EQ(lines.at(1), QStringLiteral("NumSpeechTargets|2"));
    for (int phoneme = 0; phoneme < LscConfiguration::PhonemeCount; ++phoneme) {
        const QStringList keyValue = lines.at(2 + phoneme).split(QLatin1Char('|'));
        EXPECT_EQ(keyValue.at(0), LscConfiguration::phonemeNames().at(phoneme));
        EXPECT_EQ(keyValue.at(1).split(QStringLiteral(", ")).size(), 2) << phoneme;
    }
    // A stored 1.0 is written as 1, unlike the 0.0 of a gap, and one third is cut to six digits.
    EXPECT_EQ(lines.at(2 + 42), QStringLiteral("Flap|1, 0.333333"));
}

TEST_F(MappingFileTest, NoChannelsEndEveryLineAtTheEqualsSign)
{
    // With no channels the count is 0 and there is nothing to put after the equals sign, yet the
    // phoneme lines stay; python then reads an empty value for the key and not a syntax error.
    const QByteArray bytes = write(LscConfiguration());
    EXPECT_TRUE(bytes.contains("\nNumSpeechTargets=0\nIy=\nIh=\n"));
    EXPECT_TRUE(bytes.endsWith("\nFlap=\n"));
    EXPECT_TRUE(pythonReading(bytes).contains(QStringLiteral("ShortSil|\n")));
}

} // namespace
