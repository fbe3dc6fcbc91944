// The "Quillen Pro" dialog end to end on the imported test figure: morph
// files read by the staged OBJ importer, the run on the first accept, the
// close by the run's log on the second; and pictures of it over the main window.
#include "bridgetestsupport.h"
#include "oxmorphsourcelist.h"
#include "oxquillendlg.h"
#include "quillentestrows.h"

#include "oxapp.h"
#include "oxappsettings.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxmorph.h"
#include "oxobject.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"
#include "oxtsharedpointer.h"
#include "oxvertexmesh.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// An OBJ file of the figure's bones, each its own group as imported, with
// the first vertex of the chest moved; `extra` vertices more in every group
// make it a file that matches no bone.
QString writeFigureMorph(OxTestFolder& folder, OxSkeleton* figure, const QString& name, int extra)
{
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    QByteArray obj;
    // OBJ indices count from 1 and run on through the groups. With bones of 8 and 6 vertices the
    // groups start at 1 and 9, and a third would start at 15.
    int first = 1;
    for (OxBone* bone : qAsConst(bones)) {
        QVector<OxVec3> vertices = bone->getObject()->getGeometry()->getVertices();
        // Just the chest differs from the figure, so that is the bone on which the tests look for
        // a morph.
        if (bone->getName() == QLatin1String("chest"))
            vertices[0] += OxVec3(0, 0, 0.5f);
        for (int i = 0; i < extra; ++i)
            vertices << OxVec3(9, 9, float(i));
        obj += "g " + bone->getName().toUtf8() + '\n';
        // Nine significant digits are enough to read a float back exactly, so the bones left alone
        // stay without a difference.
        for (const OxVec3& v : qAsConst(vertices))
            obj += "v " + QByteArray::number(v.x, 'g', 9) + ' ' + QByteArray::number(v.y, 'g', 9) + ' ' +
                   QByteArray::number(v.z, 'g', 9) + '\n';
        // A fan around the group's first vertex. With four vertices and first at 9 it writes "f 9
        // 10 11" and "f 9 11 12". The extra vertices are used by faces as well.
        for (int i = 1; i + 1 < vertices.size(); ++i)
            obj += "f " + QByteArray::number(first) + ' ' + QByteArray::number(first + i) + ' ' +
                   QByteArray::number(first + i + 1) + '\n';
        first += vertices.size();
    }
    // The base name matters, since the tests look for the morph and its control under it.
    return folder.write(name + QStringLiteral(".obj"), obj);
}

// The pixels of `image` inside `area` that are plainly red, as the log's "Error: " is.
int redPixels(const QImage& image, const QRect& area)
{
    int red = 0;
    // Clipping keeps pixelColor() within the image. QRect's right and bottom are inclusive, hence
    // the <= in the loops; an area outside the image gives an empty rectangle and a count of 0.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor color = image.pixelColor(x, y);
            // Pure red (255, 0, 0) counts, while a glyph edge blended half with white, about (255,
            // 128, 128), does not.
            if (color.red() > 200 && color.green() < 70 && color.blue() < 70)
                ++red;
        }
    return red;
}

// Each test gets a newly imported figure as the whole selection, since the dialog's run works on
// the selected nodes.
class QuillenDlgOnTheFigure : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        OxQuestions::reset();
        OxQuestions::setUnattended(true);
        OxAppSettings(QStringLiteral("QuillenPro")).removeValue(QStringLiteral("Nodes"));
        m_figure = bridgetest::importTestFigure(m_folder);
        // A fatal failure in SetUp skips the test body, so the tests use m_figure without checking
        // it. TearDown still runs.
        ASSERT_TRUE(m_figure) << "the test figure through the staged importer";
        oxScene->selectOnly(m_figure);
    }
    void TearDown() override
    {
        EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
        oxScene->clear();
        OxQuestions::reset();
    }
    OxMorph* morphOn(const char* bone, const QString& name) const
    {
        // Gives null when the bone has no object, no modifier of that name, or one that is not a
        // morph. The bone itself must exist, as the result of findBone() is used at once.
        OxObject* object = m_figure->findBone(QLatin1String(bone))->getObject();
        return object ? qobject_cast<OxMorph*>(object->findModifier(name)) : nullptr;
    }

    // A member, so the folder lasts for the whole test and serves the figure's import as well as
    // the morph files.
    OxTestFolder m_folder;
    OxSkeleton* m_figure = nullptr;
};

} // namespace

TEST_F(QuillenDlgOnTheFigure, theStandardFormMakesTheMorphsOfAFileAndClosesByTheRun)
{
    for (const quillentest::RunCase& entry : quillentest::runCases) {
        SCOPED_TRACE(entry.what);
        // Both passes share one figure. The names Smile0 and Smile1 keep the morph made in the
        // first pass from being found in the second, where none may exist.
        const QString name = QStringLiteral("Smile%1").arg(entry.extraVertices);
        const QString path = writeFigureMorph(m_folder, m_figure, name, entry.extraVertices);
        OxQuillenDlg dialog(nullptr, true, nullptr, nullptr);
        dialog.sourceList()->addFile(path);
        auto* scope = dialog.findChild<QComboBox*>(QStringLiteral("QuillenNodes"));
        // The first scope in both passes: the setting starts out removed, and the first pass
        // stores this same entry.
        EXPECT_EQ(scope->currentText(), QStringLiteral("All Group / Bone Matches in Figure"));
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.getAcceptButton()->click();
        ASSERT_TRUE(finished.isEmpty()) << "the log is shown first";
        const QString log = dialog.findChild<QTextBrowser*>()->toPlainText();
        EXPECT_TRUE(log.contains(QLatin1String(entry.logged))) << log.toStdString();
        const bool made = entry.result == QDialog::Accepted;
        EXPECT_EQ(morphOn("chest", name) != nullptr, made);
        // The control is a property of the figure, not of the chest, and bears the name of the
        // file.
        EXPECT_EQ(qobject_cast<OxFloatProperty*>(m_figure->findProperty(name)) != nullptr, made)
            << "the control on the selected figure";
        if (made) {
            // Set on the figure and read back from the chest's morph, so the link between the two
            // is tested and not just their presence.
            qobject_cast<OxFloatProperty*>(m_figure->findProperty(name))->setValue(1.0f);
            EXPECT_FLOAT_EQ(morphOn("chest", name)->getValueChannel()->getValue(), 1.0f) << "the control drives the morph";
        }
        dialog.getAcceptButton()->click();
        ASSERT_EQ(finished.size(), 1);
        EXPECT_EQ(finished[0][0].toInt(), entry.result);
    }
}

TEST_F(QuillenDlgOnTheFigure, anEmptyListRunsAnEmptyLogAndClosesAccepted)
{
    OxQuillenDlg dialog(nullptr, true, nullptr, nullptr);
    QSignalSpy finished(&dialog, &QDialog::finished);
    // With no sources the log stays empty, and a log without errors closes as accepted.
    dialog.getAcceptButton()->click();
    EXPECT_TRUE(dialog.findChild<QTextBrowser*>()->toPlainText().trimmed().isEmpty());
    dialog.getAcceptButton()->click();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0][0].toInt(), int(QDialog::Accepted));
}

// The user picks "Create Prop" with the keyboard: the list goes off and the
// first accept closes the dialog without a run.
TEST_F(QuillenDlgOnTheFigure, theBridgeFormsCreatePropClosesAtTheFirstAccept)
{
    // A clone, held here past the life of the dialog, so the figure's own chest mesh is not
    // involved.
    const OxTSharedPointer<OxVertexMesh> mesh(m_figure->findBone(QStringLiteral("chest"))->getObject()->getGeometry()->clone());
    OxQuillenDlg dialog(nullptr, false, mesh.get(), m_figure);
    auto* action = dialog.findChild<QComboBox*>(QStringLiteral("TessaroBridgehAction"));
    ASSERT_TRUE(action);
    EXPECT_TRUE(dialog.sourceList()->isEnabled());
    // Moves from entry 0 to entry 1. A key press counts as the user's choice, so the dialog has to
    // notice it by itself, with no direct call of actionChanged().
    QTest::keyClick(action, Qt::Key_Down);
    EXPECT_EQ(dialog.getAction(), QStringLiteral("Create Prop"));
    EXPECT_FALSE(dialog.sourceList()->isEnabled());
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.getAcceptButton()->click();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0][0].toInt(), int(QDialog::Accepted));
    // Closing at once must leave the chest without a morph.
    EXPECT_FALSE(morphOn("chest", QStringLiteral("TessaroMorph")));
}

namespace {
// Adds nothing to the main window fixture, so a test that depends on a setting or on the queue
// resets it itself.
class QuillenDlgOverTheMainWindow : public oxtest::MainWindowTest {};
} // namespace

TEST_F(QuillenDlgOverTheMainWindow, picturesOfTheOptionsAndOfTheLogAfterAFailedSource)
{
    OxQuillenDlg dialog(window, true, nullptr, nullptr);
    dialog.resize(640, 720);
    // A path that does not exist makes the run fail, which puts an error into the log.
    dialog.sourceList()->addFile(QStringLiteral("/missing/smile.obj"));
    dialog.sourceList()->topLevelItem(0)->setExpanded(true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    settle();
    const QImage options = dialog.grab().toImage();
    oxtest::saveArtefact(options, QStringLiteral("quillen-options.png"));
    // No red before the run, so red pixels found later come from what the run has shown.
    EXPECT_EQ(redPixels(options, options.rect()), 0);

    dialog.getAcceptButton()->click();
    settle();
    const QImage log = dialog.grab().toImage();
    oxtest::saveArtefact(log, QStringLiteral("quillen-log.png"));
    auto* browser = dialog.findChild<QTextBrowser*>();
    EXPECT_TRUE(browser->toPlainText().contains(QLatin1String("Error: "))) << browser->toPlainText().toStdString();
    // The picture starts at the dialog's corner, so the browser's rectangle is mapped into the
    // dialog's coordinates.
    const QRect area(browser->mapTo(&dialog, QPoint(0, 0)), browser->size());
    // A low bound and not an exact count, because the number of pixels depends on font and
    // rendering.
    EXPECT_GT(redPixels(log, area), 20) << "the red \"Error: \"";
    // Equal counts for the whole picture and for the browser mean that no red lies outside it.
    EXPECT_EQ(redPixels(log, log.rect()), redPixels(log, area)) << "red only in the log";
    dialog.getAcceptButton()->click();
    EXPECT_EQ(dialog.result(), int(QDialog::Rejected));
}

// "Choose Files..." asks through the main window's chooser and remembers the folder of the first file.
TEST_F(QuillenDlgOverTheMainWindow, chosenGeometryFilesBecomeSourcesAndTheirFolderIsRemembered)
{
    OxAppSettings(QStringLiteral("QuillenPro")).removeValue(QStringLiteral("LastDirectory"));
    OxTestFolder folder;
    // Two different folders, so that the remembered one shows which file it was taken from.
    const QStringList files = {folder.write(QStringLiteral("a/head.obj"), "v 0 0 0\n"),
                               folder.write(QStringLiteral("b/arm.obj"), "v 0 0 0\n")};
    OxQuillenDlg dialog(window, true, nullptr, nullptr);
    OxQuestions::reset();
    // Queued after the reset, which would drop it.
    OxQuestions::queueFiles(files);
    dialog.findChild<QPushButton*>(QStringLiteral("QuillenBrowseBtn"))->click();
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList(QStringLiteral("Select Geometry Files for Morphs")));
    ASSERT_EQ(dialog.sourceList()->topLevelItemCount(), 2);
    EXPECT_EQ(dialog.sourceList()->topLevelItem(0)->text(1), files.last()) << "the last added on top";
    // The folder is a, that of the first file chosen, although b/arm.obj stands on top of the
    // list.
    EXPECT_EQ(OxAppSettings(QStringLiteral("QuillenPro")).getStringValue(QStringLiteral("LastDirectory")),
              folder.filePath(QStringLiteral("a")));
}

// With no folder remembered, the geometry chooser opens in the documents folder.
TEST_F(QuillenDlgOverTheMainWindow, theFirstChooseOpensTheDocumentsFolder)
{
    OxAppSettings(QStringLiteral("QuillenPro")).removeValue(QStringLiteral("LastDirectory"));
    OxQuillenDlg dialog(window, true, nullptr, nullptr);
    QString opened;
    // Set up beforehand because chooseFiles() blocks while the chooser is open; the timer fires in
    // the chooser's own event loop. It notes the folder and rejects the chooser, which lets
    // chooseFiles() return. If no file dialog is up, opened stays empty and the check below
    // reports it.
    QTimer::singleShot(0, [&opened] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (chooser) {
            opened = chooser->directory().absolutePath();
            chooser->reject();
        }
    });
    // Lets the real chooser appear instead of an answer from the queue.
    OxQuestions::setUnattended(false);
    dialog.chooseFiles();
    // Switched back before the ASSERT, which would leave the test early and keep the shared flag
    // off for later tests.
    OxQuestions::setUnattended(true);
    ASSERT_FALSE(opened.isEmpty()) << "the chooser was shown";
    // Compared as QDir, so a trailing slash makes no difference.
    EXPECT_EQ(QDir(opened), QDir(oxApp->getDocumentsPath()));
    EXPECT_EQ(dialog.sourceList()->topLevelItemCount(), 0) << "cancelled";
}
