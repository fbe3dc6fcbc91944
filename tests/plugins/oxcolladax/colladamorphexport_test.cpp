/*
 * Exports the morphs of a small hand-built object through OxColladaMorphExport and checks the
 * targets, ids, deltas, weights and keys that come out. The exporter writes into a spy
 * accumulator, which forwards to a real one so that results can be read back through the same
 * interface, while a callback can look at or refuse a target at the moment it is added. The spy is
 * built from the document's handle, so each test declares the document first and it outlives the
 * spy. Besides the accumulator, the tests read the document's own tables of morph ids and owners.
 */
#include "colladaexportfixture.h"
#include "colladanodedocument.h"
#include "oxcolladamorphexport.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxshape.h"
#include "oxvertexmesh.h"

#include <QMap>
#include <functional>

namespace {

using ColladaMorphExportTest = ColladaExportFixture;

// A morph accumulator that hands every call to a real one and can watch or refuse the targets added.
class SpyAccumulator : public ICioMorphAccumulator {
public:
    explicit SpyAccumulator(ICioDocument* document) { *m_real.Slot() = CioCreateMorphAccumulator(document); }
    void* QueryInterface(const char* name, void** out) override { return m_real->QueryInterface(name, out); }
    // Counting is switched off because the spy lives on the test's stack: a Release that deleted
    // it or reported zero would not fit its lifetime. The fixed 1 tells callers that a reference
    // remains.
    void AddRef() override {}
    int Release() override { return 1; }
    unsigned long SetMethod(int method) override { return m_real->SetMethod(method); }
    unsigned long AddTarget(const char* id, const char* name, ICioMorphTarget** target, float weight, int count) override
    {
        // A refusal returns before the real accumulator is called, so a refused target is absent
        // from GetTargetCount. Without a callback every target goes through.
        if (onAdd && !onAdd(QString::fromUtf8(name)))
            return CIO_E_NULL_POINTER;
        return m_real->AddTarget(id, name, target, weight, count);
    }
    unsigned long SetVertexCount(int count) override { return m_real->SetVertexCount(count); }
    bool Append(ICioMorphAccumulator* other) override { return m_real->Append(other); }
    int GetVertexCount() override { return m_real->GetVertexCount(); }
    int GetTargetCount() override { return m_real->GetTargetCount(); }
    ICioMorphTarget* GetTarget(int index) override { return m_real->GetTarget(index); }
    float GetTargetWeight(int index) override { return m_real->GetTargetWeight(index); }
    int GetTargetVertexCount(int index) override { return m_real->GetTargetVertexCount(index); }
    bool WriteTo(ICioMorph* morph) override { return m_real->WriteTo(morph); }
    const char* GetMappedName(const char* key) override { return m_real->GetMappedName(key); }
    bool GetCombineByName() override { return m_real->GetCombineByName(); }
    void SetCombineByName(bool combine) override { m_real->SetCombineByName(combine); }

    // Called with each target's name before it is added; false refuses it.
    std::function<bool(const QString&)> onAdd;

private:
    CioSmartPtr<ICioMorphAccumulator> m_real;
};

// A three-vertex object with the morphs of the edge cases:
//   "One" (deltas of vertex count 1), "Two" (count 2: wrong for the mesh),
//   "Empty" (count 3, no offsets). The core gives every morph deltas.
struct MorphedObject {
    // The member initialisers below run before this body, so object and shape already exist here.
    // The order of the addMorph calls fixes the modifier indices: One is 0, Two is 1, Empty is 2.
    MorphedObject()
    {
        auto* mesh = new OxVertexMesh;
        mesh->setVertexArray(3);
        shape->setGeometry(mesh);
        object.addShape(shape);
        one = addMorph("One", new OxMorphDeltas(QStringLiteral("one"), 1));
        one->getDeltas()->addDelta(0, OxVec3(1, 2, 3));
        addMorph("Two", new OxMorphDeltas(QStringLiteral("two"), 2))->getDeltas()->addDelta(1, OxVec3(1, 0, 0));
        // The chained call above ends in addDelta, so the morph pointer is fetched back from the
        // object by its index.
        two = object.getModifier(1);
        empty = addMorph("Empty", new OxMorphDeltas(QStringLiteral("empty"), 3));
    }
    OxMorph* addMorph(const char* name, OxMorphDeltas* deltas)
    {
        auto* morph = new OxMorph(deltas);
        morph->setName(QString::fromUtf8(name));
        object.addModifier(morph);
        return morph;
    }

    OxObject object{QStringLiteral("prop")};
    OxShape* shape = new OxShape(QStringLiteral("body"));
    OxMorph* one;
    OxModifier* two;
    OxMorph* empty;
};

// Runs the three edge-case morphs through one export. One and Empty become targets 0 and 1, Two is
// left out, and the document's tables must agree with that result.
TEST_F(ColladaMorphExportTest, EligibleMorphsBecomeTargetsWithTheirDeltas)
{
    ColladaNodeDocument document;
    MorphedObject prop;
    SpyAccumulator accumulator(document.d.document.Get());
    QMap<QString, int> loadedWhileAdded;
    // The load count has to be sampled inside the callback, because by the time exportMorphs
    // returns the deltas are unloaded again and the count is back at 0.
    accumulator.onAdd = [&](const QString& name) {
        if (name == QLatin1String("Empty"))
            loadedWhileAdded[name] = prop.empty->getDeltas()->getLoadCount();
        return true;
    };
    ASSERT_TRUE(
        OxColladaMorphExport(document.d).exportMorphs(prop.shape, &prop.object, prop.shape, &accumulator, QStringLiteral("hip")));

    EXPECT_EQ(accumulator.GetVertexCount(), 3);
    ASSERT_EQ(accumulator.GetTargetCount(), 2) << "count 1 passes, count 2 on three vertices is skipped";
    ICioMorphTarget* one = accumulator.GetTarget(0);
    // The id is the morph's name, a dash and the suffix passed to exportMorphs, here "One" and
    // "hip".
    EXPECT_STREQ(one->GetId(), "One-hip");
    EXPECT_EQ(accumulator.GetTargetVertexCount(0), 1);
    ASSERT_EQ(one->GetDeltaCount(), 1);
    EXPECT_EQ(one->GetDeltaIndices()[0], 0);
    // Positions are a flat float array of x, y, z, so element 2 is the z of the first delta, taken
    // from OxVec3(1, 2, 3).
    EXPECT_FLOAT_EQ(one->GetDeltaPositions()[2], 3.0f);
    // Target 1 is Empty: a morph without offsets still gets a target, just one that holds no
    // deltas.
    EXPECT_FALSE(accumulator.GetTarget(1)->HasDeltas());

    // value() yields 0 for a missing key, so a 1 also proves that the callback saw the target.
    EXPECT_EQ(loadedWhileAdded.value(QStringLiteral("Empty")), 1) << "unloaded deltas are loaded for the step";
    EXPECT_EQ(prop.empty->getDeltas()->getLoadCount(), 0) << "and unloaded after it";
    EXPECT_EQ(document.d.morphTargetIds.value(prop.one), QStringLiteral("One-hip"));
    EXPECT_EQ(document.d.morphOwners.value(prop.one), prop.shape);
    // The tables are keyed by OxMorph pointers, while the object returns a plain modifier. The
    // cast holds because the constructor put an OxMorph at index 1.
    auto* skipped = static_cast<OxMorph*>(prop.two);
    EXPECT_FALSE(document.d.morphTargetIds.contains(skipped)) << "a skipped morph leaves no entry";
    EXPECT_FALSE(document.d.morphOwners.contains(skipped));
}

// Refuses the last morph in the list. One has been added by then and Two skipped for its vertex
// count, so exactly one target remains although the export reports failure.
TEST_F(ColladaMorphExportTest, RefusedTargetEndsTheExportAndUnloadsItsDeltas)
{
    ColladaNodeDocument document;
    MorphedObject prop;
    SpyAccumulator accumulator(document.d.document.Get());
    accumulator.onAdd = [](const QString& name) { return name != QLatin1String("Empty"); };
    EXPECT_FALSE(
        OxColladaMorphExport(document.d).exportMorphs(prop.shape, &prop.object, prop.shape, &accumulator, QStringLiteral("hip")));
    EXPECT_EQ(accumulator.GetTargetCount(), 1) << "the targets added before stay";
    // The deltas must be unloaded on the failure path too, not just after a successful step.
    EXPECT_EQ(prop.empty->getDeltas()->getLoadCount(), 0);
    EXPECT_FALSE(document.d.morphTargetIds.contains(prop.empty)) << "a refused target leaves no entry";
    // With no shape there is nothing to export, which counts as success.
    EXPECT_TRUE(OxColladaMorphExport(document.d).exportMorphs(nullptr, &prop.object, nullptr, &accumulator, QString()));
}

TEST_F(ColladaMorphExportTest, AnimatedFullTargetsWeighAtTimeZeroAndKeyEveryStep)
{
    ColladaNodeDocument document;
    MorphedObject prop;
    oxScene->setTimeStep(160);
    // The scene stands halfway between the two keys set below, where the weight is above 0. A
    // target weight of 0 therefore shows that the export reads the channel at time zero and not at
    // the current time.
    oxScene->setTime(2400);
    prop.one->getValueChannel()->setValue(0, 0.0f);
    prop.one->getValueChannel()->setValue(4800, 1.0f);
    document.options.sparseMorphs = false;
    document.options.animateMorphs = true;
    document.options.useModifierLists = true;
    // Empty would be exported as well if the set did not limit the export to One.
    document.d.morphSet = {prop.one};
    SpyAccumulator accumulator(document.d.document.Get());
    ASSERT_TRUE(
        OxColladaMorphExport(document.d).exportMorphs(prop.shape, &prop.object, prop.shape, &accumulator, QStringLiteral("hip")));

    ASSERT_EQ(accumulator.GetTargetCount(), 1) << "only the morphs of the morph set";
    EXPECT_FLOAT_EQ(accumulator.GetTargetWeight(0), 0.0f);
    ICioMorphTarget* target = accumulator.GetTarget(0);
    // Steps of 160 from 0 to 4800 give 4800 / 160 = 30 intervals, and both ends are keyed, hence
    // 31 keys.
    ASSERT_EQ(target->GetKeyCount(), 31);
    for (int i = 0; i < 31; ++i) {
        int interpolation = -1;
        float input = -1, output = -1;
        ASSERT_TRUE(target->GetKey(i, &interpolation, &input, &output, nullptr));
        EXPECT_EQ(interpolation, 0);
        // Key inputs are in seconds at 4800 ticks each: step i lies at i * 160 ticks, which is i /
        // 30 s. The channel climbs from 0 to 1 over that same second, so input and output match.
        // The tolerance is one tick.
        EXPECT_NEAR(input, i / 30.0, 1.0 / 4800);
        EXPECT_NEAR(output, i / 30.0, 1e-5);
    }
}

TEST_F(ColladaMorphExportTest, WeightKeysRoundTheRangeToWholeStepsAndTakeTheFactor)
{
    ColladaNodeDocument document;
    oxScene->setTimeStep(160);
    OxFloatProperty channel(QStringLiteral("w"), true), factor(QStringLiteral("f"), true);
    channel.setValue(0.5f);
    factor.setValue(0.5f);
    SpyAccumulator accumulator(document.d.document.Get());
    CioSmartPtr<ICioMorphTarget> target;
    // An empty target is enough here, since keyMorphWeight is called directly and needs just
    // somewhere to put its keys.
    ASSERT_EQ(accumulator.AddTarget("t", "t", target.Slot(), 0.0f, 0), CIO_OK);
    // The start is rounded down and the end up to a multiple of the step: 170 becomes 160 and 330
    // becomes 480, so the keys cover the whole requested range.
    OxColladaMorphExport::keyMorphWeight(target.Get(), &channel, 170, 330, &factor);
    ASSERT_EQ(target->GetKeyCount(), 3) << "160, 320 and 480";
    int interpolation = -1;
    float input = 0, output = 0;
    ASSERT_TRUE(target->GetKey(2, &interpolation, &input, &output, nullptr));
    // The last key is at 480 ticks, 480 / 4800 = 0.1 s. Its value is channel times factor, 0.5 *
    // 0.5 = 0.25.
    EXPECT_NEAR(input, 0.1, 1e-6);
    EXPECT_FLOAT_EQ(output, 0.25f);
    // The start lies after the end, and the three keys written before must stay as they are.
    OxColladaMorphExport::keyMorphWeight(target.Get(), &channel, 500, 300, nullptr);
    EXPECT_EQ(target->GetKeyCount(), 3) << "an empty range writes nothing";
}

} // namespace
