// Long work as a user meets it in the window: a big mesh exported as OBJ
// shows moving progress while the window keeps handling its events, holds
// back input to the window but for the status bar's Cancel, and a Cancel
// there leaves no file behind; every exporter cancelled keeps the old file,
// every importer cancelled the scene.
#include "oxapplicationtest.h"

#include "oxapp.h"
#include "oxdefaultmaterial.h"
#include "oxexporter.h"
#include "oxexportmgr.h"
#include "oxfileiosettings.h"
#include "oximporter.h"
#include "oximportmgr.h"
#include "oxlevelsmesh.h"
#include "oxmainwindow.h"
#include "oxpolymesh.h"
#include "oxprogresswgt.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxundostack.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// A flat grid of `rows` by `columns` quads.
OxPolyMesh* grid(int rows, int columns)
{
    auto* mesh = new OxPolyMesh;
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c)
            mesh->addVertex(OxVec3(float(c), float(r), 0));
    mesh->beginEdit(true);
    mesh->activateMaterial(0);
    const int width = columns + 1;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            mesh->startFace();
            for (int v : {r * width + c, r * width + c + 1, (r + 1) * width + c + 1, (r + 1) * width + c})
                mesh->addFaceEdge(v, -1, -1);
            mesh->finishFace();
        }
    mesh->finishEdit();
    return mesh;
}

class ProgressInTheWindow : public oxtest::ApplicationTest {
protected:
    void SetUp() override
    {
        oxtest::ApplicationTest::SetUp();
        // Enough rows that writing them takes many of the window's event rounds.
        oxtest::addMeshProp(QStringLiteral("strip"), grid(500, 600), {new OxDefaultMaterial(QStringLiteral("paint"))});
    }
    // File > Export… to `path` with the options dialog answered OK.
    void exportThroughMenu(const QString& path)
    {
        OxQuestions::reset();
        OxQuestions::queueFile(path);
        OxQuestions::queueDialogResult(QDialog::Accepted);
        triggerMenu(QStringLiteral("File/Export..."));
    }
    QPushButton* cancelButton() const { return window->findChild<OxProgressWgt*>()->getCancelButton(); }
    // Presses the progress's Cancel as a user does, as soon as the work lets the window's events through.
    void cancelOnStart(bool& clicked)
    {
        QObject::connect(oxApp, &OxApp::progressStarted, &scope, [this, &clicked] {
            clicked = true;
            QTimer::singleShot(0, window, [this] { QTest::mouseClick(cancelButton(), Qt::LeftButton); });
        });
    }
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The context of the tests' connections to the application: they end
    // with the test, although the window lives on when tests share a process.
    QObject scope;
};

TEST_F(ProgressInTheWindow, AnObjExportMovesItsProgressAndKeepsTheWindowLive)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("strip.obj"));
    QList<int> values;
    QObject::connect(oxApp, &OxApp::progressChanged, &scope, [&values](int value, int) {
        if (values.isEmpty() || values.last() != value)
            values << value;
    });
    // A timer of the window's that runs while the export does, and a click on the menu bar meanwhile.
    int ticks = 0;
    bool menuOpened = false;
    bool cancelShown = false;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, window, [&] {
        if (!oxApp->progressIsActive())
            return;
        if (++ticks == 2) {
            QMenuBar* bar = window->menuBar();
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(bar->actions().first()).center());
            menuOpened = QApplication::activePopupWidget() != nullptr;
            cancelShown = cancelButton()->isVisible();
        }
    });
    ticker.start(0);
    exportThroughMenu(path);
    ticker.stop();
    ASSERT_TRUE(QFile::exists(path)) << OxQuestions::askedQuestions().join('\n').toStdString();
    EXPECT_GT(values.size(), 20) << "the progress moves within the one big mesh";
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_GT(ticks, 3) << "the window's events are handled while the export runs";
    EXPECT_FALSE(menuOpened) << "no menu opens while the export runs";
    EXPECT_TRUE(cancelShown);
}

TEST_F(ProgressInTheWindow, ACancelledObjExportWritesNothingAndSaysSo)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("strip.obj"));
    bool clicked = false;
    cancelOnStart(clicked);
    exportThroughMenu(path);
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("strip.mtl"))));
    EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("Export cancelled"));
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
    EXPECT_FALSE(oxApp->progressIsActive());
    screenshot(QStringLiteral("cancelled"));
}

TEST_F(ProgressInTheWindow, AnFbxExportCancelledInTheWindowKeepsTheOldFile)
{
    ASSERT_NE(importSampleFigure(), nullptr);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("scene.fbx"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old scene") > 0);
    old.close();
    bool clicked = false;
    cancelOnStart(clicked);
    exportThroughMenu(path);
    EXPECT_TRUE(clicked);
    EXPECT_EQ(contents(path), QByteArray("old scene"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"scene.fbx"});
    EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("Export cancelled"));
    EXPECT_TRUE(oxApp->getExportMgr()->getLastError().endsWith(QStringLiteral("was cancelled")));
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
    EXPECT_FALSE(oxApp->progressIsActive());
    screenshot(QStringLiteral("cancelled"));
}

// Each exporter, cancelled as its progress starts, returns the cancel code,
// says so, and leaves the old file byte for byte, with nothing beside it.
TEST_F(ProgressInTheWindow, EachExporterCancelledAtItsFirstStepKeepsTheOldFile)
{
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr);
    // The BVH exporter writes the one selected figure.
    oxScene->selectOnly(figure);
    struct Case {
        const char* file;
        // The options given; the exporters that ask in any case get an OK.
        std::initializer_list<std::pair<const char*, int>> options;
        bool asks;
    };
    const Case cases[] = {
        {"figure.obj", {{"RunSilent", 1}}, false},
        {"figure.fbx", {{"RunSilent", 1}, {"FileBinary", 0}}, false},
        {"own.dae", {{"RunSilent", 1}, {"ExportProfile", 0}}, false},
        {"generic.dae", {{"RunSilent", 1}, {"ExportProfile", 1}}, false},
        {"figure.u3d", {}, true},
        {"figure.bvh", {}, true},
    };
    QObject::connect(oxApp, &OxApp::progressStarted, &scope, [] { oxApp->cancelProgress(); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QTemporaryDir folder;
        const QString path = folder.filePath(QLatin1String(c.file));
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old file") > 0);
        old.close();
        OxFileIOSettings options;
        for (const auto& [key, value] : c.options)
            key == std::string("ExportProfile") ? options.setFloatValue(QLatin1String(key), float(value))
                                                : options.setIntValue(QLatin1String(key), value);
        OxQuestions::reset();
        if (c.asks)
            OxQuestions::queueDialogResult(QDialog::Accepted);
        std::unique_ptr<OxExporter> exporter(oxApp->getExportMgr()->findExporter(path));
        ASSERT_NE(exporter, nullptr);
        EXPECT_EQ(oxApp->getExportMgr()->exportWith(*exporter, path, false, &options), unsigned(OxExporter::WriteCancelled));
        EXPECT_EQ(oxApp->getExportMgr()->getLastError(), QStringLiteral("The export of %1 was cancelled").arg(path));
        EXPECT_EQ(contents(path), QByteArray("old file"));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{QLatin1String(c.file)});
        EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("Export cancelled"));
        EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
        EXPECT_FALSE(oxApp->progressIsActive());
    }
}

// Each importer, cancelled as its progress starts, returns the cancel code,
// says so, and leaves the scene as it was, with no undo step.
TEST_F(ProgressInTheWindow, EachImporterCancelledAtItsFirstStepLeavesTheScene)
{
    ASSERT_NE(importSampleFigure(), nullptr);
    QTemporaryDir folder;
    for (const char* written : {"figure.obj", "figure.dae"})
        exportTo(folder.filePath(QLatin1String(written)));
    QObject::connect(oxApp, &OxApp::progressStarted, &scope, [] { oxApp->cancelProgress(); });
    const QString files[] = {
        folder.filePath(QStringLiteral("figure.obj")),
        folder.filePath(QStringLiteral("figure.dae")),
        QStringLiteral(NUVORA_SOURCE_DIR "/examples/sample/Runtime/Libraries/Character/sample/Blockman.cr2"),
    };
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        const int nodes = oxScene->getNumNodes();
        const int steps = oxUndoStack->count();
        OxQuestions::reset();
        EXPECT_EQ(oxApp->getImportMgr()->importFile(path, false), unsigned(OxImporter::ReadCancelled));
        EXPECT_EQ(oxApp->getImportMgr()->getLastError(), QStringLiteral("The import of %1 was cancelled").arg(path));
        EXPECT_EQ(oxScene->getNumNodes(), nodes);
        EXPECT_EQ(oxUndoStack->count(), steps);
        EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("Import cancelled"));
        EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
        EXPECT_FALSE(oxApp->progressIsActive());
    }
}

} // namespace
