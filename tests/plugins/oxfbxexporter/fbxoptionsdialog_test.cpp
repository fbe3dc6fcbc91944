/*
 * Exercises the FBX export options dialog offscreen through its child widgets and checks the
 * options object it edits, in both directions. A test stores values in the fixture's options,
 * calls open() to build a new dialog on them, then compares the controls; or it clicks controls or
 * calls readControls() and compares the option getters. Values must be stored before open(), since
 * that is when the controls take them up. Controls are found by object name, so the literal
 * strings in the tests must match those names exactly. Visibility is asked relative to the dialog,
 * so a control on a tab in the background can be told from one that is hidden itself.
 */
#include "luexportoptions.h"
#include "luoptionsdlg.h"
#include "oxq3buttongroup.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxtesthelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The dialog, shown offscreen, editing options of the test's own.
class FbxOptionsDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        OxQuestions::reset();
        options.resetDefaults();
    }
    void TearDown() override
    {
        // The dialog goes first, while the options it points to and the scene it was opened on are
        // still there.
        dialog.reset();
        oxScene->clear();
    }
    // Each call builds a fresh dialog on the same options and destroys the one before it, so
    // pointers to controls of an earlier dialog end here. Tests call it once per case of a loop,
    // and what the last case left in the options carries over unless it is set again.
    LuOptionsDlg& open()
    {
        dialog = std::make_unique<LuOptionsDlg>();
        dialog->setExportOptions(&options);
        dialog->resize(720, 520);
        dialog->show();
        return *dialog;
    }
    // Finds a child by both type and object name; the default type suits the check boxes, which
    // are asked for most. The null check is an EXPECT because an ASSERT cannot stand in a function
    // that returns a value.
    template <class Control = QCheckBox> Control* control(const char* name) const
    {
        auto* found = dialog->findChild<Control*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    bool checked(const char* name) const { return control<QAbstractButton>(name)->isChecked(); }
    // A click on the box or radio's indicator, at the button's left end.
    void click(const char* name) const
    {
        // The common base class lets one helper click check boxes, radios and push buttons. A real
        // mouse event is sent, rather than setChecked() being called, because the tests rely on
        // what the dialog does when a user clicks.
        QAbstractButton* button = control<QAbstractButton>(name);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
    }

    // Declared before the dialog, so it is also destroyed after it; the dialog keeps a plain
    // pointer to these options.
    LuExportOptions options;
    std::unique_ptr<LuOptionsDlg> dialog;
};

// The boxes the default options check, and those they leave unchecked.
const char* const kCheckedByDefault[] = {"Standard Motion Builder format",
                                         "Cameras",
                                         "Lights",
                                         "Props",
                                         "Figures",
                                         "Include Texture Definitions",
                                         "Include Active Morphs",
                                         "Weld Geometry",
                                         "Rigging",
                                         "Use Joint Weights",
                                         "Lock Conformers",
                                         "Animations (or Pose)",
                                         "Skip invisible geometry"};
// "Export as binary" stands in neither list, because its state depends on the embed box and is
// checked separately.
const char* const kUncheckedByDefault[] = {"Embed Textures (requires binary export)", "Selected Items only",
                                           "Copy texture images to folder"};

} // namespace

// "Set To Defaults" checks every default choice, the binary box only while
// the user can change it.
TEST_F(FbxOptionsDialog, setToDefaultsShowsTheDefaultOptions)
{
    // The first pass resets with the binary box free, the second with it locked by a click on the
    // embed box.
    for (const bool embedClicked : {false, true}) {
        SCOPED_TRACE(embedClicked);
        // Everything starts opposite to its default, including the format, so a box that the reset
        // overlooks shows up as a failure. The loop after open() confirms that starting point.
        options.setSceneNodes(0);
        options.setSceneComponents(0);
        options.setFigureComponents(0);
        options.setFigRigWeight(0);
        options.setSkipInvisibleGeom(false);
        options.setFileBinary(0);
        options.setFileNodeSelOnly(1);
        options.setFileCopyTex(1);
        options.setFileFormat(1);
        open();
        for (const char* name : kCheckedByDefault)
            EXPECT_FALSE(checked(name)) << name;
        if (embedClicked)
            click("Embed Textures (requires binary export)");
        click("Set To Defaults");
        for (const char* name : kCheckedByDefault)
            EXPECT_TRUE(checked(name)) << name;
        for (const char* name : kUncheckedByDefault)
            EXPECT_FALSE(checked(name)) << name;
        // The reset unchecks embedding but does not release the binary box, so after an embed
        // click it is still disabled. It is checked either way: by the reset in the first pass, by
        // the embed click in the second.
        EXPECT_EQ(control("Export as binary")->isEnabled(), !embedClicked);
        EXPECT_TRUE(checked("Export as binary"));
    }
}

// What readControls makes of every visible box checked, with the hidden
// active-morphs box as the options left it.
TEST_F(FbxOptionsDialog, theCheckedBoxesComposeTheBitSets)
{
    // The two cases differ only in the stored bit 0x4, which the hidden active-morphs box carries
    // through. It comes back as 0x4 in the scene components (0x10003 becomes 0x10007) and also
    // adds 0x2 to the figure components (0xC8 becomes 0xCA).
    const struct {
        unsigned storedSceneComponents;
        unsigned sceneComponents, figureComponents;
    } cases[] = {{0x0, 0x10003, 0xC8}, {0x4, 0x10007, 0xCA}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedSceneComponents);
        options.setSceneNodes(0);
        options.setSceneComponents(c.storedSceneComponents);
        // Starting with all sixteen low bits set proves that readControls() builds the set anew:
        // had it only added bits to the stored value, 0xFFFF would remain instead of 0xC8.
        options.setFigureComponents(0xFFFF);
        open();
        // Only the General page is searched, and hidden boxes are skipped so that the
        // active-morphs box keeps the state it took from the options.
        for (QCheckBox* box : dialog->getTabs()->widget(0)->findChildren<QCheckBox*>())
            if (box->isVisibleTo(dialog.get()))
                box->setChecked(true);
        dialog->readControls();
        EXPECT_EQ(options.getSceneNodes(), 0xFu);
        EXPECT_EQ(options.getSceneComponents(), c.sceneComponents);
        EXPECT_EQ(options.getFigureComponents(), c.figureComponents);
        EXPECT_EQ(options.getFileCopyTex(), 1);
        EXPECT_EQ(options.getFileNodeSelOnly(), 1);
        EXPECT_EQ(options.getFigRigWeight(), 1);
        EXPECT_TRUE(options.getSkipInvisibleGeom());
    }
}

// The two visible formats come back as they were chosen; a hidden one is
// shown but written back as the standard format.
TEST_F(FbxOptionsDialog, aHiddenFormatIsShownAndReadBackAsTheStandardOne)
{
    // For example, a stored 3 checks the hidden "AutoCAD DXF" radio, and readControls() then turns
    // the option into 0.
    const struct {
        int stored, read;
        const char* radio;
    } cases[] = {{0, 0, "Standard Motion Builder format"},
                 {1, 1, "Custom LightWave version"},
                 {2, 0, "3DS"},
                 {3, 0, "AutoCAD DXF"},
                 {4, 0, "Alias/Wavefront OBJ"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        options.setFileFormat(c.stored);
        open();
        EXPECT_TRUE(checked(c.radio));
        // Formats 0 and 1 are the ones on offer; from 2 upwards the radio exists but is hidden.
        EXPECT_EQ(control<QRadioButton>(c.radio)->isVisibleTo(dialog.get()), c.stored < 2);
        dialog->readControls();
        EXPECT_EQ(options.getFileFormat(), c.read);
    }
    // A click on a format writes it at once.
    click("Custom LightWave version");
    // The last case left the format at 0, and readControls() is not called after the click, so the
    // 1 can only come from the click itself.
    EXPECT_EQ(options.getFileFormat(), 1);
}

// Embedding needs the binary form: checking it checks and locks the binary
// box, unchecking frees the box and leaves it checked.
TEST_F(FbxOptionsDialog, embeddingLocksTheBinaryBoxUntilItIsUnchecked)
{
    // Opening shows this mismatched pair as stored: embedding is checked, yet the binary box stays
    // free and unchecked. The lock comes from clicking, not from loading.
    options.setFileEmbedTex(1);
    options.setFileBinary(0);
    open();
    EXPECT_TRUE(checked("Embed Textures (requires binary export)"));
    EXPECT_TRUE(control("Export as binary")->isEnabled());
    EXPECT_FALSE(checked("Export as binary"));

    // Embedding was loaded as checked, so this click turns it off and the next one turns it on,
    // which sets the binary option and locks its box.
    click("Embed Textures (requires binary export)");
    EXPECT_EQ(options.getFileEmbedTex(), 0);
    EXPECT_TRUE(control("Export as binary")->isEnabled());
    click("Embed Textures (requires binary export)");
    EXPECT_EQ(options.getFileEmbedTex(), 1);
    EXPECT_EQ(options.getFileBinary(), 1);
    EXPECT_TRUE(checked("Export as binary"));
    EXPECT_FALSE(control("Export as binary")->isEnabled());
    click("Embed Textures (requires binary export)");
    EXPECT_TRUE(control("Export as binary")->isEnabled());
    EXPECT_TRUE(checked("Export as binary"));
    EXPECT_EQ(options.getFileBinary(), 1);
    // The freed box takes clicks again, and its new state reaches the options at once.
    click("Export as binary");
    EXPECT_EQ(options.getFileBinary(), 0);
}

// The version row appears with the first version; the last version equal to
// FileVersion becomes current, and without versions FileVersion is emptied.
TEST_F(FbxOptionsDialog, theVersionRowOffersTheWritersVersions)
{
    options.setFileVersion(QStringLiteral("FBX200900"));
    open();
    EXPECT_FALSE(control<QComboBox>("Version")->isVisibleTo(dialog.get()));
    EXPECT_FALSE(control<QLabel>("Version:")->isVisibleTo(dialog.get()));
    dialog->readControls();
    EXPECT_EQ(options.getFileVersion(), QString());

    // The readControls() above emptied the version, so it is stored again before a new dialog,
    // which starts without versions, is opened.
    options.setFileVersion(QStringLiteral("FBX200900"));
    open();
    for (const char* version : {"FBX201000", "FBX200900", "FBX200611", "FBX200900"})
        dialog->addVersion(QLatin1String(version));
    auto* versions = control<QComboBox>("Version");
    EXPECT_TRUE(versions->isVisibleTo(dialog.get()));
    EXPECT_TRUE(control<QLabel>("Version:")->isVisibleTo(dialog.get()));
    // The wanted version was added at positions 1 and 3; each match becomes current as it is
    // added, so the later one stays selected.
    EXPECT_EQ(versions->currentIndex(), 3);
    dialog->readControls();
    EXPECT_EQ(options.getFileVersion(), QStringLiteral("FBX200900"));
}

// The dialog deletes only the options it made itself.
TEST_F(FbxOptionsDialog, handedOptionsAreNeverDeleted)
{
    auto first = std::make_unique<LuExportOptions>();
    auto second = std::make_unique<LuExportOptions>();
    // A QPointer turns null when its object is deleted, which lets the test see a deletion without
    // touching freed memory.
    QPointer<LuExportOptions> watchedFirst(first.get()), watchedSecond(second.get());
    auto owned = std::make_unique<LuOptionsDlg>();
    QPointer<LuExportOptions> own(owned->getExportOptions());
    owned->setExportOptions(first.get());
    // The options the dialog made for itself are deleted as soon as others are handed in, not when
    // the dialog ends.
    EXPECT_TRUE(own.isNull());
    owned->setExportOptions(second.get());
    // Handing in the same object twice must not delete it as though it were being replaced.
    owned->setExportOptions(second.get());
    EXPECT_EQ(owned->getExportOptions(), second.get());
    // The dialog is destroyed while both unique_ptrs still hold their options, so a null watcher
    // afterwards could only mean that the dialog deleted them.
    owned.reset();
    EXPECT_FALSE(watchedFirst.isNull());
    EXPECT_FALSE(watchedSecond.isNull());
}

// Every control stands under its name, with its help, shown or hidden; the
// four tabs are kept as pictures.
TEST_F(FbxOptionsDialog, everyControlIsFoundUnderItsName)
{
    open();
    EXPECT_EQ(dialog->getLabel(), QStringLiteral("Fbx Export Options"));
    // Names are compared exactly; the trailing space in "Texture Options " is part of the name.
    // The last column is the control's own visibility, not whether it can be used.
    const struct {
        const char* name;
        const char* className;
        bool visible;
    } controls[] = {
        {"Export File Type", "OxQ3ButtonGroup", true},
        {"Standard Motion Builder format", "QRadioButton", true},
        {"Custom LightWave version", "QRadioButton", true},
        {"3DS", "QRadioButton", false},
        {"AutoCAD DXF", "QRadioButton", false},
        {"Alias/Wavefront OBJ", "QRadioButton", false},
        {"Export as binary", "QCheckBox", true},
        {"Embed Textures (requires binary export)", "QCheckBox", true},
        {"Version", "QComboBox", false},
        {"Scene Components", "QGroupBox", true},
        {"Selected Items only", "QCheckBox", true},
        {"Include Active Morphs", "QCheckBox", false},
        {"Cameras", "QCheckBox", true},
        {"Lights", "QCheckBox", true},
        {"Props", "QCheckBox", true},
        {"Figures", "QCheckBox", true},
        {"Texture Options ", "QGroupBox", true},
        {"Include Texture Definitions", "QCheckBox", true},
        {"MultiTex Options", "QComboBox", false},
        {"Copy texture images to folder", "QCheckBox", true},
        {"Figure Options", "QGroupBox", true},
        {"Weld Geometry", "QCheckBox", true},
        {"Rigging", "QCheckBox", true},
        {"Use Joint Weights", "QCheckBox", true},
        {"Lock Conformers", "QCheckBox", true},
        {"Miscellaneous Options", "QGroupBox", true},
        {"Animations (or Pose)", "QCheckBox", true},
        {"Skip invisible geometry", "QCheckBox", true},
        {"Set To Defaults", "QPushButton", true},
    };
    QWidget* general = dialog->getTabs()->widget(0);
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        const QList<QWidget*> found = general->findChildren<QWidget*>(QLatin1String(c.name));
        // Exactly one match is required, so a name used twice on the page fails as well as a
        // missing one. The ASSERT also guards the found[0] below.
        ASSERT_EQ(found.size(), 1);
        EXPECT_STREQ(found[0]->metaObject()->className(), c.className);
        EXPECT_EQ(found[0]->isVisibleTo(dialog.get()), c.visible);
        // Plain group boxes need no help text. The second condition brings the button group back
        // in, should it count as a QGroupBox too.
        if (!qobject_cast<QGroupBox*>(found[0]) || qobject_cast<OxQ3ButtonGroup*>(found[0])) {
            EXPECT_TRUE(found[0]->whatsThis().startsWith(QStringLiteral("<b"))) << found[0]->whatsThis().toStdString();
        }
    }
    EXPECT_FALSE(control<QComboBox>("MultiTex Options")->isEnabled());
    EXPECT_EQ(control<QComboBox>("MultiTex Options")->itemText(0), QStringLiteral("Single Layer"));

    const QStringList titles{"General", "LOD Levels", "UV Sets", "Morphs"};
    ASSERT_EQ(dialog->getTabs()->count(), titles.size());
    EXPECT_EQ(dialog->getTabs()->widget(1)->objectName(), QStringLiteral("FbxExLodOptions"));
    EXPECT_EQ(dialog->getTabs()->widget(2)->objectName(), QStringLiteral("FbxExUvOptions"));
    EXPECT_EQ(dialog->getTabs()->widget(3)->objectName(), QStringLiteral("OXACOLLADAColladaMorphsOptionsPage"));
    // Each tab is made current and pending events are handled before the grab, so the picture
    // shows that tab laid out. "LOD Levels", for instance, is saved as fbxoptions-lodlevels.png.
    for (int i = 0; i < titles.size(); ++i) {
        EXPECT_EQ(dialog->getTabs()->tabText(i), titles[i]);
        dialog->getTabs()->setCurrentIndex(i);
        QApplication::processEvents();
        oxtest::saveArtefact(dialog->grab().toImage(), QStringLiteral("fbxoptions-%1.png").arg(titles[i].toLower().remove(' ')));
    }
}
