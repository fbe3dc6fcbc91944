/*
 * Each round trip builds nodes in memory, writes them with the exporter and reads the file back,
 * then compares what arrived with what was there. PropertyState is the value copy that makes this
 * possible: one is taken of each property before the scene is cleared, another of the imported
 * property, and expectEqual sets them side by side with the tolerances a file needs. Morph deltas
 * take another path, through a document loaded by hand and handed to the morph import. The last
 * test starts from a document built directly, so that it can hold numbers a scene would not.
 */
#include "colladaimportdocument.h"
#include "colladaimportfixture.h"
#include "colladapropertyscene.h"
#include "oxboolproperty.h"
#include "oxcolladaimportdata.h"
#include "oxcolladamorphimport.h"
#include "oxcolladapropertyimport.h"
#include "oxcolladatext.h"
#include "oxcolorproperty.h"
#include "oxenumproperty.h"
#include "oxfileproperty.h"
#include "oxfloatproperty.h"
#include "oxmeshface.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxnumericnodeproperty.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxscenekeys.h"
#include "oxspotlight.h"

#include <QMap>
#include <climits>
#include <limits>
#include <memory>

namespace {

// The kind of interpolation a key keeps through a file: splines and TCB read back as splines.
int interpolationKind(int core)
{
    // Both the original and the read keys pass through here, so a TCB key matches the spline it
    // became while the other kinds must still match themselves.
    return core == OxPropertyKey::TCB ? int(OxPropertyKey::Spline) : core;
}

// One key as the snapshot keeps it, with its time in ticks of 4800 to the second.
struct Key {
    OxTime time;
    double value;
    int interpolation;
};

// What a property holds that a file carries, for comparing two scenes.
struct PropertyState {
    // Copies everything by value, since the scene is cleared before the comparison and the
    // property pointer must not be needed by then.
    explicit PropertyState(const OxProperty* property)
        : type(property->metaObject()->className()), flags(property->getFlags()), path(property->getPath()),
          label(property->getLabel())
    {
        // Value, filter and type are joined into one text, such as "/tmp/a.png|*.png" followed by
        // the type's number, so a single comparison covers all three.
        if (auto* file = qobject_cast<const OxFileProperty*>(property)) {
            text = file->getValue() + QLatin1Char('|') + file->getFilter() + QString::number(file->getType());
        } else if (auto* string = qobject_cast<const OxStringProperty*>(property)) {
            text = string->getValue();
        }
        // Properties without a number stop here and keep the fields' initial values, which then
        // compare equal on both sides.
        auto* numeric = qobject_cast<const OxNumericProperty*>(property);
        if (!numeric)
            return;
        // The file carries no limits of colours and flags.
        limits = !qobject_cast<const OxColorProperty*>(property) && !qobject_cast<const OxBoolProperty*>(property);
        min = numeric->getMinDouble();
        max = numeric->getMaxDouble();
        value = numeric->getRawDoubleValue();
        defaultValue = numeric->getDefaultDoubleValue();
        interest = numeric->getXYZInterest();
        // The order matters only in that both snapshots use the same one; a numeric node property
        // appends a sixth entry below.
        numericFlags = {numeric->isClamped(), numeric->isMappable(), numeric->getMustHaveMap(), numeric->isMapped(),
                        numeric->getDisplayAsPercent()};
        sensitivity = numeric->getSensitivity();
        if (auto* enumeration = qobject_cast<const OxEnumProperty*>(property)) {
            for (int i = 0; i < enumeration->getNumItems(); ++i)
                items << enumeration->getItem(i);
        }
        if (auto* nodeValued = qobject_cast<const OxNumericNodeProperty*>(property))
            numericFlags << nodeValued->getMustHaveNode();
        // A single key is a value, not an animation: files carry two or more.
        for (int i = 0; numeric->getNumKeys() > 1 && i < numeric->getNumKeys(); ++i)
            keys.append(
                {numeric->getKeyTime(i), numeric->getKeyDoubleValue(i), interpolationKind(numeric->getKeyInterpolationType(i))});
    }

    // Called on the original's snapshot, with the imported one as `read`. `colour` leaves out the
    // default value and the key interpolation, and makes key values exact.
    void expectEqual(const PropertyState& read, bool colour) const
    {
        EXPECT_EQ(read.type, type);
        EXPECT_EQ(read.flags, flags);
        EXPECT_EQ(read.path, path);
        EXPECT_EQ(read.label, label);
        EXPECT_EQ(read.text, text);
        if (limits) {
            EXPECT_DOUBLE_EQ(read.min, min);
            EXPECT_DOUBLE_EQ(read.max, max);
        }
        EXPECT_NEAR(read.value, value, 1e-5);
        // The file carries no default colour.
        if (!colour) {
            EXPECT_NEAR(read.defaultValue, defaultValue, 1e-5);
        }
        EXPECT_EQ(read.interest, interest);
        EXPECT_EQ(read.numericFlags, numericFlags);
        EXPECT_FLOAT_EQ(read.sensitivity, sensitivity);
        EXPECT_EQ(read.items, items);
        // The sizes must agree before the loop, which indexes both lists by the same i. A failure
        // leaves only this function, so the caller goes on to the next property.
        ASSERT_EQ(read.keys.size(), keys.size());
        for (int i = 0; i < keys.size(); ++i) {
            // Key times may be one tick off, because files give them in seconds: 1600 ticks are a
            // third of a second, which no float holds exactly.
            EXPECT_NEAR(read.keys[i].time, keys[i].time, 1) << i;
            EXPECT_NEAR(read.keys[i].value, keys[i].value, colour ? 0 : 1e-5) << i;
            // Colour keys carry no interpolation of their own.
            if (!colour) {
                EXPECT_EQ(read.keys[i].interpolation, keys[i].interpolation) << i;
            }
        }
    }

    QString type;
    int flags;
    QString path;
    QString label;
    QString text;
    // Stays false for properties without a number as well as for colours and flags, so their
    // limits are not compared.
    bool limits = false;
    double min = 0, max = 0, value = 0, defaultValue = 0;
    int interest = 0;
    QList<bool> numericFlags;
    float sensitivity = 0;
    QStringList items;
    QList<Key> keys;
};

class ColladaPropertyRoundTripTest : public ColladaImportFixture {
protected:
    QString exportScene(const QString& name)
    {
        // Starts from the options of the own profile and switches animations on, since the tests
        // compare keys as well as values. The path is returned even when writing fails; the failed
        // expectation is recorded and the import that follows reports the rest.
        OxFileIOSettings options = profileOptions(OxOXACOLLADAExporter::OXACollada);
        options.setBoolValue(QStringLiteral("ExportAnimations"), true);
        const QString file = filePath(name);
        EXPECT_EQ(OxOXACOLLADAExporter().write(file, &options), 0U);
        return file;
    }
};

TEST_F(ColladaPropertyRoundTripTest, EveryPropertyComesBackAsItWasExported)
{
    OxNode* holder = buildPropertyScene();
    // Flags and settings besides the scene's values.
    auto* bend = qobject_cast<OxFloatProperty*>(holder->findProperty(QStringLiteral("bend")));
    bend->setHidden(true);
    bend->setIsFavorite(true);
    bend->setPath(QStringLiteral("Body/Bends"));
    bend->setLabel(QStringLiteral("Bend it"));
    bend->setSensitivity(0.5f);
    bend->setDisplayAsPercent(true);
    // The keys run from 0.5 to 2.0 within limits of -2 and 2, so clamping is recorded as a flag
    // without changing a value.
    bend->setIsClamped(true);
    auto* count = qobject_cast<OxIntProperty*>(holder->findProperty(QStringLiteral("count")));
    count->setIsGlobalFavorite(true);
    count->setIsMappable(true);
    count->setXYZInterest(OxNumericProperty::XInterest);
    auto* reach = qobject_cast<OxNumericNodeProperty*>(holder->findProperty(QStringLiteral("reach")));
    reach->setIsManipulator(true);
    reach->setXYZInterest(OxNumericProperty::YInterest);
    holder->findProperty(QStringLiteral("note"))->setIsUserProperty(true);

    // A light's own enumeration, with items of its own: the file's items replace the new light's.
    auto* spot = new OxSpotLight(QStringLiteral("spot"));
    auto* shadows = qobject_cast<OxEnumProperty*>(spot->findProperty(OxSceneKeys::kShadowType));
    ASSERT_NE(shadows, nullptr);
    shadows->removeAllItems();
    for (const char* item : {"Soft", "Hard"})
        shadows->addItem(QString::fromLatin1(item));
    // Index 1 is "Hard" in the new list, so the value is valid only once both items have been
    // added.
    shadows->setValue(1);
    oxScene->addNode(spot);

    // Node name, then property name, then state. PropertyState has no default constructor, so the
    // inner map is filled with insert and read through iterators, not with its operator[].
    QMap<QString, QMap<QString, PropertyState>> original;
    for (OxNode* node : {holder, static_cast<OxNode*>(spot)}) {
        for (OxProperty* property : node->propertyList())
            original[node->getName()].insert(property->getName(), PropertyState(property));
    }
    // The snapshots are complete at this point. Clearing the scene after the export makes sure
    // that the nodes found later came from the file, and from then on only the snapshots may be
    // used, not `holder`, `spot` or their properties.
    const QString file = exportScene(QStringLiteral("properties.dae"));
    oxScene->clear();

    ASSERT_EQ(importFile(file), 0U);
    for (const QString& name : original.keys()) {
        OxNode* read = node(name);
        ASSERT_NE(read, nullptr) << name.toStdString();
        const QMap<QString, PropertyState>& properties = original[name];
        // Goes through the original's properties, so one that the imported node has in addition is
        // not noticed.
        for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
            SCOPED_TRACE((name + QLatin1Char('.') + it.key()).toStdString());
            OxProperty* property = read->findProperty(it.key());
            // An enumeration the node lacks is not made: it would come without its items' meaning.
            if (it.value().type == QLatin1String("OxEnumProperty") && name == QLatin1String("holder")) {
                EXPECT_EQ(property, nullptr);
                // Skips the assertion below, which would otherwise end the whole test at a
                // property that is rightly absent.
                continue;
            }
            ASSERT_NE(property, nullptr);
            it.value().expectEqual(PropertyState(property), qobject_cast<OxColorProperty*>(property) != nullptr);
        }
    }
}

// A prop of four vertices with a morph "Smile" of two deltas, half on and keyed.
struct MorphedProp {
    // Builds a new shape and mesh at each call. The morph test uses one for the exported prop and
    // one for the object it reads into, and their equal vertex numbering is what lets the delta
    // indices be compared.
    static OxPolyShape* shape()
    {
        auto* mesh = new OxPolyMesh;
        for (const OxVec3& vertex : {OxVec3(0, 0, 0), OxVec3(1, 0, 0), OxVec3(1, 1, 0), OxVec3(0, 1, 0)})
            mesh->addVertex(vertex);
        mesh->beginEdit();
        oxtest::addFace(*mesh, {0, 1, 2, 3});
        mesh->finishEdit();
        auto* made = new OxPolyShape(QStringLiteral("quad"));
        made->setPolyMesh(mesh);
        return made;
    }
};

// A node's morph weights do not reach the file as properties, so the test
// makes the morph that the morph property would make and checks the deltas.
TEST_F(ColladaPropertyRoundTripTest, SparseMorphDeltasComeBackIntoTheirMorph)
{
    OxNode* prop = addProp(QStringLiteral("prop"), {MorphedProp::shape()});
    auto* smile = new OxMorph(new OxMorphDeltas(QStringLiteral("Smile"), 4));
    smile->setName(QStringLiteral("Smile"));
    // Only vertices 1 and 3 of the four move, so the target is sparse and its indices differ from
    // the deltas' positions 0 and 1.
    smile->getDeltas()->addDelta(1, OxVec3(0.25f, 0.5f, -1));
    smile->getDeltas()->addDelta(3, OxVec3(0, 2, 0));
    smile->getValueChannel()->setValue(0.5f);
    prop->getObject()->addModifier(smile);
    const QString file = exportScene(QStringLiteral("morph.dae"));

    // The file is loaded straight into an import state. The scene is not cleared here, because the
    // deltas of `smile` are still needed for the comparison at the end.
    OxColladaImportData state;
    *state.document.Slot() = CioCreateDocument();
    state.document->NewDocument(nullptr);
    ASSERT_EQ(state.document->Load(OxColladaText::path(file).constData()), CIO_OK);
    ASSERT_EQ(state.document->GetMorphCount(), 1);
    std::unique_ptr<OxObject> read(new OxObject(QStringLiteral("read")));
    read->addShape(MorphedProp::shape());
    // Made without deltas, so whatever it holds after the import was read from the file.
    auto* morph = new OxMorph;
    morph->setName(QStringLiteral("Smile"));
    read->addModifier(morph);
    OxColladaMorphImport(state).importMorphs(read.get(), state.document->GetMorph(0), OxColladaMorphImport::MorphNode);
    state.clear();

    // Still one modifier: the import filled the morph that was there and did not add another.
    EXPECT_EQ(read->getNumModifiers(), 1);
    const OxMorphDeltas* deltas = morph->getDeltas();
    EXPECT_EQ(deltas->getVertCount(), 4);
    ASSERT_EQ(deltas->getNumDeltas(), smile->getDeltas()->getNumDeltas());
    for (int i = 0; i < deltas->getNumDeltas(); ++i) {
        // Looks up the original delta by vertex, so the order in the file does not matter. Vertex
        // 3, for example, is delta 1 of the original; a negative result means that the original
        // does not move that vertex.
        const int original = smile->getDeltas()->getVertexDeltaIndex(deltas->getDeltaIndex(i));
        ASSERT_GE(original, 0) << deltas->getDeltaIndex(i);
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(deltas->getDeltaVec(i)[axis], smile->getDeltas()->getDeltaVec(original)[axis], 1e-5);
    }
}

// A file with key times no timeline holds and a morph whose sparse target
// lists more indices than deltas, some beyond its base.
TEST_F(ColladaPropertyRoundTripTest, BadNumbersAndIndicesImportWithoutHarm)
{
    ColladaImportDocument doc;
    ICioNode* documentNode = doc.node("holder");
    ICioProperty* bend = ColladaImportDocument::property(documentNode, "bend", 0, 0.5);
    // Of the four key times, 0.5 and 1.0 seconds are usable; 1e30 and the NaN between them must be
    // dropped without taking the last key along.
    bend->AddNumericKey(1, 0.5f, 1.0f);
    bend->AddNumericKey(1, 1e30f, 2.0f);
    bend->AddNumericKey(1, std::numeric_limits<float>::quiet_NaN(), 3.0f);
    bend->AddNumericKey(1, 1.0f, 4.0f);
    ICioProperty* count = ColladaImportDocument::property(documentNode, "count", 1, 1e20);
    count->SetMin(-1e20);
    count->SetMax(std::numeric_limits<double>::quiet_NaN());
    ICioMorph* morph = doc.morph("morph", 1);
    ICioGeometry* target = doc.geometry("Smile-x", {OxVec3(1, 0, 0)});
    // Four indices stand against a single delta, and -3 can name no vertex at all.
    ColladaImportDocument::addSparseTarget(morph, target, {0, 7, 100000, -3}, 2);
    // A morph property of a node without an object is an ordinary property.
    ICioProperty* smile = ColladaImportDocument::property(documentNode, "Smile", 0, 0.25);
    smile->SetSource(morph);
    smile->SetMorphTarget(target);
    const QString file = filePath(QStringLiteral("bad.dae"));
    ASSERT_TRUE(doc.reload(file));

    ASSERT_EQ(importFile(file), 0U);
    OxNode* read = node(QStringLiteral("holder"));
    ASSERT_NE(read, nullptr);
    auto* readBend = qobject_cast<OxFloatProperty*>(read->findProperty(QStringLiteral("bend")));
    ASSERT_NE(readBend, nullptr);
    // The two usable keys remain, at 0.5 * 4800 = 2400 and 1.0 * 4800 = 4800 ticks.
    ASSERT_EQ(readBend->getNumKeys(), 2);
    EXPECT_EQ(readBend->getKeyTime(0), 2400);
    EXPECT_EQ(readBend->getKeyTime(1), 4800);
    auto* readCount = qobject_cast<OxIntProperty*>(read->findProperty(QStringLiteral("count")));
    ASSERT_NE(readCount, nullptr);
    // A minimum of -1e20 is held at the lowest int, while a NaN maximum becomes 0.
    EXPECT_EQ(readCount->getMin(), INT_MIN);
    EXPECT_EQ(readCount->getMax(), 0);
    EXPECT_NE(read->findProperty(QStringLiteral("Smile")), nullptr);
}

} // namespace
