// File > Export… of the sample library's studio lights and front camera as
// FBX, as a user does it in the window: the options page is answered with
// OK and assimp reads the cameras, lights and an imported prop back; Cancel
// writes nothing; the sample figure's morphs are set on the "Morphs" tab.
#include "modaldialoganswer.h"
#include "oxapplicationtest.h"

#include "oxbone.h"
#include "oxcamera.h"
#include "oxcolladatools.h"
#include "oxfileiodlg.h"
#include "oxlight.h"
#include "oxmaterial.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxskeleton.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <utility>

namespace {

class FbxExportInTheWindow : public oxtest::ApplicationTest {
protected:
    void bringInTheStudio()
    {
        importFile(QStringLiteral(NUVORA_SOURCE_DIR "/examples/sample/Runtime/Libraries/Light/sample/Studio.lt2"));
        importFile(QStringLiteral(NUVORA_SOURCE_DIR "/examples/sample/Runtime/Libraries/Camera/sample/Front.cm2"));
        for (OxNode* node : oxScene->getNodeList()) {
            if (node->inherits("OxLight"))
                ++lights;
            if (node->inherits("OxBasicCamera"))
                ++cameras;
        }
    }
    void exportAnswering(const QString& path, int dialogResult)
    {
        OxQuestions::reset();
        OxQuestions::queueFile(path);
        OxQuestions::queueDialogResult(dialogResult);
        triggerMenu(QStringLiteral("File/Export..."));
    }
    static int count(const QString& info, const char* what)
    {
        const QRegularExpression line(QStringLiteral("%1:\\s+(\\d+)").arg(QLatin1String(what)));
        return line.match(info).captured(1).toInt();
    }
    int lights = 0;
    int cameras = 0;
};

TEST_F(FbxExportInTheWindow, theStudioLightsAndTheCameraReachTheFile)
{
    bringInTheStudio();
    ASSERT_GT(lights, 0);
    ASSERT_GT(cameras, 0);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("scene.fbx"));
    exportAnswering(path, QDialog::Accepted);
    screenshot(QStringLiteral("exported"));
    ASSERT_TRUE(QFile::exists(path)) << OxQuestions::askedQuestions().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
    const OxColladaTools::Result info = OxColladaTools::assimpInfo(path);
    ASSERT_TRUE(info.ok()) << info.output.toStdString();
    EXPECT_EQ(count(info.output, "Cameras"), cameras) << info.output.toStdString();
    EXPECT_EQ(count(info.output, "Lights"), lights) << info.output.toStdString();
    EXPECT_TRUE(info.output.contains(QStringLiteral("Fbx_Root"))) << info.output.toStdString();
}

TEST_F(FbxExportInTheWindow, anImportedPropReachesTheFileWithItsFacesAndMaterials)
{
    importFile(QStringLiteral(NUVORA_SOURCE_DIR "/examples/sample/Runtime/Geometries/sample/blockman.obj"));
    OxNode* prop = oxScene->getNodeList().last();
    ASSERT_TRUE(prop->getObject() && prop->getObject()->getCurrentShape());
    const OxShape* shape = prop->getObject()->getCurrentShape();
    const auto* mesh = qobject_cast<const OxPolyMesh*>(shape->getGeometry());
    ASSERT_TRUE(mesh);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("prop.fbx"));
    exportAnswering(path, QDialog::Accepted);
    ASSERT_TRUE(QFile::exists(path)) << OxQuestions::askedQuestions().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
    const OxColladaTools::Result info = OxColladaTools::assimpRawInfo(path);
    ASSERT_TRUE(info.ok()) << info.output.toStdString();
    EXPECT_EQ(count(info.output, "Faces"), mesh->getNumFacets()) << info.output.toStdString();
    EXPECT_EQ(count(info.output, "Materials"), shape->getNumMaterials()) << info.output.toStdString();
    for (int i = 0; i < shape->getNumMaterials(); ++i) {
        const QString name = QStringLiteral("'mat%1f(").arg(shape->getMaterial(i)->getName());
        EXPECT_TRUE(info.output.contains(name)) << name.toStdString() << info.output.toStdString();
    }
}

TEST_F(FbxExportInTheWindow, aCancelledOptionsPageWritesNothing)
{
    bringInTheStudio();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cancelled.fbx"));
    exportAnswering(path, QDialog::Rejected);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
}

// The sample figure with two morphs of the test's own, exported through
// File > Export... with the "Morphs" tab answered as a user does: every
// morph ignored through the options button, then one set to "Export" and
// one to "Bake" in their editors, and OK.
TEST_F(FbxExportInTheWindow, theMorphsTabIsAnsweredAsAUserDoes)
{
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr);
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    const auto withObject = std::find_if(bones.begin(), bones.end(), [](OxBone* bone) { return bone->getObject(); });
    ASSERT_NE(withObject, bones.end());
    for (const char* label : {"TestLift", "TestPuff"}) {
        auto* morph = new OxMorph(new OxMorphDeltas(QLatin1String(label)));
        morph->setName(QLatin1String(label));
        morph->setLabel(QLatin1String(label));
        (*withObject)->getObject()->addModifier(morph);
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("figure.fbx"));
    OxQuestions::reset();
    OxQuestions::queueFile(path);
    const bool answered = oxtest::answerModalDialog(
        [](QWidget* dialog) { return dialog->windowTitle() == QLatin1String("Fbx Export Options"); },
        [&](QWidget* dialog) {
            dialog->findChild<QTabWidget*>()->setCurrentIndex(3);
            auto* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("OXACOLLADAMorphTreeWidget"));
            ASSERT_NE(tree, nullptr);
            dialog->findChild<QPushButton*>(QStringLiteral("OXACOLLADAAdvMorphOptionsBtn"))->click();
            auto* menu = dialog->findChild<QMenu*>(QStringLiteral("OXACOLLADAColladaMorphsOptionsPageMenu"));
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions())
                if (action->text() == QLatin1String("Ignore all checked items"))
                    action->trigger();
            menu->close();
            QTreeWidgetItem* figureRow = tree->topLevelItem(0);
            ASSERT_NE(figureRow, nullptr);
            tree->expandItem(figureRow);
            for (const auto& choice : {std::make_pair("TestLift", "Export"), std::make_pair("TestPuff", "Bake")}) {
                QTreeWidgetItem* row = nullptr;
                for (int i = 0; i < figureRow->childCount() && !row; ++i)
                    if (figureRow->child(i)->text(0) == QLatin1String(choice.first))
                        row = figureRow->child(i);
                ASSERT_NE(row, nullptr) << choice.first;
                tree->setCurrentItem(row, 1);
                tree->edit(tree->currentIndex());
                auto* editor = qobject_cast<QComboBox*>(tree->indexWidget(tree->currentIndex()));
                ASSERT_NE(editor, nullptr);
                const int entry = editor->findText(QLatin1String(choice.second));
                editor->setCurrentIndex(entry);
                emit editor->activated(entry);
                EXPECT_EQ(row->text(1), QLatin1String(choice.second));
            }
            screenshot(QStringLiteral("morphs"));
            static_cast<OxFileIODlg*>(dialog)->getAcceptButton()->click();
        },
        [this] { triggerMenu(QStringLiteral("File/Export...")); });
    ASSERT_TRUE(answered);
    ASSERT_TRUE(QFile::exists(path)) << OxQuestions::askedQuestions().join(QLatin1Char('\n')).toStdString();
    const OxColladaTools::Result info = OxColladaTools::assimpInfo(path);
    ASSERT_TRUE(info.ok()) << info.output.toStdString();
}

} // namespace
