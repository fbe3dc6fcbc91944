// Bake on the tab with the staged renderer and baker plug-ins, in a shown
// main window: the texture of the selected plane in the folder chosen on the
// tab, or without one in the baker's own folder, at the tab's resolution.
#include "bakescene.h"
#include "oxabstracttexturebaker.h"
#include "oxapp.h"
#include "oxbakeroptions.h"
#include "oxenumslider.h"
#include "oxfloatslider.h"
#include "oxmainwindowtest.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxshaderbakertap.h"
#include "oxtesthelpers.h"
#include "oxtexturebakermgr.h"
#include "stagedbaker.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TabBake : public oxtest::StagedBakeWindow {
protected:
    void SetUp() override
    {
        StagedBakeWindow::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before the scene and the baker are used.
        if (HasFatalFailure())
            return;
        skin = addBakingPlane(QStringLiteral("Skin"));
        skin->select();
        // Remembered because a test redirects the baker's folder and TearDown has to put it back.
        defaultFolder = baker->getDefaultOutputFolder();
    }
    void TearDown() override
    {
        // TearDown runs even after SetUp has stopped early, when there may be no baker.
        if (baker)
            baker->setDefaultOutputFolder(defaultFolder);
        StagedBakeWindow::TearDown();
    }
    // A tab that bakes quickly at `resolution`.
    std::unique_ptr<OxShaderBakerTap> makeTab(const QString& resolution)
    {
        auto tab = std::make_unique<OxShaderBakerTap>(nullptr, QString());
        tab->findChild<QLineEdit*>(QStringLiteral("resolution"))->setText(resolution);
        tab->findChild<OxFloatSlider*>(QStringLiteral("shadingRate"))->setValue(4.0f);
        tab->findChild<OxEnumSlider*>(QStringLiteral("pixelSamplesX"))->setIndex(0);
        tab->findChild<OxEnumSlider*>(QStringLiteral("pixelSamplesY"))->setIndex(0);
        return tab;
    }
    static void expectTiffOfSize(const QString& image, int size)
    {
        // When the image is missing, the end of the log is printed with the failure, since that is
        // where the renderer's trouble may show. The assertion leaves only this helper, not the
        // calling test.
        ASSERT_TRUE(QFile::exists(image)) << image.toStdString() << oxtest::readLog().right(1500).toStdString();
        const oxtest::ProcessResult info = oxtest::runProgram(QStringLiteral("tiffinfo"), {image});
        EXPECT_EQ(info.exitCode, 0) << info.error.toStdString();
        // The one argument replaces both %1 markers, so the image must be square: 96 looks for
        // "Image Width: 96 Image Length: 96". The check needs the tiffinfo program on the machine.
        EXPECT_TRUE(info.output.contains(QStringLiteral("Image Width: %1 Image Length: %1").arg(size)))
            << info.output.toStdString();
    }

    OxMaterial* skin = nullptr;
    QString defaultFolder;
};

} // namespace

TEST_F(TabBake, bakeWritesTheSelectedPlanesTextureIntoTheChosenFolder)
{
    auto tab = makeTab(QStringLiteral("96"));
    // Queued first, because selectFilePath asks for the folder as it runs.
    OxQuestions::queueFile(dir.filePath(QStringLiteral("chosen")));
    ASSERT_TRUE(QMetaObject::invokeMethod(tab.get(), "selectFilePath"));
    tab->bake();
    // The file takes its name from the baked material, "Skin".
    expectTiffOfSize(dir.filePath(QStringLiteral("chosen/Skin.tif")), 96);
}

TEST_F(TabBake, withoutAFolderTheBakeWritesIntoTheBakersOwnFolder)
{
    baker->setDefaultOutputFolder(dir.filePath(QStringLiteral("default")));
    auto tab = makeTab(QStringLiteral("32"));
    tab->bake();
    // The baker's own folder is used for the output but not written back into the options, so the
    // path there is still empty after the bake.
    EXPECT_TRUE(oxApp->getTextureBakerMgr()->getBakerOptions()->getRenderImgFilePath().isEmpty());
    expectTiffOfSize(dir.filePath(QStringLiteral("default/Skin.tif")), 32);
}
