// A node's transforms with keyed curves of every interpolation, saved, checked
// by outside readers and loaded back: kinds in document order, values, and
// curves that evaluate as before.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ciotestdocument.h"
#include "ciotransformwrapper.h"
#include "fcdentityreference.h"
#include "fcdlibrary.h"
#include "fcdocument.h"
#include "fcdscenenode.h"
#include "fcdtransform.h"
#include "icio.h"
#include "oxcolladatools.h"

namespace {

// An open document, released at the end of the scope.
using TransformFileDocument = CioTestDocument;

// One key as AddKey takes it. The interpolation codes show in the curve table: 0 linear, 1 step, 2
// bezier, 3 tcb. AddKey gets the parameters as a bare pointer without a length, so the list has to
// match the code: empty for 0 and 1, four floats for 2, five for 3.
struct TransformFileKey {
    int interpolation;
    float time, value;
    std::vector<float> parameters;
};

// One keyed curve: the transform (index in the node's list), the component
// and keys of one interpolation.
struct TransformFileCurve {
    // Only labels failures; the curve itself is found by transform and component.
    const char* name;
    int transform, component;
    std::vector<TransformFileKey> keys;
};

// Three curves share the translation at index 0, one per component, and tcb drives component 3 of
// the rotation at index 2, which is rotateY. The bezier parameters are two time and value pairs in
// absolute time, one on each side of the key: the key at 1.0 has them at 0.7 and 1.3. Key times
// are multiples of 0.25, which a float holds exactly, so the test can look them up in the dump
// without a tolerance.
const std::vector<TransformFileCurve> kTransformFileCurves = {
    {"step", 0, 0, {{1, 0.0f, 1.0f, {}}, {1, 0.5f, 3.0f, {}}, {1, 1.25f, -2.0f, {}}}},
    {"linear", 0, 1, {{0, 0.0f, 0.0f, {}}, {0, 1.0f, 4.0f, {}}, {0, 2.0f, 1.0f, {}}}},
    {"bezier",
     0,
     2,
     {{2, 0.0f, 0.0f, {-0.3f, 0.0f, 0.3f, 2.0f}},
      {2, 1.0f, 5.0f, {0.7f, 6.0f, 1.3f, 4.0f}},
      {2, 2.0f, 2.0f, {1.7f, 3.0f, 2.3f, 2.0f}}}},
    {"tcb",
     2,
     3,
     {{3, 0.0f, 10.0f, {0.2f, 0.1f, -0.3f, 0.0f, 0.0f}},
      {3, 0.75f, 45.0f, {0.0f, 0.5f, 0.2f, 0.0f, 0.0f}},
      {3, 1.5f, -20.0f, {-0.4f, 0.0f, 0.0f, 0.0f, 0.0f}},
      {3, 2.0f, 5.0f, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}}}},
};

// Uniform scale by 2, with the translation (4, 5, 6) in elements 12 to 14.
const float kTransformFileMatrix[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 4, 5, 6, 1};

// The figure's hip: translate, rotateZ, rotateY, rotateX, scale, matrix.
FCDSceneNode* transformFileFillScene(FCDocument* kit)
{
    FCDSceneNode* scene = kit->GetVisualSceneLibrary()->AddEntity();
    scene->SetDaeId("scene");
    // The loaded document is later entered through GetVisualSceneInstance, which depends on this
    // reference; being in the library does not make a scene the root.
    kit->GetVisualSceneRootReference()->SetEntity(scene);
    FCDSceneNode* hip = scene->AddChildNode();
    hip->SetDaeId("hip");
    return hip;
}

// Kind and name have to denote the same interface: static_cast checks nothing at run time, so a
// mismatch would compile and then call through the wrong type. The result is taken from the return
// value; the out pointer is only there for the call.
template <class Kind> Kind* transformFilePart(ICioTransform* transform, const char* name)
{
    void* part = nullptr;
    return static_cast<Kind*>(transform->QueryInterface(name, &part));
}

// The node's views in document order, as the node makes them.
std::vector<CioSmartPtr<ICioTransform>> transformFileViews(FCDSceneNode* node)
{
    // Each view sits at the index of its transform, which the transform numbers in the curve table
    // rely on.
    std::vector<CioSmartPtr<ICioTransform>> views;
    for (size_t i = 0; i < node->GetTransformCount(); ++i)
        views.emplace_back(CreateTransformWrapper(node->GetTransform(i)));
    return views;
}

// Expects a node without transforms, since it addresses the new ones by index 0 to 5. An ASSERT in
// here leaves only this function, so the caller has to ask HasFatalFailure afterwards.
void transformFileAddTransforms(FCDSceneNode* hip)
{
    const char* const axes[] = {"rotateZ", "rotateY", "rotateX"};
    hip->AddTransform(FCDTransform::TRANSLATION);
    for (const char* sid : axes) {
        hip->AddTransform(FCDTransform::ROTATION)->SetSubId(sid);
    }
    hip->AddTransform(FCDTransform::SCALE);
    hip->AddTransform(FCDTransform::MATRIX);
    hip->GetTransform(0)->SetSubId("translate");
    std::vector<CioSmartPtr<ICioTransform>> views = transformFileViews(hip);
    transformFilePart<ICioTranslationTransform>(views[0], "ICioTranslationTransform")->SetTranslation(1, 2, 3);
    for (int i = 0; i < 3; ++i) {
        auto* rotation = transformFilePart<ICioRotationTransform>(views[size_t(1 + i)], "ICioRotationTransform");
        // One axis component is 1 in each pass, in step with the sids: pass 0 gives (0, 0, 1) and
        // angle 10 for rotateZ, pass 1 gives (0, 1, 0) and 20 for rotateY, pass 2 gives (1, 0, 0)
        // and 30 for rotateX.
        rotation->SetAxis(i == 2 ? 1.0f : 0.0f, i == 1 ? 1.0f : 0.0f, i == 0 ? 1.0f : 0.0f);
        rotation->SetAngle(10.0f * float(i + 1));
    }
    transformFilePart<ICioScaleTransform>(views[4], "ICioScaleTransform")->SetScale(1, 1.5f, 2);
    transformFilePart<ICioMatrixTransform>(views[5], "ICioMatrixTransform")->SetMatrix(kTransformFileMatrix);
    for (const TransformFileCurve& curve : kTransformFileCurves) {
        // Nothing has been keyed yet, so this counts on GetCurve to hand out a curve for a
        // component that has no keys.
        ICioAnimationCurve* made = views[size_t(curve.transform)]->GetAnimatedParameter()->GetCurve(curve.component);
        ASSERT_NE(made, nullptr) << curve.name;
        for (const TransformFileKey& key : curve.keys)
            made->AddKey(key.interpolation, key.time, key.value, key.parameters.empty() ? nullptr : key.parameters.data());
    }
}

// Spreads 100 samples evenly from -0.25 (i = 0) to 2.25 (i = 99). The keys lie between 0 and 2, so
// samples also fall before the first and after the last key of each curve.
float transformFileSampleTime(int i)
{
    return -0.25f + 2.5f * float(i) / 99.0f;
}

std::vector<float> transformFileSamples(ICioAnimationCurve* curve)
{
    std::vector<float> samples;
    for (int i = 0; i < 100; ++i)
        samples.push_back(curve->Evaluate(transformFileSampleTime(i)));
    return samples;
}

QString transformFileAssimpDump(const QString& path)
{
    // The dump is written next to the document, into the same temporary folder. If it cannot be
    // opened, the tool's own output is returned instead: it fails the caller's check and is
    // printed with it, and merging the channels brings the error messages along.
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    const QString dump = path + ".assxml";
    process.start(QStringLiteral("assimp"), {QStringLiteral("dump"), path, dump});
    process.waitForFinished(60000);
    QFile file(dump);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : process.readAll();
}

// The key times of the dump's node animations.
QSet<float> transformFileDumpTimes(const QString& dump)
{
    QSet<float> times;
    QRegularExpressionMatchIterator match = QRegularExpression(QStringLiteral("Key time=\"([^\"]+)\"")).globalMatch(dump);
    while (match.hasNext())
        times.insert(match.next().captured(1).toFloat());
    return times;
}

} // namespace

TEST(CioTransformFile, TransformsAndCurvesSaveValidAndLoadBackInOrder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.filePath("hip.dae").toStdString();

    TransformFileDocument saved;
    FCDSceneNode* hip = transformFileFillScene(saved.kit());
    transformFileAddTransforms(hip);
    // A curve that could not be made would be dereferenced further down, so the test ends here if
    // the helper asserted.
    ASSERT_FALSE(HasFatalFailure());
    // Reference samples of the original, with before[c] belonging to kTransformFileCurves[c]. They
    // are taken before Save, and the block lets go of the views before the document is written.
    std::vector<std::vector<float>> before;
    {
        std::vector<CioSmartPtr<ICioTransform>> views = transformFileViews(hip);
        for (const TransformFileCurve& curve : kTransformFileCurves)
            before.push_back(
                transformFileSamples(views[size_t(curve.transform)]->GetAnimatedParameter()->GetCurve(curve.component)));
    }
    ASSERT_EQ(saved.document->Save(path.c_str()), CIO_OK);

    const QString file = QString::fromStdString(path);
    const OxColladaTools::Result schema = OxColladaTools::validateSchema(file);
    EXPECT_TRUE(schema.ok()) << schema.output.toStdString();
    const QString dump = transformFileAssimpDump(file);
    // assimp bakes the node's animation into keys of milliseconds, one at each written time.
    EXPECT_TRUE(dump.contains("<NodeAnim node=\"hip\">")) << dump.toStdString();
    const QSet<float> dumpTimes = transformFileDumpTimes(dump);
    for (const TransformFileCurve& curve : kTransformFileCurves) {
        // The match is exact: a key at 1.25 has to appear as 1250. The set mixes the times of all
        // the channels, so a hit shows that the time was written, not which curve it came from.
        for (const TransformFileKey& key : curve.keys)
            EXPECT_TRUE(dumpTimes.contains(key.time * 1000.0f)) << curve.name << " " << key.time;
    }

    TransformFileDocument loaded;
    ASSERT_EQ(loaded.document->Load(path.c_str()), CIO_OK);
    FCDSceneNode* scene = loaded.kit()->GetVisualSceneInstance();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->GetChildrenCount(), 1u);
    std::vector<CioSmartPtr<ICioTransform>> views = transformFileViews(scene->GetChild(0));
    // The codes GetKind has to return, in the order the transforms were added: 0 translation, 1
    // rotation, 2 scale, 3 matrix.
    const int kinds[] = {0, 1, 1, 1, 2, 3};
    ASSERT_EQ(views.size(), 6u);
    for (size_t i = 0; i < views.size(); ++i) {
        ASSERT_NE(views[i].Get(), nullptr) << i;
        EXPECT_EQ(views[i]->GetKind(), kinds[i]) << i;
    }
    float x = 0, y = 0, z = 0;
    transformFilePart<ICioTranslationTransform>(views[0], "ICioTranslationTransform")->GetTranslation(&x, &y, &z);
    EXPECT_EQ(FMVector3(x, y, z), FMVector3(1, 2, 3));
    for (int i = 0; i < 3; ++i) {
        auto* rotation = transformFilePart<ICioRotationTransform>(views[size_t(1 + i)], "ICioRotationTransform");
        rotation->GetAxis(&x, &y, &z);
        EXPECT_EQ(FMVector3(x, y, z), FMVector3(i == 2 ? 1.0f : 0.0f, i == 1 ? 1.0f : 0.0f, i == 0 ? 1.0f : 0.0f)) << i;
        EXPECT_FLOAT_EQ(rotation->GetAngle(), 10.0f * float(i + 1)) << i;
    }
    transformFilePart<ICioScaleTransform>(views[4], "ICioScaleTransform")->GetScale(&x, &y, &z);
    EXPECT_EQ(FMVector3(x, y, z), FMVector3(1, 1.5f, 2));
    float matrix[16] = {};
    transformFilePart<ICioMatrixTransform>(views[5], "ICioMatrixTransform")->GetMatrix(matrix);
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(matrix[i], kTransformFileMatrix[i]) << i;

    // Compares evaluated values instead of keys, so a lost key, a changed tangent or another
    // interpolation shows up as a shifted sample. The tolerance leaves room for numbers that went
    // through text.
    for (size_t c = 0; c < kTransformFileCurves.size(); ++c) {
        const TransformFileCurve& curve = kTransformFileCurves[c];
        SCOPED_TRACE(curve.name);
        ICioAnimatedParameter* parameter = views[size_t(curve.transform)]->GetAnimatedParameter();
        ASSERT_NE(parameter, nullptr);
        const std::vector<float> after = transformFileSamples(parameter->GetCurve(curve.component));
        for (int i = 0; i < 100; ++i)
            EXPECT_NEAR(after[size_t(i)], before[c][size_t(i)], 1e-5) << "at " << transformFileSampleTime(i);
    }
}
