// File > Export… of the sample figure as Wavefront OBJ, as a user does it in
// the window: the file and its library are written, outside readers take
// them, and File > Import… brings the welded figure back as one prop.
#include "oxapplicationtest.h"

#include "modaldialoganswer.h"
#include "oxcolladatools.h"
#include "oxfigurewelder.h"
#include "oxfileiodlg.h"
#include "oxfileioframe.h"
#include "oxlevelsmesh.h"
#include "oxmrmmesh.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxsettingslistclicks.h"
#include "oxskeleton.h"
#include "oxvertexmesh.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

class ObjExportInTheWindow : public oxtest::ApplicationTest {};

// The OBJ options frame of an open export dialog; null for another dialog.
QWidget* objFrame(QWidget* dialog)
{
    auto* fileDialog = qobject_cast<OxFileIODlg*>(dialog);
    QWidget* frame = fileDialog ? fileDialog->getFrame() : nullptr;
    return frame && frame->inherits("OxOBJExportFrame") ? frame : nullptr;
}

QAbstractButton* control(QWidget* frame, const char* key)
{
    return frame->findChild<QAbstractButton*>(QLatin1String(key));
}

TEST_F(ObjExportInTheWindow, theSampleFigureExportsAndComesBackAsOneProp)
{
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("figure.obj"));
    ASSERT_NO_FATAL_FAILURE(exportTo(path));
    screenshot(QStringLiteral("exported"));
    QFile library(folder.filePath(QStringLiteral("figure.mtl")));
    ASSERT_TRUE(library.open(QIODevice::ReadOnly));
    const QString mtl = QString::fromLocal8Bit(library.readAll());
    QStringList materials;
    auto names = QRegularExpression(QStringLiteral("^newmtl (\\S+)$"), QRegularExpression::MultilineOption).globalMatch(mtl);
    while (names.hasNext())
        materials << names.next().captured(1);
    EXPECT_EQ(materials.size(), 3) << mtl.toStdString();
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();

    // With the default options the figure's bones are appended as they are.
    const OxFigureWelder welder(figure, true, false, false, false);
    const int vertices = welder.geometry()->getNumVertices();
    if (OxColladaTools::hasAssimp()) {
        const OxColladaTools::Result info = OxColladaTools::assimpRawInfo(path);
        ASSERT_TRUE(info.ok()) << info.output.toStdString();
        for (const QString& material : qAsConst(materials))
            EXPECT_TRUE(info.output.contains(QLatin1Char('\'') + material + QLatin1Char('\''))) << material.toStdString();
        EXPECT_TRUE(info.output.contains(QRegularExpression(QStringLiteral("Faces:\\s+[1-9]"))));
    }

    const int nodes = oxScene->getNumNodes();
    importFile(path);
    ASSERT_EQ(oxScene->getNumNodes(), nodes + 1);
    OxObject* prop = oxScene->getNodeList().last()->getObject();
    ASSERT_TRUE(prop && prop->getGeometry());
    EXPECT_EQ(prop->getGeometry()->getNumVertices(), vertices);
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
}

// File > Export... with the options answered as a user does: surface
// grouping and "Collect Maps" ticked, level "Low" of a multi-resolution prop
// chosen on the "LOD Levels" tab. The file holds what those say, the scene
// keeps its level, and the next export opens with the same options ticked.
TEST_F(ObjExportInTheWindow, theOptionsChosenInTheFrameShapeTheFileAndComeBackNextTime)
{
    QTemporaryDir folder;
    OxMRMMesh* levels = oxtest::addTowerAndPlank(folder.filePath(QStringLiteral("paint.png")));
    ASSERT_NE(levels, nullptr);

    const QString path = folder.filePath(QStringLiteral("tower.obj"));
    OxQuestions::reset();
    OxQuestions::queueFile(path);
    const bool answered = oxtest::answerModalDialog(
        objFrame,
        [this](QWidget* dialog) {
            QWidget* frame = objFrame(dialog);
            control(frame, "ShowIndividualSettings")->click();
            control(frame, "GroupSurfaces")->click();
            control(frame, "CollectMaps")->click();
            screenshot(QStringLiteral("presets"));
            auto* tabs = frame->findChild<QTabWidget*>();
            tabs->setCurrentIndex(1);
            auto* list = frame->findChild<QTreeWidget*>(QStringLiteral("LodSettings_LV"));
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->topLevelItemCount(), 1);
            EXPECT_EQ(oxtest::clickAndChoose(list, list->topLevelItem(0), 2, 2), QStringLiteral("Base / Medium / Low"));
            EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("Low  "));
            screenshot(QStringLiteral("levels"));
            static_cast<OxFileIODlg*>(dialog)->getAcceptButton()->click();
        },
        [this] { triggerMenu(QStringLiteral("File/Export...")); });
    ASSERT_TRUE(answered);
    ASSERT_TRUE(QFile::exists(path)) << OxQuestions::askedQuestions().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(levels->getActiveFacetSetId(), 0);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLocal8Bit(file.readAll());
    QStringList groups;
    auto lines = QRegularExpression(QStringLiteral("^g (.*)$"), QRegularExpression::MultilineOption).globalMatch(text);
    while (lines.hasNext())
        groups << lines.next().captured(1);
    EXPECT_EQ(groups, (QStringList{QStringLiteral("paint"), QStringLiteral("wood")})) << text.toStdString();
    EXPECT_EQ(QDir(folder.filePath(QStringLiteral("Maps"))).entryList(QDir::Files).size(), 1);
    if (OxColladaTools::hasAssimp()) {
        // The "Low" level's three quads and the plank's one, the collected map named.
        EXPECT_EQ(OxColladaTools::assimpFaceCount(path), 4);
        const OxColladaTools::Result info = OxColladaTools::assimpRawInfo(path);
        EXPECT_TRUE(info.output.contains(QStringLiteral("'Maps/paint.jpg'"))) << info.output.toStdString();
    }

    OxQuestions::reset();
    OxQuestions::queueFile(folder.filePath(QStringLiteral("again.obj")));
    bool groupedBySurfaces = false, collecting = false;
    QStringList squeezed;
    ASSERT_TRUE(oxtest::answerModalDialog(
        objFrame,
        [&](QWidget* dialog) {
            QWidget* frame = objFrame(dialog);
            groupedBySurfaces = control(frame, "GroupSurfaces")->isChecked();
            collecting = control(frame, "CollectMaps")->isChecked();
            screenshot(QStringLiteral("reopened"));
            // Reopened, the radio groups keep their rows whole.
            for (QGroupBox* box : frame->findChildren<QGroupBox*>())
                for (QAbstractButton* button : box->findChildren<QRadioButton*>())
                    if (button->isVisible() && button->height() < button->sizeHint().height())
                        squeezed << box->title() + QStringLiteral(": ") + button->text();
            static_cast<QDialog*>(dialog)->reject();
        },
        [this] { triggerMenu(QStringLiteral("File/Export...")); }));
    EXPECT_TRUE(groupedBySurfaces);
    EXPECT_TRUE(collecting);
    EXPECT_TRUE(squeezed.isEmpty()) << squeezed.join(QStringLiteral(", ")).toStdString();
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("again.obj"))));
}

} // namespace
