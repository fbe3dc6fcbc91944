// Long work as a user meets it in the window: a big mesh exported as OBJ
// shows moving progress while the window keeps handling its events, holds
// back input to the window but for the status bar's Cancel, and a Cancel
// there leaves no file behind.
#include "oxapplicationtest.h"

#include "oxapp.h"
#include "oxdefaultmaterial.h"
#include "oxlevelsmesh.h"
#include "oxmainwindow.h"
#include "oxpolymesh.h"
#include "oxprogresswgt.h"
#include "oxquestions.h"
#include "oxscene.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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
    void exportObj(const QString& path)
    {
        OxQuestions::reset();
        OxQuestions::queueFile(path);
        OxQuestions::queueDialogResult(QDialog::Accepted);
        triggerMenu(QStringLiteral("File/Export..."));
    }
    QPushButton* cancelButton() const { return window->findChild<OxProgressWgt*>()->getCancelButton(); }
};

TEST_F(ProgressInTheWindow, AnObjExportMovesItsProgressAndKeepsTheWindowLive)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("strip.obj"));
    QList<int> values;
    QObject::connect(oxApp, &OxApp::progressChanged, window, [&values](int value, int) {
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
    exportObj(path);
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
    QObject::connect(oxApp, &OxApp::progressStarted, window, [&] {
        clicked = true;
        // Pressed as a user does, as soon as the export lets the window's events through.
        QTimer::singleShot(0, window, [this] { QTest::mouseClick(cancelButton(), Qt::LeftButton); });
    });
    exportObj(path);
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("strip.mtl"))));
    EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("Export cancelled"));
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
    EXPECT_FALSE(oxApp->progressIsActive());
    screenshot(QStringLiteral("cancelled"));
}

} // namespace
