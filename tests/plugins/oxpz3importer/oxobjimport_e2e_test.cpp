/*
 * Runs the real program on OBJ files and checks what it leaves behind. A run gets its files either
 * from a script that calls the import manager or straight from the command line. The successful
 * runs save a scene, which expectSavedCube loads in the test process and compares with a direct
 * read of the same OBJ file. The failing run is judged by its exit code and its error output.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "oxdefaultmaterial.h"
#include "oxfileiosettings.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolyshape.h"
#include "oxscene.h"
#include "oxtestenvironment.h"
#include "oxtesthelpers.h"

#include "oxobjimporter.h"
#include "oxobjimporttest.h"
#include "oxobjtestdata.h"
#include "oxtestfolder.h"

namespace {

// A copy of the cube fixture with its material library in a fresh folder.
class ObjImportEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The library has to lie beside the OBJ file, because expectSavedCube looks for the red
        // material.
        for (const char* name : {"cube.obj", "cube.mtl"})
            ASSERT_TRUE(QFile::copy(objTestData(QLatin1String(name)), folder.filePath(QLatin1String(name))));
    }
    QString writeScript(const QString& text)
    {
        const QString path = folder.filePath(QStringLiteral("run.kya"));
        QFile file(path);
        // ASSERT works only in functions that return void, so a failed open is merely recorded
        // here. The file is flushed and closed when the function returns, before any run reads it.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return path;
    }
    oxtest::ProcessResult run(const QStringList& arguments)
    {
        // The appdata path lies in the test's own folder, so runs of different tests do not share
        // it.
        return oxtest::runNuvora(arguments, folder.filePath(QStringLiteral("appdata")));
    }
    // The node of the imported cube in a saved scene, checked against a direct read of the file.
    void expectSavedCube(const QString& scenePath)
    {
        OxScene saved;
        ASSERT_EQ(saved.loadScene(scenePath), OxScene::Ok) << saved.getLastError().toStdString();
        OxNode* node = saved.findNode(QStringLiteral("cube_8"));
        ASSERT_TRUE(node && node->getObject());
        // qobject_cast gives null for a null pointer as well as for another type, so the next
        // check covers both.
        auto* shape = qobject_cast<OxPolyShape*>(node->getObject()->getCurrentShape());
        ASSERT_TRUE(shape && shape->getPolyMesh());
        OxShape* read = nullptr;
        // The options must lead to the same geometry as the program's own import, or the
        // comparisons below fail.
        ASSERT_EQ(OxObjImporter().readGeometry(folder.filePath(QStringLiteral("cube.obj")), &read, oxObjTestOptions(243.84f)),
                  0u);
        // The shape that was read belongs to this function, and the pointer deletes it on every
        // way out.
        std::unique_ptr<OxPolyShape> direct(qobject_cast<OxPolyShape*>(read));
        ASSERT_TRUE(direct);
        EXPECT_EQ(oxDumpObjShape(*shape), oxDumpObjShape(*direct));
        EXPECT_EQ(shape->getPolyMesh()->getVertices(), direct->getPolyMesh()->getVertices());
        EXPECT_TRUE(shape->getPolyMesh()->sameFacetsAs(*direct->getPolyMesh()));
        EXPECT_EQ(shape->findMaterial(QStringLiteral("red"))->getDiffuseColor(), QColor(255, 0, 0));
    }
    // Removed with the fixture, along with the scripts, scenes and appdata inside it.
    QTemporaryDir folder;
};

TEST_F(ObjImportEndToEnd, AHeadlessScriptImportsAndSavesAndTheSceneReloadsWithTheSameMesh)
{
    const QString scenePath = folder.filePath(QStringLiteral("imported.kys"));
    // Each step throws when it fails, so the run ends with an error and its reason instead of
    // saving an incomplete scene.
    const QString script =
        writeScript(QStringLiteral("var importMgr = oxApp.getImportMgr();\n"
                                   "if (importMgr.importFile('%1') != 0) throw new Error(importMgr.getLastError());\n"
                                   "if (!Scene.saveScene('%2')) throw new Error(Scene.getLastError());\n")
                        .arg(folder.filePath(QStringLiteral("cube.obj")), scenePath));
    const oxtest::ProcessResult result = run({QStringLiteral("--headless"), script});
    ASSERT_EQ(result.exitCode, 0) << result.error.toStdString();
    // The run was a process of its own, so the plug-in has to be registered in this one too.
    oxRegisterObjImportPlugin();
    expectSavedCube(scenePath);
}

TEST_F(ObjImportEndToEnd, FilesOnTheCommandLineAreImportedThroughTheImportManager)
{
    const QString scenePath = folder.filePath(QStringLiteral("commandline.kys"));
    const QString script =
        writeScript(QStringLiteral("if (!Scene.saveScene('%1')) throw new Error(Scene.getLastError());\n").arg(scenePath));
    // The script only saves, so the cube in the scene can come from nowhere but the cube.obj
    // argument, which stands before the script.
    const oxtest::ProcessResult result = run({QStringLiteral("--headless"), folder.filePath(QStringLiteral("cube.obj")), script});
    ASSERT_EQ(result.exitCode, 0) << result.error.toStdString();
    oxRegisterObjImportPlugin();
    expectSavedCube(scenePath);
}

TEST_F(ObjImportEndToEnd, BadAndUnknownFilesOnTheCommandLineFailWithTheirReasonsOnce)
{
    // A refused file says why, once; only the file no importer takes cannot be opened.
    struct Bad {
        const char* file;
        const char* obj;
    };
    QStringList arguments{QStringLiteral("--headless")};
    // The first file has one vertex and asks for number 3. The second has two, so -1 and -2 name
    // the last and the first, and -3 points before the start.
    for (const Bad& b : {Bad{"bad.obj", "v 0 0 0\nf 1 2 3\n"}, Bad{"before.obj", "v 0 0 0\nv 1 0 0\nf -1 -2 -3\n"}}) {
        QFile bad(folder.filePath(QLatin1String(b.file)));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write(b.obj);
        arguments << bad.fileName();
    }
    // This file is never created.
    arguments << folder.filePath(QStringLiteral("notes.txt"));
    const oxtest::ProcessResult result = run(arguments);
    // The run fails as a whole, but the reasons of all three files are expected, so one bad file
    // must not stop the others from being tried.
    EXPECT_EQ(result.exitCode, 1);
    for (const char* reason : {"Bad vertex reference 3 (1 vertices in all) on line 2 in OxObjImporter",
                               "Bad vertex reference -3 (2 vertices so far) on line 3 in OxObjImporter",
                               "notes.txt: no importer accepts this file", "Cannot open"})
        EXPECT_EQ(result.error.count(QLatin1String(reason)), 1) << reason << " in " << result.error.toStdString();
}

} // namespace
