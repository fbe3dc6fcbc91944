// The "Shader Baker" tab on the offscreen platform, its dialogs and boxes
// answered through OxQuestions: what the controls write into the manager's
// options, what loaded options show, configuration files, and Bake.
#include "oxabstracttexturebaker.h"
#include "oxapp.h"
#include "oxbakeroptions.h"
#include "oxenumslider.h"
#include "oxfloatslider.h"
#include "oxintslider.h"
#include "oxmainwindowtest.h"
#include "oxquestions.h"
#include "oxsettings.h"
#include "oxshaderbakertap.h"
#include "oxtesthelpers.h"
#include "oxtexturebakermgr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

// The baker the tab finds by this class name; records each manual bake with
// the manager's options at that moment, or throws.
class Ox3DelightTextureBaker : public OxAbstractTextureBaker {
    Q_OBJECT
public:
    void bakeMaterials(const QList<OxMaterial*>&) override
    {
        // Recorded before the throw, so a failed bake counts as well. The options are stored as a
        // copy, and later changes in the manager do not alter the record.
        bakedWith.append(*getBakeOptions());
        if (throws)
            throw std::runtime_error("bake failed");
    }
    QList<OxBakerOptions> bakedWith;
    bool throws = false;
};

namespace {

// What the controls show.
struct Shown {
    bool illumination;
    bool shaders;
    bool autoApply;
    QString resolution;
    QString folder;
    // The combo box fields and the OxEnumSlider fields (bucketSize, pixelSamplesX, pixelSamplesY,
    // shadowSamples) hold positions in the tab's tables, not the values themselves: bucketSize 5
    // stands for 64 and shadowSamples 9 for 28. rayDepth and shadingRate are plain values.
    int imageType;
    int bakeMode;
    int bucketOrder;
    int bucketSize;
    int rayDepth;
    int pixelSamplesX;
    int pixelSamplesY;
    int shadowSamples;
    float shadingRate;

    // The shading rate is compared with a tolerance because it makes a round trip through a text
    // file. A new field has to be added here too, or a difference in it goes unnoticed.
    bool operator==(const Shown& o) const
    {
        return illumination == o.illumination && shaders == o.shaders && autoApply == o.autoApply && resolution == o.resolution &&
               folder == o.folder && imageType == o.imageType && bakeMode == o.bakeMode && bucketOrder == o.bucketOrder &&
               bucketSize == o.bucketSize && rayDepth == o.rayDepth && pixelSamplesX == o.pixelSamplesX &&
               pixelSamplesY == o.pixelSamplesY && shadowSamples == o.shadowSamples && qFuzzyCompare(shadingRate, o.shadingRate);
    }
};

class BakerTab : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        manager()->setBakerOptions(OxBakerOptions());
        // Built without a parent, so the unique_ptr is the sole owner and a test may replace the
        // tab at will.
        tab = std::make_unique<OxShaderBakerTap>(nullptr, QStringLiteral("ShaderBaker"));
        tab->resize(300, 600);
    }
    void TearDown() override
    {
        tab.reset();
        // The manager belongs to the application and outlives the fixture, while the baker is a
        // member of it, so it has to be taken out before it is destroyed. This also runs in tests
        // that never added it.
        manager()->removeBaker(&baker);
        manager()->setBakerOptions(OxBakerOptions());
        MainWindowTest::TearDown();
    }
    static OxTextureBakerMgr* manager() { return oxApp->getTextureBakerMgr(); }
    static OxBakerOptions& options() { return *manager()->getBakerOptions(); }
    // Finds a control by its type and object name, so renaming a control in the tab breaks these
    // tests.
    template <class T> T* control(const char* name) const
    {
        T* found = tab->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    Shown shown() const
    {
        // The values are matched to the fields of Shown by position. Many neighbours are ints, so
        // a swapped pair would still compile and compare the wrong controls.
        return {control<QCheckBox>("illumination")->isChecked(),
                control<QCheckBox>("shaders")->isChecked(),
                control<QCheckBox>("autoApply")->isChecked(),
                control<QLineEdit>("resolution")->text(),
                control<QLineEdit>("folder")->text(),
                control<QComboBox>("imageType")->currentIndex(),
                control<QComboBox>("bakeMode")->currentIndex(),
                control<QComboBox>("bucketOrder")->currentIndex(),
                control<OxEnumSlider>("bucketSize")->getIndex(),
                control<OxIntSlider>("rayDepth")->getValue(),
                control<OxEnumSlider>("pixelSamplesX")->getIndex(),
                control<OxEnumSlider>("pixelSamplesY")->getIndex(),
                control<OxEnumSlider>("shadowSamples")->getIndex(),
                control<OxFloatSlider>("shadingRate")->getValue()};
    }
    // Loads `options` into the tab through a configuration file.
    void loadOptions(const OxBakerOptions& loaded)
    {
        // A copy and not a reference, because options() refers to the manager's live options. The
        // manager only lends itself to write the file; once its own options are back, the loaded
        // values can reach the tab through the file alone.
        const OxBakerOptions before = options();
        manager()->setBakerOptions(loaded);
        const QString path = dir.filePath(QStringLiteral("loaded.kyx"));
        ASSERT_TRUE(manager()->saveConfiguration(path));
        manager()->setBakerOptions(before);
        // The answer has to be queued before the slot runs, since the slot asks for the file while
        // it is being called.
        OxQuestions::queueFile(path);
        QMetaObject::invokeMethod(tab.get(), "load");
    }
    // invokeMethod returns false when the tab has no slot of that name, so a misspelt or renamed
    // slot fails the test instead of doing nothing.
    void choose(const char* slot) { ASSERT_TRUE(QMetaObject::invokeMethod(tab.get(), slot)); }

    std::unique_ptr<OxShaderBakerTap> tab;
    Ox3DelightTextureBaker baker;
    QTemporaryDir dir;
};

} // namespace

TEST_F(BakerTab, loadedValuesShowTheNearestTableEntryBelowThemAndUnknownOrdersZigZag)
{
    OxBakerOptions loaded;
    loaded.bucketSize = 20;
    loaded.shadowSamples = 5;
    loaded.xPixelSamples = 9.0f;
    loaded.renderOrder = QStringLiteral("random");
    loadOptions(loaded);
    // None of these inputs is a table entry: a bucket size of 20 falls back to entry 1, 5 shadow
    // samples to entry 2 and 9 pixel samples to entry 7. The unknown order "random" shows entry 2,
    // which is written out as "zigzag".
    EXPECT_EQ(shown().bucketSize, 1);
    EXPECT_EQ(shown().shadowSamples, 2);
    EXPECT_EQ(shown().pixelSamplesX, 7);
    EXPECT_EQ(shown().bucketOrder, 2);
    // Below every value of the table: the slider stays.
    loaded.bucketSize = 4;
    // Depends on the load before it: the slider still stands at entry 1 from the value 20.
    loadOptions(loaded);
    EXPECT_EQ(shown().bucketSize, 1);
    // Loading hands nothing back to the manager.
    EXPECT_EQ(options().renderOrder, QStringLiteral("random"));
}

TEST_F(BakerTab, theCheckBoxesGiveTheBakerType)
{
    const struct {
        bool illumination;
        bool shaders;
        int type;
    } cases[] = {{true, false, 0}, {false, true, 1}, {true, true, 2}, {false, false, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        control<QCheckBox>("illumination")->setChecked(c.illumination);
        control<QCheckBox>("shaders")->setChecked(c.shaders);
        // Read straight after the clicks, without save or bake, so each check box must write to
        // the options as it changes. Illumination alone gives 0, shaders alone 1, both 2 and
        // neither 3.
        EXPECT_EQ(options().getBakerType(), c.type);
        EXPECT_FALSE(options().getBakeNormalMap());
    }
}

TEST_F(BakerTab, autoApplyShowsTheNoteWhenTurnedOnByHandButNotWhileLoading)
{
    // Compared as a whole, including the line break and the trailing space.
    const QString note = QStringLiteral("Note!: When baked texture is applied the original material is replaced by the new "
                                        "material.\nThis is undoable action. ");
    OxQuestions::queueButton(QMessageBox::Ok);
    control<QCheckBox>("autoApply")->setChecked(true);
    EXPECT_EQ(OxQuestions::askedQuestions(), QStringList(note));
    EXPECT_TRUE(options().getApplyToSurfaces());
    // Switched off again so that loading really changes the box from off to on; a box that was
    // already on would prove nothing about the note.
    control<QCheckBox>("autoApply")->setChecked(false);

    // Forgets the note asked for above, so the last check sees only what loading asks.
    OxQuestions::reset();
    OxBakerOptions loaded;
    loaded.setApplyToSurfaces(true);
    loadOptions(loaded);
    EXPECT_TRUE(shown().autoApply);
    EXPECT_EQ(OxQuestions::askedQuestions().filter(QStringLiteral("Note!")), QStringList());
}

TEST_F(BakerTab, saveThenLoadReproducesEveryControlAndTheFileIsSettingsText)
{
    control<QCheckBox>("illumination")->setChecked(false);
    control<QCheckBox>("shaders")->setChecked(true);
    control<QLineEdit>("resolution")->setText(QStringLiteral("256"));
    OxQuestions::queueFile(dir.path());
    // The folder goes in through the dialog slot and not the line edit, because choosing it there
    // also appends the slash expected below.
    choose("selectFilePath");
    for (const char* list : {"imageType", "bakeMode", "bucketOrder"}) {
        auto* box = control<QComboBox>(list);
        box->setCurrentIndex(2);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand.
        emit box->activated(2);
    }
    control<OxEnumSlider>("bucketSize")->setIndex(5);
    control<OxEnumSlider>("pixelSamplesX")->setIndex(1);
    control<OxEnumSlider>("pixelSamplesY")->setIndex(6);
    control<OxEnumSlider>("shadowSamples")->setIndex(9);
    control<OxIntSlider>("rayDepth")->setValue(11);
    control<OxFloatSlider>("shadingRate")->setValue(3.5f);
    const Shown saved = shown();
    EXPECT_EQ(saved.folder, dir.path() + QStringLiteral("/"));

    const QString path = dir.filePath(QStringLiteral("tab.kyx"));
    OxQuestions::queueFile(path);
    choose("save");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Reads the file without the tab, to show that it holds the real values and not slider
    // positions: position 5 is saved as 64 and position 9 as 28.
    OxSettings settings;
    EXPECT_TRUE(settings.fromString(QString::fromUtf8(file.readAll())));
    EXPECT_EQ(settings.getIntValue(QStringLiteral("BucketSize")), 64);
    EXPECT_EQ(settings.getIntValue(QStringLiteral("ShadowSamples")), 28);

    // Default options and a fresh tab make sure that matching values can only come from the file.
    manager()->setBakerOptions(OxBakerOptions());
    tab = std::make_unique<OxShaderBakerTap>(nullptr, QString());
    OxQuestions::queueFile(path);
    choose("load");
    EXPECT_TRUE(shown() == saved);
    // Entry 2 was picked in all three lists, which gives ".jpg", "zigzag" and simultaneous baking.
    EXPECT_EQ(options().imageType, QStringLiteral(".jpg"));
    EXPECT_EQ(options().renderOrder, QStringLiteral("zigzag"));
    EXPECT_TRUE(options().getBakeSimultaneously());
}

TEST_F(BakerTab, aDamagedOrMissingFileLeavesTheOptionsAndTheTabShowsThem)
{
    OxBakerOptions kept;
    kept.bucketSize = 64;
    kept.imageSize = QSize(333, 333);
    // The tab already exists when these options are set. After each failed load it must show them:
    // 64 as slider position 5, and the side 333 as the resolution.
    manager()->setBakerOptions(kept);
    QFile damaged(dir.filePath(QStringLiteral("damaged.kyx")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The kind line is intact and the text breaks off after the last equals sign, so the file has
    // to be refused for its syntax and not for its kind.
    damaged.write("\"Kind\" = \"ShaderBakerConfiguration\"\n\"BucketSize\" = ");
    // Closing writes the buffered text to disk before the tab opens the file.
    damaged.close();
    for (const QString& path : {damaged.fileName(), dir.filePath(QStringLiteral("missing.kyx"))}) {
        SCOPED_TRACE(path.toStdString());
        OxQuestions::queueFile(path);
        choose("load");
        EXPECT_EQ(options().bucketSize, 64);
        EXPECT_EQ(shown().bucketSize, 5);
        EXPECT_EQ(shown().resolution, QStringLiteral("333"));
        // The message contains the path, so the entry from the first file cannot pass for that of
        // the second.
        EXPECT_TRUE(oxtest::readLog().contains(path + QStringLiteral(" is no shader baker configuration that could be read")));
    }
}

TEST_F(BakerTab, anEmptyFolderStaysEmptyAndAResolutionThatIsNoNumberKeepsTheSize)
{
    control<QLineEdit>("resolution")->setText(QStringLiteral("300"));
    EXPECT_EQ(options().imageSize, QSize(300, 300));
    EXPECT_TRUE(options().getRenderImgFilePath().isEmpty());
    // The first two are no numbers, while "-5" and "0" are numbers but no usable size. All four
    // must leave the 300 by 300 set above.
    for (const char* text : {"abc", "", "-5", "0"}) {
        control<QLineEdit>("resolution")->setText(QString::fromLatin1(text));
        EXPECT_EQ(options().imageSize, QSize(300, 300)) << text;
    }
    // A chosen folder gets a slash appended; an empty one must not turn into "/" when another
    // control writes its value.
    EXPECT_TRUE(options().getRenderImgFilePath().isEmpty());
}

TEST_F(BakerTab, bakeWritesTheControlsAndStartsOneManualBake)
{
    {
        // Runs before the baker is added, so the lookup fails and Bake only warns. The inner block
        // ends the catching before the real bakes start.
        oxtest::WarningCatcher warnings;
        choose("bake");
        EXPECT_TRUE(
            warnings.warnings().contains(QStringLiteral("Can't start manual bake as 3DelightTextureBaker is not found!")));
    }
    manager()->addBaker(&baker);
    // With signals blocked the manager does not hear of the new text, so 128 can reach the baker
    // only if Bake itself writes the controls into the options first.
    control<QLineEdit>("resolution")->blockSignals(true);
    control<QLineEdit>("resolution")->setText(QStringLiteral("128"));
    control<QLineEdit>("resolution")->blockSignals(false);
    choose("bake");
    ASSERT_EQ(baker.bakedWith.size(), 1);
    EXPECT_EQ(baker.bakedWith.first().imageSize, QSize(128, 128));

    // A bake that throws is logged; the tab goes on.
    baker.throws = true;
    choose("bake");
    EXPECT_TRUE(oxtest::readLog().contains(QStringLiteral("Manual bake failed")));
    // The exception must not leave the baker marked as busy; the bake after it shows that it can
    // be started again.
    EXPECT_FALSE(baker.isBaking());
    baker.throws = false;
    choose("bake");
    // One good bake, one that was recorded and then threw, and one more good one make 3.
    EXPECT_EQ(baker.bakedWith.size(), 3);
}

#include "shaderbakertap_test.moc"
