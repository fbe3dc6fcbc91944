/*
 * Tests the user interface's style and small widgets by building them directly, driving them
 * through calls or sent mouse events, and reading back state, signals or rendered images. The
 * style tests work on the application's style, which must already be an OxStyle, so a QApplication
 * has to exist before they run. Pictures are compared with one another rather than with stored
 * files, which keeps the checks free of exact pixels. The preset tests go one step further and
 * feed the widget's scales to the axis converter, to prove that sizes survive export and import.
 */
#include "oxactionmenu.h"
#include "oxaxisconverter.h"
#include "oxdividerbar.h"
#include "oxdropbutton.h"
#include "oxdynamictooltips.h"
#include "oxfilefilter.h"
#include "oxfileiopresetwidget.h"
#include "oxmenubutton.h"
#include "oxsettings.h"
#include "oxstyle.h"
#include "oxtextstyle.h"
#include "oxuitestutil.h"
#include "oxwidgetgroup.h"
#include "oxwidgetlistlayout.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(StyleTest, AnswersCustomMetricsAndPixmaps)
{
    QStyle* style = QApplication::style();
    ASSERT_NE(qobject_cast<OxStyle*>(style), nullptr);
    // Custom metrics are numbered from PM_CustomBase and have no enumerators in Qt, so the cast is
    // needed to ask for one.
    const auto metric = [style](int offset) { return style->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + offset)); };
    EXPECT_GT(metric(0), 0);
    EXPECT_GT(metric(10), metric(0)) << "a row is taller than a margin";
    for (int offset : {9, 11, 17, 42, 62, 64, 200})
        EXPECT_GE(metric(offset), 0) << offset;
    const QPixmap a = style->standardPixmap(QStyle::StandardPixmap(QStyle::SP_CustomBase + 0x21));
    const QPixmap b = style->standardPixmap(QStyle::StandardPixmap(QStyle::SP_CustomBase + 0x48));
    // Stops here on a null pixmap, because the comparisons with this picture below would then
    // prove little.
    ASSERT_FALSE(a.isNull());
    EXPECT_NE(a.toImage(), b.toImage());
    // A checked or default button option asks for the "on" picture; both stay the same for a repeat.
    QStyleOptionButton checked;
    checked.state |= QStyle::State_On;
    QStyleOptionButton byDefault;
    byDefault.features |= QStyleOptionButton::DefaultButton;
    const QImage on = style->standardPixmap(QStyle::StandardPixmap(QStyle::SP_CustomBase + 0x21), &checked).toImage();
    EXPECT_NE(on, a.toImage());
    EXPECT_EQ(style->standardPixmap(QStyle::StandardPixmap(QStyle::SP_CustomBase + 0x21), &byDefault).toImage(), on);
    // An option without the checked state or the default feature must change nothing: the picture
    // is the one given without an option.
    const QStyleOptionButton plain;
    EXPECT_EQ(style->standardPixmap(QStyle::StandardPixmap(QStyle::SP_CustomBase + 0x21), &plain).toImage(), a.toImage());
    EXPECT_FALSE(OxStyle::icon(QStyle::SP_CustomBase + 21).isNull());
    EXPECT_FALSE(OxStyle::actionIcon(QStringLiteral("OxOpenAction")).isNull());
    // One custom hint is answered (the options button's mask); the others are 0.
    EXPECT_EQ(style->styleHint(QStyle::StyleHint(QStyle::SH_CustomBase + 3)), 1);
    EXPECT_EQ(style->styleHint(QStyle::StyleHint(QStyle::SH_CustomBase + 4)), 0);
}

TEST(StyleTest, GivesAnIconCaptionThePensColourOfItsOptionAndTheFontOfItsWidget)
{
    const auto* style = qobject_cast<const OxStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    QWidget view;
    QFont bold = view.font();
    bold.setBold(true);
    view.setFont(bold);
    QStyleOption option;
    option.initFrom(&view);
    // Set after initFrom(), which would overwrite the palette, and on the option only.
    // QStyleOption has a palette but no font, so the caption has to take its colour from the
    // option and its bold font from the widget.
    option.palette.setColor(QPalette::Active, QPalette::Text, QColor(10, 20, 30));
    const OxTextStyle caption = style->textStyle(OxStyle::IconCaptionText, &option, &view);
    EXPECT_EQ(caption.getPenColor(), QColor(10, 20, 30));
    EXPECT_TRUE(caption.getFont().bold());
}

// Core actions show the icon theme's drawings, not generated discs; a class the
// theme has nothing for keeps its generated icon, and so does a plain custom pixmap.
TEST(StyleTest, ActionsShowThemeIconsWithGeneratedOnesLeftForTheRest)
{
    // One common format lets whole images be compared and their alpha be read in the same way,
    // whatever format the pixmap had.
    const auto picture = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32); };
    // The share of pixels more than about half opaque: 64 such pixels in a 16 by 16 picture give
    // 0.25.
    const auto drawnShare = [](const QImage& image) {
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                drawn += qAlpha(image.pixel(x, y)) > 128;
        return double(drawn) / (image.width() * image.height());
    };
    for (const char* action : {"OxUndoAction", "OxRedoAction", "OxImportAction", "OxRenderAction"}) {
        const QImage theme = picture(OxStyle::actionIcon(QLatin1String(action)));
        // A null image must stop the test, as drawnShare() would divide zero by zero.
        ASSERT_FALSE(theme.isNull()) << action;
        EXPECT_NE(theme, picture(OxStyle::generatedActionIcon(QLatin1String(action)))) << action;
        // A line drawing, not a blank square nor a filled disc.
        EXPECT_GT(drawnShare(theme), 0.05) << action;
        // A disc that fills the square covers pi/4 of it, about 0.79, so a limit of 0.6 tells it
        // from a line drawing.
        EXPECT_LT(drawnShare(theme), 0.6) << action;
    }
    EXPECT_NE(picture(OxStyle::actionIcon(QStringLiteral("OxUndoAction"))),
              picture(OxStyle::actionIcon(QStringLiteral("OxRedoAction"))));
    // An action name without a theme drawing must fall back to exactly the generated icon, not to
    // an empty one.
    EXPECT_EQ(picture(OxStyle::actionIcon(QStringLiteral("OxNoThemeIconAction"))),
              picture(OxStyle::generatedActionIcon(QStringLiteral("OxNoThemeIconAction"))));
    QStyle* style = QApplication::style();
    const QImage refresh = style->standardPixmap(QStyle::StandardPixmap(QStyle::SP_CustomBase + 0x7C)).toImage();
    EXPECT_EQ(refresh.size(), QSize(16, 16)) << "custom pixmaps keep their size";
    EXPECT_LT(drawnShare(refresh.convertToFormat(QImage::Format_ARGB32)), 0.6);
}

// A menu entry that toggles shows a check box also when its action has an
// icon; other entries keep their icons.
TEST(StyleTest, MenuTogglesShowTheirCheckBoxes)
{
    QMenu menu;
    // Paints a single entry on white and returns the picture. The text, size and icon column are
    // the same in each call, so two pictures can differ only through the three flags.
    const auto entry = [&](bool checked, bool withIcon, bool checkable) {
        QImage image(160, 24, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionMenuItem option;
        option.initFrom(&menu);
        option.rect = image.rect();
        option.text = QStringLiteral("Pane");
        option.menuItemType = QStyleOptionMenuItem::Normal;
        option.checkType = checkable ? QStyleOptionMenuItem::NonExclusive : QStyleOptionMenuItem::NotCheckable;
        option.checked = checked;
        option.icon = withIcon ? OxStyle::actionIcon(QStringLiteral("OxUndoAction")) : QIcon();
        option.maxIconWidth = 16;
        menu.style()->drawControl(QStyle::CE_MenuItem, &option, &painter, &menu);
        // Painting is finished before the image is returned, so the result does not depend on when
        // the painter's destructor runs.
        painter.end();
        return image;
    };
    EXPECT_EQ(entry(true, true, true), entry(true, false, true)) << "the check box in place of the icon";
    // Needed beside the check above, which would also pass if neither the icon nor the box were
    // drawn.
    EXPECT_NE(entry(true, true, true), entry(false, true, true)) << "on and off differ";
    EXPECT_NE(entry(false, true, false), entry(false, false, false)) << "a plain entry shows its icon";
}

// A menu button too narrow for its item cuts it short with "…" and gives the
// whole item in its tool tip; a tool tip of its own stays.
// The drop button looks like a menu button but opens nothing: the caller
// answers its click.
TEST(DropButtonTest, DrawsAnArrowBesideItsTextAndOnlyReportsClicks)
{
    OxDropButton drop(nullptr, QStringLiteral("Choice"));
    QPushButton plain;
    // Both buttons get the same text and size, so the arrow is left as the difference between
    // their pictures. The cast gives the two list entries one type, without which the loop could
    // not deduce it.
    for (QPushButton* button : {static_cast<QPushButton*>(&drop), &plain}) {
        button->setText(QStringLiteral("<None>"));
        button->resize(120, 24);
    }
    EXPECT_EQ(drop.objectName(), QStringLiteral("Choice"));
    EXPECT_NE(drop.grab().toImage(), plain.grab().toImage()) << "the arrow is drawn";
    QSignalSpy clicked(&drop, &QPushButton::clicked);
    drop.show();
    QTest::mouseClick(&drop, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    // A click must not have created a menu either, since opening something is the caller's part.
    EXPECT_EQ(drop.menu(), nullptr);
}

TEST(MenuButtonTest, CutsShortAnItemTooLongAndShowsItWholeInTheToolTip)
{
    const QString item = QStringLiteral("A rather long item name");
    OxMenuButton button(nullptr, QStringLiteral("NarrowMenuButton"), item);
    button.setGeometry(0, 0, 60, 20);
    // grab() makes the hidden button handle its pending resize and paint itself, so the tool tip
    // is read only after both. Each change of width below needs its own grab() for that reason.
    button.grab();
    EXPECT_EQ(button.toolTip(), item);
    // The size hint leaves room for the whole item, so nothing is cut any more.
    button.resize(button.sizeHint().width(), 20);
    button.grab();
    EXPECT_TRUE(button.toolTip().isEmpty()) << "the tool tip goes once the item fits";
    button.setToolTip(QStringLiteral("Chooses an item"));
    button.resize(60, 20);
    button.grab();
    EXPECT_EQ(button.toolTip(), QStringLiteral("Chooses an item"));
}

TEST(FileFilterTest, BuildsDialogFiltersAndAddsExtensions)
{
    // The constructor fills filter 0. newFilter() opens the next one, and the extensions added
    // after it go there. A bare "kyx", ".png" and "*.jpg" are all accepted and come out as "*."
    // patterns.
    OxFileFilter filter(QStringLiteral("KYX Files"), QStringLiteral("kyx"));
    filter.newFilter(QStringLiteral("Images"));
    filter.addExtension(QStringLiteral(".png"));
    filter.addExtension(QStringLiteral("*.jpg"));
    EXPECT_EQ(filter.toString(), QStringLiteral("KYX Files (*.kyx);;Images (*.png *.jpg)"));
    EXPECT_EQ(OxFileFilter().toString(), QStringLiteral("All Files (*)"));
    // An extension that belongs to some filter is kept, even if another filter is chosen and
    // whatever its case: pic.png stays under filter 0. An unknown one is treated as part of the
    // name, so pic.tif under filter 1 gets that filter's first extension and becomes pic.tif.png.
    // An empty path and an index beyond the filters come back unchanged.
    const struct {
        const char* path;
        int filter;
        const char* expected;
    } cases[] = {
        {"/s/scene", 0, "/s/scene.kyx"},
        {"/s/scene.KYX", 0, "/s/scene.KYX"},
        {"/s/pic.jpg", 1, "/s/pic.jpg"},
        {"/s/pic.tif", 1, "/s/pic.tif.png"},
        {"/s/pic.png", 0, "/s/pic.png"},
        {"/s/scene.kyx", 1, "/s/scene.kyx"},
        {"", 0, ""},
        {"/s/x", 5, "/s/x"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(filter.withExtension(QLatin1String(test.path), test.filter), QLatin1String(test.expected)) << test.path;
}

TEST(WidgetGroupTest, NestedGroupsAreFoundByPathAndReused)
{
    QWidget central;
    auto* layout = new OxWidgetListLayout(&central);
    OxWidgetGroup top(layout, QStringLiteral("Body"), QStringLiteral("WidgetGroup"), 0);
    // With false as second argument a missing path is only looked up, not created.
    EXPECT_EQ(top.getGroup(QStringLiteral("Arms/Left"), false), nullptr);
    OxWidgetGroup* left = top.getGroup(QStringLiteral("Arms/Left"), true);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(top.getGroup(QStringLiteral("Arms/Left"), false), left);
    // Counts the direct children only: "Arms" is one, while "Left" lies inside it.
    EXPECT_EQ(top.getNumGroups(), 1);
    // Levels count down from the top: Body has 0, Arms 1 and Left 2.
    EXPECT_EQ(left->getLevel(), 2);
    auto* label = new QLabel(QStringLiteral("Bend"));
    left->addWidget(label);
    EXPECT_TRUE(left->hasChildren());

    // Both groups leave the lookup, but the label is still read below, so its removal must not
    // delete it on the spot.
    top.removeAllChildren();
    EXPECT_FALSE(top.hasChildren());
    EXPECT_EQ(top.getGroup(QStringLiteral("Arms"), false), nullptr);
    EXPECT_FALSE(label->isVisible());
    // An inactive group is reused for the next new caption.
    OxWidgetGroup* legs = top.getGroup(QStringLiteral("Legs"), true);
    EXPECT_EQ(legs->text(), QStringLiteral("Legs"));
    EXPECT_TRUE(legs->isActive());
    // Still one, because "Legs" took over the group that was "Arms"; a group made anew would give
    // two.
    EXPECT_EQ(top.getNumGroups(), 1);

    QSignalSpy collapsed(&top, &OxWidgetGroup::collapsedChanged);
    top.setCollapsed(true);
    // Setting the state it already has must stay silent, so the spy sees one signal for two calls.
    top.setCollapsed(true);
    EXPECT_EQ(collapsed.count(), 1);
    EXPECT_TRUE(top.isCollapsed());
}

TEST(DividerBarTest, DragMovesAndHandleToggles)
{
    QWidget parent;
    parent.resize(300, 200);
    OxDividerBar bar(&parent, Qt::Horizontal, QStringLiteral("Divider"), OxDividerBar::RaisedBar);
    // The bar's left edge starts at x 100 in its parent, the base for the position that moved
    // reports.
    bar.setGeometry(100, 0, bar.sizeHint().width(), 200);
    QSignalSpy moved(&bar, &OxDividerBar::moved);
    QSignalSpy toggled(&bar, &OxDividerBar::toggleBarActivated);
    // Mouse positions are the bar's own. From 2 to 42 is a shift of 40, so the bar's new left edge
    // is 100 + 40 = 140, reported once for the drag. The release must not count as a click on the
    // handle.
    oxtest::sendMouse(&bar, QEvent::MouseButtonPress, QPoint(2, 20));
    oxtest::sendMouse(&bar, QEvent::MouseMove, QPoint(42, 20));
    oxtest::sendMouse(&bar, QEvent::MouseButtonRelease, QPoint(42, 20));
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.first().at(0).toInt(), 140);
    EXPECT_EQ(toggled.count(), 0);

    // Half way down the 200 pixel bar. The same click is sent before and after the toggle bar is
    // enabled, so only that switch can explain the signal.
    const QPoint handle = QPoint(2, 100);
    oxtest::clickMouse(&bar, handle);
    EXPECT_EQ(toggled.count(), 0) << "no toggle bar yet";
    bar.enableToggleBar(true);
    oxtest::clickMouse(&bar, handle);
    EXPECT_EQ(toggled.count(), 1);
}

TEST(MenuButtonTest, ShowsAndReportsTheChosenItem)
{
    OxMenuButton button(nullptr, QStringLiteral("Mode"), QStringLiteral("None"));
    button.insertItem(QStringLiteral("UV"), 10);
    button.insertItem(QStringLiteral("Weights"), 11);
    // The last argument is the position; without it an item goes to the end. The order is now
    // Front, UV, Weights with the ids 12, 10, 11, so index and id differ throughout.
    button.insertItem(QStringLiteral("Front"), 12, 0);
    EXPECT_EQ(button.getItemText(0), QStringLiteral("Front"));
    EXPECT_EQ(button.getItemId(2), 11);
    QSignalSpy selected(&button, &OxMenuButton::menuIndexSelected);
    // A choice made by code changes the text without a signal. Only triggering the menu's entry,
    // as a user would, reports the index.
    button.selectItemAt(1);
    EXPECT_EQ(button.text(), QStringLiteral("UV"));
    EXPECT_EQ(selected.count(), 0);
    button.menu()->actions().at(2)->trigger();
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.first().at(0).toInt(), 2);
    // Removing the chosen item leaves no choice: the index falls to -1 and the text returns to the
    // one given to the constructor.
    button.removeItemAt(2);
    EXPECT_EQ(button.getCurrentIndex(), -1);
    EXPECT_EQ(button.text(), QStringLiteral("None"));
}

TEST(DynamicToolTipsTest, LastRegionWins)
{
    // Regions may overlap, and the one added last answers for a shared point. A small region
    // therefore has to be added after the larger one around it. Point (12, 12) lies in all three,
    // (30, 30) only in the big one.
    OxDynamicToolTips tips;
    tips.add(QRect(0, 0, 50, 50), QStringLiteral("big"));
    tips.add(QRect(10, 10, 5, 5), QStringLiteral("small"));
    tips.add(QRect(10, 10, 5, 5), QStringLiteral("small again"));
    EXPECT_EQ(tips.textAt(QPoint(12, 12)), QStringLiteral("small again"));
    EXPECT_EQ(tips.textAt(QPoint(30, 30)), QStringLiteral("big"));
    tips.remove(QRect(0, 0, 50, 50));
    EXPECT_TRUE(tips.textAt(QPoint(30, 30)).isEmpty());
}

TEST(ActionMenuTest, EntriesInsertAtPositionsAndCopyDeeply)
{
    OxActionMenu menu;
    menu.insertAction(QStringLiteral("B"));
    // Positions refer to the list as it is at each call: B, then A B, then A, separator, B. The
    // position -1 appends, so the sub menu ends at index 3.
    menu.insertAction(QStringLiteral("A"), 0);
    menu.insertSeparator(1);
    auto* sub = new OxActionMenu;
    sub->insertAction(QStringLiteral("C"));
    menu.insertMenu(QStringLiteral("More"), sub, -1);
    ASSERT_EQ(menu.count(), 4);
    EXPECT_EQ(menu.getText(0), QStringLiteral("A"));
    EXPECT_TRUE(menu.isSeparator(1));
    EXPECT_EQ(menu.getSubMenu(3), sub);

    OxActionMenu copy(menu);
    // The original is emptied before the copy is read, so a copy that merely shared its sub menu
    // would fail here.
    menu.clear();
    ASSERT_EQ(copy.count(), 4);
    ASSERT_NE(copy.getSubMenu(3), nullptr);
    EXPECT_EQ(copy.getSubMenu(3)->getText(0), QStringLiteral("C"));
}

TEST(PresetWidgetTest, PresetsSetTheScaleAndOwnChangesMakeItCustom)
{
    OxFileIOPresetWidget widget(nullptr, OxFileIOPresetWidget::Export, QString(), QStringLiteral("Preset"));
    OxSettings settings;
    widget.getAllSettings(settings, true);
    EXPECT_EQ(settings.getStringValue(QStringLiteral("Preset")), QStringLiteral("Veltra (1 unit = 8ft)"));
    // The export scale is 100 divided by the unit's length in centimetres: 100 / 243.84 is about
    // 0.4101 for 8 ft, 100 / 100 is 1 for a metre and 100 / 2.54 is about 39.37 for an inch.
    EXPECT_FLOAT_EQ(settings.getFloatValue(QStringLiteral("Scale")), 0.41010501980781555f);
    // The fallback is true, so false can only come from a value that was really stored.
    EXPECT_FALSE(settings.getBoolValue(QStringLiteral("SwapYZ"), true));

    auto* preset = widget.findChild<QComboBox*>(QStringLiteral("Preset"));
    ASSERT_NE(preset, nullptr);
    const int meters = preset->findText(QStringLiteral("Meters (1 unit = 1m)"));
    preset->setCurrentIndex(meters);
    // QComboBox sends activated() for a user's choice but not for setCurrentIndex(), so the test
    // sends it itself.
    emit preset->activated(meters);
    widget.getAllSettings(settings, false);
    EXPECT_FLOAT_EQ(settings.getFloatValue(QStringLiteral("Scale")), 1.0f);

    // A single setting changed by hand no longer fits the named preset, so its name must give way
    // to "Custom".
    widget.findChild<QCheckBox*>(QStringLiteral("SwapYZ"))->setChecked(true);
    widget.getAllSettings(settings, false);
    EXPECT_EQ(settings.getStringValue(QStringLiteral("Preset")), QStringLiteral("Custom"));
    EXPECT_TRUE(settings.getBoolValue(QStringLiteral("SwapYZ")));

    QSignalSpy toggled(&widget, &OxFileIOPresetWidget::showSettingsToggled);
    widget.setShowIndividualSettings(true);
    EXPECT_TRUE(widget.showIndividualSettings());
    EXPECT_EQ(toggled.count(), 1);

    OxSettings loaded;
    loaded.setStringValue(QStringLiteral("Preset"), QStringLiteral("Inches (1 unit = 1in)"));
    loaded.setFloatValue(QStringLiteral("Scale"), 39.37f);
    // Loading values is not a change by the user: the scale fits the inch preset, and the name
    // must stay instead of turning into "Custom".
    widget.setSettings(loaded);
    widget.getAllSettings(settings, false);
    EXPECT_EQ(settings.getStringValue(QStringLiteral("Preset")), QStringLiteral("Inches (1 unit = 1in)"));
    EXPECT_NEAR(settings.getFloatValue(QStringLiteral("Scale")), 39.37f, 1.0e-4f);
}

// Every preset writes the unit its name gives, and its import reads it back
// to the same size: a figure 243.84 cm tall is 1 unit at 8 ft, 96 at 1 in.
TEST(PresetWidgetTest, EachPresetWritesItsNamedUnitAndReadsItBack)
{
    const struct {
        const char* preset;
        float unitsPerEightFeet;
    } cases[] = {{"Veltra (1 unit = 8ft)", 1.0f},
                 {"Centimeters (1 unit = 1cm)", 243.84f},
                 {"Meters (1 unit = 1m)", 2.4384f},
                 {"Inches (1 unit = 1in)", 96.0f},
                 {"Feet (1 unit = 1ft)", 8.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        OxSettings settings;
        settings.setFloatValue(QStringLiteral("Scale"),
                               float(OxFileIOPresetWidget::presetScale(QLatin1String(c.preset), OxFileIOPresetWidget::Export)));
        OxAxisConverter toFile(OxAxisConverter::Export);
        toFile.setConversion(settings);
        OxVec3 point(0, 243.84f, 0);
        toFile.convertOrientation(point);
        // The tolerance is relative, because the expected sizes run from 1 to 243.84.
        EXPECT_NEAR(point.y, c.unitsPerEightFeet, 1e-4f * c.unitsPerEightFeet);

        settings.setFloatValue(QStringLiteral("Scale"),
                               float(OxFileIOPresetWidget::presetScale(QLatin1String(c.preset), OxFileIOPresetWidget::Import)));
        OxAxisConverter toScene(OxAxisConverter::Import);
        toScene.setConversion(settings);
        // Takes the point as the export left it, so this closes the round trip. For feet, 243.84
        // becomes 8 and must come back as 243.84.
        toScene.convertOrientation(point);
        EXPECT_NEAR(point.y, 243.84f, 1e-3f);
    }
}

} // namespace
