// The staged module loaded through the core's loader, as the application
// loads it, and the staged program running a script on the album.
#include "oxguid.h"
#include "oxstagedplugin.h"
#include "oxtesthelpers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Both tests walk this table, one to build the factories expected of the module and the other to
// build the names a script constructs. A row added here is therefore tested both ways. Each row is
// a class name followed by the text of its id.
const char* const g_classes[][2] = {
    {"LuRendAlbumPane", "0953D132-B45A-492c-AFA1-2FC384A85CCB"},
    {"OxRendAlbumAction", "8CF10511-B4E7-4878-B512-18C61AA25987"},
    {"OxRendAlbumPrefsIconSizeAction", "33A1AFC7-D999-40ee-8116-A2848179C808"},
    {"OxRendAlbumPrefsRendCntAction", "C0D35416-0817-401a-85B5-A78FAA88D3B2"},
    {"OxRendAlbumPrefsRendSizeAction", "7B461917-8EB7-4399-91C8-54FF06970E5F"},
    {"LuEditTextureAction", "CB46F9F1-67C8-4a6a-B2FD-061C83ABCC05"},
};

} // namespace

TEST(StagedRenderAlbum, answersItsEntryPointsWithThePluginObject)
{
    std::vector<oxtest::ExpectedFactory> factories;
    for (const auto& entry : g_classes)
        factories.push_back({entry[0], OxGUID::fromString(QLatin1String(entry[1]))});
    oxtest::expectStagedModule({QStringLiteral("oxrenderedit.so"), QStringLiteral("Render Album"), 0x01000820UL,
                                QStringLiteral("Capture Renders to an Album for viewing or editing"), factories});
}

// The staged program renders three times while a script's album pane
// captures. The application's temporary folder goes at a normal exit, so the
// script waits once it has printed the album's folder, and the program is
// stopped after the album's files were read.
TEST(StagedRenderAlbum, aHeadlessScriptMakesTheClassesAndCapturesThreeRenders)
{
    // Declared before the process and the guard, the folder is destroyed after them, so the
    // program has stopped before its script, frames and temporary files are deleted.
    QTemporaryDir folder;
    QFile script(folder.filePath(QStringLiteral("album.kya")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // This becomes the inside of a script array, as in 'LuRendAlbumPane', 'OxRendAlbumAction', and
    // so on. The comma left after the last name adds no element to the array.
    QString classList;
    for (const auto& entry : g_classes)
        classList += QStringLiteral("'%1', ").arg(QLatin1String(entry[0]));
    // Both places are filled by one call of arg, so a percent sign in the folder's path is not
    // taken for another place. The pane is made before the first render so that it exists to
    // capture all three. A failed render throws, and then the album line is not printed.
    script.write(QStringLiteral("var names = [ %1 ];\n"
                                "for (var i = 0; i < names.length; ++i) {\n"
                                "  var made = new this[names[i]]();\n"
                                "  print('made ' + names[i] + ' ' + (made != null) + ' ' + made.text);\n"
                                "}\n"
                                "var pane = new LuRendAlbumPane();\n"
                                "var camera = new OxBasicCamera();\n"
                                "Scene.addNode(camera);\n"
                                "for (var i = 1; i <= 3; ++i)\n"
                                "  if (!oxApp.getRenderMgr().renderToFile('%2/frame' + i + '.png', 40, 30, camera))\n"
                                "    throw new Error('render ' + i + ' failed');\n"
                                "print(pane.getHeaderText());\n"
                                "print('album ' + oxApp.getTempPath() + '/RenderAlbumTmp');\n"
                                "for (;;) {}\n")
                     .arg(classList, folder.path())
                     .toUtf8());
    // Closing writes out the buffered text, so the other process reads the whole script.
    script.close();

    QProcess nuvora;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NUVORA_APPDATA"), folder.filePath(QStringLiteral("appdata")));
    // The killed program's temporary folder goes with the test's.
    environment.insert(QStringLiteral("TMPDIR"), folder.path());
    nuvora.setProcessEnvironment(environment);
    nuvora.start(oxtest::stageFolder() + QStringLiteral("/bin/Nuvora"), {QStringLiteral("--headless"), script.fileName()});
    ASSERT_TRUE(nuvora.waitForStarted());
    QString output;
    QElapsedTimer waited;
    waited.start();
    // Output can arrive in pieces. Waiting for the newline as well as the word keeps a
    // half-received path from being taken for the album's folder.
    while (!output.contains(QLatin1String("album ")) || !output.endsWith(QLatin1Char('\n'))) {
        if (nuvora.state() == QProcess::NotRunning || waited.elapsed() > 120000)
            break;
        // The wait ends after a second even without output, so the loop looks again at whether the
        // program has exited or two minutes have passed.
        nuvora.waitForReadyRead(1000);
        output += QString::fromLocal8Bit(nuvora.readAllStandardOutput());
    }
    // The script does not end by itself, so the guard stops the program on every way out from
    // here, a failed ASSERT included.
    const auto stop = qScopeGuard([&nuvora] {
        nuvora.kill();
        nuvora.waitForFinished();
    });
    ASSERT_TRUE(output.contains(QLatin1String("album "))) << output.toStdString() << nuvora.readAllStandardError().toStdString();

    // The album line is printed last, so once it has arrived the lines about the classes and the
    // heading have arrived too.
    for (const auto& entry : g_classes)
        EXPECT_TRUE(output.contains(QStringLiteral("made %1 true").arg(QLatin1String(entry[0])))) << output.toStdString();
    EXPECT_TRUE(output.contains(QLatin1String("made OxRendAlbumPrefsRendCntAction true Number of Renders...")));
    EXPECT_TRUE(output.contains(QLatin1String("made LuEditTextureAction true Render Editor...")));
    EXPECT_TRUE(output.contains(QLatin1String(" Renders : 3 of 10\n"))) << output.toStdString();

    // Field 1 is the text after the first separator, so "album /tmp/x/RenderAlbumTmp" gives
    // "/tmp/x/RenderAlbumTmp" once the newline is trimmed. The match is case sensitive, so the
    // "Album" in the folder's own name does not split it.
    const QString album = output.section(QLatin1String("album "), 1).trimmed();
    const QStringList files = QDir(album).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files,
              QStringList({QStringLiteral("Render 1.jpg"), QStringLiteral("Render 2.jpg"), QStringLiteral("Render 3.jpg")}));
    // The paths follow the program text and reach it as sys.argv[1:]. An image that cannot be
    // opened raises an error and gives a non-zero exit code, which is why the code is checked
    // before the output.
    QStringList arguments = {QStringLiteral("-c"),
                             QStringLiteral("import sys\nfrom PIL import Image\nfor p in sys.argv[1:]:\n"
                                            "    i = Image.open(p)\n    print(i.format, i.size[0], i.size[1])\n")};
    for (const QString& file : files)
        arguments << QDir(album).filePath(file);
    const oxtest::ProcessResult opened = oxtest::runProgram(QStringLiteral("/usr/bin/python3"), arguments);
    ASSERT_EQ(opened.exitCode, 0) << opened.error.toStdString();
    EXPECT_EQ(opened.output, QStringLiteral("JPEG 40 30\nJPEG 40 30\nJPEG 40 30\n"));
}
