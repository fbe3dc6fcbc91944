/*
 * Drives the OBJ export options frame through its real widgets: settings go in with
 * setFrameOptions, the controls are read or clicked by object name, and getFrameOptions or
 * getLodSettings gives back what an export would receive. One test runs OxObjExporter::write with
 * a queued dialog answer and reads the files it wrote. The tests share the global scene, the
 * question queue, an application setting and the exporter's saved options, so the fixture resets
 * these around each test and none depends on the one before it.
 */
#include "oxappsettings.h"
#include "oxcolladatools.h"
#include "oxdefaultmaterial.h"
#include "oxfileiodlg.h"
#include "oxfileiosettings.h"
#include "oxlevelsmesh.h"
#include "oxlodsettingsbuttongroup.h"
#include "oxlodsettingslistview.h"
#include "oxmrmmesh.h"
#include "oxobject.h"
#include "oxobjexporter.h"
#include "oxobjexportframe.h"
#include "oxobjexportlodoptions.h"
#include "oxobjexportpresetwgt.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxsettingslistclicks.h"
#include "oxshape.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

using oxtest::MeshLevel;

// Looks for a group box first, because a checkable QGroupBox is not a QAbstractButton and the
// second lookup would miss it. A name that neither lookup finds fails the test and counts as
// unchecked.
bool isChecked(const OxOBJExportFrame& frame, const char* name)
{
    if (const auto* box = frame.findChild<QGroupBox*>(QLatin1String(name)))
        return box->isChecked();
    const auto* button = frame.findChild<QAbstractButton*>(QLatin1String(name));
    // Non-fatal on purpose: gtest's ASSERT macros return void and cannot be used in a function
    // returning bool. The next line therefore guards against null itself.
    EXPECT_NE(button, nullptr) << name;
    return button && button->isChecked();
}

// Keys left out stay absent instead of false, which lets a case tell the frame's default from a
// stored false.
OxFileIOSettings optionsWith(std::initializer_list<std::pair<const char*, bool>> flags)
{
    OxFileIOSettings options;
    for (const auto& flag : flags)
        options.setBoolValue(QLatin1String(flag.first), flag.second);
    return options;
}

class ObjExportFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        OxQuestions::reset();
        // This value lives in the application's settings and outlasts a frame, so it is put back
        // before each test.
        OxAppSettings(QStringLiteral("ExportWavefrontOBJ")).setBoolValue(QStringLiteral("ShowIndividualSettings"), false);
    }
    void TearDown() override
    {
        oxScene->clear();
        OxQuestions::reset();
        // An accepted export leaves its options saved. Writing an empty set over them keeps them
        // from becoming the starting options of a later test.
        OxObjExporter().saveOptions(OxFileIOSettings());
    }
};

} // namespace

// The controls as options show them, with the rules that keep one grouping
// and one map choice checked.
TEST_F(ObjExportFrame, optionsShowWithOneGroupingAndOneMapChoice)
{
    // Only the controls listed in `shown` are compared; one that a case leaves out may have either
    // state.
    struct Case {
        const char* what;
        OxFileIOSettings options;
        std::vector<std::pair<const char*, bool>> shown;
    };
    // In "no grouping key" GroupGeom is stored as false and no other grouping is named. The radio
    // then falls back to GroupGeom, since one must be checked, and the missing choice shows in
    // WriteG, which goes unchecked although it was stored as true.
    const Case cases[] = {
        {"no keys: the defaults",
         {},
         {{"IgnoreInvisible", true},
          {"WriteVT", true},
          {"WriteVN", false},
          {"WriteG", true},
          {"GroupGeom", true},
          {"WriteUsemtl", true},
          {"WriteMtllib", true},
          {"NoMaps", true},
          {"CollectMaps", false}}},
        {"no grouping key",
         optionsWith({{"GroupGeom", false}, {"WriteG", true}}),
         {{"GroupGeom", true}, {"GroupNodes", false}, {"WriteG", false}}},
        {"surfaces",
         optionsWith({{"GroupSurfaces", true}, {"GroupGeom", false}}),
         {{"GroupSurfaces", true}, {"GroupGeom", false}, {"WriteG", true}}},
        {"both map keys false",
         optionsWith({{"CollectMaps", false}, {"ConvertMaps", false}}),
         {{"NoMaps", true}, {"CollectMaps", false}, {"ConvertMaps", false}}},
        {"converting",
         optionsWith({{"ConvertMaps", true}, {"WriteMtllib", false}, {"WriteUsemtl", false}}),
         {{"ConvertMaps", true}, {"NoMaps", false}, {"WriteMtllib", false}, {"WriteUsemtl", false}}},
    };
    // One frame serves all the cases, so a control that loading fails to reset shows up as a
    // leftover.
    OxOBJExportFrame frame;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Loaded after other options, as the next dialog of a session is.
        OxFileIOSettings before = optionsWith({{"GroupNodes", true}, {"GroupGeom", false}, {"CollectMaps", true}});
        // Checks GroupNodes and CollectMaps first. A case expecting GroupGeom or NoMaps then
        // passes only if loading moves the choice back; on a fresh frame the defaults alone could
        // satisfy it.
        frame.setFrameOptions(before);
        OxFileIOSettings options = c.options;
        frame.setFrameOptions(options);
        for (const auto& control : c.shown)
            EXPECT_EQ(isChecked(frame, control.first), control.second) << control.first;
    }
    // The rest only produces a picture to look at. Events are processed before adjustSize so that
    // the newly shown controls are laid out when the frame is measured.
    frame.getPresetWidget()->setShowIndividualSettings(true);
    frame.show();
    QApplication::processEvents();
    frame.adjustSize();
    oxtest::saveArtefact(frame.grab().toImage(), QStringLiteral("objexport-frame.png"));
}

// Storing writes every control's key, the grouping radios also under an
// unchecked "Write Groups" box; caller keys no control stands for stay.
TEST_F(ObjExportFrame, storingWritesEveryKeyAlsoUnderAnUncheckedBox)
{
    OxOBJExportFrame frame;
    OxFileIOSettings options = optionsWith({{"WriteG", false}, {"GroupNodes", true}, {"GroupGeom", false}, {"WriteVN", true}});
    frame.setFrameOptions(options);
    // The unchecked WriteG disables the grouping radios, yet their state must still be stored
    // below.
    EXPECT_FALSE(frame.findChild<QAbstractButton*>(QStringLiteral("GroupNodes"))->isEnabled());
    OxFileIOSettings stored;
    // Stands for a key that the caller owns; it must still be there after the frame has written
    // its own.
    stored.setBoolValue(QStringLiteral("SelectedFigureOnly"), true);
    frame.getFrameOptions(stored);
    const std::pair<const char*, bool> expected[] = {
        {"WriteG", false}, {"GroupNodes", true}, {"GroupGeom", false},   {"GroupSurfaces", false}, {"GroupSingle", false},
        {"WriteVN", true}, {"WriteVT", true},    {"CollectMaps", false}, {"ConvertMaps", false},   {"SelectedFigureOnly", true},
        {"SwapYZ", false},
    };
    // The default passed in is the opposite of the expected value, so a missing key fails too. For
    // GroupNodes, expected true, an absent key would read as false.
    for (const auto& key : expected)
        EXPECT_EQ(stored.getBoolValue(QLatin1String(key.first), !key.second), key.second) << key.first;
    // The options loaded above name no preset, so this one comes from the frame itself.
    EXPECT_EQ(stored.getStringValue(QStringLiteral("Preset")), QStringLiteral("Veltra (1 unit = 8ft)"));
}

// Whether the individual settings are shown passes from one dialog to the next.
TEST_F(ObjExportFrame, showingTheIndividualSettingsIsRemembered)
{
    // True comes first because the fixture starts from false; the false that follows must then
    // replace a remembered true.
    for (bool show : {true, false}) {
        SCOPED_TRACE(show);
        OxFileIOSettings options;
        {
            // The first frame is destroyed before the next one is built, so the choice can pass
            // only through the options or the application's settings.
            OxOBJExportFrame first;
            first.setFrameOptions(options);
            first.getPresetWidget()->setShowIndividualSettings(show);
            first.getFrameOptions(options);
        }
        OxOBJExportFrame next;
        next.setFrameOptions(options);
        EXPECT_EQ(next.getPresetWidget()->showIndividualSettings(), show);
    }
}

// The "LOD Levels" tab lists the scene's multi-resolution meshes and hands
// over only the levels changed on it.
TEST_F(ObjExportFrame, theLevelsTabHandsOverTheChangedLevels)
{
    OxMRMMesh* levels = oxtest::makeLevelsMesh({MeshLevel{}, MeshLevel{QStringLiteral("Low"), {}}});
    OxNode* tower = oxtest::addMeshProp(QStringLiteral("tower"), levels, {new OxDefaultMaterial});
    OxOBJExportFrame frame;
    frame.show();
    OxTArray<OxLodSetting> records;
    // A record put in beforehand shows that getLodSettings empties the array: with no level
    // changed the count must drop from 1 to 0.
    records.add(OxLodSetting{});
    frame.getLodSettings(records, true);
    EXPECT_EQ(records.getNum(), 0);
    frame.findChild<QTabWidget*>()->setCurrentWidget(frame.getLodOptions());
    OxLodSettingsListView* list = frame.getLodOptions()->getLodPage()->getListView();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    // Choice 1 is "Low", the second level. The returned text names the choices offered, and the
    // index comes back as exportLevel 1 below.
    EXPECT_EQ(oxtest::clickAndChoose(list, list->topLevelItem(0), OxLodSettingsListView::ExportColumn, 1),
              QStringLiteral("Base / Low"));
    frame.getLodSettings(records, true);
    ASSERT_EQ(records.getNum(), 1);
    EXPECT_EQ(records[0].node, tower);
    EXPECT_EQ(records[0].exportLevel, 1);
    // Choosing an export level leaves the level shown in the scene at 0.
    EXPECT_EQ(records[0].sceneLevel, 0);
}

// An accepted dialog with surface grouping and "Collect Maps" in the
// caller's options: the frame hands them to the run, which writes them.
TEST_F(ObjExportFrame, anAcceptedDialogWritesWhatItsOptionsSay)
{
    OxTestFolder folder;
    OxMRMMesh* levels = oxtest::addTowerAndPlank(folder.filePath(QStringLiteral("paint.png")));
    ASSERT_NE(levels, nullptr);
    // Makes another level active before the run, so that the check after it can tell that
    // exporting leaves the scene's own level alone.
    levels->setActiveFacetSet(2);

    const QString path = folder.filePath(QStringLiteral("answered.obj"));
    OxFileIOSettings options = optionsWith({{"GroupSurfaces", true}, {"GroupGeom", false}, {"CollectMaps", true}});
    // Answers the dialog in advance, so write() does not wait for a user. That no answer is
    // pending afterwards shows that the dialog was really opened.
    OxQuestions::queueDialogResult(QDialog::Accepted);
    ASSERT_EQ(OxObjExporter().write(path, &options), 0u);
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    EXPECT_EQ(levels->getActiveFacetSetId(), 2);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLocal8Bit(file.readAll());
    // With MultilineOption the ^ matches at every line start, so this counts face lines; the total
    // of 4 is also what Assimp must find below.
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("^f "), QRegularExpression::MultilineOption)), 3 + 1)
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\ng paint\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\ng wood\n"))) << text.toStdString();
    QFile library(folder.filePath(QStringLiteral("answered.mtl")));
    ASSERT_TRUE(library.open(QIODevice::ReadOnly));
    const QString mtl = QString::fromLocal8Bit(library.readAll());
    // The match ends at the dot, leaving the collected picture's file type open.
    EXPECT_TRUE(mtl.contains(QStringLiteral("map_Kd Maps/paint."))) << mtl.toStdString();
    EXPECT_EQ(QDir(folder.filePath(QStringLiteral("Maps"))).entryList(QDir::Files).size(), 1);
    if (OxColladaTools::hasAssimp())
        EXPECT_EQ(OxColladaTools::assimpFaceCount(path), 4);
    // Accepting the dialog must also save its options, which are read back here through a new
    // exporter.
    OxFileIOSettings saved;
    OxObjExporter().getSavedOptions(saved);
    EXPECT_TRUE(saved.getBoolValue(QStringLiteral("GroupSurfaces"), false));
    EXPECT_TRUE(saved.getBoolValue(QStringLiteral("CollectMaps"), false));
}

// Showing the individual settings in an open dialog makes room for them.
TEST_F(ObjExportFrame, theDialogGrowsToShowTheIndividualSettings)
{
    auto* frame = new OxOBJExportFrame;
    OxFileIOSettings options;
    frame->setFrameOptions(options);
    OxFileIODlg dialog(frame);
    dialog.show();
    // Lets the dialog settle at its size without the individual settings, so that it really has to
    // grow afterwards.
    QApplication::processEvents();
    frame->getPresetWidget()->setShowIndividualSettings(true);
    QApplication::processEvents();
    // The lowest control, at the bottom of the right column, lies inside the dialog.
    const QWidget* lowest = frame->findChild<QAbstractButton*>(QStringLiteral("ConvertMaps"));
    // Maps the control's lower edge into the dialog: a control 20 high at y = 300 ends at 320, so
    // the dialog must be at least 320 high.
    EXPECT_LE(lowest->mapTo(&dialog, QPoint(0, lowest->height())).y(), dialog.height());
    // And every shown button is whole: as wide as its text asks and inside the dialog.
    for (const QAbstractButton* button : frame->findChildren<QAbstractButton*>()) {
        // Hidden buttons may not have been laid out, so their sizes and positions prove nothing.
        if (!button->isVisible())
            continue;
        SCOPED_TRACE(button->text().toStdString());
        EXPECT_GE(button->width(), button->sizeHint().width());
        EXPECT_LE(button->mapTo(&dialog, QPoint(button->width(), 0)).x(), dialog.width());
    }
}
