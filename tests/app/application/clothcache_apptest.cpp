// A draped garment's cache as a user meets it: opened with its scene through
// the window, and written beside a scene saved under a new name.
#include "ox3dviewport.h"
#include "oxapplicationtest.h"
#include "oxmainwindow.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxscenefilemgr.h"
#include "oxtesthelpers.h"
#include "oxvertexmesh.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

namespace {

// Opens the same scene twice through the File menu, first from a folder without its cloth cache
// and then with the cache beside it, and compares the garment's height and the viewport's pixels.
// The fixtures are copied to a temporary folder first, so opening and saving leave the source tree
// alone. Saving under a new name must then write a second cache, which a separate Python program
// reads back.
const QString kFixtures = QStringLiteral(NUVORA_SOURCE_DIR "/tests/plugins/oxoptitexcloth/data/clothcache");

class ClothCacheInTheWindow : public oxtest::ApplicationTest {
protected:
    // Opens `path` through File > Open... and gives the viewport's part of a screenshot.
    QImage openAndShoot(const QString& path, const QString& step)
    {
        // The answer is queued before the menu is triggered, because the command asks for its file
        // while it runs.
        OxQuestions::queueFile(path);
        triggerMenu(QStringLiteral("File/Open..."));
        wait(300);
        const QImage shot(screenshot(step));
        // Cropped to the viewport, so that changes in the window's other panes do not count as
        // changed pixels.
        return shot.copy(QRect(viewport()->mapTo(window, QPoint(0, 0)), viewport()->size()));
    }
    // The highest point of the garment's shown geometry.
    static float garmentTop()
    {
        OxNode* garment = oxScene->findNode(QStringLiteral("Skirt"));
        OxObject* object = garment ? garment->getObject() : nullptr;
        const OxVertexMesh* shown = object ? object->getCachedGeom(*garment) : nullptr;
        // Stays at -1e9 when the node, its object or its geometry is missing, so the height checks
        // fail instead of dereferencing null.
        float top = -1e9f;
        for (int v = 0; shown && v < shown->getNumVertices(); ++v)
            top = std::max(top, shown->getVertex(v).y);
        return top;
    }
};

int changedPixels(const QImage& a, const QImage& b)
{
    // Only the area both images share is compared, so a pixel outside either one is never read.
    int differing = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

TEST_F(ClothCacheInTheWindow, anOpenedSceneShowsItsCachedDrapeAndSaveAsWritesTheCacheBesideIt)
{
    QTemporaryDir folder;
    const QString scene = folder.filePath(QStringLiteral("drape.kys"));
    const QString bare = folder.filePath(QStringLiteral("bare/drape.kys"));
    // QFile::copy does not create directories, so this one has to exist before the copy into it.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("bare")));
    ASSERT_TRUE(QFile::copy(kFixtures + "/drape.kys", scene));
    ASSERT_TRUE(QFile::copy(kFixtures + "/drape_Skirt.ccd", folder.filePath(QStringLiteral("drape_Skirt.ccd"))));
    ASSERT_TRUE(QFile::copy(kFixtures + "/drape.kys", bare));

    const QImage undraped = openAndShoot(bare, QStringLiteral("undraped"));
    ASSERT_NE(oxScene->findNode(QStringLiteral("Skirt")), nullptr);
    EXPECT_NEAR(garmentTop(), 0.0f, 1e-3f) << "without its cache the garment lies flat";

    const QImage draped = openAndShoot(scene, QStringLiteral("draped"));
    EXPECT_EQ(oxScene->getFrame(), 5);
    EXPECT_NEAR(garmentTop(), 50.0f, 1e-3f) << "frame 5 of the cache: the far half raised to 50";
    // More than one percent of the pixels must differ: for an 800 x 600 viewport, over 4800.
    EXPECT_GT(changedPixels(draped, undraped), draped.width() * draped.height() / 100) << "the viewport shows the drape";
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();

    const QString saved = folder.filePath(QStringLiteral("renamed.") + OxSceneFileMgr::fileExtension());
    OxQuestions::queueFile(saved);
    triggerMenu(QStringLiteral("File/Save As/Scene..."));
    ASSERT_TRUE(QFileInfo::exists(saved));
    // The expected name is the new scene's base name, an underscore and the garment's node name,
    // as drape_Skirt.ccd pairs with drape.kys.
    const QString cache = folder.filePath(QStringLiteral("renamed_Skirt.ccd"));
    ASSERT_TRUE(QFileInfo::exists(cache));
    const oxtest::ProcessResult python = oxtest::runProgram(
        "/usr/bin/python3", {QStringLiteral(NUVORA_SOURCE_DIR "/tests/plugins/oxoptitexcloth/cache_reader.py"), cache});
    EXPECT_EQ(python.output.trimmed(), QStringLiteral("Skirt 0 10 121 11 0 1 2 3 4 5 6 7 8 9 10")) << python.error.toStdString();
}

} // namespace
