// The staged module loaded through the core's loader, as the application
// loads it, and the staged program making its device from a script.
#include "headlessscript.h"
#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxguid.h"
#include "oxstagedplugin.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The expected values are the module's file name, the plug-in's name, its version number, its
// description and its classes with their identifiers. A change to one of these in the plug-in has
// to be made here too.
TEST(StagedSixAxisDevice, answersItsEntryPointsWithThePluginObject)
{
    oxtest::expectStagedModule({QStringLiteral("ox3dconnexion.so"),
                                QStringLiteral("3D Connexion"),
                                0x01000820UL,
                                QStringLiteral("This plug-in provides support for 3D Connexion Devices in Nuvora."),
                                {{"Ox3DConnexion", OxGUID::fromString(QStringLiteral("5F355398-5EEF-4b89-B471-342580BD6C94"))}}});
    // Asks the application itself for the factory, so the class must be registered there and must
    // also answer for its base, OxDevice.
    EXPECT_TRUE(oxApp->findClassFactory(QStringLiteral("Ox3DConnexion"))->provides("OxDevice"));
}

// Runs in a process of its own, so a module loaded into this test program is no help: the staged
// program has to find the plug-in by itself.
TEST(StagedSixAxisDevice, aHeadlessScriptMakesTheDeviceByName)
{
    QTemporaryDir folder;
    // The script and its application data both go into the temporary folder and disappear with it.
    const oxtest::ProcessResult run = oxtest::runScriptIn(folder.path(), QStringLiteral("device.kya"),
                                                          "var device = new Ox3DConnexion();\n"
                                                          "print('made ' + device.getName());\n");
    // A script that fails to construct the device shows in the exit code; the printed name shows
    // that the object's methods can be called from a script as well.
    EXPECT_EQ(run.exitCode, 0) << run.error.toStdString();
    EXPECT_TRUE(run.output.contains(QLatin1String("made 3D Connexion"))) << run.output.toStdString();
}
