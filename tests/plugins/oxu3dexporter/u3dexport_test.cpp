/*
 * Builds a small scene, exports it through the exporter and checks the decoded blocks, then tests
 * cancelling, failing and the options dialog. The tests share the global oxScene, the application
 * settings and the queue of dialog answers in OxQuestions, so the fixture resets the last two
 * around the tests and ExportScene empties the first. A test queues its dialog answer before it
 * starts an export. Expected values are worked out from the numbers in ExportScene, so a change
 * there moves the checks as well.
 */
#include "oxu3dexportdlg.h"
#include "oxu3dexporter.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxbone.h"
#include "oxboolproperty.h"
#include "oxcamera.h"
#include "oxdefaultmaterial.h"
#include "oxdistantlight.h"
#include "oxexportmgr.h"
#include "oxfloatproperty.h"
#include "oxmeshobject.h"
#include "oxobject.h"
#include "oxpointlight.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxspotlight.h"
#include "oxsubdshape.h"
#include "oxtsharedpointer.h"
#include "oxu3dexportkeys.h"
#include "oxu3dtools.h"
#include "oxweld.h"
#include "u3dtesttriangle.h"

#include "u3dclodbase.h"
#include "u3dlight.h"
#include "u3dlightnode.h"
#include "u3dlittexture.h"
#include "u3dmaterial.h"
#include "u3dmodelnode.h"
#include "u3dview.h"
#include "u3dviewnode.h"

#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A figure of four bones, one triangle each, a unit apart: the chest is
// welded to the hip (its first vertex lies on the hip's last), the hand is
// hidden and the head subdivides. Two props share a material; three lights
// and a camera stand around them.
class ExportScene {
public:
    // Creation order matters: the decoded models, lights and face indices are compared as ordered
    // lists, so a bone, prop or light added in the middle shifts them.
    ExportScene()
    {
        m_skin = new OxDefaultMaterial(QStringLiteral("skin"));
        m_paint = new OxDefaultMaterial(QStringLiteral("Paint"));
        figure = new OxSkeleton(QStringLiteral("Figure"));
        OxBone* hip = addBone(figure, QStringLiteral("hip"), 0);
        OxBone* chest = addBone(hip, QStringLiteral("chest"), 1);
        OxBone* hand = addBone(chest, QStringLiteral("hand"), 7);
        // Hidden after its mesh is set, so the bone has a triangle to lose: the figure is expected
        // to decode to 9 positions, three for each of the three visible bones.
        hand->getVisibilityControl()->setBoolValue(false);
        OxBone* head = addBone(chest, QStringLiteral("head"), 4);
        // The bone must already hold its mesh, which addBone gives it. The export is expected to
        // write the one triangle of the cage and no refined faces.
        OxSubDShape::convertToSubD(head, 1);
        // The weld makes the first corner of the chest's face decode as index 2, the hip's last
        // vertex, and not as its own index 3.
        figure->addWeld(new OxWeld(chest, hip));
        oxScene->addNode(figure);
        // Both props carry the same name on purpose, so that the exporter has to rename the second
        // one to Box_1 and its shader to Paint_1.
        for (const QString& name : {QStringLiteral("Box"), QStringLiteral("Box")}) {
            auto* prop = new OxNode(name);
            prop->setObject(oxtest::makeMeshObject(name, name, u3dTestTriangle(10), {m_paint.get()}));
            oxScene->addNode(prop);
        }
        auto* spot = new OxSpotLight(QStringLiteral("Spot"));
        spot->getSpreadAngleControl()->setValue(40);
        // Blue 51 of 255 is 0.2, the value the decoded light colour is compared with.
        spot->setDiffuseColor(QColor(255, 0, 51));
        spot->setIntensity(0.5f);
        // A height of 5 on the Y axis decodes as a Z translation of 5.
        spot->getYPosControl()->setValue(5);
        oxScene->addNode(spot);
        auto* point = new OxPointLight(QStringLiteral("Bulb"));
        point->setIntensity(2.0f);
        oxScene->addNode(point);
        auto* sun = new OxDistantLight(QStringLiteral("Sun"));
        oxScene->addNode(sun);
        auto* camera = new OxCamera(QStringLiteral("Cam"));
        // Three different coordinates show any swapped axis or lost sign: (1, 2, 3) must decode as
        // (1, -3, 2).
        camera->getXPosControl()->setValue(1);
        camera->getYPosControl()->setValue(2);
        camera->getZPosControl()->setValue(3);
        oxScene->addNode(camera);
    }
    // oxScene outlives the test, so it is emptied here or the next export would contain these
    // nodes too. The material members are released only after this body has run, so they outlast
    // the clearing.
    ~ExportScene() { oxScene->clear(); }

    OxSkeleton* figure;

private:
    // Hangs the bone under its parent before it gives it a triangle raised by y. All bones use
    // m_skin, which is why the whole figure decodes with a single shader named skin.
    OxBone* addBone(OxNode* parent, const QString& name, float y)
    {
        auto* bone = new OxBone(name);
        parent->addNodeChild(bone);
        bone->setObject(oxtest::makeMeshObject(name, name, u3dTestTriangle(y), {m_skin.get()}));
        return bone;
    }

    OxTSharedPointer<OxDefaultMaterial> m_skin;
    OxTSharedPointer<OxDefaultMaterial> m_paint;
};

// Stored settings outlast a test, so the keys the dialog saves are removed. Without them it opens
// with its defaults: resampling, lights and cameras on and a size of 1024.
void clearSettings()
{
    OxAppSettings settings{QLatin1String(OxU3DExportKeys::Group)};
    for (const char* key : {OxU3DExportKeys::ResampleMaps, OxU3DExportKeys::ExportLights, OxU3DExportKeys::ExportCameras,
                            OxU3DExportKeys::MaxImgSize})
        settings.removeValue(QLatin1String(key));
}

// Returns the first block of that name. If there is none, the test is marked as failed and an
// empty object comes back, so the caller's lookups yield null values and it runs on.
QJsonObject byName(const QJsonArray& blocks, const QString& name)
{
    for (const QJsonValue& block : blocks)
        if (block.toObject()["name"].toString() == name)
            return block.toObject();
    ADD_FAILURE() << "no block named " << name.toStdString();
    return QJsonObject();
}

// Expects one parent, the unnamed world, and sixteen floats with the translation in elements 12 to
// 14. The ASSERT lines leave only this function, so a caller that loops goes on with its next
// node.
void expectTransform(const QJsonObject& node, const std::array<float, 16>& expected)
{
    const QJsonArray parents = node["parents"].toArray();
    ASSERT_EQ(parents.size(), 1);
    EXPECT_EQ(parents[0].toObject()["name"].toString(), QString());
    const QJsonArray transform = parents[0].toObject()["transform"].toArray();
    ASSERT_EQ(transform.size(), 16);
    // The tolerance absorbs the rounding of a quarter turn computed in floats.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(transform[i].toDouble(), expected[size_t(i)], 1e-5)
            << node["name"].toString().toStdString() << " [" << i << "]";
}

class U3DExport : public testing::Test {
protected:
    // Runs before each test, so a dialog answer or a setting left by an earlier one cannot steer
    // this one.
    void SetUp() override
    {
        clearSettings();
        OxQuestions::reset();
    }
    void TearDown() override { OxQuestions::reset(); }
    // gtest builds a new fixture for each test, so every test starts with an empty folder, which
    // is deleted with the fixture.
    QTemporaryDir folder;
};

TEST_F(U3DExport, ASceneDecodesToModelsLightsAndViews)
{
    ExportScene scene;
    const QString path = folder.filePath("scene.u3d");
    // The answer has to be waiting before write is called, since write asks for the options
    // itself.
    OxQuestions::queueDialogResult(QDialog::Accepted);
    OxU3DExporter exporter;
    ASSERT_EQ(exporter.write(path, nullptr), 0u);
    const QJsonObject walk = oxtest::walkU3DFile(path);

    // One model per figure and prop, none per bone, every name unique.
    EXPECT_EQ(oxtest::u3dNames(oxtest::u3dBlocksOfType(walk, U3DModelNode::blockType)), (QStringList{"Figure", "Box", "Box_1"}));
    // Pools the names of shaders and of model, light and view nodes, which must not collide with
    // one another. Resources stay out of the pool: the light resource Spot rightly shares its name
    // with its node.
    QStringList names = oxtest::u3dNames(oxtest::u3dBlocksOfType(walk, U3DLitTexture::blockType)) +
                        QStringList{"Figure", "Box", "Box_1"} +
                        oxtest::u3dNames(oxtest::u3dBlocksOfType(walk, U3DLightNode::blockType)) +
                        oxtest::u3dNames(oxtest::u3dBlocksOfType(walk, U3DViewNode::blockType));
    // removeDuplicates returns how many entries it removed, so 0 means that all names differ.
    EXPECT_EQ(names.removeDuplicates(), 0) << names.join(", ").toStdString();

    // The hip, the chest on the hip's shared vertex, no hand, the head's cage.
    const QJsonObject figure = byName(oxtest::u3dBlocksOfType(walk, U3DClodBase::blockType), "Figure");
    // Keeps just the position indices of each face, so that the whole face list can be compared at
    // once.
    QJsonArray faces;
    for (const QJsonValue& face : figure["faces"].toArray())
        faces.append(face.toObject()["positions"]);
    // Each visible bone brings three vertices: hip 0 to 2, chest 3 to 5, head 6 to 8. The weld
    // replaces the chest's 3 by 2, and the hidden hand takes no indices.
    EXPECT_EQ(faces, (QJsonArray{QJsonArray{0, 1, 2}, QJsonArray{2, 4, 5}, QJsonArray{6, 7, 8}}));
    // Vertex 3 stays in the list although no face uses it after the weld, so the count is 9 and
    // not 8.
    EXPECT_EQ(figure["positionCount"], 9);
    // Position 6 is the head's first vertex. The head was raised by 4 along Y, which is Z in the
    // file.
    EXPECT_EQ(figure["positions"].toArray()[6].toArray(), (QJsonArray{0, 0, 4}));

    // Shaders per model and material, resources per material.
    EXPECT_EQ(oxtest::u3dNames(oxtest::u3dBlocksOfType(walk, U3DLitTexture::blockType)),
              (QStringList{"skin", "Paint", "Paint_1"}));
    // Three shaders need only two material resources, since both boxes use the same paint.
    EXPECT_EQ(oxtest::u3dNames(oxtest::u3dBlocksOfType(walk, U3DMaterial::blockType)), (QStringList{"skin_mat", "Paint_mat"}));

    const QJsonArray lights = oxtest::u3dBlocksOfType(walk, U3DLight::blockType);
    ASSERT_EQ(oxtest::u3dNames(lights), (QStringList{"Spot", "Bulb", "Sun"}));
    const QJsonObject spot = lights[0].toObject();
    // The light types run 3, 2, 1 because the scene adds the spot, the point and the distant light
    // in that order.
    EXPECT_EQ(spot["lightType"], 3);
    EXPECT_EQ(spot["spotAngle"], 40);
    EXPECT_EQ(spot["intensity"], 0.5);
    EXPECT_EQ(spot["attenuation"].toArray(), (QJsonArray{1, 0, 0}));
    // The comparison is exact, so the literal is a float: 0.2 as a double differs from a 32-bit
    // 0.2 widened to double.
    EXPECT_EQ(spot["colour"].toArray(), (QJsonArray{1, 0, 0.2f, 1}));
    EXPECT_EQ(lights[1].toObject()["lightType"], 2);
    EXPECT_EQ(lights[1].toObject()["intensity"], 2);
    EXPECT_EQ(lights[2].toObject()["lightType"], 1);

    // World transforms turned a quarter about X into the file's Z-up frame.
    const QJsonArray views = oxtest::u3dBlocksOfType(walk, U3DViewNode::blockType);
    ASSERT_EQ(views.size(), 1);
    // The scene leaves the camera's lens alone, so 30 is what an untouched OxCamera exports.
    EXPECT_EQ(views[0].toObject()["fieldOfView"], 30);
    EXPECT_EQ(oxtest::u3dNames(oxtest::u3dBlocksOfType(walk, U3DView::blockType)), QStringList{"Cam"});
    // Each group of four numbers is the image of X, Y and Z, then the translation. Y goes to Z and
    // Z to -Y, so (x, y, z) becomes (x, -z, y). The figure keeps an identity matrix because its
    // vertices are already written in the turned frame; turning the node as well would apply the
    // rotation twice.
    const std::pair<QJsonObject, std::array<float, 16>> transforms[] = {
        {views[0].toObject(), {1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 1, -3, 2, 1}},
        {byName(oxtest::u3dBlocksOfType(walk, U3DLightNode::blockType), "Spot"),
         {1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 5, 1}},
        {byName(oxtest::u3dBlocksOfType(walk, U3DLightNode::blockType), "Sun"),
         {1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1}},
        {byName(oxtest::u3dBlocksOfType(walk, U3DModelNode::blockType), "Figure"),
         {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
    };
    for (const auto& [node, expected] : transforms)
        expectTransform(node, expected);
}

// The choices reach the exporter through the stored settings: the dialog is accepted untouched and
// must have read them when it was created.
TEST_F(U3DExport, LightsAndCamerasStayOutWhenUnchosen)
{
    ExportScene scene;
    OxAppSettings settings{QLatin1String(OxU3DExportKeys::Group)};
    settings.setBoolValue(QLatin1String(OxU3DExportKeys::ExportLights), false);
    settings.setBoolValue(QLatin1String(OxU3DExportKeys::ExportCameras), false);
    const QString path = folder.filePath("scene.u3d");
    OxQuestions::queueDialogResult(QDialog::Accepted);
    ASSERT_EQ(OxU3DExporter().write(path, nullptr), 0u);
    const QJsonObject walk = oxtest::walkU3DFile(path);
    // Nodes and resources are both checked, so a light without its node, or a node without its
    // light, would fail here.
    for (quint32 type : {U3DLightNode::blockType, U3DLight::blockType, U3DViewNode::blockType, U3DView::blockType})
        EXPECT_EQ(oxtest::u3dBlocksOfType(walk, type).size(), 0) << std::hex << type;
    // The figure and the two props must still be there, which rules out an export that is simply
    // empty.
    EXPECT_EQ(oxtest::u3dBlocksOfType(walk, U3DModelNode::blockType).size(), 3);
}

TEST_F(U3DExport, CancellingWritesNothingAndKeepsTheSettings)
{
    const QString path = folder.filePath("scene.u3d");
    QFile previous(path);
    ASSERT_TRUE(previous.open(QIODevice::WriteOnly) && previous.write("before") == 6);
    // Closing flushes the text to disk and lets the same QFile be opened again for reading below.
    previous.close();
    // A value other than the default of 1024, so that a cancel which reset or rewrote the settings
    // would show.
    OxAppSettings{QLatin1String(OxU3DExportKeys::Group)}.setIntValue(QLatin1String(OxU3DExportKeys::MaxImgSize), 512);

    OxQuestions::queueDialogResult(QDialog::Rejected);
    // Cancelling has a result of its own, 100, apart from 0 for success.
    EXPECT_EQ(OxU3DExporter().write(path, nullptr), 100u);
    ASSERT_TRUE(previous.open(QIODevice::ReadOnly));
    EXPECT_EQ(previous.readAll(), QByteArray("before"));
    const OxAppSettings settings{QLatin1String(OxU3DExportKeys::Group)};
    EXPECT_EQ(settings.getIntValue(QLatin1String(OxU3DExportKeys::MaxImgSize)), 512);
    // SetUp removed this key, so it could only exist now if the rejected dialog had saved its
    // state.
    EXPECT_FALSE(settings.contains(QLatin1String(OxU3DExportKeys::ResampleMaps)));
}

TEST_F(U3DExport, TheExportManagerReportsAFailureButNotACancel)
{
    // (dialog answer, result, what the last error says)
    const std::tuple<int, unsigned, const char*> cases[] = {{QDialog::Rejected, 100u, "was cancelled"},
                                                            {QDialog::Accepted, 512u, "Cannot export"}};
    // The folder named missing is never created, so the accepted export fails with 512, while the
    // rejected one ends with 100. The manager hands back the exporter's own result and words its
    // last error to match; in neither case may a file appear.
    for (const auto& [answer, result, said] : cases) {
        SCOPED_TRACE(result);
        const QString path = folder.filePath("missing/scene.u3d");
        OxQuestions::queueDialogResult(answer);
        OxU3DExporter exporter;
        EXPECT_EQ(oxApp->getExportMgr()->exportWith(&exporter, path), result);
        EXPECT_TRUE(oxApp->getExportMgr()->getLastError().contains(QLatin1String(said)))
            << oxApp->getExportMgr()->getLastError().toStdString();
        EXPECT_FALSE(QFile::exists(path));
    }
}

TEST_F(U3DExport, TheDialogRaisesSmallOrUnreadableSizesTo256)
{
    // 12 lies below the limit and abc is not a number, so both become 256. The limit itself and
    // 4096 pass unchanged.
    const std::pair<const char*, int> cases[] = {{"12", 256}, {"abc", 256}, {"", 256}, {"256", 256}, {"4096", 4096}};
    for (const auto& [text, stored] : cases) {
        SCOPED_TRACE(text);
        OxU3DExportDlg dialog;
        // Widgets are found by object name. If one is renamed in the dialog, findChild returns
        // null and this line crashes instead of failing a check.
        dialog.findChild<QLineEdit*>(QStringLiteral("OxU3DMaximumSizeEdt"))->setText(QString::fromLatin1(text));
        // The raised size must show both in the dialog's own getter and in the stored setting, as
        // the exporter and the next dialog may read either.
        dialog.accept();
        EXPECT_EQ(dialog.maximumImageSize(), stored);
        EXPECT_EQ(OxAppSettings(QLatin1String(OxU3DExportKeys::Group)).getIntValue(QLatin1String(OxU3DExportKeys::MaxImgSize)),
                  stored);
    }
}

TEST_F(U3DExport, TheDialogKeepsItsChoicesAndEnablesTheSizeWithResampling)
{
    {
        // This dialog lives in a block of its own, so it is gone before the second is built and
        // what that one shows can come only from the settings.
        OxU3DExportDlg dialog;
        EXPECT_TRUE(dialog.resampleMaps() && dialog.exportLights() && dialog.exportCameras());
        auto* resample = dialog.findChild<QCheckBox*>(QStringLiteral("OxU3DResampleMapsBtn"));
        auto* size = dialog.findChild<QLineEdit*>(QStringLiteral("OxU3DMaximumSizeEdt"));
        EXPECT_EQ(size->text(), QStringLiteral("1024"));
        resample->setChecked(false);
        EXPECT_FALSE(size->isEnabled());
        resample->setChecked(true);
        EXPECT_TRUE(size->isEnabled());
        // Left off before accepting, so the reopened dialog has a choice to restore that differs
        // from the default. The 700 below must be saved although its field is disabled.
        resample->setChecked(false);
        dialog.findChild<QCheckBox*>(QStringLiteral("OxU3DExportLightsBtn"))->setChecked(false);
        size->setText(QStringLiteral("700"));
        dialog.accept();
    }
    OxU3DExportDlg again;
    EXPECT_FALSE(again.resampleMaps());
    EXPECT_FALSE(again.exportLights());
    // The cameras box was never touched, so saving the other choices must not have changed it.
    EXPECT_TRUE(again.exportCameras());
    EXPECT_EQ(again.maximumImageSize(), 700);
    // No box is toggled in this dialog, so the field's state must be set while the dialog is built
    // and not only in answer to a click.
    EXPECT_FALSE(again.findChild<QLineEdit*>(QStringLiteral("OxU3DMaximumSizeEdt"))->isEnabled());
    EXPECT_EQ(again.windowTitle(), QStringLiteral("Export : Universal 3D (.u3d)"));
}

} // namespace
