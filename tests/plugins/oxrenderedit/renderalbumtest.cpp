/*
 * Provides the fixture for tests of the render album: a scene with one camera, a render manager
 * switched to a stub renderer that fills frames with one colour, and an album pane built after its
 * stored settings are removed. A test calls render, which hands the colour to the active renderer
 * and goes through the manager to a file or to memory, and then reads the result back from the
 * pane or from the album's folder. The active renderer is cast unchecked, so the stub has to stay
 * active while render is used.
 */
#include "renderalbumtest.h"

#include "lurendalbumiconview.h"
#include "lurendalbumimageitem.h"
#include "lurendalbumpane.h"
#include "oxapp.h"
#include "oxappsettings.h"
#include "oxbasiccamera.h"
#include "oximagerenderhandler.h"
#include "oxrendermgr.h"
#include "oxscene.h"

#include <QDir>
#include <QLabel>
#include <QPoint>
#include <QRect>

namespace oxtest {

bool SolidColourRenderer::render(OxRenderHandler* handler, OxCamera*, const OxRenderOptions&)
{
    handler->setBackColor(colour);
    handler->beginRender();
    for (int frame = 0; frame < handler->getNumFrames(); ++frame) {
        handler->beginFrame(frame);
        handler->finishFrame();
    }
    handler->finishRender();
    return true;
}

void RenderAlbumTest::SetUp()
{
    oxScene->clear();
    camera = new OxBasicCamera(OxCamera::Perspective, QStringLiteral("Main"), QStringLiteral("Main"));
    oxScene->addNode(camera);
    manager = oxApp->getRenderMgr();
    // The manager belongs to the application and is shared by the tests, so the renderer is added
    // only when it is not found under its class name, namespace included.
    if (!manager->findRenderer(QStringLiteral("oxtest::SolidColourRenderer")))
        manager->addRenderer(new SolidColourRenderer);
    ASSERT_TRUE(manager->setActiveRenderer(QStringLiteral("oxtest::SolidColourRenderer")));
    freshPane();
}

void RenderAlbumTest::TearDown()
{
    pane.reset();
    oxScene->clear();
}

bool RenderAlbumTest::render(const QSize& size, const QColor& colour, bool toFile)
{
    static_cast<SolidColourRenderer*>(manager->getActiveRenderer())->colour = colour;
    if (toFile)
        return manager->renderToFile(dir.filePath(QStringLiteral("render.png")), size.width(), size.height(), camera);
    OxImageRenderHandler handler(size, 0, QString());
    return manager->render(&handler, camera);
}

void RenderAlbumTest::renders(int count)
{
    // A failed assertion leaves only this helper; the calling test goes on unless it checks for a
    // fatal failure itself.
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(render());
}

void RenderAlbumTest::rebuildPane()
{
    // Without this reset, make_unique would build the new pane while the old one still lives.
    pane.reset();
    pane = std::make_unique<LuRendAlbumPane>();
}

void RenderAlbumTest::freshPane()
{
    pane.reset();
    OxAppSettings settings(QStringLiteral("OxRenderAlbum"));
    // Removed after the old pane is gone and before the new one is built, so no value stored
    // during the old pane's life reaches the new one.
    for (const char* key : {"IconSizeX", "IconSizeY", "MaxImages", "MaxDimX", "CaptureRenders"})
        settings.removeValue(QLatin1String(key));
    pane = std::make_unique<LuRendAlbumPane>();
}

QStringList RenderAlbumTest::names() const
{
    QStringList result;
    for (int i = 0; i < pane->getImageCount(); ++i)
        result << pane->getImageItem(i)->getName();
    return result;
}

QString RenderAlbumTest::heading() const
{
    return pane->findChild<QLabel*>()->text();
}

QStringList RenderAlbumTest::albumFiles() const
{
    return QDir(albumFolder()).entryList(QDir::Files);
}

QString RenderAlbumTest::albumFolder()
{
    return oxApp->getTempPath() + QStringLiteral("/RenderAlbumTmp");
}

QImage RenderAlbumTest::solidImage(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

bool nearColour(const QColor& a, const QColor& b, int tolerance)
{
    // Alpha is ignored and the limit is inclusive: at tolerance 8, red 255 matches 247 but not
    // 246.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

void expectIconColours(const QImage& grab, const QWidget* grabbed, const LuRendAlbumIconView* view, const QList<QColor>& colours)
{
    ASSERT_EQ(view->count(), colours.size());
    for (int i = 0; i < colours.size(); ++i) {
        SCOPED_TRACE(i);
        // This rectangle is in viewport coordinates and has to be mapped to the grabbed widget.
        // The grab counts device pixels, so at a ratio of 2 the point (50, 60) is read at (100,
        // 120).
        const QRect item = view->visualItemRect(view->item(i));
        // The icon lies at the top of the item, centred across it.
        const QPoint centre = view->viewport()->mapTo(grabbed, QPoint(item.center().x(), item.top() + 5 + 45));
        EXPECT_TRUE(nearColour(grab.pixelColor(centre * grab.devicePixelRatio()), colours[i]))
            << grab.pixelColor(centre).name().toStdString();
    }
}

} // namespace oxtest
