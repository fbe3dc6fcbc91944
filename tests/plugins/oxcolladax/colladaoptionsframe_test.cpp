/*
 * Drives the COLLADA export options frame as a user would, by setting tree items, radio buttons
 * and check boxes, and then checks what reaches the exporter and the settings. Morph choices
 * travel from the tree page shown through applyChanges into the exporter's bake and morph sets,
 * while the other options travel as key and value pairs through getFrameOptions and
 * setFrameOptions. The helpers find tree items by their path of labels and reduce the exporter's
 * sets to plain object pointers for comparison. The last test checks names, help texts and the
 * look of the widgets.
 */
#include "colladaexportfixture.h"
#include "colladamorphscene.h"
#include "oxapp.h"
#include "oxmorph.h"
#include "oxmorphtreepage.h"
#include "oxoxacolladaexporterprivate.h"
#include "oxoxacolladaoptionsframe.h"
#include "oxoxacolladapresetwidget.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <memory>

namespace {

// Follows the path one label at a time. The recursive search finds every item with that label, and
// the parent test keeps the one directly below the item reached so far; a top level item has a
// null parent, which matches the starting value. For Ann, hip, Smile this passes over the Smile
// items of Ann's chest and of Bob. A label that is not found gives null.
QTreeWidgetItem* frameTreeItem(QTreeWidget* tree, const QStringList& path)
{
    QTreeWidgetItem* item = nullptr;
    for (const QString& label : path) {
        const QList<QTreeWidgetItem*> found = tree->findItems(label, Qt::MatchExactly | Qt::MatchRecursive);
        QTreeWidgetItem* next = nullptr;
        for (QTreeWidgetItem* candidate : found)
            if (candidate->parent() == item)
                next = candidate;
        item = next;
        if (!item)
            return nullptr;
    }
    return item;
}

// Column 1 holds the method word and column 0 the check mark. The tree's signals are blocked
// across both changes, so slots connected to the tree do not react to a half changed item. The
// ASSERT leaves only this helper; the calling test runs on with the failure recorded.
void setFrameItem(QTreeWidget* tree, const QStringList& path, const char* method, bool checked = true)
{
    QTreeWidgetItem* item = frameTreeItem(tree, path);
    ASSERT_NE(item, nullptr) << path.join(QLatin1Char('/')).toStdString();
    const QSignalBlocker block(tree);
    item->setText(1, QLatin1String(method));
    item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

// A missing key gives an invalid QVariant, which differs from a valid value and so makes the
// comparison in the test fail.
QVariant frameSettingValue(const OxSettings& settings, const QString& key)
{
    for (int i = 0; i < settings.getNumValues(); ++i)
        if (settings.getKey(i) == key)
            return settings.getValue(i);
    return QVariant();
}

// The bake and morph sets hold different pointer types. Converting both to QObject pointers lets
// one comparison by identity, independent of order, serve for either.
template <class Set> QSet<QObject*> frameObjects(const Set& set)
{
    QSet<QObject*> objects;
    for (auto* object : set)
        objects.insert(object);
    return objects;
}

class ColladaOptionsFrameTest : public ColladaExportFixture {
protected:
    // The exporter's state is read anew on each call, so the result reflects the latest
    // applyChanges and not an earlier copy.
    QSet<QObject*> bakeSet() { return frameObjects(exporter.state().bakeSet); }
    QSet<QObject*> morphSet() { return frameObjects(exporter.state().morphSet); }

    // As a fixture member it outlives the frames that the tests create on the stack with its
    // address.
    OxOXACOLLADAExporter exporter;
};

TEST_F(ColladaOptionsFrameTest, EveryRequestGivesANewFrame)
{
    // The caller owns the frames, which the null parent checked below confirms. Both are kept
    // alive together, so the address comparison cannot be distorted by memory being reused.
    std::unique_ptr<OxFileIOFrame> first(exporter.getOptionsFrame());
    std::unique_ptr<OxFileIOFrame> second(exporter.getOptionsFrame());
    ASSERT_NE(qobject_cast<OxOXACOLLADAOptionsFrame*>(first.get()), nullptr);
    ASSERT_NE(qobject_cast<OxOXACOLLADAOptionsFrame*>(second.get()), nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->getLabel(), QStringLiteral("COLLADA Export Options"));
    EXPECT_EQ(first->parent(), nullptr);
}

TEST_F(ColladaOptionsFrameTest, ApplyingHandsTheCheckedBakeAndExportChoicesOfThePageShown)
{
    ColladaMorphScene scene;
    OxOXACOLLADAOptionsFrame frame(&exporter);
    QTreeWidget* bones = frame.morphPage()->currentTree();
    // All five modifiers of the scene get an explicit state here, so the expected sets do not
    // depend on what the tree shows at first. Of the checked items only hip Smile of Ann remains
    // for export and chest Smile for baking.
    setFrameItem(bones, {"Ann", "hip", "Smile"}, "Export");
    setFrameItem(bones, {"Ann", "hip", "Bend"}, "Export"); // not a morph: in neither set
    setFrameItem(bones, {"Ann", "chest", "Smile"}, "Bake");
    setFrameItem(bones, {"Ann", "chest", "Frown"}, "Ignore");
    setFrameItem(bones, {"Bob", "hip", "Smile"}, "Export", false);
    setFrameItem(bones, {"Bob", "hip"}, "export"); // a grouping item; and no exact method word
    frame.applyChanges();
    EXPECT_EQ(bakeSet(), QSet<QObject*>{scene.annChestSmile});
    EXPECT_EQ(morphSet(), QSet<QObject*>{scene.annHipSmile});
    EXPECT_TRUE(frame.settings().getBoolValue(QStringLiteral("UseModifierLists")));
    // With true as the fallback the check also fails when the key is missing, so it shows that
    // false was really written.
    EXPECT_FALSE(frame.settings().getBoolValue(QStringLiteral("CombineMorphs"), true));
    EXPECT_FALSE(frame.settings().hasValue(QStringLiteral("Preset")));

    // A second call replaces the first choices.
    setFrameItem(bones, {"Ann", "hip", "Smile"}, "Bake");
    setFrameItem(bones, {"Ann", "chest", "Frown"}, "Export");
    setFrameItem(bones, {"Ann", "chest", "Smile"}, "Bake", false);
    frame.applyChanges();
    EXPECT_EQ(bakeSet(), QSet<QObject*>{scene.annHipSmile});
    EXPECT_EQ(morphSet(), QSet<QObject*>{scene.annChestFrown});

    // Only the page shown counts: page 1 still has every item checked with "Bake".
    frame.combineCheckBox()->setChecked(true);
    frame.applyChanges();
    EXPECT_TRUE(frame.settings().getBoolValue(QStringLiteral("CombineMorphs")));
    // Bend is part of this set although it was refused for export above: the bake list takes
    // modifiers of any kind, the morph list only morphs.
    EXPECT_EQ(bakeSet(),
              (QSet<QObject*>{scene.annHipSmile, scene.annHipBend, scene.annChestSmile, scene.annChestFrown, scene.bobHipSmile}));
    EXPECT_TRUE(morphSet().isEmpty());
}

TEST_F(ColladaOptionsFrameTest, AFrameWithoutFiguresEmptiesBothSetsAndOneWithoutExporterStillWritesTheSettings)
{
    // Both lists are filled beforehand, as otherwise empty sets after applyChanges would prove
    // nothing.
    exporter.setBakeList(OxModifierList{new OxMorph});
    exporter.setMorphList(OxMorphList{new OxMorph});
    // The pointers are collected before applyChanges empties the sets, because nothing else in the
    // test refers to these two morphs. They are deleted only after the sets have been checked, so
    // that neither set is left holding a deleted object.
    const QSet<QObject*> stale = bakeSet() + morphSet();
    OxOXACOLLADAOptionsFrame frame(&exporter);
    EXPECT_EQ(frame.morphPage()->currentTree()->topLevelItemCount(), 0);
    frame.applyChanges();
    EXPECT_TRUE(bakeSet().isEmpty());
    EXPECT_TRUE(morphSet().isEmpty());
    qDeleteAll(stale);

    OxOXACOLLADAOptionsFrame alone(nullptr);
    alone.applyChanges();
    EXPECT_TRUE(alone.settings().getBoolValue(QStringLiteral("UseModifierLists")));
    // The fallback -1 tells a stored profile 0 from a missing key.
    EXPECT_EQ(alone.settings().getIntValue(QStringLiteral("ExportProfile"), -1), 0);
}

TEST_F(ColladaOptionsFrameTest, SettingsTravelThroughTheirTextFormAndTheExportDialogTakesTheAppliedOptions)
{
    OxOXACOLLADAOptionsFrame frame(nullptr);
    OxFileIOSettings exporterDefaults;
    exporter.getDefaultOptions(exporterDefaults);
    frame.copySettingsFrom(&exporterDefaults);
    EXPECT_EQ(frame.settings(), exporterDefaults);
    OxFileIOSettings copy;
    frame.copySettingsTo(&copy);
    EXPECT_EQ(copy, exporterDefaults);

    frame.findChild<QAbstractButton*>(QStringLiteral("OXACOLLADAStandardColladaProfileRadioButton"))->setChecked(true);
    // Starts as a full copy of the defaults to show that the frame merges its values in: the
    // profile changes to 1, RunSilent survives, and the unchanged number of values means that no
    // further key was added.
    OxSettings taken = exporterDefaults;
    frame.getFrameOptions(taken);
    EXPECT_EQ(taken.getIntValue(QStringLiteral("ExportProfile")), 1);
    EXPECT_TRUE(taken.hasValue(QStringLiteral("RunSilent")));
    EXPECT_TRUE(taken.getBoolValue(QStringLiteral("UseModifierLists")));
    EXPECT_EQ(taken.getNumValues(), exporterDefaults.getNumValues());
}

TEST_F(ColladaOptionsFrameTest, TheNextExportsFrameShowsTheOptionsAppliedLast)
{
    OxFileIOSettings defaults;
    exporter.getDefaultOptions(defaults);
    const QString standard = QStringLiteral("OXACOLLADAStandardColladaProfileRadioButton");
    const QString enhanced = QStringLiteral("OXACOLLADAOXAColladaProfileRadioButton");
    // The profile and the combine box as one export applied them, and what the next frame shows.
    const struct {
        const char* profile;
        bool combine;
    } cases[] = {{"OXACOLLADAStandardColladaProfileRadioButton", true}, {"OXACOLLADAOXAColladaProfileRadioButton", false}};
    // Nothing applied yet: the frame shows its own defaults.
    {
        OxOXACOLLADAOptionsFrame fresh(&exporter);
        OxSettings untouched = defaults;
        fresh.setFrameOptions(untouched);
        EXPECT_TRUE(fresh.findChild<QAbstractButton*>(enhanced)->isChecked());
        EXPECT_TRUE(fresh.findChild<QAbstractButton*>(QStringLiteral("OXACOLLADACollectMapsCheckBox"))->isChecked());
    }
    // The first case differs from the defaults in both the profile and the combine box, so a frame
    // that ignored the applied options would fail there. The second goes back to the default
    // state, which catches a frame that sticks to the earlier choice.
    for (const auto& c : cases) {
        OxSettings applied = defaults;
        {
            // The first frame is destroyed at the end of this block, before the next one is built,
            // so widget state cannot pass directly from one to the other.
            OxOXACOLLADAOptionsFrame first(&exporter);
            first.findChild<QAbstractButton*>(QLatin1String(c.profile))->setChecked(true);
            first.combineCheckBox()->setChecked(c.combine);
            first.getFrameOptions(applied);
        }
        OxOXACOLLADAOptionsFrame next(&exporter);
        next.setFrameOptions(applied);
        EXPECT_EQ(next.findChild<QAbstractButton*>(standard)->isChecked(), standard == QLatin1String(c.profile)) << c.profile;
        EXPECT_EQ(next.findChild<QAbstractButton*>(enhanced)->isChecked(), enhanced == QLatin1String(c.profile)) << c.profile;
        EXPECT_EQ(next.combineCheckBox()->isChecked(), c.combine) << c.profile;
        // Starts from the defaults and not from the applied options, so that a matching profile
        // has to come from the widgets of the new frame.
        OxSettings again = defaults;
        next.getFrameOptions(again);
        EXPECT_EQ(again.getIntValue(QStringLiteral("ExportProfile")), applied.getIntValue(QStringLiteral("ExportProfile")));
    }
}

TEST_F(ColladaOptionsFrameTest, SetToDefaultsShowsTheDefaultsAndPageZeroButKeepsTheTreeItems)
{
    ColladaMorphScene scene;
    OxOXACOLLADAOptionsFrame frame(&exporter);
    OxOXACOLLADAPresetWidget* presets = frame.presetWidget();
    OxSettings changed;
    changed.setIntValue(QStringLiteral("ExportProfile"), 1);
    changed.setBoolValue(QStringLiteral("MergeFollowingSkeletons"), true);
    presets->updateInterface(changed, false);
    // The tree pointer is taken while page 0 is shown. Checking the combine box switches the page,
    // so currentTree is asked again below and gives the other tree, whose paths have no bone
    // level.
    QTreeWidget* bones = frame.morphPage()->currentTree();
    setFrameItem(bones, {"Ann", "hip", "Smile"}, "Export", false);
    frame.combineCheckBox()->setChecked(true);
    QTreeWidget* names = frame.morphPage()->currentTree();
    setFrameItem(names, {"Bob", "Smile"}, "Ignore", false);

    frame.findChild<QPushButton*>(QStringLiteral("OXACOLLADAExportSetDefaultsButton"))->click();
    OxSettings shown;
    presets->getSettingsFromInterface(shown);
    OxSettings defaults;
    presets->getDefaultSettings(defaults, false);
    // The defaults are asked from the preset widget itself, so this loop needs no change when a
    // default value does.
    for (int i = 0; i < shown.getNumValues(); ++i)
        EXPECT_EQ(shown.getValue(i), frameSettingValue(defaults, shown.getKey(i))) << shown.getKey(i).toStdString();
    EXPECT_FALSE(frame.combineCheckBox()->isChecked());
    EXPECT_EQ(frame.treePages()->currentIndex(), 0);
    // Both trees were changed before the click and are read through the same pointers after it.
    // The reset may switch the page, but it must neither rebuild the trees nor touch their method
    // words and check marks.
    EXPECT_EQ(frameTreeItem(bones, {"Ann", "hip", "Smile"})->text(1), QStringLiteral("Export"));
    EXPECT_EQ(frameTreeItem(bones, {"Ann", "hip", "Smile"})->checkState(0), Qt::Unchecked);
    EXPECT_EQ(frameTreeItem(names, {"Bob", "Smile"})->text(1), QStringLiteral("Ignore"));
    EXPECT_EQ(frameTreeItem(names, {"Bob", "Smile"})->checkState(0), Qt::Unchecked);
}

TEST_F(ColladaOptionsFrameTest, EveryOptionWidgetIsNamedAndHasHelpAndBothTabsAreCaptured)
{
    ColladaMorphScene scene;
    OxOXACOLLADAOptionsFrame frame(&exporter);
    frame.resize(520, 640);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));

    // The count guards the loop: if the filter skipped widgets by mistake, the checks inside would
    // pass without having run. A new option widget has to be added to the sum below, at present
    // 27.
    int optionWidgets = 0;
    for (QWidget* widget : frame.findChildren<QWidget*>()) {
        const bool option = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QGroupBox*>(widget) ||
                            qobject_cast<QTreeWidget*>(widget) ||
                            (qobject_cast<QComboBox*>(widget) && !qobject_cast<QTreeWidget*>(widget->parentWidget()));
        // The tab bar's scroll buttons belong to Qt.
        if (!option || widget->objectName().startsWith(QLatin1String("qt_")) ||
            qobject_cast<QTabWidget*>(widget->parentWidget()->parentWidget()))
            continue;
        ++optionWidgets;
        SCOPED_TRACE(widget->metaObject()->className());
        EXPECT_TRUE(widget->objectName().startsWith(QLatin1String("OXACOLLADA"))) << widget->objectName().toStdString();
        EXPECT_FALSE(widget->whatsThis().isEmpty()) << widget->objectName().toStdString();
        EXPECT_FALSE(widget->toolTip().isEmpty()) << widget->objectName().toStdString();
    }
    // 17 option widgets and 2 more groups; the preset choice with its two buttons;
    // the combine box, the options button and the 2 trees; "Set to Defaults".
    EXPECT_EQ(optionWidgets, 17 + 2 + 3 + 4 + 1);
    // The two trees share one object name, so a lookup by name has to use findChildren to reach
    // both.
    EXPECT_EQ(frame.findChildren<QTreeWidget*>(QStringLiteral("OXACOLLADAMorphTreeWidget")).size(), 2);

    auto* tabs = frame.findChild<QTabWidget*>(QStringLiteral("OXACOLLADAOptionsTabWidget"));
    ASSERT_NE(tabs, nullptr);
    // Stops here on a wrong count, because the texts and the loop below use the indexes 0 and 1.
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("General"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Morphs"));
    const char* names[] = {"colladaoptions-general.png", "colladaoptions-morphs.png"};
    for (int tab = 0; tab < 2; ++tab) {
        // A tab widget draws only its current page, so the tab is switched before the grab. The
        // tree is expanded so that the nested items appear in the picture as well.
        tabs->setCurrentIndex(tab);
        frame.morphPage()->currentTree()->expandAll();
        const QImage shot = frame.grab().toImage();
        EXPECT_FALSE(shot.isNull());
        EXPECT_FALSE(oxtest::saveArtefact(shot, QLatin1String(names[tab])).isEmpty());
    }

    // The application style gives the options button its side and icon.
    auto* options = frame.findChild<QPushButton*>(QStringLiteral("OXACOLLADAAdvMorphOptionsBtn"));
    // The metric and the pixmap lie in the custom ranges of QStyle, so they depend on the
    // application's own style being active. The side is checked to be above 0 first, since a
    // button of size zero would otherwise match a style that does not know the metric.
    const int side = frame.style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + 10));
    EXPECT_GT(side, 0);
    EXPECT_EQ(options->size(), QSize(side, side));
    EXPECT_FALSE(frame.style()->standardPixmap(QStyle::StandardPixmap(QStyle::SP_CustomBase + 0x33)).isNull());
    EXPECT_FALSE(options->icon().isNull());
}

} // namespace
