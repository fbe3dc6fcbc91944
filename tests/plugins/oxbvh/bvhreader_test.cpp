/*
 * Tests reading BVH text, from single lines through the hierarchy's records to the values each
 * joint gets from a line of motion. The reader fills a record list that the caller owns, so the
 * list is declared first and outlives the reader. readText must run before readMotionLine: it
 * builds the records that decide which joint and channel each column belongs to, and returns the
 * motion lines. Most expectations are compact strings, so that a failure shows the whole result;
 * the last tests read seed files and files found on the system.
 */
#include "cbvhlinereader.h"
#include "cbvhreader.h"

#include "oxtestfolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The records of a header as "flags:name@depth" and the start point of each joint.
QStringList dumpRecords(const CBvhReader::Records& records)
{
    QStringList lines;
    // In these dumps 1 is a joint's name, 2 an end site, 3 to 5 the X, Y and Z position, 6 to 8
    // the rotation, 9 and 11 the X and Z scale, and 0 a closing record.
    for (const std::unique_ptr<CBvhHeader>& r : records)
        lines << QStringLiteral("%1:%2@%3").arg(r->channelFlags).arg(r->sname).arg(r->depth);
    return lines;
}

// Wraps hierarchy lines into a complete small file with one frame of 0.5 seconds and no motion
// values.
QByteArray joint(const char* lines)
{
    return QByteArray("HIERARCHY\n") + lines + "\nMOTION\nFrames: 1\nFrame Time: 0.5\n";
}

// `name` becomes part of the test's name, so it must be unique and hold letters and digits only.
struct HeaderCase {
    const char* name;
    QByteArray bvh;
    QStringList records;
};

class BvhHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(BvhHeaderTest, GivesTheRecordsInFileOrder)
{
    CBvhReader::Records records;
    CBvhReader reader(records);
    reader.readText(GetParam().bvh);
    EXPECT_EQ(dumpRecords(records).join(' ').toStdString(), GetParam().records.join(' ').toStdString());
    // The header must be over even when its braces do not balance, as in the case where the brace
    // is part of the name.
    EXPECT_FALSE(reader.headerMode());
}

// A brace opens a level only on a line of its own: "ROOT Hips {" keeps it in the name, so the
// closing brace leads to depth -1. Two closing braces in a row give one closing record, at depth
// 0. An end site adds two records without a name. With a count of 3 the unknown Wobble uses up a
// place, so Xposition, the fourth name, gets no record; with a count of 9 the reading stops at the
// end of the line and does not take MOTION for a channel.
INSTANTIATE_TEST_SUITE_P(
    Headers, BvhHeaderTest,
    ::testing::Values(
        HeaderCase{"BraceOnTheNextLine",
                   joint("ROOT Hips\n{\nOFFSET 0 0 0\nCHANNELS 1 Yposition\n}"),
                   {"1:Hips@1", "4:Hips@1", "0:Hips@0"}},
        HeaderCase{"BraceJoinsTheName", joint("ROOT Hips {\nOFFSET 0 0 0\n}"), {"1:Hips {@0", "0:Hips {@-1"}},
        HeaderCase{"NamesOfSeveralWords",
                   joint("ROOT a\n{\nOFFSET 0 0 0\nJOINT  left \t upper   arm\n{\nOFFSET 1 0 0\n}\n}"),
                   {"1:a@1", "1:left upper arm@2", "0:left upper arm@0"}},
        // The motion's columns follow the names a line holds, whatever its count says.
        HeaderCase{"CountsThatDisagreeGiveWayToTheNames",
                   joint("ROOT a\n{\nOFFSET 0 0 0\nCHANNELS 0 Xposition\nCHANNELS -2 Yposition\nCHANNELS 99 Zrotation\n"
                         "CHANNELS x Xrotation\nCHANNELS 0\n}"),
                   {"1:a@1", "3:a@1", "4:a@1", "8:a@1", "6:a@1", "0:a@0"}},
        HeaderCase{"SixChannels",
                   joint("ROOT a\n{\nOFFSET 0 0 0\nCHANNELS 6 Xposition Yposition Zposition Zrotation Xrotation Yrotation\n}"),
                   {"1:a@1", "3:a@1", "4:a@1", "5:a@1", "8:a@1", "6:a@1", "7:a@1", "0:a@0"}},
        HeaderCase{"AnUnknownChannelIsConsumed",
                   joint("ROOT a\n{\nOFFSET 0 0 0\nCHANNELS 3 Zrotation Wobble Yrotation Xposition\n}"),
                   {"1:a@1", "8:a@1", "7:a@1", "0:a@0"}},
        HeaderCase{"ACountPastTheLineStopsAtItsEnd",
                   joint("ROOT a\n{\nOFFSET 0 0 0\nCHANNELS 9 Xscale Zscale\nMOTION\n}"),
                   {"1:a@1", "9:a@1", "11:a@1", "0:a@1", "0:a@0"}},
        HeaderCase{
            "EndSites", joint("ROOT a\n{\nOFFSET 0 0 0\nEnd Site\n{\nOFFSET 0 2 0\n}\n}"), {"1:a@1", "2:@2", "2:@2", "0:@0"}}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

TEST(BvhReader, PlacesJointsAndEndSitesByTheirParents)
{
    CBvhReader::Records records;
    CBvhReader reader(records);
    // The root's offset 1 2 3 is left out of all points: b starts at 0,10,0 and not at 1,12,3, and
    // its end site lies at 0,10,0 plus 0,0,4. The sums are small whole numbers, so the checks can
    // use a tolerance of 0.
    reader.readText(joint("ROOT a\n{\nOFFSET 1 2 3\nJOINT b\n{\nOFFSET 0 10 0\nEnd Site\n{\nOFFSET 0 0 4\n}\n}\n"
                          "JOINT c\n{\nOFFSET 5 0 0\n}\n}"));
    // These are a, b, two records for the end site, c and the closing record.
    ASSERT_EQ(records.size(), 6u);
    const CBvhHeader& a = *records[0];
    const CBvhHeader& b = *records[1];
    EXPECT_EQ(b.parent, &a);
    EXPECT_TRUE(b.startPt.equals(OxVec3(0, 10, 0), 0)) << "the root's start point stays zero";
    EXPECT_EQ(a.children, 2);
    // Each joint appended below a moves its end point, so c's 5,0,0 replaces the 0,10,0 that b had
    // set.
    EXPECT_TRUE(a.endPt.equals(OxVec3(5, 0, 0), 0)) << "the last joint appended below it";
    for (int site = 2; site <= 3; ++site) {
        EXPECT_EQ(records[size_t(site)]->channelFlags, CBvhHeader::EndCh);
        EXPECT_TRUE(records[size_t(site)]->startPt.equals(OxVec3(0, 10, 4), 0)) << site;
    }
    EXPECT_TRUE(b.endPt.equals(OxVec3(0, 10, 4), 0));
    EXPECT_EQ(reader.frameCount(), 1);
    EXPECT_FLOAT_EQ(reader.frameTime(), 0.5f);
}

TEST(BvhReader, LineEndsOfEveryKindReadTheSame)
{
    // The blank line between the values must survive as an empty entry, and the last line counts
    // although no line end follows it. If CR LF were taken as two ends, extra empty lines would
    // show up.
    const QByteArray lf = "HIERARCHY\nROOT a\n{\nOFFSET 0 0 0\n}\nMOTION\nFrames: 2\nFrame Time: 0.1\n1\n\n2";
    QByteArray crlf = lf;
    crlf.replace("\n", "\r\n");
    QByteArray cr = lf;
    cr.replace('\n', '\r');
    for (const QByteArray& text : {lf, crlf, cr}) {
        CBvhReader::Records records;
        CBvhReader reader(records);
        const QList<QByteArray> motion = reader.readText(text);
        EXPECT_EQ(motion, (QList<QByteArray>{"1", "", "2"})) << text.toStdString();
        EXPECT_EQ(dumpRecords(records), (QStringList{"1:a@1", "0:a@0"}));
    }
    // A CR LF split over two blocks of the line reader is one line end.
    QByteArray big(65535, 'x');
    // 65535 characters and the CR make exactly 64 KiB, so the LF is the first byte of the next
    // block. Taken as an end of its own, it would give an empty line before "next".
    big += "\r\nnext";
    QBuffer buffer(&big);
    buffer.open(QIODevice::ReadOnly);
    CBvhLineReader lines(buffer);
    QByteArray line;
    ASSERT_TRUE(lines.readLine(line));
    EXPECT_EQ(line.size(), 65535);
    ASSERT_TRUE(lines.readLine(line));
    EXPECT_EQ(line, "next");
    EXPECT_FALSE(lines.readLine(line));
}

TEST(BvhReader, MotionLinesGiveEachJointItsValues)
{
    CBvhReader::Records records;
    CBvhReader reader(records);
    // The columns are, in order, a's Y position, Z rotation and X scale, then b's Z rotation and X
    // rotation.
    reader.readText(joint("ROOT a\n{\nOFFSET 0 0 0\nCHANNELS 3 Yposition Zrotation Xscale\n"
                          "JOINT b\n{\nOFFSET 0 1 0\nCHANNELS 2 Zrotation Xrotation\n}\n}"));
    struct Case {
        const char* line;
        const char* values; // per joint: name, position (used), rotation, scale
    };
    // In "1 2 3 4 5" b gets 4 for Z and 5 for X, printed as 5,0,4. A short line leaves the missing
    // values at 0, or 1 for a scale, and a joint that the line does not reach is not reported; the
    // first joint is reported even for an empty line. Surplus values are ignored. Words that are
    // no finite number count as 0 but still use their column, so after "nan" the -4 goes to b's X
    // rotation.
    for (const Case& c :
         {Case{"1 2 3 4 5", "a 0,1,0(010) 0,0,2 3,1,1|b 0,0,0(000) 5,0,4 1,1,1"}, Case{"1 2", "a 0,1,0(010) 0,0,2 1,1,1"},
          Case{"", "a 0,0,0(010) 0,0,0 1,1,1"}, Case{"1 2 3 4 5 6 7", "a 0,1,0(010) 0,0,2 3,1,1|b 0,0,0(000) 5,0,4 1,1,1"},
          Case{"x +2 1e1 nan -4", "a 0,0,0(010) 0,0,2 10,1,1|b 0,0,0(000) -4,0,0 1,1,1"}}) {
        QStringList seen;
        reader.readMotionLine(c.line, [&](const CBvhReader::BoneValues& v) {
            // Each arg() call fills the lowest number still open, so the calls must stay in the
            // order of the format.
            seen << QStringLiteral("%1 %2,%3,%4(%5%6%7) %8,%9,%10 %11,%12,%13")
                        .arg(v.record->sname)
                        .arg(v.position.x)
                        .arg(v.position.y)
                        .arg(v.position.z)
                        .arg(int(v.positionUsed[0]))
                        .arg(int(v.positionUsed[1]))
                        .arg(int(v.positionUsed[2]))
                        .arg(v.rotation.x)
                        .arg(v.rotation.y)
                        .arg(v.rotation.z)
                        .arg(v.scale.x)
                        .arg(v.scale.y)
                        .arg(v.scale.z);
        });
        EXPECT_EQ(seen.join('|').toStdString(), c.values) << c.line;
    }
}

TEST(BvhReader, AcceptsFilesByNameAndTellsBvhByTheFirstLine)
{
    OxTestFolder folder;
    struct Case {
        const char* file;
        const char* text;
        bool accepted; // by name, so that the import can say what else the file is
        bool bvh;      // by its first line
    };
    // The extension matches in either case. The first line may have blanks around it, but
    // HIERARCHY must be in capitals, and a blank line before it is not skipped.
    for (const Case& c : {Case{"a.bvh", "HIERARCHY\n", true, true}, Case{"B.BVH", "  HIERARCHY  \r\nROOT", true, true},
                          Case{"c.bvh", "\nHIERARCHY\n", true, false}, Case{"d.bvh", "hierarchy\n", true, false},
                          Case{"e.txt", "HIERARCHY\n", false, true}}) {
        const QString path = folder.write(c.file, c.text);
        EXPECT_EQ(CBvhReader::acceptsFile(path), c.accepted) << c.file;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        CBvhLineReader lines(file);
        QByteArray first;
        lines.readLine(first);
        EXPECT_EQ(CBvhReader::beginsBvhFile(first), c.bvh) << c.file;
    }
    // The name alone is not enough: a file that does not exist is refused.
    EXPECT_FALSE(CBvhReader::acceptsFile(folder.path() + QStringLiteral("/missing.bvh")));
}

TEST(BvhReader, IgnoresTheWorldAndTheBody)
{
    // The word body counts in capitals or small letters when it stands alone or before a colon,
    // but not inside Nobody or bodyguard. WORLD_ROOT must be in capitals.
    for (const char* name : {"WORLD_ROOT", "Body", "body:1", "upper body", "BODY:7"})
        EXPECT_TRUE(CBvhReader::isIgnoredJoint(QLatin1String(name))) << name;
    for (const char* name : {"Nobody", "bodyguard", "world_root", "hip:1"})
        EXPECT_FALSE(CBvhReader::isIgnoredJoint(QLatin1String(name))) << name;
}

// The fuzzer's seeds (and any input that ever crashed the reader) read to an end.
TEST(BvhReader, TheSeedsReadToAnEnd)
{
    const QDir dir(QStringLiteral(BVH_TEST_DATA));
    const QStringList names = dir.entryList(QDir::Files);
    // Without this a wrong or empty folder would pass, since the loop would have nothing to read.
    ASSERT_GE(names.size(), 3);
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        CBvhReader::Records records;
        CBvhReader reader(records);
        const QList<QByteArray> motion = reader.readText(file.readAll());
        int joints = 0;
        for (const QByteArray& line : motion)
            reader.readMotionLine(line, [&](const CBvhReader::BoneValues&) { ++joints; });
        // Only cut.bvh may leave the reader still in the header at the end of its text.
        EXPECT_EQ(reader.headerMode(), name == QLatin1String("cut.bvh")) << name.toStdString();
        EXPECT_FALSE(records.empty()) << name.toStdString();
    }
}

// Files other programs wrote: their whole hierarchy, their frames.
TEST(BvhReader, ReadsFilesOtherProgramsWrote)
{
    struct Case {
        const char* path;
        int joints;
        int frames;
    };
    for (const Case& c :
         {Case{"/usr/share/assimp/models/BVH/01_01.bvh", 31, 2752}, Case{"/usr/share/assimp/models/BVH/01_03.bvh", 31, 4511},
          Case{"/usr/share/assimp/models/BVH/Boxing_Toes.bvh", 21, 3069}}) {
        QFile file(QLatin1String(c.path));
        // Skipping leaves the whole test, so the first file that is absent ends the later cases
        // too.
        if (!file.open(QIODevice::ReadOnly))
            GTEST_SKIP() << "no " << c.path;
        CBvhReader::Records records;
        CBvhReader reader(records);
        const QList<QByteArray> motion = reader.readText(file.readAll());
        int joints = 0, channels = 0;
        for (const std::unique_ptr<CBvhHeader>& r : records) {
            joints += r->channelFlags == CBvhHeader::Names;
            channels += r->isChannel();
        }
        EXPECT_EQ(joints, c.joints) << c.path;
        EXPECT_GT(channels, joints) << c.path;
        EXPECT_EQ(reader.frameCount(), c.frames) << c.path;
        // The list can be longer than the frame count, because blank lines are kept as entries.
        EXPECT_GE(motion.size(), reader.frameCount()) << c.path;
        int values = 0;
        // The callback runs once for each joint the line reaches, so a complete first frame must
        // give as many calls as there are joints.
        reader.readMotionLine(motion.value(0), [&](const CBvhReader::BoneValues&) { ++values; });
        EXPECT_EQ(values, joints) << c.path;
    }
}

} // namespace
