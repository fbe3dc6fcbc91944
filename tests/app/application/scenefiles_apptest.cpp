// Importing, selecting and the scene's files, as a user does them in the window.
#include "oxapplicationtest.h"

#include "ox3dviewport.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxmainwindow.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxscenefilemgr.h"
#include "oxskeleton.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

class SceneFilesInTheWindow : public oxtest::ApplicationTest {};

TEST_F(SceneFilesInTheWindow, AnImportedFigureIsSelectedByClickSavedClearedAndOpenedAgainFromTheRecentFiles)
{
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr) << "File > Import of the sample figure";
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();

    OxBone* chest = figure->findBone(QStringLiteral("chest"));
    ASSERT_NE(chest, nullptr);
    click(viewportPoint(chest->getWSBoundingBox().getCenter()));
    ASSERT_EQ(oxScene->getNumSelectedNodes(), 1);
    EXPECT_EQ(oxScene->getSelectedNode(0), chest) << "a click on the chest selects it";
    screenshot(QStringLiteral("selected"));

    figure->findBone(QStringLiteral("lForeArm"))->getZRotControl()->setValue(-40.0f);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("posed.") + OxSceneFileMgr::fileExtension());
    OxQuestions::queueFile(path);
    triggerMenu(QStringLiteral("File/Save As..."));
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("posed"))) << window->windowTitle().toStdString();

    triggerMenu(QStringLiteral("File/New"));
    EXPECT_EQ(oxScene->getNumSkeletons(), 0) << "New empties the scene";
    EXPECT_EQ(oxScene->getNumSelectedNodes(), 0);

    triggerMenu(QStringLiteral("File/Open Recent/1 posed.") + OxSceneFileMgr::fileExtension());
    ASSERT_EQ(oxScene->getNumSkeletons(), 1) << "the recent file opens";
    OxBone* forearm = oxScene->getSkeleton(0)->findBone(QStringLiteral("lForeArm"));
    ASSERT_NE(forearm, nullptr);
    EXPECT_FLOAT_EQ(forearm->getZRotControl()->getValue(), -40.0f);
    EXPECT_EQ(window->getSceneFileMgr()->getFilePath(), path);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
}

} // namespace
