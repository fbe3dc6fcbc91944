/*
 * Checks image saving and loading through status codes, and the sharing of textures by file path.
 * Files are written to temporary folders and read back, either by the manager itself or by
 * QImageReader as an independent witness of the format. The format comes from the file extension
 * unless an exporter index is passed.
 */
#include "oximagemgr.h"
#include "oxtexture.h"

#include <QFile>
#include <QImageReader>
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
        // JPEG is lossy, so red may differ by up to 8 from the 200 written; a single flat colour
        // keeps that loss small.
        EXPECT_NEAR(qRed(loaded.pixel(3, 3)), 200, 8);
    }
}

// An exporter's index writes its format whatever the file is called.
TEST(ImageMgr, exportersWriteTheirFormatByIndex)
{
    QTemporaryDir folder;
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(qRgba(255, 0, 0, 85));
    QStringList extensions;
    for (int i = 0; i < OxImageMgr::getNumExporters(); ++i) {
        QString extension, description;
        ASSERT_TRUE(OxImageMgr::getExporterInfo(i, extension, description));
        EXPECT_FALSE(description.isEmpty());
        extensions << extension;
        // The .dat suffix names no image format, so QImageReader has to recognise the file by its
        // content.
        const QString path = folder.filePath(QStringLiteral("written%1.dat").arg(i));
        ASSERT_EQ(OxImageMgr::saveImage(path, image, i), OxImageMgr::Ok) << extension.toStdString();
        QImageReader reader(path);
        // Qt reports "tiff" and "jpeg" where the exporters say "tif" and "jpg"; the other names
        // agree.
        EXPECT_EQ(reader.format(), extension == QLatin1String("tif")   ? QByteArray("tiff")
                                   : extension == QLatin1String("jpg") ? QByteArray("jpeg")
                                                                       : extension.toLatin1());
    }
    // The order is part of the contract, since callers pick an exporter by index: 0 is tif, 3 is
    // bmp.
    EXPECT_EQ(extensions, (QStringList{"tif", "png", "jpg", "bmp"}));
    QString extension, description;
    for (int index : {-2, OxImageMgr::getNumExporters()}) {
        EXPECT_FALSE(OxImageMgr::getExporterInfo(index, extension, description));
        const QString path = folder.filePath(QStringLiteral("refused.png"));
        // A bad index is an error even though the name ends in .png: the extension is not used
        // instead, and no file is created.
        EXPECT_EQ(OxImageMgr::saveImage(path, image, index), OxImageMgr::UnknownFormat);
        EXPECT_FALSE(QFile::exists(path));
    }
    // The failed lookups have left the output string untouched.
    EXPECT_TRUE(extension.isEmpty());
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
    // Closing flushes the text to disk before the manager reads it.
    file.close();
    EXPECT_NE(OxImageMgr::loadImage(notAnImage, loaded), OxImageMgr::Ok);
    EXPECT_EQ(OxImageMgr::saveImage(folder.filePath(QStringLiteral("image.xyz")), QImage(2, 2, QImage::Format_RGB32)),
              OxImageMgr::UnknownFormat);
    // The extension is known here, so the missing folder is what gets reported.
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
    // The same file spelled with "/./" yields the same texture, so paths are compared in a
    // normalised form.
    EXPECT_EQ(images->getImage(folder.path() + QStringLiteral("/./shared.png")), first);
    EXPECT_EQ(images->findImage(path), first);
    // The file was never written: a texture is still handed out and shared, but its image is null.
    EXPECT_TRUE(first->getImage().isNull());
}
