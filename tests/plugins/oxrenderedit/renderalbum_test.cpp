// The album's data: capture of finished renders, the limits on number and
// size, the names' numbering, and the pictures' files.
#include "lurendalbumimageitem.h"
#include "lurendalbumpane.h"
#include "oxapp.h"
#include "oximagerenderhandler.h"
#include "oxrendermgr.h"
#include "oxtesthelpers.h"
#include "renderalbumtest.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <functional>

using oxtest::RenderAlbumTest;

namespace {

// Both ends are included, so (2, 11) gives ten names. If `last` is below `first` the list is
// empty.
QStringList renderNames(int first, int last)
{
    QStringList names;
    for (int i = first; i <= last; ++i)
        names << QStringLiteral("Render %1").arg(i);
    return names;
}

} // namespace

// Runs a table of scenarios against the album pane. Each case acts on the pane through `run`, and
// the names, the heading and the files on disk are then compared with what the case expects.
class AlbumCapture : public RenderAlbumTest {
protected:
    struct CaptureCase {
        const char* what;
        std::function<void(AlbumCapture&, LuRendAlbumPane&)> run;
        QStringList names;
        QString heading;
    };

    void runCase(const CaptureCase& c)
    {
        SCOPED_TRACE(c.what);
        // The fixture is passed in because the lambdas in the table capture nothing. Through it
        // they reach the render helpers and the manager.
        c.run(*this, *pane);
        EXPECT_EQ(names(), c.names);
        EXPECT_EQ(heading(), c.heading);
        // Every picture has a file of its own, and no other file stays.
        QStringList files;
        for (int i = 0; i < pane->getImageCount(); ++i)
            files << QFileInfo(pane->getImageItem(i)->getFilePath()).fileName();
        // The album's order is by age, not by file name, so the names are sorted before the
        // comparison. Comparing whole lists catches a missing file as well as a leftover one.
        files.sort();
        EXPECT_EQ(albumFiles(), files);
    }
};

TEST_F(AlbumCapture, edgeCasesOfCaptureAndTrimming)
{
    const std::vector<CaptureCase> cases = {
        {"the eleventh render evicts the first and its file",
         [](AlbumCapture& t, LuRendAlbumPane& p) {
             // The path is noted while the first item still exists, because after the eviction it
             // can no longer be asked for. Eleven renders with room for ten leave numbers 2 to 11.
             t.renders(1);
             const QString first = p.getImageItem(0)->getFilePath();
             EXPECT_TRUE(QFile::exists(first));
             t.renders(10);
             EXPECT_FALSE(QFile::exists(first));
         },
         renderNames(2, 11), QStringLiteral(" Renders : 10 of 10")},
        {"with no room a picture is written, dropped at once and still signalled",
         [](AlbumCapture&, LuRendAlbumPane& p) {
             p.setMaxImages(0);
             QSignalSpy changed(&p, &LuRendAlbumPane::renderImageListChanged);
             QImage image = RenderAlbumTest::solidImage(QSize(8, 8), Qt::blue);
             // The name is a variable and not a literal because addImage() takes it by reference
             // and may fill it in, as the case of the unnamed picture shows.
             QString name = QStringLiteral("Dropped");
             EXPECT_EQ(p.addImage(&image, name), -1);
             EXPECT_EQ(changed.count(), 1);
         },
         {},
         QStringLiteral(" Renders : 0 of 0")},
        {"a lower maximum trims on the next picture",
         [](AlbumCapture& t, LuRendAlbumPane& p) {
             t.renders(10);
             p.setMaxImages(3);
             // Lowering the maximum removes nothing by itself. The next picture makes eleven, the
             // eight oldest go, and the new one ends up at index 2.
             EXPECT_EQ(p.getImageCount(), 10);
             QImage image = RenderAlbumTest::solidImage(QSize(8, 8), Qt::blue);
             QString name = QStringLiteral("Extra");
             EXPECT_EQ(p.addImage(&image, name), 2);
         },
         {QStringLiteral("Render 9"), QStringLiteral("Render 10"), QStringLiteral("Extra")},
         QStringLiteral(" Renders : 3 of 3")},
        {"a render at the size limit is kept, one beyond it skipped but counted",
         [](AlbumCapture& t, LuRendAlbumPane&) {
             EXPECT_TRUE(t.render(QSize(2048, 2048)));
             // One side over the limit is enough to skip a render, however small its area. The
             // number 2 is used up all the same, so the next render is number 3.
             EXPECT_TRUE(t.render(QSize(2049, 100)));
             EXPECT_TRUE(t.render());
         },
         {QStringLiteral("Render 1"), QStringLiteral("Render 3")},
         QStringLiteral(" Renders : 2 of 10")},
        {"renders while capturing is off are counted, not stored",
         [](AlbumCapture& t, LuRendAlbumPane& p) {
             // Switching the box off stops the storing but not the numbering: three renders pass
             // unseen and the next one is number 4.
             p.findChild<QCheckBox*>()->setChecked(false);
             t.renders(3);
             EXPECT_EQ(p.getImageCount(), 0);
             p.findChild<QCheckBox*>()->setChecked(true);
             t.renders(1);
         },
         {QStringLiteral("Render 4")},
         QStringLiteral(" Renders : 1 of 10")},
        {"failed renders and renders without a file change nothing",
         [](AlbumCapture& t, LuRendAlbumPane&) {
             t.renders(1);
             emit t.manager->renderFinished(false);
             EXPECT_TRUE(t.render(QSize(16, 12), Qt::green, false));
             EXPECT_TRUE(t.manager->getLastSavedRenderPath().isEmpty());
             // The manager reports success, but its last path is empty after a render without a
             // file. Neither this nor the failed render uses up a number, so the next picture is
             // number 2.
             emit t.manager->renderFinished(true);
             t.renders(1);
         },
         renderNames(1, 2), QStringLiteral(" Renders : 2 of 10")},
        {"an unnamed picture is numbered from the counter before it moves",
         [](AlbumCapture& t, LuRendAlbumPane& p) {
             t.renders(2);
             QImage image = RenderAlbumTest::solidImage(QSize(8, 8), Qt::blue);
             QString name;
             EXPECT_EQ(p.addImage(&image, name), 2);
             // After two renders the counter stands at 2, and that value goes into the name. It
             // then moves on to 3, so the following render becomes number 4.
             EXPECT_EQ(name, QStringLiteral("EditImage 2"));
             t.renders(1);
         },
         {QStringLiteral("Render 1"), QStringLiteral("Render 2"), QStringLiteral("EditImage 2"), QStringLiteral("Render 4")},
         QStringLiteral(" Renders : 4 of 10")},
        {"a null picture adds nothing",
         [](AlbumCapture&, LuRendAlbumPane& p) {
             // An empty name would normally be filled in by the call. It stays empty here, and the
             // heading keeps the text it had before any picture arrived.
             QString name;
             EXPECT_EQ(p.addImage(nullptr, name), -1);
             EXPECT_TRUE(name.isEmpty());
         },
         {},
         QStringLiteral("heading info")},
    };
    for (const CaptureCase& c : cases) {
        runCase(c);
        // A new pane after each case brings back the maximum, the counter and the check box, so
        // the cases don't depend on their order.
        freshPane();
    }
}

TEST_F(AlbumCapture, theRenderManagerNamesOnlyTheLatestRendersFile)
{
    ASSERT_TRUE(render());
    EXPECT_EQ(manager->getLastSavedRenderPath(), dir.filePath(QStringLiteral("render.png")));
    // The last argument asks for a render without a file. It must clear the path of the render
    // before it, or the album would capture the old picture again.
    ASSERT_TRUE(render(QSize(4, 4), Qt::red, false));
    EXPECT_TRUE(manager->getLastSavedRenderPath().isEmpty());
    // Of a sequence, the last frame's file is captured.
    OxImageRenderHandler sequence(QSize(4, 4), 0, dir.filePath(QStringLiteral("frame.png")));
    sequence.setNumFrames(3);
    ASSERT_TRUE(manager->render(&sequence, camera));
    // Frames are numbered from 0, so the last of three is frame 2. The whole sequence counts as
    // one render, and the render without a file left no gap in the numbers.
    EXPECT_EQ(manager->getLastSavedRenderPath(), sequence.frameFileName(2));
    EXPECT_EQ(names(), QStringList({QStringLiteral("Render 1"), QStringLiteral("Render 2")}));
}

TEST_F(AlbumCapture, indexesOutsideTheAlbumAnswerNothing)
{
    renders(1);
    const QString outOfRange = QStringLiteral("Index out of range in LuRendAlbumPane::getImageData()");
    QImage image;
    // With one picture in the album, -1 and 1 are the nearest indexes on either side of the only
    // valid one.
    for (int index : {-1, 1}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(pane->getImageItem(index), nullptr);
        // The log may already hold this message, so only the increase over the earlier count is
        // checked.
        const int before = oxtest::readLog().count(outOfRange);
        EXPECT_EQ(pane->getImageData(image, index), -1);
        EXPECT_EQ(oxtest::readLog().count(outOfRange), before + 1);
    }
    EXPECT_TRUE(image.isNull());
    EXPECT_EQ(pane->findImageIndex(&image), -1);
    pane->removeImage(-1);
    pane->removeImage(1);
    EXPECT_EQ(pane->getImageCount(), 1);
}

TEST_F(AlbumCapture, picturesComeBackFromTheirFilesAtTheRendersSize)
{
    ASSERT_TRUE(render(QSize(40, 20), Qt::blue));
    QImage image;
    ASSERT_EQ(pane->getImageData(image, 0), 0);
    EXPECT_EQ(image.size(), QSize(40, 20));
    EXPECT_TRUE(oxtest::nearColour(image.pixelColor(20, 10), Qt::blue));
    // The thumbnail fits the icon size, keeping the aspect ratio.
    EXPECT_EQ(pane->getImageItem(0)->getThumbnail().size(), QSize(91, 45));
    // A new icon size rebuilds the thumbnails at once. The 40 x 20 picture is twice as wide as
    // high, so 30 x 30 gives 30 x 15, as a width of 91 gave 45.5, cut to 45, before.
    pane->setIconSize(30, 30);
    EXPECT_EQ(pane->getImageItem(0)->getThumbnail().size(), QSize(30, 15));
    // A file gone from disk gives an error and an empty thumbnail; the item stays.
    QFile::remove(pane->getImageItem(0)->getFilePath());
    EXPECT_NE(pane->getImageData(image, 0), 0);
    // Thumbnails are kept in memory, so the loss of the file only shows once they are built again
    // from disk.
    pane->rebuildThumbnails();
    EXPECT_TRUE(pane->getImageItem(0)->getThumbnail().isNull());
    EXPECT_EQ(pane->getImageCount(), 1);
}

TEST_F(AlbumCapture, destroyingThePaneDeletesEveryFileAndKeepsTheFolder)
{
    renders(3);
    // Asserting that the files are there first keeps the check after the reset from passing on a
    // folder that was empty all along.
    ASSERT_EQ(albumFiles().size(), 3);
    pane.reset();
    EXPECT_TRUE(albumFiles().isEmpty());
    EXPECT_TRUE(QDir(albumFolder()).exists());
}

TEST_F(AlbumCapture, picturesOfOneNameHaveFilesOfTheirOwn)
{
    QImage red = solidImage(QSize(8, 8), Qt::red);
    QImage blue = solidImage(QSize(8, 8), Qt::blue);
    QString name = QStringLiteral("Same");
    ASSERT_EQ(pane->addImage(&red, name), 0);
    ASSERT_EQ(pane->addImage(&blue, name), 1);
    EXPECT_EQ(names(), QStringList({name, name}));
    EXPECT_NE(pane->getImageItem(0)->getFilePath(), pane->getImageItem(1)->getFilePath());
    // Removing the first picture may delete only its own file. The second then moves to index 0
    // and must still read back as blue.
    pane->removeImage(0);
    QImage image;
    ASSERT_EQ(pane->getImageData(image, 0), 0);
    EXPECT_TRUE(oxtest::nearColour(image.pixelColor(4, 4), Qt::blue));
}

TEST_F(AlbumCapture, namesThatAreNoFileNamesStayInsideTheFolder)
{
    // The names try a climb out of the folder, separators of both kinds, a bare parent directory
    // and a control character.
    for (const char* given : {"../../x", "a/b\\c", "..", "Render\t1"}) {
        SCOPED_TRACE(given);
        QImage image = solidImage(QSize(8, 8), Qt::red);
        QString name = QLatin1String(given);
        const int index = pane->addImage(&image, name);
        ASSERT_GE(index, 0);
        // The item keeps the given name for display. Only the name of the file on disk is changed.
        EXPECT_EQ(pane->getImageItem(index)->getName(), QLatin1String(given));
        const QFileInfo file(pane->getImageItem(index)->getFilePath());
        EXPECT_EQ(file.absolutePath(), QFileInfo(albumFolder()).absoluteFilePath());
        EXPECT_TRUE(file.exists());
    }
    // This is where the first name would have led if it had been joined to the folder unchanged.
    EXPECT_FALSE(QFile::exists(albumFolder() + QStringLiteral("/../../x.jpg")));
    // Four names must give four files, so replacing characters may not make two of them collide.
    EXPECT_EQ(albumFiles().size(), 4);
}
