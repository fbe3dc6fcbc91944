#include "oxplugin.h"
#include "oxtesthelpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

extern "C" OxPlugin* getPluginDefinition();

namespace {

TEST(ShaderBuilderPlugin, describesItselfWithoutFactoriesYet)
{
    const OxPlugin* plugin = getPluginDefinition();
    EXPECT_EQ(plugin->getName(), QStringLiteral("Shader Builder"));
    EXPECT_EQ(plugin->getVersion(), 0x01090008ul);
    EXPECT_EQ(plugin->getDescription(),
              QStringLiteral("This plugin implements a visual development environment for constructing RenderMan "
                             "Shading Language (RSL) shaders and the associated support Oxa Scripts."));
    EXPECT_EQ(plugin->getNumClassFactories(), 0);
}

TEST(ShaderBuilderPlugin, isLoadedByTheStagedProgram)
{
    QTemporaryDir folder;
    const QString appData = folder.filePath(QStringLiteral("appdata"));
    const oxtest::ProcessResult result = oxtest::runNuvora({QStringLiteral("--headless")}, appData);
    EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
    QFile logFile(appData + QStringLiteral("/log.txt"));
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(logFile.readAll());
    EXPECT_TRUE(log.contains(QStringLiteral("Loaded plug-in Shader Builder"))) << log.toStdString();
    for (const QString& line : log.split(QLatin1Char('\n')))
        EXPECT_FALSE(line.contains(QStringLiteral("OxShaderBuilder")) && line.contains(QStringLiteral("skipped")))
            << line.toStdString();
    // Starting, the plug-in stamped and installed the built-in library.
    QFile stamp(appData + QStringLiteral("/ShaderBuilder/version.ox"));
    ASSERT_TRUE(stamp.open(QIODevice::ReadOnly));
    EXPECT_EQ(stamp.readAll(), QByteArray("\x08\x00\x09\x01", 4));
    EXPECT_TRUE(QFile::exists(appData + QStringLiteral("/ShaderBuilder/Shaders/Src/Surface/RiSpec/RI_Plastic.oxs")));
    EXPECT_TRUE(QFile::exists(appData + QStringLiteral("/ShaderBuilder/Blocks/Macros/Skin.oxb")));
}

} // namespace
