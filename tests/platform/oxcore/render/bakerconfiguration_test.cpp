// The bake options' ranges and the manager's configuration files: written
// as settings text, read back whole, and refused whole when damaged.
#include "oxapp.h"
#include "oxbakeroptions.h"
#include "oxsettings.h"
#include "oxtestenvironment.h"
#include "oxtexturebakermgr.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every value here is within the range that applyChanges enforces, so applying them changes
// nothing. The tests rely on that when they compare options with a fresh set from this function.
OxBakerOptions chosenOptions()
{
    OxBakerOptions options;
    options.setBakerType(OxBakerOptions::Shaders);
    options.imageSize = QSize(300, 200);
    options.imageType = QStringLiteral(".png");
    options.setRenderImgFilePath(QStringLiteral("/baked/"));
    options.setApplyToSurfaces(true);
    options.bakeSimultaneously = true;
    options.renderOrder = QStringLiteral("spiral");
    options.bucketSize = 48;
    options.rayTraceDepth = 7;
    options.shadingRate = 2.5f;
    options.shadowSamples = 12;
    options.xPixelSamples = 4.0f;
    options.yPixelSamples = 6.0f;
    return options;
}

// Compares field by field, so that a failure names the choice that differs. The materials and file
// names of a running bake are not compared.
void expectChoices(const OxBakerOptions& options, const OxBakerOptions& expected)
{
    EXPECT_EQ(options.getBakerType(), expected.getBakerType());
    EXPECT_EQ(options.imageSize, expected.imageSize);
    EXPECT_EQ(options.imageType, expected.imageType);
    EXPECT_EQ(options.getRenderImgFilePath(), expected.getRenderImgFilePath());
    EXPECT_EQ(options.getApplyToSurfaces(), expected.getApplyToSurfaces());
    EXPECT_EQ(options.getBakeAsOneTexture(), expected.getBakeAsOneTexture());
    EXPECT_EQ(options.getBakeSimultaneously(), expected.getBakeSimultaneously());
    EXPECT_EQ(options.renderOrder, expected.renderOrder);
    EXPECT_EQ(options.bucketSize, expected.bucketSize);
    EXPECT_EQ(options.rayTraceDepth, expected.rayTraceDepth);
    EXPECT_FLOAT_EQ(options.shadingRate, expected.shadingRate);
    EXPECT_EQ(options.shadowSamples, expected.shadowSamples);
    EXPECT_FLOAT_EQ(options.xPixelSamples, expected.xPixelSamples);
    EXPECT_FLOAT_EQ(options.yPixelSamples, expected.yPixelSamples);
}

class BakerConfiguration : public ::testing::Test {
protected:
    // The manager belongs to the application and outlives the test, so the options go back to
    // their defaults for the next one.
    void TearDown() override { manager->setBakerOptions(OxBakerOptions()); }
    QString write(const char* name, const QByteArray& text)
    {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        // ASSERT_TRUE returns without a value and cannot be used in a function that returns one,
        // hence EXPECT_TRUE. The file is closed on return, so a later reader finds the whole text.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    }
    // Sets the chosen options, saves them as the file of that name and gives
    // its path and text. Fatal failures end the helper: call it inside
    // ASSERT_NO_FATAL_FAILURE.
    void saveChosenOptions(const char* name, QString& path, QByteArray& text)
    {
        manager->setBakerOptions(chosenOptions());
        path = dir.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(manager->saveConfiguration(path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        text = file.readAll();
    }
    OxTextureBakerMgr* manager = oxApp->getTextureBakerMgr();
    QTemporaryDir dir;
};

} // namespace

TEST(BakerOptionsRanges, applyingChangesBringsEveryValueIntoItsRange)
{
    OxBakerOptions options;
    // Values below a lower limit are raised to it: 0 by -4 becomes 1 by 1, and the bucket size,
    // shadow samples and pixel samples become 1.
    options.imageSize = QSize(0, -4);
    options.bucketSize = 0;
    options.shadowSamples = -1;
    options.xPixelSamples = 0.0f;
    options.shadingRate = -2.0f;
    // The trace depth shows the upper limit: 40 comes down to 16.
    options.rayTraceDepth = 40;
    // An image type that is not supported falls back to .tif.
    options.imageType = QStringLiteral(".exr");
    options.renderOrder = QStringLiteral("random");
    // The folder is given without its closing slash, which must have been added by the time it is
    // read back.
    options.setRenderImgFilePath(QStringLiteral("/out"));
    options.applyChanges();
    EXPECT_EQ(options.imageSize, QSize(1, 1));
    EXPECT_EQ(options.bucketSize, 1);
    EXPECT_EQ(options.shadowSamples, 1);
    EXPECT_FLOAT_EQ(options.xPixelSamples, 1.0f);
    EXPECT_FLOAT_EQ(options.shadingRate, 1.0f);
    EXPECT_EQ(options.rayTraceDepth, 16);
    EXPECT_EQ(options.imageType, QStringLiteral(".tif"));
    // The renderer is told any bucket order; the tab shows an unknown one as ZigZag.
    EXPECT_EQ(options.renderOrder, QStringLiteral("random"));
    EXPECT_EQ(options.getRenderImgFilePath(), QStringLiteral("/out/"));

    // Choices already in range must survive unchanged, so applying them is harmless however often
    // it happens.
    const OxBakerOptions chosen = chosenOptions();
    OxBakerOptions kept(chosen);
    kept.applyChanges();
    expectChoices(kept, chosen);
    // An empty folder has to stay empty: adding the slash here would turn "no folder chosen" into
    // the root folder.
    OxBakerOptions empty;
    empty.applyChanges();
    EXPECT_TRUE(empty.getRenderImgFilePath().isEmpty());
}

TEST_F(BakerConfiguration, aSavedFileIsSettingsTextThatLoadsBackEveryChoice)
{
    QString path;
    QByteArray text;
    ASSERT_NO_FATAL_FAILURE(saveChosenOptions("bake.kyx", path, text));
    OxSettings settings;
    ASSERT_TRUE(settings.fromString(QString::fromUtf8(text)));
    // Reading two values by key fixes the names used in the file, which a save and load through
    // the manager alone would not notice.
    EXPECT_EQ(settings.getIntValue(QStringLiteral("BucketSize")), 48);
    EXPECT_EQ(settings.getStringValue(QStringLiteral("ImagePath")), QStringLiteral("/baked/"));

    // The options are put back to defaults first, so that the choices found after loading can only
    // come from the file.
    manager->setBakerOptions(OxBakerOptions());
    ASSERT_TRUE(manager->loadConfiguration(path));
    expectChoices(*manager->getBakerOptions(), chosenOptions());
    // The folder in this path does not exist. Saving reports failure and does not create it.
    EXPECT_FALSE(manager->saveConfiguration(dir.filePath(QStringLiteral("missing/bake.kyx"))));
}

TEST_F(BakerConfiguration, aFileThatDoesNotReadLeavesTheOptionsAsTheyWere)
{
    QString saved;
    QByteArray cut;
    ASSERT_NO_FATAL_FAILURE(saveChosenOptions("saved.kyx", saved, cut));
    // Cut off inside a key: the text ends in an open string.
    cut.truncate(cut.indexOf("BucketSize") + 6);
    OxSettings otherKind;
    // Well-formed settings text that is not a whole configuration. It must be refused before its 8
    // replaces the bucket size of 48.
    otherKind.setIntValue(QStringLiteral("BucketSize"), 8);
    // The binary entry passes its length because it starts with a zero byte, at which a plain C
    // string would end.
    const QString files[] = {
        dir.filePath(QStringLiteral("missing.kyx")),
        write("damaged.kyx", cut),
        write("binary.kyx", QByteArray("\x00\x01\xff\xfe", 4)),
        write("other.kyx", otherKind.toString().toUtf8()),
    };
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        // All four files must fail without touching the options. Values applied while reading
        // would show up in the comparison that follows.
        EXPECT_FALSE(manager->loadConfiguration(file));
        expectChoices(*manager->getBakerOptions(), chosenOptions());
    }
}
