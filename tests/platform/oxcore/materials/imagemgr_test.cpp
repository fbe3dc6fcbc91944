#include "oximagemgr.h"
#include "oxtexture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ImageMgr, savesAndLoadsEachSupportedFormat)
{
    QTemporaryDir folder;
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(qRgb(200, 40, 10));
    for (const char* extension : {"png", "jpg", "bmp", "tif"}) {
        SCOPED_TRACE(extension);
        const QString path = folder.filePath(QStringLiteral("image.") + QLatin1String(extension));
        ASSERT_EQ(OxImageMgr::saveImage(path, image), OxImageMgr::Ok);
        QImage loaded;
        ASSERT_EQ(OxImageMgr::loadImage(path, loaded), OxImageMgr::Ok);
        EXPECT_EQ(loaded.size(), image.size());
        EXPECT_NEAR(qRed(loaded.pixel(3, 3)), 200, 8);
    }
}

TEST(ImageMgr, reportsFilesItCannotReadOrWrite)
{
    QTemporaryDir folder;
    QImage loaded;
    EXPECT_EQ(OxImageMgr::loadImage(folder.filePath(QStringLiteral("missing.png")), loaded), OxImageMgr::CannotOpen);
    const QString notAnImage = folder.filePath(QStringLiteral("text.png"));
    QFile file(notAnImage);
    file.open(QIODevice::WriteOnly);
    file.write("not an image");
    file.close();
    EXPECT_NE(OxImageMgr::loadImage(notAnImage, loaded), OxImageMgr::Ok);
    EXPECT_EQ(OxImageMgr::saveImage(folder.filePath(QStringLiteral("image.xyz")), QImage(2, 2, QImage::Format_RGB32)),
              OxImageMgr::UnknownFormat);
    EXPECT_EQ(
        OxImageMgr::saveImage(folder.filePath(QStringLiteral("no/such/folder/image.png")), QImage(2, 2, QImage::Format_RGB32)),
        OxImageMgr::CannotOpen);
}

TEST(ImageMgr, sharesOneTexturePerFile)
{
    OxImageMgr* images = OxImageMgr::instance();
    ASSERT_NE(images, nullptr);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("shared.png"));
    OxTexture* first = images->getImage(path);
    EXPECT_EQ(images->getImage(folder.path() + QStringLiteral("/./shared.png")), first);
    EXPECT_EQ(images->findImage(path), first);
    EXPECT_TRUE(first->getImage().isNull());
}
