/*
 * Saves a figure with two Strinder layers, changes the bytes of the saved file, and checks what
 * loading makes of them. SetUp builds and saves the scene once for each test and keeps the file's
 * content in `bytes` and a text of the stored values in `before`. The tests find a place with
 * findRecord and findSection, overwrite it with put, reseal the copy so that its checksum fits
 * again, and load it through write. A load must then either bring back the expected values, log a
 * warning, or fail and leave the open scene as it was.
 */
#include "oxbitflips.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxscene.h"
#include "oxscenefileformat.h"
#include "oxscenefileseal.h"
#include "oxskeleton.h"
#include "oxstrinderelementdata.h"
#include "oxstrinderlayer.h"
#include "oxstrindernodedata.h"
#include "oxstrinderpose.h"
#include "oxtesthelpers.h"
#include "strindertest.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <functional>

namespace {

using oxtest::StrinderTest;

// Where a stored object's record and its sections lie in a scene file.
// Records: tag, class name, id, then sections (id, length, payload) up to the id -1.
struct Record {
    // The values of -1 mean that no record was found; findSection then returns -1 too.
    int start = -1;
    quint32 id = 0;
    int firstSection = -1;
};

// Finds the record number `nth`, counted from 0, of a class in the order of the file. Without such
// a record the result keeps its defaults.
Record findRecord(const QByteArray& bytes, const char* className, int nth)
{
    QByteArray head(1, char(OxSceneFileFormat::kObjectTag));
    const QByteArray name(className);
    head += QByteArray(4, '\0');
    // The name's length is part of the search pattern, so a class whose name merely begins with
    // `className` does not match. For "OxStrinderPose" the pattern is 1 + 4 + 14 = 19 bytes, the
    // id follows at 19 and the first section at 23.
    qToLittleEndian<quint32>(quint32(name.size()), head.data() + 1);
    head += name;
    Record record;
    int at = OxSceneFileFormat::kHeaderSize;
    for (int n = 0; n <= nth; ++n) {
        // Later searches begin one byte after the last match, or they would find the same record
        // again.
        at = bytes.indexOf(head, n == 0 ? at : at + 1);
        if (at < 0)
            return record;
    }
    record.start = at;
    record.id = qFromLittleEndian<quint32>(bytes.constData() + at + head.size());
    record.firstSection = at + head.size() + 4;
    return record;
}

// The offset of the payload of section `id` in `record`, or -1.
int findSection(const QByteArray& bytes, const Record& record, short id)
{
    // Each section starts with 6 bytes, a 2-byte id and a 4-byte payload length, and the loop
    // jumps from one to the next by that length.
    int at = record.firstSection;
    while (at >= 0 && at + 6 <= bytes.size()) {
        const short section = qFromLittleEndian<qint16>(bytes.constData() + at);
        if (section == OxSceneFileFormat::kSectionListEnd)
            return -1;
        const quint32 length = qFromLittleEndian<quint32>(bytes.constData() + at + 2);
        // The offset is that of the payload, so the section's length field lies 4 bytes before it.
        if (section == id)
            return at + 6;
        at += 6 + int(length);
    }
    return -1;
}

// Overwrites sizeof(T) bytes in place and leaves the size alone. The type therefore has to be
// given explicitly to match the width of the field, and `at` must have that many bytes after it.
template <class T> void put(QByteArray& bytes, int at, T value)
{
    qToLittleEndian<T>(value, bytes.data() + at);
}

// A readable text of every value the Strinder data of `node` holds.
QString dumpStrinder(OxNode* node)
{
    QStringList lines;
    auto* data = qobject_cast<OxStrinderElementData*>(node->findDataItem(QStringLiteral("StrinderData")));
    if (!data)
        return QStringLiteral("no Strinder data");
    lines << QStringLiteral("node %1").arg(data->getNode() ? data->getNode()->getName() : QStringLiteral("-"));
    for (OxStrinderLayer* layer : data->getLayers()) {
        lines << QStringLiteral("layer %1 node %2 poses %3")
                     .arg(layer->getTitle(), layer->getNode() ? layer->getNode()->getName() : QStringLiteral("-"))
                     .arg(layer->getNumPoses());
        for (const OxStrinderPose* pose : layer->getPoses()) {
            lines << QStringLiteral(" pose %1,%2 disabled %3 image %4 scale %5 data %6")
                         .arg(pose->getX())
                         .arg(pose->getY())
                         .arg(pose->isDisabled())
                         .arg(pose->getImagePath())
                         .arg(pose->getImageScale())
                         .arg(pose->getNumNodeData());
            for (int i = 0; i < pose->getNumNodeData(); ++i) {
                const OxStrinderNodeData* d = pose->getNodeData(i);
                // Written out rather than skipped, so that a missing entry changes the text.
                if (!d) {
                    lines << QStringLiteral("  null");
                    continue;
                }
                QStringList values;
                // 17 significant digits tell any two different doubles apart, so a value changed
                // by saving shows up.
                for (auto entry = d->getPropertyValues().constBegin(); entry != d->getPropertyValues().constEnd(); ++entry)
                    values << QStringLiteral("%1=%2").arg(entry.key()->getName()).arg(entry.value(), 0, 'g', 17);
                // The map's keys are the properties themselves, whose order need not be the same
                // after a load. Sorting the text makes both dumps comparable.
                values.sort();
                lines << QStringLiteral("  pos %1 %2 %3 scale %4 %5 %6 %7 rot %8 %9 %10 %11 [%12]")
                             .arg(d->getPos().x)
                             .arg(d->getPos().y)
                             .arg(d->getPos().z)
                             .arg(d->getScale().x)
                             .arg(d->getScale().y)
                             .arg(d->getScale().z)
                             .arg(d->getGeneralScale())
                             .arg(d->getRot().x)
                             .arg(d->getRot().y)
                             .arg(d->getRot().z)
                             .arg(d->getRot().w)
                             .arg(values.join(QLatin1Char(' ')));
            }
        }
    }
    return lines.join(QLatin1Char('\n'));
}

class StrinderSceneFile : public StrinderTest {
public:
    void SetUp() override
    {
        StrinderTest::SetUp();
        fig = oxtest::addStrinderFigure(QStringLiteral("Figure"));
        // Gives the figure a third stored value beside "value" and "smile", so its values section
        // has three entries for the cases to address.
        frown = new OxFloatProperty(QStringLiteral("frown"), true, false, 0.0f);
        fig.figure->addProperty(frown);
        OxStrinderElementData* data = strinderData(fig.figure);
        auto* walk = new OxStrinderLayer;
        walk->setTitle(QStringLiteral("Walk"));
        walk->setNode(fig.figure);
        data->addLayer(walk);
        // The next addPose stores these values. They differ from the rest values and from each
        // other, so a value that is lost or put in the wrong place can be seen in the dump.
        fig.chest->getXRotControl()->setValue(30.0f);
        fig.hip->getZPosControl()->setValue(-2.5f);
        fig.figure->getYScaleControl()->setValue(1.25f);
        fig.figure->getScaleControl()->setValue(0.5f);
        fig.smile->setValue(0.75f);
        frown->setValue(0.125f);
        OxStrinderPose* bent = walk->addPose(10, -20);
        bent->setImagePath(QStringLiteral("poses/bent.png"));
        bent->setImageScale(0.5);
        // The second pose stores the rest state, and the figure is also saved at rest. A loaded
        // figure whose chest is at 30 can thus have got it only from a stored pose.
        rest();
        OxStrinderPose* still = walk->addPose(-30, 40);
        still->setDisabled(true);
        // A layer without poses has to survive saving as well.
        auto* empty = new OxStrinderLayer;
        empty->setTitle(QStringLiteral("Empty"));
        empty->setNode(fig.figure);
        data->addLayer(empty);
        before = dumpStrinder(fig.figure);
        path = QDir(folder.path()).filePath(QStringLiteral("strinder.kys"));
        ASSERT_TRUE(oxScene->saveScene(path)) << oxScene->getLastError().toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
    }
    void rest()
    {
        fig.chest->getXRotControl()->setValue(0.0f);
        fig.hip->getZPosControl()->setValue(0.0f);
        fig.figure->getYScaleControl()->setValue(1.0f);
        fig.figure->getScaleControl()->setValue(1.0f);
        fig.smile->setValue(0.0f);
        frown->setValue(0.0f);
    }
    // Returns the path once the file is closed at the end of the function. Calls without a name
    // reuse one file and truncate what the last case wrote.
    QString write(const QByteArray& content, const QString& name = QStringLiteral("changed.kys"))
    {
        const QString changed = QDir(folder.path()).filePath(name);
        QFile file(changed);
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return changed;
    }
    // Tests use this after a load because `fig` points to the objects that were saved, not to the
    // loaded ones. Null if there is no such figure.
    OxSkeleton* loadedFigure() const { return qobject_cast<OxSkeleton*>(oxScene->findNode(QStringLiteral("Figure"))); }

    oxtest::StrinderFigure fig;
    OxFloatProperty* frown = nullptr;
    QString before;
    QString path;
    QByteArray bytes;
};

TEST_F(StrinderSceneFile, headlessSaveLoadSaveKeepsEveryValueAndBothLayers)
{
    ASSERT_TRUE(before.contains(QLatin1String("layer Walk")));
    ASSERT_EQ(oxScene->loadScene(path), OxScene::Ok) << oxScene->getLastError().toStdString();
    ASSERT_NE(loadedFigure(), nullptr);
    EXPECT_EQ(dumpStrinder(loadedFigure()).toStdString(), before.toStdString());
    // A second round, saved from the loaded objects, shows that they hold all that saving needs.
    const QString again = QDir(folder.path()).filePath(QStringLiteral("again.kys"));
    ASSERT_TRUE(oxScene->saveScene(again));
    ASSERT_EQ(oxScene->loadScene(again), OxScene::Ok) << oxScene->getLastError().toStdString();
    EXPECT_EQ(dumpStrinder(loadedFigure()).toStdString(), before.toStdString());
    auto* data = qobject_cast<OxStrinderElementData*>(loadedFigure()->findDataItem(QStringLiteral("StrinderData")));
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->getLayers().size(), 2);
    EXPECT_EQ(data->getLayers().at(1)->getNumPoses(), 0);
    // The loaded layers belong to the data item and go with it.
    QPointer<OxStrinderLayer> layer = data->getLayers().at(0);
    // A QPointer turns null when its object is deleted, which makes the deletion visible after the
    // clear.
    QPointer<OxStrinderPose> pose = layer->getPose(0);
    oxScene->clear();
    EXPECT_TRUE(layer.isNull());
    EXPECT_TRUE(pose.isNull());
}

struct SectionCase {
    const char* name;
    std::function<void(QByteArray&)> change;
    std::function<void(StrinderSceneFile&)> check;
};

TEST_F(StrinderSceneFile, sectionsAreWrittenAndReadInTheirForms)
{
    const SectionCase cases[] = {
        {"a layer without poses writes an empty pose section",
         [](QByteArray& b) {
             // Layers are stored in the order of the list, so number 1 is "Empty".
             const Record empty = findRecord(b, "OxStrinderLayer", 1);
             const int poses = findSection(b, empty, OxStrinderLayer::SectionPoses);
             ASSERT_GE(poses, 0);
             // Reads the length field in front of the payload. The pose list has no count of its
             // own, so no poses means no bytes.
             EXPECT_EQ(qFromLittleEndian<quint32>(b.constData() + poses - 4), 0u);
         },
         [](StrinderSceneFile& t) {
             auto* data = qobject_cast<OxStrinderElementData*>(t.loadedFigure()->findDataItem(QStringLiteral("StrinderData")));
             EXPECT_EQ(data->getLayers().at(1)->getNumPoses(), 0);
         }},
        {"a current pose is not converted", [](QByteArray&) {},
         [](StrinderSceneFile& t) {
             // The first pose holds 30 for this control, but the figure was saved at rest and
             // loading must not apply the pose.
             EXPECT_EQ(t.loadedFigure()->findBone(QStringLiteral("chest"))->getXRotControl()->getRawValue(), 0.0);
         }},
        {"a pose of an older file (no 521) is converted",
         [](QByteArray& b) {
             const Record pose = findRecord(b, "OxStrinderPose", 0);
             // The removal below cuts from the first section on, so this section must be the first
             // one.
             ASSERT_EQ(qFromLittleEndian<qint16>(b.constData() + pose.firstSection), OxStrinderPose::SectionCurrentForm);
             // Takes out the whole section: id, length and a payload of one byte.
             b.remove(pose.firstSection, 2 + 4 + 1);
             // The header keeps the size of everything after it at offset 12. It has to follow the
             // 7 removed bytes.
             put<quint64>(b, 12, quint64(b.size() - OxSceneFileFormat::kHeaderSize));
         },
         [](StrinderSceneFile& t) {
             // Conversion puts the stored state on the figure.
             EXPECT_NEAR(t.loadedFigure()->findBone(QStringLiteral("chest"))->getXRotControl()->getRawValue(), 30.0, 1e-3);
             // The pose's -2.5 shows that positions are converted along with rotations.
             EXPECT_NEAR(t.loadedFigure()->findBone(QStringLiteral("hip"))->getZPosControl()->getRawValue(), -2.5, 1e-6);
         }},
        {"a map of three entries writes three values with indices 0, 1, 2",
         [](QByteArray& b) {
             const Record figureData = findRecord(b, "OxStrinderNodeData", 2);
             const int values = findSection(b, figureData, OxStrinderNodeData::SectionValues);
             ASSERT_GE(values, 0);
             // The payload is a 4-byte count, then entries of 14 bytes: the value as a double, the
             // property's id in 4 bytes, the index in 2. The index of entry 1 is thus at 4 + 14 +
             // 12 = 30.
             ASSERT_EQ(qFromLittleEndian<qint32>(b.constData() + values), 3);
             for (int i = 0; i < 3; ++i)
                 EXPECT_EQ(qFromLittleEndian<qint16>(b.constData() + values + 4 + 14 * i + 12), i);
         },
         [](StrinderSceneFile& t) {
             auto* data = qobject_cast<OxStrinderElementData*>(t.loadedFigure()->findDataItem(QStringLiteral("StrinderData")));
             const OxStrinderNodeData* d = data->getLayers().at(0)->getPose(0)->findNodeData(QStringLiteral("Figure"));
             ASSERT_NE(d, nullptr);
             // Compared by name, since the loaded properties are new objects.
             QMap<QString, double> values;
             for (auto entry = d->getPropertyValues().constBegin(); entry != d->getPropertyValues().constEnd(); ++entry)
                 values.insert(entry.key()->getName(), entry.value());
             EXPECT_EQ(values,
                       (QMap<QString, double>{
                           {QStringLiteral("value"), 0.25}, {QStringLiteral("smile"), 0.75}, {QStringLiteral("frown"), 0.125}}));
         }},
    };
    for (const SectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray changed = bytes;
        c.change(changed);
        // Resealing matters here: without it the file could be refused for its checksum before the
        // changed section is read.
        ASSERT_EQ(oxScene->loadScene(write(oxtest::resealedSceneFile(changed))), OxScene::Ok)
            << oxScene->getLastError().toStdString();
        c.check(*this);
    }
}

// A hand-made change of the saved file, and what loading it must say: an
// error that refuses the file, or a warning in the log with the load going on.
struct BadFileCase {
    const char* name;
    std::function<void(QByteArray&)> change;
    bool refused;
    const char* message;
};

int occurrences(const QString& text, const char* part)
{
    return text.count(QString::fromLatin1(part));
}

TEST_F(StrinderSceneFile, damagedSectionsGiveAClearErrorOrWarning)
{
    // Offset of a section in pose number `nth`. Node data is stored as a 4-byte count and entries
    // of 6 bytes, an id and a 2-byte index, so the index of entry 1 is at 4 + 6 + 4 = 14.
    auto pose = [](const QByteArray& b, int nth, short section) {
        return findSection(b, findRecord(b, "OxStrinderPose", nth), section);
    };
    const BadFileCase cases[] = {
        {"more node data announced than stored",
         [&](QByteArray& b) { put<qint32>(b, pose(b, 0, OxStrinderPose::SectionNodeData), 4); }, true,
         "announces 4 node data but holds 3"},
        {"a negative node-data count", [&](QByteArray& b) { put<qint32>(b, pose(b, 0, OxStrinderPose::SectionNodeData), -1); },
         true, "negative count -1"},
        {"a node-data index out of range",
         [&](QByteArray& b) { put<qint16>(b, pose(b, 0, OxStrinderPose::SectionNodeData) + 4 + 6 * 1 + 4, 7); }, false,
         "Section 530 of a Strinder pose refers to 1 entries outside the data read"},
        {"a negative node-data index",
         [&](QByteArray& b) { put<qint16>(b, pose(b, 1, OxStrinderPose::SectionNodeData) + 4 + 4, -3); }, false,
         "Section 530 of a Strinder pose refers to 1 entries outside the data read"},
        {"a property-value index out of range",
         [](QByteArray& b) {
             const int values = findSection(b, findRecord(b, "OxStrinderNodeData", 2), OxStrinderNodeData::SectionValues);
             // Three entries allow the indices 0 to 2, so 3 in the last entry is just past the
             // end.
             put<qint16>(b, values + 4 + 14 * 2 + 12, 3);
         },
         false, "Section 535 of a Strinder node data refers to 1 entries outside the data read"},
        {"more property values announced than stored",
         [](QByteArray& b) {
             put<qint32>(b, findSection(b, findRecord(b, "OxStrinderNodeData", 2), OxStrinderNodeData::SectionValues), 9);
         },
         true, "Cannot load"},
        {"a property value that is not a number",
         [](QByteArray& b) {
             const int values = findSection(b, findRecord(b, "OxStrinderNodeData", 2), OxStrinderNodeData::SectionValues);
             // The bit pattern of a double NaN, written as an integer so that the bytes are
             // exactly these.
             put<quint64>(b, values + 4, 0x7ff8000000000000ULL);
         },
         true, "not a finite number"},
        {"a pose list that names node data",
         [](QByteArray& b) {
             const int poses = findSection(b, findRecord(b, "OxStrinderLayer", 0), OxStrinderLayer::SectionPoses);
             // The pose list starts directly with the id of its first entry. The new id exists in
             // the file, so the load fails on the object's type and not on a missing object.
             put<quint32>(b, poses, findRecord(b, "OxStrinderNodeData", 0).id);
         },
         true, "Failure to cast OxAssertCast"},
        {"a pose node that is a layer",
         [&](QByteArray& b) { put<quint32>(b, pose(b, 0, OxStrinderPose::SectionNode), findRecord(b, "OxStrinderLayer", 0).id); },
         true, "Failure to cast OxAssertCast"},
        {"a property that is a pose",
         [](QByteArray& b) {
             const int values = findSection(b, findRecord(b, "OxStrinderNodeData", 2), OxStrinderNodeData::SectionValues);
             // The property's id comes after the 8 bytes of the value.
             put<quint32>(b, values + 4 + 8, findRecord(b, "OxStrinderPose", 0).id);
         },
         true, "Failure to cast OxAssertCast"},
        {"one node data stored in two poses",
         [&](QByteArray& b) {
             const quint32 first = findRecord(b, "OxStrinderNodeData", 0).id;
             // The first pose still lists this node data, so the second pose becomes another
             // owner.
             put<quint32>(b, pose(b, 1, OxStrinderPose::SectionNodeData) + 4, first);
         },
         true, "belongs to two owners"},
        {"one pose listed twice",
         [](QByteArray& b) {
             const int poses = findSection(b, findRecord(b, "OxStrinderLayer", 0), OxStrinderLayer::SectionPoses);
             // List entries are 6 bytes apart; the second now names the same pose as the first.
             put<quint32>(b, poses + 6, findRecord(b, "OxStrinderPose", 0).id);
         },
         true, "belongs to two owners"},
    };
    for (const BadFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        oxScene->clear();
        auto* keep = new OxNode(QStringLiteral("keep"));
        // A node that is not in the file. After a refused load it must still be there, as the same
        // object and the only one.
        oxScene->addNode(keep);
        QByteArray changed = bytes;
        c.change(changed);
        // The log keeps the messages of earlier cases, and two cases expect the same text about
        // section 530. Only the difference shows that this load gave the warning, and gave it
        // once.
        const int warningsBefore = occurrences(oxtest::readLog(), c.message);
        const int result = oxScene->loadScene(write(oxtest::resealedSceneFile(changed)));
        if (c.refused) {
            EXPECT_EQ(result, OxScene::Failed);
            EXPECT_TRUE(oxScene->getLastError().contains(QString::fromLatin1(c.message)))
                << oxScene->getLastError().toStdString();
            EXPECT_EQ(oxScene->getNumNodes(), 1);
            EXPECT_EQ(oxScene->findNode(QStringLiteral("keep")), keep);
        } else {
            ASSERT_EQ(result, OxScene::Ok) << oxScene->getLastError().toStdString();
            EXPECT_EQ(occurrences(oxtest::readLog(), c.message), warningsBefore + 1);
            // What was read works: the poses apply.
            auto* data = qobject_cast<OxStrinderElementData*>(loadedFigure()->findDataItem(QStringLiteral("StrinderData")));
            // Applying uses the node data and values that were read, including a pose with an
            // entry out of range.
            for (OxStrinderPose* p : data->getLayers().at(0)->getPoses())
                p->apply();
        }
    }
}

// Damage the checksum cannot see must be refused or read, never crash, and a
// refused file leaves the open scene alone.
TEST_F(StrinderSceneFile, randomDamageOfTheStrinderRecordsNeverCrashes)
{
    const int first = findRecord(bytes, "OxStrinderLayer", 0).start;
    // An offset of -1 would mean that no layer record was found, and the damage would have no
    // proper starting point.
    ASSERT_GT(first, 0);
    oxtest::BitFlips flips(20261217, first, bytes.size());
    int refused = 0;
    for (int round = 0; round < 300; ++round) {
        oxScene->clear();
        auto* keep = new OxNode(QStringLiteral("keep"));
        oxScene->addNode(keep);
        // Each round damages a new copy of the saved file, so damage does not add up over the
        // rounds.
        const QByteArray changed = flips.damaged(bytes, round);
        if (oxScene->loadScene(write(oxtest::resealedSceneFile(changed))) == OxScene::Failed) {
            ++refused;
            EXPECT_FALSE(oxScene->getLastError().isEmpty());
            // Asserted before getNode(0) is read below.
            ASSERT_EQ(oxScene->getNumNodes(), 1);
            EXPECT_EQ(oxScene->getNode(0), keep);
        } else if (OxNode* figure = oxScene->findNode(QStringLiteral("Figure"))) {
            // Neither the figure nor its Strinder data has to be there after a damaged file loads.
            // Where they are, applying every pose puts the values that were read to use.
            if (auto* data = qobject_cast<OxStrinderElementData*>(figure->findDataItem(QStringLiteral("StrinderData"))))
                for (OxStrinderLayer* layer : data->getLayers())
                    for (OxStrinderPose* p : layer->getPoses())
                        p->apply();
        }
    }
    // If no round were refused, the checks on failed loads above would never have run.
    EXPECT_GT(refused, 0);
}

TEST_F(StrinderSceneFile, aPaneTakesTheLoadedLayersAndSavesItsGroup)
{
    oxtest::FakeStrinderPane pane;
    ASSERT_EQ(oxScene->loadScene(path), OxScene::Ok) << oxScene->getLastError().toStdString();
    OxStrinderGroupLink* group = pane.getLayerGroupByNode(loadedFigure());
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->getLayers().size(), 2);
    EXPECT_EQ(group->getLayers().at(0)->getTitle(), QStringLiteral("Walk"));
    // The group's own layers are what the node stores from now on.
    group->getLayers().at(1)->setTitle(QStringLiteral("Renamed"));
    const QString again = QDir(folder.path()).filePath(QStringLiteral("pane.kys"));
    ASSERT_TRUE(oxScene->saveScene(again));
    ASSERT_EQ(oxScene->loadScene(again), OxScene::Ok);
    // Asked for again because the second load brings a new figure; the old group pointer must not
    // be used after it.
    group = pane.getLayerGroupByNode(loadedFigure());
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->getLayers().size(), 2);
    EXPECT_EQ(group->getLayers().at(1)->getTitle(), QStringLiteral("Renamed"));
}

} // namespace
