// Presets as a user makes and uses them in the window: saved from
// File > Save As, applied again from File > Open, taken back by one Undo.
#include "oxapplicationtest.h"

#include "modaldialoganswer.h"
#include "oxaction.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxbone.h"
#include "oxcamera.h"
#include "oxcolorproperty.h"
#include "oxdefaultmaterial.h"
#include "oxfileiodlg.h"
#include "oxfileioframe.h"
#include "oxfloatproperty.h"
#include "oxgeometry.h"
#include "oxlight.h"
#include "oxmainwindow.h"
#include "oxmaterial.h"
#include "oxmodifier.h"
#include "oxobject.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxundostack.h"
#include "oxvertexmap.h"
#include "oxwarpen.h"
#include "oxwarpenbase.h"
#include "oxwarpenmodifier.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>

namespace {

// The figure's materials (its own and its bones'), found afresh each time:
// a preset may put new materials in the place of the old ones.
QList<OxMaterial*> figureMaterials(OxSkeleton* figure)
{
    QList<OxNode*> nodes{figure};
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    for (OxBone* bone : qAsConst(bones))
        nodes << bone;
    QList<OxMaterial*> materials;
    for (OxNode* node : qAsConst(nodes)) {
        OxObject* object = node->getObject();
        for (int s = 0; object && s < object->getNumShapes(); ++s)
            for (int m = 0; m < object->getShape(s)->getNumMaterials(); ++m) {
                OxMaterial* material = object->getShape(s)->getMaterial(m);
                if (material && !materials.contains(material))
                    materials << material;
            }
    }
    return materials;
}

OxDefaultMaterial* figureMaterial(OxSkeleton* figure, const QString& name)
{
    for (OxMaterial* material : figureMaterials(figure))
        if (material->getName() == name)
            return qobject_cast<OxDefaultMaterial*>(material);
    return nullptr;
}

// "Skin=#rrggbb ..." for every default material of the figure, by name.
QString materialColours(OxSkeleton* figure)
{
    QStringList colours;
    for (OxMaterial* material : figureMaterials(figure))
        if (auto* surface = qobject_cast<OxDefaultMaterial*>(material))
            colours << surface->getName() + QLatin1Char('=') + surface->getDiffuseColorControl()->getColorValue().name();
    colours.sort();
    return colours.join(QLatin1Char(' '));
}

void setColour(OxSkeleton* figure, const char* material, const char* colour)
{
    OxDefaultMaterial* surface = figureMaterial(figure, QLatin1String(material));
    ASSERT_NE(surface, nullptr) << material;
    surface->getDiffuseColorControl()->setColorValue(QColor(QLatin1String(colour)));
}

QString boneAngles(OxSkeleton* figure)
{
    return QStringLiteral("lForeArm z %1, chest x %2")
        .arg(figure->findBone(QStringLiteral("lForeArm"))->getZRotControl()->getValue())
        .arg(figure->findBone(QStringLiteral("chest"))->getXRotControl()->getValue());
}

void setAngles(OxSkeleton* figure, float forearm, float chest)
{
    figure->findBone(QStringLiteral("lForeArm"))->getZRotControl()->setValue(forearm);
    figure->findBone(QStringLiteral("chest"))->getXRotControl()->setValue(chest);
}

// "label=value" of every light (intensity) or camera (focal length) of the
// scene, sorted: presets of those kinds replace the scene's with new ones.
QString lightIntensities()
{
    QStringList lights;
    for (int i = 0; i < oxScene->getNumLights(); ++i)
        lights << QStringLiteral("%1=%2")
                      .arg(oxScene->getLight(i)->getLabel())
                      .arg(oxScene->getLight(i)->getIntensityControl()->getValue());
    lights.sort();
    return lights.join(QLatin1Char(' '));
}

QString cameraFocalLengths()
{
    QStringList cameras;
    for (int i = 0; i < oxScene->getNumCameras(); ++i)
        cameras << QStringLiteral("%1=%2").arg(oxScene->getCamera(i)->getLabel()).arg(oxScene->getCamera(i)->getFocalLength());
    cameras.sort();
    return cameras.join(QLatin1Char(' '));
}

OxLight* lightLabelled(const QString& label)
{
    for (int i = 0; i < oxScene->getNumLights(); ++i)
        if (oxScene->getLight(i)->getLabel() == label)
            return oxScene->getLight(i);
    return nullptr;
}

const char kAlternateUVs[] = "Preset UVs";

OxGeometry* forearmGeometry(OxSkeleton* figure)
{
    OxObject* object = figure->findBone(QStringLiteral("lForeArm"))->getObject();
    return object ? object->getGeometry() : nullptr;
}

// Which UV sets the forearm has, and the first value of the alternate one.
QString forearmUVSets(OxSkeleton* figure)
{
    OxGeometry* geometry = forearmGeometry(figure);
    if (!geometry)
        return QStringLiteral("no geometry");
    QStringList sets;
    for (int i = 0; i < geometry->getNumUVSets(); ++i) {
        OxMap* set = geometry->getUVSet(i);
        sets << set->getLabel();
        if (set->getLabel() == QLatin1String(kAlternateUVs) && set->getNumValues() > 0)
            sets.last() += QStringLiteral(" from %1").arg(set->getPnt2Value(0).x);
    }
    return sets.join(QStringLiteral(", "));
}

// A UV set of the forearm's own beside the one it was read with.
void addForearmUVSet(OxSkeleton* figure)
{
    OxGeometry* geometry = forearmGeometry(figure);
    ASSERT_NE(geometry, nullptr);
    auto* set = new OxVertexMap(OxVertexMap::Pnt2Map, QLatin1String(kAlternateUVs));
    set->setName(QStringLiteral("presetUVs"));
    for (const float u : {0.25f, 0.5f, 0.75f})
        set->appendPnt2Vec(OxVec3(u, 1.0f - u, 0));
    geometry->addUVSet(set);
}

void removeForearmUVSet(OxSkeleton* figure)
{
    OxGeometry* geometry = forearmGeometry(figure);
    ASSERT_NE(geometry, nullptr);
    ASSERT_TRUE(geometry->removeUVSet(geometry->findUVSetIndexByLabel(QLatin1String(kAlternateUVs))));
}

// Ticks every row of the options frame's lists, as a click on each does.
void tickEveryRow(OxFileIOFrame& frame)
{
    for (QTreeWidget* list : frame.findChildren<QTreeWidget*>())
        for (QTreeWidgetItemIterator it(list); *it; ++it)
            if ((*it)->flags() & Qt::ItemIsUserCheckable)
                (*it)->setCheckState(0, Qt::Checked);
}

// The Warpeners of the scene and what they do to the chest: how many, the
// modifiers on the chest that refer to one, and their pull.
QString chestWarpens(OxSkeleton* figure)
{
    QStringList parts;
    for (OxNode* node : oxScene->getNodeList())
        if (auto* warpen = qobject_cast<OxWarpen*>(node))
            parts << QStringLiteral("%1 pulls %2 on %3 nodes")
                         .arg(warpen->getName())
                         .arg(warpen->getYPosControl()->getValue())
                         .arg(warpen->getNumModifiers());
    const OxObject* chest = figure->findBone(QStringLiteral("chest"))->getObject();
    int onChest = 0;
    for (int i = 0; i < chest->getNumModifiers(); ++i)
        onChest += chest->getModifier(i)->inherits("OxWarpenModifier") ? 1 : 0;
    parts << QStringLiteral("%1 on the chest").arg(onChest);
    return parts.join(QStringLiteral(", "));
}

struct PresetCase {
    const char* name;
    const char* menu; // under File > Save As
    // A file of the sample library imported after the figure, or null.
    const char* library;
    // Sets up the scene and the selection, with the values the preset saves.
    std::function<void(OxSkeleton*)> prepare;
    // Changes what the preset has to bring back.
    std::function<void(OxSkeleton*)> change;
    // The values checked, as text.
    std::function<QString(OxSkeleton*)> state;
    // Rows to tick in the options dialog before OK; none: OK as it opens.
    std::function<void(OxFileIOFrame&)> choose;
};

void PrintTo(const PresetCase& c, std::ostream* out)
{
    *out << c.name;
}

class PresetsInTheWindow : public oxtest::ApplicationTest, public ::testing::WithParamInterface<PresetCase> {
protected:
    void SetUp() override
    {
        oxtest::ApplicationTest::SetUp();
        // The pose and character frames open on "Record Custom", where the
        // test ticks every row as a user does; the others on "Record All".
        // Either way every item of the kind is chosen.
        for (const char* group : {"PoseFilter", "CharacterFilter"}) {
            OxAppSettings settings{QLatin1String(group)};
            for (const char* key : {"SaveCustom", "SaveCustomPose", "SaveCustomMaterial"})
                settings.setBoolValue(QLatin1String(key), true);
            settings.setBoolValue(QStringLiteral("SaveCurFrame"), true);
        }
        for (const char* group : {"MaterialsFilter", "ShaderFilter", "LightFilter", "CameraFilter"}) {
            OxAppSettings settings{QLatin1String(group)};
            settings.setBoolValue(QStringLiteral("SaveAll"), true);
            settings.setBoolValue(QStringLiteral("SaveCurFrame"), true);
        }
        OxAppSettings(QStringLiteral("UVFilter")).setBoolValue(QStringLiteral("SaveZip"), false);
        OxAppSettings warpen(QStringLiteral("WarpenFilter"));
        for (const char* key : {"SaveAll", "SaveAllConformers", "SaveCurFrame"})
            warpen.setBoolValue(QLatin1String(key), true);
    }

    // Saves the preset from the menu into `path`, answering its options
    // dialog with OK, after `choose` when given; false when no file came.
    bool saveFromMenu(const char* menu, const QString& path, const std::function<void(OxFileIOFrame&)>& choose)
    {
        OxQuestions::reset();
        if (!choose) {
            OxQuestions::queueDialogResult(QDialog::Accepted);
            OxQuestions::queueFile(path);
            triggerMenu(QStringLiteral("File/Save As/") + QLatin1String(menu));
        } else {
            // The dialog shows as the user sees it; the rows are ticked in it
            // and OK pressed. The file dialog comes after it.
            const auto isOptionsDialog = [](QWidget* dialog) { return qobject_cast<OxFileIODlg*>(dialog) != nullptr; };
            const auto tickAndAccept = [&](QWidget* dialog) {
                auto* options = qobject_cast<OxFileIODlg*>(dialog);
                choose(*options->getFrame());
                OxQuestions::queueFile(path);
                options->getAcceptButton()->click();
            };
            const bool answered = oxtest::answerModalDialog(
                isOptionsDialog, tickAndAccept, [&] { triggerMenu(QStringLiteral("File/Save As/") + QLatin1String(menu)); });
            EXPECT_TRUE(answered) << "no options dialog";
        }
        EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
        EXPECT_EQ(OxQuestions::pendingAnswers(), 0) << OxQuestions::askedQuestions().join('\n').toStdString();
        return QFileInfo::exists(path);
    }
};

TEST_P(PresetsInTheWindow, aSavedPresetAppliedFromFileOpenBringsTheValuesBackAndOneUndoTakesThemAway)
{
    const PresetCase& c = GetParam();
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr) << "File > Import of the sample figure";
    if (c.library)
        importFile(QStringLiteral(NUVORA_SOURCE_DIR "/examples/sample/Runtime/Libraries/") + QLatin1String(c.library));
    c.prepare(figure);
    const QString saved = c.state(figure);

    QTemporaryDir folder;
    const QString path = folder.filePath(QLatin1String(c.name) + QStringLiteral(".kya"));
    ASSERT_TRUE(saveFromMenu(c.menu, path, c.choose)) << "File > Save As > " << c.menu << " wrote nothing";
    screenshot(QStringLiteral("saved"));

    c.change(figure);
    const QString changed = c.state(figure);
    ASSERT_NE(changed, saved);
    const int steps = oxUndoStack->count();
    const QString undoCaption = oxUndoStack->getUndoCaption();

    OxQuestions::reset();
    OxQuestions::queueFile(path);
    triggerMenu(QStringLiteral("File/Open..."));
    EXPECT_EQ(c.state(figure), saved) << "the preset brings the saved values back";
    EXPECT_EQ(oxScene->getNumSkeletons(), 1) << "the scene is changed, not replaced";
    EXPECT_EQ(oxUndoStack->count(), steps + 1) << "one undo step";
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
    screenshot(QStringLiteral("applied"));

    triggerMenu(QStringLiteral("Edit/Undo Apply Preset ") + QFileInfo(path).fileName());
    EXPECT_EQ(c.state(figure), changed) << "one Undo takes the preset back";
    EXPECT_EQ(oxUndoStack->getUndoCaption(), undoCaption) << "and nothing before it";
}

const PresetCase kPresetCases[] = {
    {"pose", "Pose Preset...", nullptr,
     [](OxSkeleton* figure) {
         setAngles(figure, -40.0f, 12.5f);
         oxScene->selectNode(figure->findBone(QStringLiteral("chest")));
     },
     [](OxSkeleton* figure) { setAngles(figure, 0.0f, -20.0f); }, boneAngles, tickEveryRow},
    {"character", "Character Preset...", nullptr,
     [](OxSkeleton* figure) {
         setAngles(figure, -40.0f, 12.5f);
         setColour(figure, "Shirt", "#2060c0");
         oxScene->selectNode(figure);
     },
     [](OxSkeleton* figure) {
         setAngles(figure, 5.0f, 0.0f);
         setColour(figure, "Shirt", "#ffffff");
     },
     [](OxSkeleton* figure) { return boneAngles(figure) + QLatin1Char(' ') + materialColours(figure); }, tickEveryRow},
    {"light", "Light(s) Preset...", "Light/sample/Studio.lt2",
     [](OxSkeleton*) {
         OxLight* key = lightLabelled(QStringLiteral("Key Light"));
         ASSERT_NE(key, nullptr) << "the sample lights";
         key->getIntensityControl()->setValue(0.65f);
     },
     [](OxSkeleton*) { lightLabelled(QStringLiteral("Key Light"))->getIntensityControl()->setValue(0.15f); },
     [](OxSkeleton*) { return lightIntensities(); }, nullptr},
    {"camera", "Camera(s) Preset...", "Camera/sample/Front.cm2",
     [](OxSkeleton*) {
         ASSERT_GT(oxScene->getNumCameras(), 0);
         oxScene->getCamera(0)->getFocalLengthChannel()->setValue(85.0f);
     },
     [](OxSkeleton*) { oxScene->getCamera(0)->getFocalLengthChannel()->setValue(12.0f); },
     [](OxSkeleton*) { return cameraFocalLengths(); }, nullptr},
    {"materials", "Materials Preset...", nullptr,
     [](OxSkeleton* figure) {
         setColour(figure, "Skin", "#c08040");
         setColour(figure, "Pants", "#204020");
         oxScene->selectNode(figure);
     },
     [](OxSkeleton* figure) {
         setColour(figure, "Skin", "#000000");
         setColour(figure, "Pants", "#ff0000");
     },
     materialColours, nullptr},
    {"shader", "Shader Preset...", nullptr,
     [](OxSkeleton* figure) {
         setColour(figure, "Shirt", "#30a030");
         figureMaterial(figure, QStringLiteral("Shirt"))->select(true);
         oxScene->selectNode(figure);
     },
     [](OxSkeleton* figure) { setColour(figure, "Shirt", "#a03030"); }, materialColours, nullptr},
    {"uvset", "UV Preset...", nullptr,
     [](OxSkeleton* figure) {
         addForearmUVSet(figure);
         oxScene->selectNode(figure);
     },
     removeForearmUVSet, forearmUVSets, tickEveryRow},
    {"warpen", "Warpen Preset...", nullptr,
     [](OxSkeleton* figure) {
         oxScene->selectNode(figure->findBone(QStringLiteral("chest")));
         OxQuestions::queueText(QStringLiteral("Bulge"));
         // Create > New Warpener..., as its menu item triggers it.
         OxAction* create = oxApp->getActionMgr()->findAction(QStringLiteral("OxNewWarpenerAction"));
         ASSERT_NE(create, nullptr) << "Create > New Warpener...";
         create->trigger();
         auto* warpen = qobject_cast<OxWarpen*>(oxScene->findNode(QStringLiteral("Bulge")));
         ASSERT_NE(warpen, nullptr);
         warpen->getYPosControl()->setValue(5.0f);
     },
     // Taken off the chest and deleted.
     [](OxSkeleton*) {
         auto* warpen = qobject_cast<OxWarpen*>(oxScene->findNode(QStringLiteral("Bulge")));
         OxModifier* modifier = warpen->getModifier(0);
         modifier->getObject()->removeModifier(modifier);
         oxScene->deleteNode(warpen->getBase());
     },
     chestWarpens, nullptr},
};

INSTANTIATE_TEST_SUITE_P(EveryKind, PresetsInTheWindow, ::testing::ValuesIn(kPresetCases),
                         [](const ::testing::TestParamInfo<PresetCase>& info) { return std::string(info.param.name); });

} // namespace
