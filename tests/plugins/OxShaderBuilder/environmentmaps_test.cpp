/*
 * Drives the plug-in's conversion of light and material images into environment maps and reads the
 * outcome from each texture's temporary file name. A float property named after the image property
 * plus "___envlatl" marks an image for conversion. Emitting aboutToRender starts the plug-in's
 * hooks without a real render. Afterwards the name is empty where no conversion was due, "bogus"
 * where a light's map could not be made, and otherwise the path of the map.
 */
#include "environmentmaps.h"
#include "oxdefaultmaterial.h"
#include "oxfloatproperty.h"
#include "oximagemgr.h"
#include "oximageproperty.h"
#include "oxpointlight.h"
#include "oxregisteredrenderer.h"
#include "oxscene.h"
#include "oxtesthelpers.h"
#include "oxtexture.h"
#include "shaderobjecttestrenderer.h"
#include "tvandrelplugin.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Stand-ins named as the shader-driven classes, which the hooks recognise
// by class name only.
class OxShaderLight : public OxPointLight {
    Q_OBJECT
};
// Q_OBJECT gives the class its own meta-object name; without it className() would return that of a
// base class.
class OxShaderMaterial : public OxDefaultMaterial {
    Q_OBJECT
};

// A renderer that can pose as the other maker's renderer and hand out a
// back-end record.
class EnvironmentTestRenderer : public OxShaderObjectTestRenderer {
    Q_OBJECT
public:
    QString getName() const override { return name; }
    // The caller passes the address of its own pointer as object, and the record's address is
    // written there. The list stays a member of this renderer, so the receiver must not delete it.
    // Other requests, and this one while hasRecord is false, go to the base class.
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override
    {
        if (id == 6666 && index == 6666 && hasRecord)
            *reinterpret_cast<const QStringList**>(object) = &record;
        else
            OxShaderObjectTestRenderer::setPointer(file, id, index, object);
    }
    QString name = QStringLiteral("environment test");
    bool hasRecord = false;
    QStringList record;
};

namespace {

EnvironmentTestRenderer* testRenderer()
{
    return &oxtest::activeRegisteredRenderer<EnvironmentTestRenderer>();
}

class EnvironmentMaps : public ::testing::Test {
protected:
    void SetUp() override
    {
        renderer = testRenderer();
        // Undoes the name and record that the back-end cases set, so they cannot carry over into
        // another test.
        renderer->name = QStringLiteral("environment test");
        renderer->hasRecord = false;
        plugIn = std::make_unique<TVandrelPlugIn>();
    }
    void TearDown() override
    {
        plugIn.reset();
        oxScene->clear();
    }

    // QImage::save picks the format from the suffix, so one helper writes both TIFF and PNG files.
    // EXPECT_TRUE is used because ASSERT_TRUE does not compile in a function that returns a value.
    QString writeImage(const QString& name)
    {
        QImage image(8, 4, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // A shader light whose image property shows `image`, marked or not.
    OxTexture* addLight(const QString& image, bool marked)
    {
        auto* light = new OxShaderLight;
        auto* property = new OxImageProperty(QStringLiteral("Environment"));
        light->addProperty(property);
        OxTexture* texture = OxImageMgr::sharedImage(image);
        property->setValue(texture);
        if (marked)
            light->addProperty(new OxFloatProperty(QStringLiteral("Environment___envlatl")));
        oxScene->addNode(light);
        return texture;
    }

    void render() { emit renderer->aboutToRender(renderer); }

    QTemporaryDir folder;
    EnvironmentTestRenderer* renderer = nullptr;
    std::unique_ptr<TVandrelPlugIn> plugIn;
};

TEST_F(EnvironmentMaps, AMarkedLightImageBecomesAMapThatLaterRendersReuse)
{
    OxTexture* texture = addLight(writeImage(QStringLiteral("sky.tif")), true);
    render();
    const QString map = texture->getTempFilename();
    EXPECT_TRUE(map.endsWith(QLatin1String("_sky.t3d.env"))) << map.toStdString();
    ASSERT_TRUE(QFile::exists(map));
    const QDateTime made = QFileInfo(map).lastModified();

    {
        // The file's time is moved an hour ahead so that a second conversion, which would stamp it
        // with the current time, shows up. The block closes the file before the next render.
        QFile touched(map);
        ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
        ASSERT_TRUE(touched.setFileTime(made.addSecs(3600), QFileDevice::FileModificationTime));
    }
    render();
    EXPECT_EQ(texture->getTempFilename(), map);                   // no ".env.env"
    EXPECT_EQ(QFileInfo(map).lastModified(), made.addSecs(3600)); // no tool ran
}

TEST_F(EnvironmentMaps, AnUnmarkedImageOrAMissingOneGetsNoMap)
{
    OxTexture* plain = addLight(writeImage(QStringLiteral("plain.tif")), false);
    OxTexture* missing = addLight(folder.filePath(QStringLiteral("gone.tif")), true);
    render();
    EXPECT_TRUE(plain->getTempFilename().isEmpty());
    EXPECT_EQ(missing->getTempFilename(), QStringLiteral("bogus"));
    // A later render does not take "bogus" as the base of a map.
    writeImage(QStringLiteral("gone.tif"));
    render();
    EXPECT_TRUE(missing->getTempFilename().endsWith(QLatin1String("_gone.t3d.env")));
}

TEST_F(EnvironmentMaps, APngGoesThroughATemporaryTiffThatIsDeletedAfterwards)
{
    OxTexture* texture = addLight(writeImage(QStringLiteral("studio.png")), true);
    render();
    const QString map = texture->getTempFilename();
    ASSERT_TRUE(QFile::exists(map)) << map.toStdString();
    const QString tif = QFileInfo(map).absolutePath() + QStringLiteral("/studio.tif");
    EXPECT_FALSE(QFile::exists(tif));

    // The TIFF the conversion writes is one the TIFF tools read.
    const QString kept = folder.filePath(QStringLiteral("studio-kept.tif"));
    QImage pixels;
    // The temporary file is gone by now, so the same image is loaded and saved again for tiffinfo
    // to inspect. 8 by 4 is the size writeImage draws.
    ASSERT_EQ(OxImageMgr::loadImage(folder.filePath(QStringLiteral("studio.png")), pixels), OxImageMgr::Ok);
    ASSERT_EQ(OxImageMgr::saveImage(kept, pixels), OxImageMgr::Ok);
    const oxtest::ProcessResult info = oxtest::runProgram(QStringLiteral("tiffinfo"), {kept});
    EXPECT_EQ(info.exitCode, 0) << info.error.toStdString();
    EXPECT_TRUE(info.output.contains(QStringLiteral("Image Width: 8 Image Length: 4"))) << info.output.toStdString();
}

TEST_F(EnvironmentMaps, APathWithAQuoteAndBlanksConverts)
{
    // The folder comes first, as QImage::save does not create it. The quote and the blanks must
    // survive the conversion as part of one path.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("my \"best\" maps")));
    OxTexture* texture = addLight(writeImage(QStringLiteral("my \"best\" maps/night sky.tif")), true);
    render();
    EXPECT_TRUE(texture->getTempFilename().endsWith(QLatin1String("_night sky.t3d.env")));
    EXPECT_TRUE(QFile::exists(texture->getTempFilename()));
}

TEST_F(EnvironmentMaps, MaterialsConvertOnlyTexturesNoneUsesUnmarked)
{
    const QString shared = writeImage(QStringLiteral("shared.tif"));
    const QString own = writeImage(QStringLiteral("own.tif"));
    const auto material = [](const QString& image, bool marked) {
        auto* made = new OxShaderMaterial;
        auto* property = new OxImageProperty(QStringLiteral("Reflection"));
        made->addProperty(property);
        property->setValue(OxImageMgr::sharedImage(image));
        if (marked)
            made->addProperty(new OxFloatProperty(QStringLiteral("Reflection___envlatl")));
        return std::unique_ptr<OxShaderMaterial>(made);
    };
    // Both shared materials ask sharedImage for the same path, and a single unmarked use is enough
    // to keep that texture unconverted. The smart pointers keep the materials, which are in no
    // scene, alive through the render.
    const auto markedShared = material(shared, true);
    const auto unmarkedShared = material(shared, false);
    const auto markedOwn = material(own, true);
    render();
    EXPECT_TRUE(OxImageMgr::sharedImage(shared)->getTempFilename().isEmpty());
    EXPECT_TRUE(OxImageMgr::sharedImage(own)->getTempFilename().endsWith(QLatin1String("_own.t3d.env")));
}

TEST_F(EnvironmentMaps, BackEndsOfTheOtherRenderer)
{
    // The back end's own tool writes its name into the target it is given last.
    const QString tool = folder.filePath(QStringLiteral("backendtool"));
    {
        QFile script(tool);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The loop only leaves the last argument in the variable last, which the script then uses
        // as its output file. It has to be closed and made executable before a render can run it.
        script.write("#!/bin/sh\nfor last; do :; done\necho lumivane > \"$last\"\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    struct Case {
        const char* id;
        QString extension;
        const char* ending; // of the light's texture name; null for "bogus"
    } cases[] = {
        {"3del", QStringLiteral("tdl"), "_a.tdl.env"},
        {"3del", QString(), "_a.tpr.env"},
        {"3delintern", QStringLiteral("tdl"), nullptr},
        {"someother", QStringLiteral("tdl"), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        renderer->name = QStringLiteral("Lumivane");
        renderer->hasRecord = true;
        // Entry 0 is the back end's id, entry 3 its tool and entry 5 the map extension. With id
        // 3del, tdl gives _a.tdl.env and an empty extension falls back to tpr; the other two ids
        // end in "bogus" even though a tool is given.
        renderer->record = QStringList{QLatin1String(c.id), QString(), QString(), tool, QString(), c.extension};
        OxTexture* light = addLight(writeImage(QStringLiteral("a.tif")), true);
        // Marked and used by no unmarked material, this image would be converted under the test
        // renderer's usual name, as own.tif is above.
        auto* material = new OxShaderMaterial;
        auto* property = new OxImageProperty(QStringLiteral("Map"));
        material->addProperty(property);
        property->setValue(OxImageMgr::sharedImage(writeImage(QStringLiteral("b.tif"))));
        material->addProperty(new OxFloatProperty(QStringLiteral("Map___envlatl")));
        render();
        if (c.ending) {
            EXPECT_TRUE(light->getTempFilename().endsWith(QLatin1String(c.ending))) << light->getTempFilename().toStdString();
            QFile map(light->getTempFilename());
            EXPECT_TRUE(map.open(QIODevice::ReadOnly));
            EXPECT_EQ(map.readAll(), QByteArray("lumivane\n"));
        } else
            EXPECT_EQ(light->getTempFilename(), QStringLiteral("bogus"));
        EXPECT_TRUE(property->getValue()->getTempFilename().isEmpty()); // the material hook stays idle
        delete material;
        oxScene->clear();
        // The next case uses the a.tif and b.tif paths again, so the image manager is refreshed
        // once the material and the light are gone.
        OxImageMgr::instance()->refresh();
    }
}

} // namespace

#include "environmentmaps_test.moc"
