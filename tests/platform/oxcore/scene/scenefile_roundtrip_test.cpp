/*
 * Saves scenes to files, loads them back and compares the result with what was written. A table of
 * probes turns single facets of a scene into text, so that a mismatch names the facet that was
 * lost, and a dump of the scene is compared as well. Small data classes declared here provide the
 * special cases: a class the reader cannot make, a record without a name and a stored pointer to
 * another object. Tests that load into the shared oxScene clear it at the end; the others load
 * into a scene of their own. The classes use Q_OBJECT in a source file, hence the moc include at
 * the end.
 */
#include "oxapp.h"
#include "oxbone.h"
#include "oxcamera.h"
#include "oxdefaultmaterial.h"
#include "oxelementdata.h"
#include "oxerclink.h"
#include "oxfloatproperty.h"
#include "oxgeomsourcefiledata.h"
#include "oxguid.h"
#include "oxinfile.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxoutfile.h"
#include "oxpolymesh.h"
#include "oxposerbendparam.h"
#include "oxposerjoint.h"
#include "oxsamplescene.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxsourcefiledata.h"
#include "oxspotlight.h"
#include "oxtclassfactory.h"
#include "oxtexture.h"

#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Data of a plug-in that is not loaded when the scene is read again: no
// factory makes this class.
class OxStrayPluginData : public OxElementData {
    Q_OBJECT
public:
    using OxElementData::OxElementData;
};

// Data whose records hold nothing but its own sections: not even its name,
// which its class gives every new item.
class OxNamelessData : public OxElementData {
    Q_OBJECT
public:
    // Q_INVOKABLE lets Qt's meta-object system call the constructor. The name set here is the one
    // a restored item would keep if its owner did not give it the stored one.
    Q_INVOKABLE OxNamelessData() : OxElementData(QStringLiteral("DefaultName")) {}
    void save(OxOutFile*) override {}
};

// Data that refers to another object by a stored pointer.
class OxPointingData : public OxElementData {
    Q_OBJECT
public:
    using OxElementData::OxElementData;
    // Refers to the object without owning it, and becomes null by itself if the object is deleted
    // first.
    QPointer<OxBase> target;

    // The base class writes its own sections first, then the pointer goes into a section of this
    // class.
    void save(OxOutFile* file) override
    {
        OxElementData::save(file);
        file->writePointerSection(kSection, target, 0);
    }
    // Returns true for the section it has handled and hands other ids to the base class, which
    // knows the sections its own save() wrote.
    bool loadSection(OxInFile* file, short id) override
    {
        if (id != kSection)
            return OxElementData::loadSection(file, id);
        // This reads the stored references but does not set the target; the object itself arrives
        // through setPointer().
        file->readPointers();
        return true;
    }
    // Completes what loadSection() began: receives the object for a stored reference, told apart
    // by section id. The index is not looked at for kSection, as that section holds a single
    // pointer.
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override
    {
        if (id == kSection)
            target = object;
        else
            OxElementData::setPointer(file, id, index, object);
    }

private:
    // Must differ from the section ids of the base class, because loadSection() and setPointer()
    // test for it before they pass anything on.
    static constexpr short kSection = 900;
};

// One facet of a scene: a label for the failure message and a function that gives the facet as
// text. With text as the common form, one loop can compare and print facets of quite different
// types.
struct Probe {
    const char* what;
    std::function<QString(const OxScene&)> read;
};

// The probes use the result without a check, so the names they ask for must exist in the sample
// scene.
OxNode* node(const OxScene& scene, const char* name)
{
    return scene.findNode(QString::fromLatin1(name));
}

// Nine significant digits are enough to tell any two different floats apart, so a change in the
// last bit shows: 0.1f is written as 0.100000001.
QString num(double value)
{
    return QString::number(value, 'g', 9);
}

// The functions run only when a test calls read(), so the table can be built before any scene
// exists. Each one must take its values in a fixed order and use names or numbers, not addresses,
// as it is run on two scenes with different objects.
const Probe kProbes[] = {
    {"node order",
     [](const OxScene& s) {
         // The class is written beside the name, so a node that came back in its place but as
         // another class is noticed too.
         QStringList names;
         for (OxNode* n : s.getNodeList())
             names << n->className() + QLatin1Char(':') + n->getName();
         return names.join(QLatin1Char(' '));
     }},
    {"figure label", [](const OxScene& s) { return node(s, "Figure 1")->getLabel(); }},
    {"bones of the figure",
     [](const OxScene& s) {
         // Each bone is written with its parent, which exposes a bone hung in the wrong place even
         // when the order of the list is right.
         QList<OxBone*> bones;
         qobject_cast<OxSkeleton*>(node(s, "Figure 1"))->getAllBones(bones);
         QStringList names;
         for (OxBone* b : bones)
             names << b->getName() + QLatin1Char('<') + b->getNodeParent()->getName();
         return names.join(QLatin1Char(' '));
     }},
    {"joint frame",
     [](const OxScene& s) {
         OxNode* thigh = node(s, "thigh");
         const OxQuat q = thigh->getOrientation();
         return QStringList{num(thigh->getOrigin().y), num(thigh->getEndPoint().y), num(q.y), num(q.w),
                            QString::number(int(thigh->getRotationOrder().getOrder()))}
             .join(QLatin1Char(' '));
     }},
    {"bend parameter",
     [](const OxScene& s) {
         // The driver is a reference to a property elsewhere in the scene. Its name and its
         // owner's name together show that it was joined to the right one again.
         OxPoserJoint* joint = OxPoserJoint::findJoint(node(s, "thigh"));
         auto* bend = qobject_cast<OxPoserBendParam*>(joint->findJointParam(QStringLiteral("bend")));
         return QStringList{num(bend->getStaticA()),
                            num(bend->getDynamicB()),
                            num(bend->getDynamicC()),
                            num(bend->getStaticD()),
                            num(bend->getPosLeftBulge()),
                            bend->getDriver()->getName(),
                            bend->getDriver()->getOwner()->getName()}
             .join(QLatin1Char(' '));
     }},
    {"keys of a rotation channel",
     [](const OxScene& s) {
         // A key is written as time=value/type: one at time 100 with value 90 and type 1 would
         // read "100=90/1".
         OxFloatProperty* zRot = node(s, "thigh")->getZRotControl();
         QStringList keys;
         for (int i = 0; i < zRot->getNumKeys(); ++i)
             keys << QStringLiteral("%1=%2/%3")
                         .arg(zRot->getKeyTime(i))
                         .arg(num(zRot->getKeyValue(i)))
                         .arg(zRot->getKeyInterpolationType(i));
         return keys.join(QLatin1Char(' '));
     }},
    {"TCB key parameters",
     [](const OxScene& s) {
         // The type is the return value, while the three parameters are filled in through the
         // pointers.
         float t = 0, c = 0, b = 0;
         const int type = node(s, "box")->getYRotControl()->getKeyInterpolationType(0, &t, &c, &b);
         return QStringList{QString::number(type), num(t), num(c), num(b)}.join(QLatin1Char(' '));
     }},
    {"morph deltas and value",
     [](const OxScene& s) {
         // Delta 2 is the third in the list, so the sample morph needs at least three; its vertex
         // index and offset are sampled along with the count.
         auto* morph = qobject_cast<OxMorph*>(node(s, "thigh")->getObject()->findModifier(QStringLiteral("Bulk")));
         OxMorphDeltas* deltas = morph->getDeltas();
         return QStringList{num(morph->getValueChannel()->getValue()), QString::number(deltas->getNumDeltas()),
                            QString::number(deltas->getDeltaIndex(2)), num(deltas->getDeltaVec(2).z)}
             .join(QLatin1Char(' '));
     }},
    {"ERC link",
     [](const OxScene& s) {
         // The driver is identified by its owner's name. The channel's value comes last because it
         // includes the link's effect, so a link that is stored but no longer drives anything is
         // noticed.
         auto* link = qobject_cast<OxERCLink*>(node(s, "box")->getYPosControl()->getController(0));
         return QStringList{QString::number(link->getType()), num(link->getScalar()), num(link->getAddend()),
                            link->getProperty()->getOwner()->getName(), num(node(s, "box")->getYPosControl()->getValue())}
             .join(QLatin1Char(' '));
     }},
    {"materials and maps",
     [](const OxScene& s) {
         // Of each map only the file name is taken, without its folder.
         OxShape* shape = node(s, "box")->getObject()->getCurrentShape();
         auto* paint = qobject_cast<OxDefaultMaterial*>(shape->getMaterial(0));
         auto* skin = qobject_cast<OxDefaultMaterial*>(shape->getMaterial(1));
         return QStringList{paint->getName(),
                            QFileInfo(paint->getOpacityMap()->getFilename()).fileName(),
                            num(paint->getIndexOfRefraction()),
                            skin->getName(),
                            skin->getDiffuseColor().name(),
                            QFileInfo(skin->getColorMap()->getFilename()).fileName(),
                            QFileInfo(skin->getBumpMap()->getFilename()).fileName()}
             .join(QLatin1Char(' '));
     }},
    {"shared material and mesh",
     [](const OxScene& s) {
         // Sharing is tested by comparing addresses within one scene, written as 1 or 0. A
         // material that was stored once for each user would load with equal values but turn a 1
         // into 0, and the reference count would differ.
         OxShape* hip = node(s, "hip")->getObject()->getCurrentShape();
         OxShape* thigh = node(s, "thigh")->getObject()->getCurrentShape();
         OxShape* box = node(s, "box")->getObject()->getCurrentShape();
         return QStringList{QString::number(hip->getMaterial(0) == thigh->getMaterial(0)),
                            QString::number(hip->getMaterial(0) == box->getMaterial(1)),
                            QString::number(hip->getMaterial(0)->getRefCount())}
             .join(QLatin1Char(' '));
     }},
    {"mesh facets and groups",
     [](const OxScene& s) {
         auto* mesh = qobject_cast<OxPolyMesh*>(node(s, "thigh")->getObject()->getGeometry());
         return QStringList{QString::number(mesh->getNumVertices()), QString::number(mesh->getNumQuads()),
                            QString::number(mesh->getNumFaceGroups()), QString::number(mesh->getNumMaterialGroups())}
             .join(QLatin1Char(' '));
     }},
    {"light",
     [](const OxScene& s) {
         auto* light = qobject_cast<OxSpotLight*>(node(s, "Spot"));
         return QStringList{light->getDiffuseColor().name(), num(light->getIntensity()), QString::number(light->getShadowType()),
                            num(light->getSpreadAngleControl()->getValue())}
             .join(QLatin1Char(' '));
     }},
    {"camera",
     [](const OxScene& s) {
         auto* camera = qobject_cast<OxCamera*>(node(s, "Main Camera"));
         return QStringList{camera->getLabel(), num(camera->getFocalLength()), num(camera->getFocalDistance()),
                            QString::number(camera->isHeadlightOn()), QString::number(camera->isPerspective())}
             .join(QLatin1Char(' '));
     }},
    {"time and selection",
     [](const OxScene& s) {
         // The primary selection is read by name, so the sample scene must have a node selected.
         return QStringList{
             QString::number(s.getTime()),          QString::number(s.getTimeStep()),   QString::number(s.getPlayRange().start),
             QString::number(s.getAnimRange().end), s.getPrimarySelection()->getName(), QString::number(s.getNumSelectedNodes())}
             .join(QLatin1Char(' '));
     }},
};

} // namespace

TEST(SceneFileRoundTrip, everyStoredValueComesBackEqual)
{
    QTemporaryDir folder;
    OxScene original;
    // The folder is declared before the scene, so it is destroyed after it and its files stay in
    // place for as long as the scene lives.
    oxtest::buildSampleScene(original, folder.path());
    const QString path = folder.filePath(QStringLiteral("sample.kys"));
    ASSERT_TRUE(original.saveScene(path)) << original.getLastError().toStdString();

    ASSERT_EQ(oxScene->loadScene(path), OxScene::Ok) << oxScene->getLastError().toStdString();
    // The probes come before the dump because they give short, labelled differences; EXPECT lets
    // the loop go on, so one run reports every facet that differs.
    for (const Probe& probe : kProbes)
        EXPECT_EQ(probe.read(*oxScene).toStdString(), probe.read(original).toStdString()) << probe.what;
    EXPECT_EQ(oxtest::dumpScene(*oxScene).toStdString(), oxtest::dumpScene(original).toStdString());

    // Saving the loaded scene again gives the same scene once more.
    const QString again = folder.filePath(QStringLiteral("again.kys"));
    ASSERT_TRUE(oxScene->saveScene(again));
    // The second copy is compared with the original and not with the first copy, so that losses
    // cannot add up unnoticed over two saves.
    OxScene reloaded;
    ASSERT_EQ(reloaded.loadScene(again), OxScene::Ok);
    EXPECT_EQ(oxtest::dumpScene(reloaded).toStdString(), oxtest::dumpScene(original).toStdString());
    oxScene->clear();
}

TEST(SceneFileRoundTrip, mergingAddsTheStoredNodesToTheOpenScene)
{
    QTemporaryDir folder;
    OxScene original;
    oxtest::buildSampleScene(original, folder.path());
    const QString path = folder.filePath(QStringLiteral("sample.kys"));
    ASSERT_TRUE(original.saveScene(path));
    // The shared scene starts empty, which makes the node count below exact.
    oxScene->clear();
    oxScene->addNode(new OxNode(QStringLiteral("existing")));
    ASSERT_EQ(oxScene->loadScene(path, OxMergeScene), OxScene::Ok);
    // The 1 is the node added before the load: if the file stored 8 nodes, the merged scene would
    // have 9.
    EXPECT_EQ(oxScene->getNumNodes(), original.getNumNodes() + 1);
    EXPECT_NE(oxScene->findNode(QStringLiteral("existing")), nullptr);
    oxScene->clear();
}

TEST(SceneFileRoundTrip, dataOfAPlugInThatIsNotLoadedIsLeftOut)
{
    QTemporaryDir folder;
    OxScene original;
    oxtest::buildSampleScene(original, folder.path());
    // The unknown item is added ahead of a known one, so finding "kept" later shows that the
    // reader goes on correctly after the record it had to leave out. The box gets one too, as
    // nodes hold data items of their own.
    original.addDataItem(new OxStrayPluginData(QStringLiteral("stray")));
    original.addDataItem(new OxElementData(QStringLiteral("kept")));
    original.findNode(QStringLiteral("box"))->addDataItem(new OxStrayPluginData(QStringLiteral("stray")));
    const QString path = folder.filePath(QStringLiteral("plugindata.kys"));
    ASSERT_TRUE(original.saveScene(path));

    OxScene reloaded;
    ASSERT_EQ(reloaded.loadScene(path), OxScene::Ok) << reloaded.getLastError().toStdString();
    EXPECT_EQ(reloaded.findDataItem(QStringLiteral("stray")), nullptr);
    EXPECT_NE(reloaded.findDataItem(QStringLiteral("kept")), nullptr);
    const OxNode* box = reloaded.findNode(QStringLiteral("box"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->findDataItem(QStringLiteral("stray")), nullptr);
    // Leaving out the data must not cost the node that carried it, or any other.
    EXPECT_EQ(reloaded.getNumNodes(), original.getNumNodes());
}

// The owner finds a restored item under the name it was stored by, not
// under the name a new item of its class gets.
TEST(SceneFileRoundTrip, aRestoredDataItemTakesTheNameItsOwnerStored)
{
    // The factory is registered by address with the application object, which outlives this test,
    // so it is static and not an ordinary local.
    static OxTClassFactory<OxNamelessData> factory(OxGUID::fromString(QStringLiteral("5B0E2A77-91C4-4D3B-8F16-C2A9E07D4B31")));
    oxApp->registerClassFactory(&factory);
    QTemporaryDir folder;
    OxScene original;
    auto* item = new OxNamelessData;
    // The name must differ from the one the constructor sets, otherwise the test could not tell
    // which of the two came back.
    item->setName(QStringLiteral("OwnersName"));
    original.addDataItem(item);
    const QString path = folder.filePath(QStringLiteral("names.kys"));
    ASSERT_TRUE(original.saveScene(path));

    OxScene reloaded;
    ASSERT_EQ(reloaded.loadScene(path), OxScene::Ok) << reloaded.getLastError().toStdString();
    // The class writes nothing in its own save(), so this name can only come from what the owner
    // stored. The cast checks that the item also came back as its own class.
    EXPECT_NE(qobject_cast<OxNamelessData*>(reloaded.findDataItem(QStringLiteral("OwnersName"))), nullptr);
    EXPECT_EQ(reloaded.findDataItem(QStringLiteral("DefaultName")), nullptr);
}

// A pointer reaches a data item of a shared material before the material is
// written: the item is still stored inside its material, where it loads.
TEST(SceneFileRoundTrip, aReferencedDataItemOfASharedMaterialStaysInsideIt)
{
    static OxTClassFactory<OxPointingData> factory(OxGUID::fromString(QStringLiteral("5D1C9A40-2E7B-4F63-8A15-C0B3E9D24F71")));
    oxApp->registerClassFactory(&factory);
    QTemporaryDir folder;
    OxScene original;
    auto* box = new OxNode(QStringLiteral("box"));
    auto* object = new OxObject(QStringLiteral("box"));
    auto* shape = new OxShape(QStringLiteral("box"));
    shape->setGeometry(new OxPolyMesh);
    auto* material = new OxDefaultMaterial(QStringLiteral("Cloth"));
    shape->addMaterial(material);
    auto* item = new OxElementData(QStringLiteral("panel"));
    material->addDataItem(item);
    object->addShape(shape);
    box->setObject(object);
    auto* pointing = new OxPointingData(QStringLiteral("pointing"));
    // The pointer sits in data of the node, while its target lies further down, in the material of
    // the shape of the node's object. The material owns the item; this is only a reference.
    pointing->target = item;
    box->addDataItem(pointing);
    original.addNode(box);
    const QString path = folder.filePath(QStringLiteral("pointing.kys"));
    ASSERT_TRUE(original.saveScene(path));

    OxScene reloaded;
    ASSERT_EQ(reloaded.loadScene(path), OxScene::Ok) << reloaded.getLastError().toStdString();
    const OxNode* loaded = reloaded.findNode(QStringLiteral("box"));
    ASSERT_NE(loaded, nullptr);
    const auto* loadedPointing = qobject_cast<OxPointingData*>(loaded->findDataItem(QStringLiteral("pointing")));
    ASSERT_NE(loadedPointing, nullptr);
    const OxMaterial* loadedMaterial = loaded->getObject()->getShape(0)->getMaterial(0);
    ASSERT_NE(loadedMaterial, nullptr);
    // Checked before the pointer, because two nulls would compare equal in the next line.
    EXPECT_NE(loadedMaterial->findDataItem(QStringLiteral("panel")), nullptr);
    // Must be the very same object: a second copy made for the pointer would have the same name
    // but another address.
    EXPECT_EQ(loadedPointing->target, loadedMaterial->findDataItem(QStringLiteral("panel")));
}

// Whether a figure's geometry was changed after it was read travels with
// both kinds of source-file data; a file stored before the mark existed
// reads as unchanged.
TEST(SceneFileRoundTrip, theSourceFileDataKeepsWhetherTheGeometryChanged)
{
    QTemporaryDir folder;
    // Both values are tried, so that a reader that ignored the mark and left a default could not
    // pass twice.
    for (const bool changed : {false, true}) {
        OxScene original;
        auto* figure = new OxSkeleton(QStringLiteral("figure"));
        auto* source = new OxSourceFileData(QStringLiteral("/content/figure.cr2"));
        auto* geometry = new OxGeomSourceFileData(QStringLiteral("/content/figure.obj"), QStringLiteral("hip"));
        source->setGeometryChanged(changed);
        geometry->setGeometryChanged(changed);
        figure->addDataItem(source);
        figure->addDataItem(geometry);
        original.addNode(figure);
        // The flag becomes a digit in the name, source0.kys and source1.kys, so the second round
        // does not load the first round's file.
        const QString path = folder.filePath(QStringLiteral("source%1.kys").arg(changed));
        ASSERT_TRUE(original.saveScene(path));

        OxScene reloaded;
        ASSERT_EQ(reloaded.loadScene(path), OxScene::Ok) << reloaded.getLastError().toStdString();
        const OxNode* loaded = reloaded.findNode(QStringLiteral("figure"));
        ASSERT_NE(loaded, nullptr);
        // The items were constructed from paths, not names; they are found under the fixed name
        // that belongs to their class.
        const auto* loadedSource = qobject_cast<OxSourceFileData*>(loaded->findDataItem(QStringLiteral("SourceFileData")));
        const auto* loadedGeometry =
            qobject_cast<OxGeomSourceFileData*>(loaded->findDataItem(QStringLiteral("GeomSourceFileData")));
        ASSERT_NE(loadedSource, nullptr);
        ASSERT_NE(loadedGeometry, nullptr);
        EXPECT_EQ(loadedSource->isGeometryChanged(), changed);
        EXPECT_EQ(loadedGeometry->isGeometryChanged(), changed);
        EXPECT_EQ(loadedSource->getPath(), QStringLiteral("/content/figure.cr2"));
        EXPECT_EQ(loadedGeometry->getGroup(), QStringLiteral("hip"));
    }

    OxScene older;
    ASSERT_EQ(older.loadScene(QStringLiteral(SCENE_SEED_FOLDER "/sample.kys")), OxScene::Ok)
        << older.getLastError().toStdString();
    const OxNode* andy = older.findNode(QStringLiteral("Figure 1"));
    ASSERT_NE(andy, nullptr);
    const auto* olderSource = qobject_cast<OxSourceFileData*>(andy->findDataItem(QStringLiteral("SourceFileData")));
    // The item must exist, so that the false below is the answer of a stored record from before
    // the mark.
    ASSERT_NE(olderSource, nullptr);
    EXPECT_FALSE(olderSource->isGeometryChanged());
}

#include "scenefile_roundtrip_test.moc"
