/*
 * Writes the scene files that the cloth tests load. Each writer builds its garment or scene data
 * in the global scene, saves it and clears the scene, so the file can be read into an empty one.
 * For file forms that the current classes don't write, a subclass saves the sections by hand, and
 * saveRenamed then puts the real class's name in place of the subclass's, so that the loader meets
 * those sections under a class it knows. Failed ASSERTs only leave the function they stand in, so
 * a caller has to check for fatal failures itself.
 */
#include "clothfiles.h"
#include "cclothmodel.h"
#include "clothtest.h"
#include "csimparams.h"
#include "drapescene.h"
#include "oco.h"
#include "ocomodifier.h"
#include "opanel.h"
#include "optactionproperty.h"
#include "optclothaction.h"
#include "optclothmesh.h"
#include "optclothnodedata.h"
#include "optclothsections.h"
#include "optclothshape.h"
#include "optclothsimulationdata.h"
#include "optiscene.h"
#include "optnodelistproperty.h"
#include "optstylecategory.h"
#include "ostitch.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxdefaultmaterial.h"
#include "oxfloatproperty.h"
#include "oxmap.h"
#include "oxobject.h"
#include "oxoutfile.h"
#include "oxpolyshape.h"
#include "oxscene.h"
#include "oxtestfolder.h"
#include "oxvertexmap.h"
#include "paneledgarments.h"

#include <QTemporaryDir>

// A garment whose style sections are written by hand: two categories, and
// dictionary entries of which the second names an index without descriptor.
// Its class name is as long as the garment's: renamed in the file, it is one.
class OCX : public OCO {
    Q_OBJECT
public:
    // Both lists must be filled before saving: save() reads shapes 0 and 1 without a check. The
    // shapes are also added to the garment's object; this list only names them again.
    QList<OptStyleCategory*> categories;
    QList<OxShape*> shapes;

    void save(OxOutFile* file) override
    {
        // Goes past OCO::save to OxNode's, so that whatever OCO would write itself stays out and
        // the sections below stand in its place.
        OxNode::save(file);
        file->startSection(SectionStyleCategories);
        for (int i = 0; i < categories.size(); ++i)
            file->writePointer(categories.at(i), short(i));
        file->endSection();
        file->startSection(SectionStyleShapes);
        // The number of entries that follow, each an index, a style key and a shape pointer. It
        // has to change along with the entries.
        file->writeInt(2);
        file->writeShort(0);
        file->writeString(QStringLiteral("::Long"));
        file->writePointer(shapes.at(0), 0);
        file->writeShort(1);
        file->writeString(QStringLiteral("::Short"));
        file->writePointer(shapes.at(1), 7);
        file->endSection();
    }
};

// The cloth scene data of an earlier version, which stored a fabric; its
// class name is as long as OptiScene's: renamed in the file, it is one.
class FabricOpt : public OptiScene {
    Q_OBJECT
public:
    // Keeps a copy, as m_params is held by value; the caller's parameters need not live until the
    // save.
    explicit FabricOpt(const CSimParams& params) : m_params(params) {}
    void save(OxOutFile* file) override
    {
        // The base class writes its data first and the fabric section is added behind it.
        OptiScene::save(file);
        writeEngineObjectSection(*file, m_params);
    }

private:
    CSimParams m_params;
};

// Simulation data of an earlier version, which also stored a cloth map; its
// class name is as long as OptClothSimulationData's.
class OldClothSimulationData : public OptClothSimulationData {
    Q_OBJECT
public:
    // The map is only pointed to, never deleted here, and must live until the scene is saved.
    explicit OldClothSimulationData(OxMap* map) : m_map(map) {}
    void save(OxOutFile* file) override
    {
        OptClothSimulationData::save(file);
        file->startSection(SectionClothMap);
        file->writePointer(m_map, 0);
        file->endSection();
    }

private:
    OxMap* m_map;
};

namespace oxtest {

namespace {

// Saves the open scene to a file of its own, clears the scene and writes the
// file again at `path` with the class `from` renamed `to`.
void saveRenamed(const QByteArray& from, const QByteArray& to, const QString& path)
{
    // The file under the subclass's name goes to a folder of its own, so that only the renamed one
    // appears at `path`.
    OxTestFolder folder;
    ASSERT_TRUE(oxScene->saveScene(folder.filePath("written.kys"))) << oxScene->getLastError().toStdString();
    oxScene->clear();
    // A fatal failure inside the helper would return only from the helper; this wrapper ends the
    // function here as well.
    ASSERT_NO_FATAL_FAILURE(writeRenamedClassFile(folder.filePath("written.kys"), from, to, path));
}

} // namespace

// Gives a stitch recognisable values in many of its fields, so that a loaded one can be compared
// field by field. Without values the points come with an empty vector, and the button fields are
// set only if the flags contain FlagButton.
OStitch* makeStitch(const QString& name, uint32_t flags, bool withValues)
{
    auto* stitch = new OStitch;
    stitch->setName(name);
    std::vector<float> values;
    if (withValues)
        values = {0.25f, 0.5f, 0.75f, 1.0f};
    stitch->setPoints({0, 1, 6, 7}, values, 11, 22, flags, 1, 0.5f);
    stitch->displayColors[1] = 0xff8000;
    stitch->displayValues[0] = 2.5f;
    if (flags & OStitch::FlagButton) {
        stitch->buttonValues[0] = 0.8f;
        stitch->buttonVectors[1] = OxVec3(0, 1, 0);
    }
    CSimParams params;
    // 0.125 is exact in binary, so it comes through a conversion between float and double
    // unchanged.
    params.Friction = 0.125;
    stitch->setParameters(params);
    return stitch;
}

// Fills the garment's data with two panels, three stitches, parameters and vertex bytes, and
// returns the stitches. They are the variants worth storing: a seam with values, one without, and
// a button.
QList<OStitch*> buildPattern(const Garment& garment)
{
    OptClothSimulationData* data = garment.data;
    for (const char* name : {"Front", "Back"}) {
        auto* material = new OxDefaultMaterial(QLatin1String(name));
        garment.shape->addMaterial(material);
        auto* panel = new OPanel;
        // Panel and material are linked both ways: the material holds the panel as a data item,
        // and the panel is told its material.
        material->addDataItem(panel);
        panel->setMaterial(material);
        // Tells the panels apart by the name's first letter: "Front" gets 0.25 and "Back" 0.75.
        panel->setRawFriction(name[0] == 'F' ? 0.25f : 0.75f);
        data->appendPanel(panel);
    }
    const QList<OStitch*> stitches = {makeStitch(QStringLiteral("Left_Seam"), 0, true),
                                      makeStitch(QStringLiteral("Right_Seam"), 0, false),
                                      makeStitch(QStringLiteral("Button_1"), OStitch::FlagButton, true)};
    for (OStitch* stitch : stitches)
        data->appendStitch(stitch);
    CSimParams garmentParams;
    garmentParams.TimeStep = 0.02f;
    garmentParams.Iterations = 70;
    data->setStoredParameters(garmentParams);
    // Bound, the engine holds the garment's values.
    if (CClothModel* model = data->getModel())
        model->SetParams(garmentParams);
    // The length must be given, since the middle byte is zero and a plain string would end after
    // the first.
    data->setVertexBytes(QByteArray("\x01\x00\x01", 3));
    return stitches;
}

void writeLegacyClothMapFile(const QString& path)
{
    // Swaps the garment's simulation data for the subclass that also stores a map. Parameters,
    // vertex bytes and model are carried over; the panels and stitches are not appended to the new
    // data.
    const Garment garment = makeGarment();
    buildPattern(garment);
    auto* old = new OldClothSimulationData(garment.mesh->getUVs());
    old->setStoredParameters(garment.data->getStoredParameters());
    old->setVertexBytes(garment.data->getVertexBytes());
    // The new data takes the model before the old one lets go of it, so the item deleted next no
    // longer refers to a model still in use.
    old->setModel(garment.model);
    garment.data->setModel(nullptr);
    // Taking the item off the shape leaves its deletion to this function. Anything needed from
    // garment.data has to be read before this line.
    delete garment.shape->takeDataItem(QStringLiteral("OptClothSimulationData"));
    garment.shape->addDataItem(old);
    saveRenamed("OldClothSimulationData", "OptClothSimulationData", path);
}

void writePatternFile(const QString& path)
{
    buildPattern(makeGarment());
    ASSERT_TRUE(oxScene->saveScene(path)) << oxScene->getLastError().toStdString();
    oxScene->clear();
}

void writeStyledGarmentFile(const QString& path)
{
    // Builds an OCX, whose save() writes the style sections from its two lists, so each shape and
    // category made below must also be put there.
    auto* garment = new OCX;
    garment->setName(QStringLiteral("Dress"));
    auto* object = new OxObject(QStringLiteral("Dress"));
    garment->setObject(object);
    for (const char* name : {"long", "short"}) {
        auto* shape = new OxPolyShape(QLatin1String(name));
        shape->setPolyMesh(new OxPolyMesh);
        object->addShape(shape);
        // The order matters: save() files the first shape under "::Long" and the second under
        // "::Short".
        garment->shapes << shape;
    }
    for (const char* name : {"Sleeves", "Collar"}) {
        auto* category = new OptStyleCategory;
        category->setName(QLatin1String(name));
        for (const char* style : {"Long", "Short"})
            category->addStyle(QLatin1String(style));
        // Styles count from 0, so 1 selects "Short", which is not the first style and thus differs
        // from index 0.
        category->setCurrentStyle(1, false);
        category->setParent(garment);
        garment->categories << category;
    }
    oxScene->addNode(garment);
    saveRenamed("OCX", "OCO", path);
}

void writeLayeredGarmentsFile(const QString& path)
{
    // Three garments side by side, 2.5 apart along x, on layers 1, 11 and 21.
    const struct {
        const char* name;
        float x;
        int layer;
    } garments[] = {{"Shirt", -3.5f, 1}, {"Dress", -1.0f, 11}, {"Coat", 1.5f, 21}};
    for (const auto& made : garments) {
        const PaneledGarment garment = makePaneledGarment(QLatin1String(made.name), {"Front"});
        garment.panels.first()->setRawSimLevel(made.layer);
        OCO* node = garment.garment.node;
        node->getXPosControl()->setValue(made.x);
        node->getXRotControl()->setValue(-90); // standing, facing the camera
        // Only the dress goes on to get a second shape and a style category.
        if (QLatin1String(made.name) != QLatin1String("Dress"))
            continue;
        auto* longShape = new OptClothShape;
        longShape->setName(QStringLiteral("Long"));
        buildGrid(*longShape->getClothMesh(), 2.0f);
        // The long style's own pattern: one panel, on the same layer.
        auto* front = new OxDefaultMaterial(QStringLiteral("Front"));
        longShape->addMaterial(front);
        auto* panel = new OPanel;
        front->addDataItem(panel);
        panel->setMaterial(front);
        panel->setRawSimLevel(made.layer);
        // The new shape is asked for simulation data of its own, so its panel does not land in the
        // data of the short style.
        longShape->ensureSimulationData()->appendPanel(panel);
        node->getObject()->addShape(longShape);
        auto* length = new OptStyleCategory;
        length->setName(QStringLiteral("Length"));
        length->addStyle(QStringLiteral("Short"));
        length->addStyle(QStringLiteral("Long"));
        // The category goes in before shapes are assigned to its styles. The keys are the style
        // names behind "::", the form OCX writes by hand; the garment's first shape becomes
        // "::Short".
        node->insertStyleCategory(0, length);
        node->setStyleShape(QStringLiteral("::Short"), garment.garment.shape);
        node->setStyleShape(QStringLiteral("::Long"), longShape);
    }
    ASSERT_TRUE(oxScene->saveScene(path)) << oxScene->getLastError().toStdString();
    oxScene->clear();
}

void writeFabricSceneFile(const QString& path, const CSimParams& params)
{
    // Added to the scene itself, as this is scene data and not part of a garment.
    oxScene->addDataItem(new FabricOpt(params));
    saveRenamed("FabricOpt", "OptiScene", path);
}

void writeDrapedGarmentFile(const QString& path)
{
    Garment garment = makeGarment();
    // Positions lie in one array as x, y, z, so 3 * v + 1 is the y of vertex v. Each vertex gets a
    // height of its own: vertex 4 goes to -2.0.
    for (int v = 0; v < garment.model->VertexCount(); ++v)
        garment.model->Positions()[3 * v + 1] = -0.5f * float(v);
    auto* clothUVs = new OxVertexMap(OxMap::Pnt2Map, QStringLiteral("Optitex UVs"));
    // Nine points on a 3 by 3 grid, using the integer quotient as the row: v = 5 gives (2, 1).
    for (int v = 0; v < 9; ++v)
        clothUVs->appendPnt2Vec(OxVec3(float(v % 3), float(v / 3), 0));
    // The tenth point, at index 9, far from the grid. The next call refers to it, so the map holds
    // an entry beyond one point per vertex.
    clothUVs->appendPnt2Vec(OxVec3(5, 5, 0));
    clothUVs->setDctIndex(4, 1, 9);
    garment.mesh->setClothUVMap(clothUVs);
    garment.node->ensureNodeData();
    findOrCreateOptiScene();
    garment.modifier->enable();
    // Called for its effect, as the result is not used. The modifier has to be enabled before
    // this, and the drape geometry is set only after it.
    garment.node->getObject()->getCachedGeom(*garment.node);
    garment.mesh->setDrapeGeometry(true, false);
    ASSERT_TRUE(oxScene->saveScene(path)) << oxScene->getLastError().toStdString();
    oxScene->clear();
}

void writeNodeDataFile(const QString& path)
{
    // The action lives in the (headless) interface's action manager.
    if (!oxApp->getActionMgr())
        oxApp->createInterface();
    // Registered with the action manager, since the node's property below refers to the action and
    // the file has to hold that link.
    auto* action = new OptClothAction(QStringLiteral("Cloth"));
    oxApp->getActionMgr()->addAction(action);
    Garment garment = makeGarment();
    garment.node->setLabel(QStringLiteral("Skirt"));
    OptClothNodeData* data = garment.node->ensureNodeData();
    auto* box = new OxNode(QStringLiteral("Box"));
    oxScene->addNode(box);
    // Switched off before the list is set, so that the box is named as a collision object of its
    // own.
    data->getCollisionProperty()->setEverything(false);
    data->getCollisionProperty()->setNodeList({box});
    auto* button = new OptActionProperty;
    button->setName(QStringLiteral("ClothCacheActionProp"));
    button->setAction(action);
    garment.node->addProperty(button);
    // Stores frames 0, 1 and 2.
    for (int frame = 0; frame < 3; ++frame)
        garment.model->StoreFrame(frame, true);
    // The folder is gone when the file is read again.
    QTemporaryDir cache;
    // QTemporaryDir deletes its folder when this function returns, after the scene has been saved
    // with the path in it.
    data->setCacheFolder(cache.path());
    ASSERT_TRUE(oxScene->saveScene(path)) << oxScene->getLastError().toStdString();
    oxScene->clear();
}

void writeCachedDrapeScene(const QString& path)
{
    const Garment garment = makeSheet(QStringLiteral("Skirt"), 11, 100, 0);
    ASSERT_NE(garment.model, nullptr);
    // A copy, because the loop overwrites the model's positions; every frame starts from it and
    // the model is put back to it at the end.
    const std::vector<float> rest(garment.model->Positions(), garment.model->Positions() + 3 * garment.model->VertexCount());
    for (int frame = 0; frame <= 10; ++frame) {
        std::vector<float> folded = rest;
        // Each frame lifts the far half of the sheet into a wall.
        for (size_t v = 0; v < folded.size(); v += 3)
            if (folded[v + 2] > 0) {
                // y must be computed before z is cleared. A vertex at z = 50 stands at y = 0 in
                // frame 0, 50 in frame 5 and 100 in frame 10, with z = 0 each time; the half with
                // z of 0 or less keeps still.
                folded[v + 1] = folded[v + 2] * float(frame) / 5.0f;
                folded[v + 2] = 0;
            }
        garment.model->SetPositions(folded);
        // StoreFrame follows SetPositions so that the folded shape is in the model when the frame
        // is stored.
        garment.model->StoreFrame(frame, true);
    }
    garment.model->SetPositions(rest);
    // Hands the rest positions to the modifier too, so that the scene is not saved with frame 10's
    // shape in it.
    garment.modifier->setEngineVertices(garment.model->VertexArray(), garment.model->VertexCount());
    oxScene->setPlayRange(OxTimeRange(0, 10 * oxScene->getTimeStep()));
    // Times are multiples of the time step. The scene is saved at frame 5, the middle of the
    // stored range, where the wall is as high as the far half was deep.
    oxScene->setTime(5 * oxScene->getTimeStep());
    ASSERT_TRUE(oxScene->saveScene(path)) << oxScene->getLastError().toStdString();
    oxScene->clear();
}

} // namespace oxtest

#include "clothfiles.moc"
