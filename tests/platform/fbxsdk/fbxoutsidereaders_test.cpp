/*
 * Has the assimp command line tool read exported sample scenes, in text and in binary form, and
 * compares its report with what the scenes hold. The parameterised test takes one row per scene
 * and checks the counts and names printed by `assimp info`. A second test searches the full dump
 * for single keys, weights and durations. Without assimp both skip.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "fbxoutsidereaders.h"
#include "fbxsamplescenes.h"
#include "fbxtestfiles.h"

namespace {

// The number on the line of `assimp info` that starts with `label`, or -1.
int infoCount(const QString& info, const QString& label)
{
    // The label is escaped because "Textures (embed.)" contains characters special to a pattern.
    // The line start and the colon pin the whole label, so "Animations" cannot match the line of
    // "Animation Channels". A result of -1 keeps a missing line apart from a count of 0.
    const QRegularExpression line("^" + QRegularExpression::escape(label) + ":\\s+(\\d+)", QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Rows are filled by position, so the order of these fields is the order of the numbers in the
// table below. `embeddedTextures` applies to the binary form; the text form is expected to have 0.
struct AssimpExpectation {
    const char* scene;
    int meshes, materials, cameras, lights, bones, animations, channels, embeddedTextures;
    QStringList mentions; // names and texture files the reader reports
};

// Adds nothing to the gtest base; it gives the suite its name and parameter type.
class FbxAssimpReads : public ::testing::TestWithParam<AssimpExpectation> {};

} // namespace

TEST_P(FbxAssimpReads, WhatTheSceneHolds)
{
    if (!FbxOutsideReaders::hasAssimp())
        GTEST_SKIP() << "assimp is not installed";
    const AssimpExpectation& e = GetParam();
    QTemporaryDir folder;
    FbxSampleScenes::writeImages(folder.path());
    for (const FbxSampleScene& sample : FbxSampleScenes::all()) {
        // Compares the text, where two bare char pointers would compare addresses. The checks run
        // just for a match, so `scene` must spell the sample's name exactly.
        if (QLatin1String(sample.name) != QLatin1String(e.scene))
            continue;
        // The binary file embeds its images; the text form never does.
        for (const char* form : {"ascii", "binary"}) {
            SCOPED_TRACE(form);
            const bool binary = QLatin1String(form) == QLatin1String("binary");
            const QString path = folder.filePath(QString(form) + ".fbx");
            // The last argument turns embedding on for the binary form.
            ASSERT_TRUE(FbxTestFiles::write(sample, path, FbxTestFiles::writerIndex(form), folder.path(), binary));
            const FbxOutsideReaders::Result info = FbxOutsideReaders::assimpInfo(path);
            // Stops here when assimp failed, as its output would then give misleading counts.
            ASSERT_TRUE(info.ok()) << qPrintable(info.output);
            EXPECT_EQ(infoCount(info.output, "Meshes"), e.meshes);
            EXPECT_EQ(infoCount(info.output, "Materials"), e.materials);
            EXPECT_EQ(infoCount(info.output, "Cameras"), e.cameras);
            EXPECT_EQ(infoCount(info.output, "Lights"), e.lights);
            EXPECT_EQ(infoCount(info.output, "Bones"), e.bones);
            EXPECT_EQ(infoCount(info.output, "Animations"), e.animations);
            EXPECT_EQ(infoCount(info.output, "Animation Channels"), e.channels);
            // The text form must report a count of 0; a missing line would give -1 and fail.
            EXPECT_EQ(infoCount(info.output, "Textures (embed.)"), binary ? e.embeddedTextures : 0);
            for (const QString& mention : e.mentions)
                EXPECT_TRUE(info.output.contains(mention)) << qPrintable(mention);
        }
    }
}

// The numbers stand for meshes, materials, cameras, lights, bones, animations, channels and
// embedded textures. The textured panel counts as two meshes because assimp splits a mesh by
// material. In the same way the skin has 2 meshes with 3 bones each, hence 6. The shapes scene has
// an animation but no channel: its keys drive a shape weight, not a node.
INSTANTIATE_TEST_SUITE_P(
    Scenes, FbxAssimpReads,
    ::testing::Values(AssimpExpectation{"texturedMesh", 2, 2, 0, 0, 0, 0, 0, 2, {"'Red'", "'Blue'", "'red.png'", "'blue.png'"}},
                      AssimpExpectation{"camera", 0, 0, 1, 0, 0, 0, 0, 0, {"Cam"}},
                      AssimpExpectation{"lights", 0, 0, 0, 3, 0, 0, 0, 0, {"Bulb", "Spot", "Sun"}},
                      // One mesh per material number: each of the two carries the three bones.
                      AssimpExpectation{"skin", 2, 1, 0, 0, 6, 0, 0, 0, {"Bone0", "Bone1", "Bone2"}},
                      AssimpExpectation{"shapes", 1, 1, 0, 0, 0, 1, 0, 0, {"Face"}},
                      AssimpExpectation{"curves", 0, 0, 0, 0, 0, 1, 1, 0, {"Mover"}}),
    [](const ::testing::TestParamInfo<AssimpExpectation>& info) { return std::string(info.param.scene); });

TEST(FbxAssimpDump, KeysMorphTargetsAndWeightsAsWritten)
{
    if (!FbxOutsideReaders::hasAssimp())
        GTEST_SKIP() << "assimp is not installed";
    QTemporaryDir folder;
    // The fragments are matched as literal text, including assimp's line break and tabs before a
    // weight and its number format. The times are frames: the rotation key at 1 s gives 30, and
    // the shapes lasting 2 s give a duration of 60.
    const struct {
        void (*build)(KFbxSdkManager&, KFbxScene&, const QString&);
        QStringList fragments;
    } cases[] = {
        // assimp counts key times in frames of 30 a second: keys at 0.25 s and 0.5 s land on 7.5 and 15.
        {FbxSampleScenes::curves,
         {"<NodeAnim node=\"Mover\">", "<Animation name=\"Scene Anim\"", "<PositionKey time=\"7.500000e+00\">",
          "<ScalingKey time=\"1.500000e+01\">", "<RotationKey time=\"3.000000e+01\">"}},
        // Each material's mesh has its own points: the middle bone's half weights reach two of them.
        {FbxSampleScenes::skin, {"<Bone name=\"Bone2\">", "<Weight index=\"2\">\n\t\t\t\t\t\t0.500000"}},
        {FbxSampleScenes::shapes, {"<Animation name=\"Scene Anim\" duration=\"6.000000e+01\""}},
    };
    for (const char* form : {"ascii", "binary"})
        for (const auto& c : cases) {
            SCOPED_TRACE(form);
            const QString path = folder.filePath("dump.fbx");
            // Each round overwrites dump.fbx, and the dump is taken before the next write.
            // Embedding stays off by default.
            ASSERT_TRUE(FbxTestFiles::write({"dump", c.build}, path, FbxTestFiles::writerIndex(form), folder.path()));
            const FbxOutsideReaders::Result dump = FbxOutsideReaders::assimpDump(path);
            ASSERT_TRUE(dump.ok()) << qPrintable(dump.output);
            for (const QString& fragment : c.fragments)
                EXPECT_TRUE(dump.output.contains(fragment)) << qPrintable(fragment);
        }
}
