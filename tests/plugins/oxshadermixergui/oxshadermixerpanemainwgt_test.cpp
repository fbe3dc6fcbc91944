// The mixer's main widget and preference dialogs: the divider built from the
// "BrickYard" settings, the windows' tabs and what follows the current one,
// unique user names, the two preference dialogs, and a picture of it all.
#include "brickwidgettest.h"
#include "oxappsettings.h"
#include "oxbrickfactorymenu.h"
#include "oxbricklight.h"
#include "oxbrickmaterial.h"
#include "oxbrickprefdialog.h"
#include "oxbrickuserpropertiesview.h"
#include "oxdynamicdivider.h"
#include "oxgenerealprefdialog.h"
#include "oxpreviewbutton.h"
#include "oxquestions.h"
#include "oxshadermixerdockwidget.h"
#include "oxshadermixerpanemainwgt.h"
#include "oxtesthelpers.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// A test that makes the mixer write another key must add it here, or the value stays in the
// settings for the tests that follow.
const char* const kMainWgtKeys[] = {"TabsRight", "DividerCollapsed", "RightToLeft"};

// Clears the mixer's settings before and after each test.
struct MainWgtSettings {
    MainWgtSettings()
    {
        oxtest::registerBrickWidgetTestClasses();
        clear();
        // Drops answers an earlier test queued but did not use, which would otherwise reply to
        // this test's dialogs.
        OxQuestions::reset();
    }
    // Tests declare this object first, so it is destroyed last: keys written while the widgets are
    // being torn down are cleared as well.
    ~MainWgtSettings() { clear(); }
    static void clear()
    {
        OxAppSettings settings(QStringLiteral("BrickYard"));
        for (const char* key : kMainWgtKeys)
            settings.removeValue(QLatin1String(key));
    }
    // Call this before building the main widget, which reads these settings when it creates its
    // divider.
    static void set(const char* key, bool value) { OxAppSettings(QStringLiteral("BrickYard")).setBoolValue(key, value); }
};

// Delivers pending events without an event loop. A plain sendPostedEvents() holds deferred
// deletions back in that situation, so the last call asks for them by type; closed windows and
// replaced dividers are gone afterwards.
void mainWgtSettle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Opens a window for the user as the mixer does. The new window becomes the current one, which the
// properties test relies on.
OxShaderMixerDockWidget* mainWgtOpen(OxShaderMixerPaneMainWgt& main, IOxBrickUser* user)
{
    auto* window = new OxShaderMixerDockWidget(user, &main, true);
    main.addWindow(user, window);
    return window;
}

// The value python's configparser reads, unchanged, from the settings file.
QString mainWgtStoredValue(const QString& key)
{
    // configparser lower-cases keys by default, so optionxform is replaced to find "TabsRight" as
    // written, and interpolation is off so that a "%" stays plain text.
    const QString script = QStringLiteral("import configparser,sys\n"
                                          "c=configparser.ConfigParser(interpolation=None)\n"
                                          "c.optionxform=str\n"
                                          "c.read(sys.argv[1])\n"
                                          "print(c['BrickYard'][sys.argv[2]])\n");
    const oxtest::ProcessResult result =
        oxtest::runProgram(QStringLiteral("python3"), {"-c", script, OxAppSettings::settingsFilePath(), key});
    // A missing key makes the script fail, and the error text is returned in place of the value,
    // so the comparison in the test fails and shows the reason. Trimming removes the newline that
    // print adds.
    return result.exitCode == 0 ? result.output.trimmed() : QStringLiteral("error: ") + result.error;
}

} // namespace

TEST(ShaderMixerPaneMainWgt, startsWithoutWindowsAndWithTheBrickYardInTheInsertMenu)
{
    MainWgtSettings settings;
    OxShaderMixerPaneMainWgt main;
    EXPECT_EQ(main.getWindowTabs()->count(), 0);
    EXPECT_EQ(main.getBrickYardTabs()->tabText(0), "Brickyard");
    EXPECT_EQ(main.getBrickYardTabs()->tabText(1), "Properties");
    ASSERT_NE(main.getBrickFactoryMenu(), nullptr);
    EXPECT_EQ(main.getBrickFactoryMenu()->title(), "Insert Brick...");
    // The brick yard's two branches, the registered bricks and the saved ones.
    ASSERT_EQ(main.getBrickFactoryMenu()->actions().size(), 2);
    EXPECT_EQ(main.getBrickFactoryMenu()->actions().at(0)->text(), "All Bricks");
    EXPECT_EQ(main.getBrickFactoryMenu()->actions().at(1)->text(), "User");
    // With no window open there is nothing to preview or edit. The mixer must return to this state
    // when its last window closes.
    EXPECT_FALSE(main.getPreviewButton()->isEnabled());
    EXPECT_EQ(main.getPropertiesView()->getElement(), nullptr);
    EXPECT_FALSE(main.statusBar()->isVisible());
    EXPECT_EQ(main.centralWidget(), main.getDivider());
}

TEST(ShaderMixerPaneMainWgt, dividerFollowsTheSideAndCollapseSettings)
{
    struct Case {
        bool tabsRight;
        bool collapsed;
        bool windowsRight;
        bool toggled;
    };
    // The first two values are the settings, the last two the expected result. Collapsing takes
    // effect just with the windows on the right: {true, true} starts toggled, {false, true} does
    // not.
    for (const Case& c : {Case{true, false, true, false}, Case{true, true, true, true}, Case{false, true, false, false},
                          Case{false, false, false, false}}) {
        MainWgtSettings settings;
        settings.set("TabsRight", c.tabsRight);
        settings.set("DividerCollapsed", c.collapsed);
        OxShaderMixerPaneMainWgt main;
        main.resize(800, 600);
        // isVisible() is false for children of a hidden window, so the widget has to be shown
        // before the checks below mean anything.
        main.show();
        mainWgtSettle();
        OxDynamicDivider* divider = main.getDivider();
        ASSERT_NE(divider, nullptr);
        EXPECT_EQ(divider->objectName(), "BAR");
        EXPECT_EQ(divider->isToggled(), c.toggled) << c.tabsRight << c.collapsed;
        EXPECT_EQ(main.getBrickYardTabs()->isVisible(), !c.toggled) << c.tabsRight << c.collapsed;
        EXPECT_TRUE(main.getWindowTabs()->isVisible());
        if (!c.toggled) {
            // Both tab widgets sit in the divider, so their x positions can be compared. This is
            // skipped when collapsed, because the hidden side has no useful position.
            EXPECT_EQ(main.getWindowTabs()->x() > main.getBrickYardTabs()->x(), c.windowsRight) << c.tabsRight;
        }
        main.saveDividerState();
        // What is saved is the divider's real state, not the setting it started from: the case
        // {false, true} began with a stored true and ends with false.
        EXPECT_EQ(OxAppSettings("BrickYard").getBoolValue("DividerCollapsed"), c.toggled);
    }
}

TEST(ShaderMixerPaneMainWgt, propertiesAndPreviewFollowTheCurrentWindow)
{
    MainWgtSettings settings;
    OxBrickMaterial material;
    OxBrickLight light;
    OxShaderMixerPaneMainWgt main;
    OxShaderMixerDockWidget* materialWindow = mainWgtOpen(main, &material);
    EXPECT_EQ(main.getPropertiesView()->getElement(), &material);
    EXPECT_TRUE(main.getPreviewButton()->isEnabled());
    mainWgtOpen(main, &light);
    EXPECT_EQ(main.getPropertiesView()->getElement(), &light);
    // The light's window is now current, and a light has no preview, so opening it switches the
    // button off although the material's window is still open.
    EXPECT_FALSE(main.getPreviewButton()->isEnabled());
    main.getWindowTabs()->setCurrentWidget(materialWindow);
    EXPECT_TRUE(main.getPreviewButton()->isEnabled());

    for (int i = 0; i < 2; ++i) {
        // Each close asks once and so needs its own answer. Settling afterwards makes sure the
        // closed window has left the list before the next round takes the last one.
        OxQuestions::queueButton(QMessageBox::Yes);
        main.getOpenWindows().constLast()->close();
        mainWgtSettle();
    }
    EXPECT_EQ(main.getWindowTabs()->count(), 0);
    EXPECT_EQ(main.getPropertiesView()->getElement(), nullptr);
    EXPECT_FALSE(main.getPreviewButton()->isEnabled());
}

TEST(ShaderMixerPaneMainWgt, uniqueNamesCountPastTheOpenUsers)
{
    MainWgtSettings settings;
    OxBrickMaterial first;
    OxBrickMaterial second;
    first.setName("Mat");
    second.setName("Mat_0");
    OxShaderMixerPaneMainWgt main;
    // The material already bears this name, but it has no window yet; names count once their user
    // is open.
    EXPECT_EQ(main.uniqueUserName("Mat"), "Mat");
    mainWgtOpen(main, &first);
    EXPECT_EQ(main.uniqueUserName("Mat"), "Mat_0");
    mainWgtOpen(main, &second);
    // "Mat" and "Mat_0" are both taken, so counting goes on to "Mat_1". The next check shows that
    // case matters: "mat" is still free.
    EXPECT_EQ(main.uniqueUserName("Mat"), "Mat_1");
    EXPECT_EQ(main.uniqueUserName("mat"), "mat");
}

TEST(ShaderMixerPaneMainWgt, windowPreferencesRenameTheTab)
{
    MainWgtSettings settings;
    OxBrickMaterial material;
    material.setName("Stone");
    OxShaderMixerPaneMainWgt main;
    OxShaderMixerDockWidget* window = mainWgtOpen(main, &material);
    // This dialog is built to inspect its starting values and is not run; the calls to
    // preferences() below make their own.
    OxBrickPrefDialog dialog("Preferences...", window, nullptr);
    EXPECT_EQ(dialog.findChild<QLabel*>("nameLabel")->text(), material.getTypeName() + " Name");
    EXPECT_EQ(dialog.getName(), "Stone");
    EXPECT_TRUE(dialog.outputsLeft());

    // Renaming the material does not touch the tab by itself. The rejected dialog leaves "Stone"
    // there, and the accepted one brings in "Granite".
    material.setName("Granite");
    OxQuestions::queueDialogResult(QDialog::Rejected);
    window->preferences();
    EXPECT_EQ(main.getWindowTabs()->tabText(0), "Stone");
    OxQuestions::queueDialogResult(QDialog::Accepted);
    window->preferences();
    EXPECT_EQ(main.getWindowTabs()->tabText(0), "Granite");
    // The key "RightToLeft" was cleared, so this is the default, and it matches the dialog's
    // outputs being on the left.
    EXPECT_TRUE(window->isRightToLeft());
}

TEST(ShaderMixerPaneMainWgt, generalPreferencesWriteTheSettingsFile)
{
    MainWgtSettings settings;
    {
        OxGenerealPrefDialog dialog("Brickyard Preferences...", nullptr);
        EXPECT_TRUE(dialog.findChild<QCheckBox*>("brickYardCheck")->isChecked());
        EXPECT_TRUE(dialog.findChild<QCheckBox*>("outPutsCheck")->isChecked());
        dialog.findChild<QCheckBox*>("brickYardCheck")->setChecked(false);
        dialog.reject();
        // The box was changed before the dialog was rejected, so the missing key shows that
        // nothing is written until the dialog is accepted.
        EXPECT_FALSE(OxAppSettings("BrickYard").contains("TabsRight"));
    }
    OxGenerealPrefDialog dialog("Brickyard Preferences...", nullptr);
    dialog.findChild<QCheckBox*>("brickYardCheck")->setChecked(false);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Read back by another program, so the value must have reached the file as plain text and not
    // just the settings object in memory.
    EXPECT_EQ(mainWgtStoredValue("TabsRight"), "false");
    // This box was not touched: accepting writes both values, the unchanged default included.
    EXPECT_EQ(mainWgtStoredValue("RightToLeft"), "true");
}

TEST(ShaderMixerPaneMainWgt, acceptedPreferencesRebuildTheDivider)
{
    MainWgtSettings settings;
    OxShaderMixerPaneMainWgt main;
    main.resize(800, 600);
    main.show();
    OxDynamicDivider* first = main.getDivider();
    OxQuestions::queueDialogResult(QDialog::Rejected);
    main.preferences();
    EXPECT_EQ(main.getDivider(), first);
    OxQuestions::queueDialogResult(QDialog::Accepted);
    main.preferences();
    // Runs the deferred deletion of the old divider, so the checks below would notice tab widgets
    // that had been destroyed along with it. From here on the old pointer is compared as an
    // address and not dereferenced.
    mainWgtSettle();
    EXPECT_NE(main.getDivider(), nullptr);
    EXPECT_NE(main.getDivider(), first);
    EXPECT_EQ(main.centralWidget(), main.getDivider());
    // The tab widgets are kept and moved into the new divider, so the open windows outlive a
    // change of preferences.
    EXPECT_EQ(main.getWindowTabs()->parentWidget(), main.getDivider());
    EXPECT_TRUE(main.getWindowTabs()->isVisible());
    EXPECT_TRUE(main.getBrickYardTabs()->isVisible());
}

TEST(ShaderMixerPaneMainWgt, pictureWithTwoWindowsAndTheProperties)
{
    MainWgtSettings settings;
    OxBrickMaterial material;
    OxBrickLight light;
    material.setName("Marble");
    light.setName("Key");
    // Declared after the material and the light, so it is destroyed before them and its windows do
    // not outlive the objects they edit.
    OxShaderMixerPaneMainWgt main;
    mainWgtOpen(main, &material);
    mainWgtOpen(main, &light);
    // Index 1 is the "Properties" tab, which shows the light because its window was opened last.
    main.getBrickYardTabs()->setCurrentIndex(1);
    main.resize(900, 600);
    main.show();
    mainWgtSettle();
    const QImage picture = main.grab().toImage();
    // A grabbed pixmap is scaled by the screen's device pixel ratio, so this size holds for a
    // ratio of 1.
    EXPECT_EQ(picture.size(), QSize(900, 600));
    EXPECT_TRUE(QFileInfo::exists(oxtest::saveArtefact(picture, QStringLiteral("shadermixer_mainwidget.png"))));
}
