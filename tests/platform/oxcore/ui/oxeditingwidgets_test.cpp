/*
 * Checks a two-state button, a colour swatch and an image menu without a user at the screen.
 * Dialogs are answered by OxQuestions, whose answers have to be queued before the call that opens
 * the dialog. Signal spies tell changes that are reported from those that are not. The image tests
 * share a fixture that saves two small pictures in a temporary folder and gets their textures from
 * the image manager.
 */
#include "oxboolbutton.h"
#include "oxcolorwgt.h"
#include "oximagemenu.h"
#include "oximagemgr.h"
#include "oxquestions.h"
#include "oxtesthelpers.h"
#include "oxtexture.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The entry showing `text` (a texture's entry: whose tip is its file, as other textures may share the name).
QAction* menuEntry(QMenu* menu, const QString& text, const QString& file = QString())
{
    // With no file given the tip is compared with itself, so the text alone decides. The first
    // match wins.
    for (QAction* action : menu->actions())
        if (action->text() == text && action->toolTip() == (file.isEmpty() ? action->toolTip() : file))
            return action;
    return nullptr;
}

} // namespace

TEST(BoolButton, showsItsStateAndReportsEachChange)
{
    OxBoolButton toggle(nullptr, QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("OxToggle"));
    EXPECT_EQ(toggle.objectName(), QStringLiteral("OxToggle"));
    EXPECT_TRUE(toggle.isCheckable());
    QSignalSpy toggled(&toggle, &OxBoolButton::toggled);
    // Applied in order, from off: the state set, then what the button shows and how often it reported.
    const struct {
        // Any value but 0 means on: 7 after 1 changes nothing, reports nothing and reads back as
        // 1.
        int state;
        bool checked;
        int reports;
        const char* text;
    } steps[] = {{0, false, 0, "No"}, {1, true, 1, "Yes"}, {1, true, 0, "Yes"}, {7, true, 0, "Yes"}, {0, false, 1, "No"}};
    EXPECT_EQ(toggle.text(), QStringLiteral("No"));
    for (const auto& step : steps) {
        SCOPED_TRACE(step.state);
        // Cleared before each step, so the count covers this one setState() call.
        toggled.clear();
        toggle.setState(step.state);
        EXPECT_EQ(toggle.isChecked(), step.checked);
        EXPECT_EQ(toggle.getState(), step.checked ? 1 : 0);
        EXPECT_EQ(toggle.text(), QLatin1String(step.text));
        EXPECT_EQ(toggled.count(), step.reports);
    }
    toggled.clear();
    toggle.click();
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_TRUE(toggled.first().first().toBool());
    EXPECT_EQ(toggle.text(), QStringLiteral("Yes"));
}

TEST(ColorWgt, keepsItsValueAndAsksThroughTheQuestionSeam)
{
    OxColorWgt swatch(Qt::black, nullptr, QStringLiteral("OxColour"));
    EXPECT_EQ(swatch.objectName(), QStringLiteral("OxColour"));
    EXPECT_EQ(swatch.getValue(), QColor(Qt::black));
    // The second colour has an alpha of 4, which has to survive in both the value and the palette.
    for (const QColor& colour : {QColor(255, 0, 0), QColor(1, 2, 3, 4), QColor(Qt::black)}) {
        swatch.setValue(colour);
        EXPECT_EQ(swatch.getValue(), colour);
        EXPECT_EQ(swatch.palette().color(QPalette::Button), colour);
    }
    swatch.setValue(QColor(10, 20, 30));
    OxQuestions::queueCancel();
    EXPECT_FALSE(swatch.chooseColor());
    EXPECT_EQ(swatch.getValue(), QColor(10, 20, 30));
    // Accepted without a new colour, the dialog hands back the one it started with. A true result
    // therefore does not mean that the colour changed.
    OxQuestions::queueDialogResult(QDialog::Accepted);
    EXPECT_TRUE(swatch.chooseColor());
    EXPECT_EQ(swatch.getValue(), QColor(10, 20, 30)) << "accepted unchanged, the colour stays";
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    OxQuestions::reset();
}

class ImageMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OxImageMgr::instance());
        // Without this, a question that has no queued answer would wait for a user.
        OxQuestions::setUnattended(true);
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        for (const char* name : {"skin.png", "eyes.png"}) {
            const QString path = folder.filePath(QLatin1String(name));
            ASSERT_EQ(OxImageMgr::saveImage(path, picture), OxImageMgr::Ok);
            paths << path;
        }
        skin = OxImageMgr::sharedImage(paths[0]);
        eyes = OxImageMgr::sharedImage(paths[1]);
    }
    void TearDown() override
    {
        OxQuestions::reset();
        // The temporary folder is a member and goes only after TearDown(), so the pictures still
        // exist during this refresh.
        OxImageMgr::instance()->refresh();
    }
    QTemporaryDir folder;
    QStringList paths;
    OxTexture* skin = nullptr;
    OxTexture* eyes = nullptr;
};

TEST_F(ImageMenuTest, listsNoneTheManagersTexturesAndBrowse)
{
    OxImageMenu menu(nullptr, QStringLiteral("OxImage"));
    EXPECT_EQ(menu.objectName(), QStringLiteral("OxImage"));
    EXPECT_EQ(menu.currentImage(), nullptr);
    EXPECT_EQ(menu.text(), QStringLiteral("None"));
    const std::unique_ptr<QMenu> entries(menu.buildMenu());
    const QStringList texts = oxtest::menuEntryTexts(entries.get());
    // None, the two pictures and Browse make four. The manager is shared and may hold more
    // textures, so only a lower bound is checked.
    ASSERT_GE(texts.size(), 4);
    EXPECT_EQ(texts.first(), QStringLiteral("None"));
    EXPECT_EQ(texts.last(), QStringLiteral("Browse..."));
    EXPECT_TRUE(texts.contains(QStringLiteral("skin.png")));
    EXPECT_TRUE(texts.contains(QStringLiteral("eyes.png")));

    QSignalSpy chosen(&menu, &OxImageMenu::selectionChanged);
    const struct {
        const char* entry;
        OxTexture* expected;
    } picks[] = {{"eyes.png", eyes}, {"skin.png", skin}, {"None", nullptr}};
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.entry);
        // The caller owns the built menu. A new one is made for each pick, and its entry is
        // triggered as a click would.
        const std::unique_ptr<QMenu> fresh(menu.buildMenu());
        QAction* entry =
            menuEntry(fresh.get(), QLatin1String(pick.entry), pick.expected ? pick.expected->getFilename() : QString());
        ASSERT_TRUE(entry);
        entry->trigger();
        EXPECT_EQ(menu.currentImage(), pick.expected);
        EXPECT_EQ(menu.text(), QLatin1String(pick.entry));
    }
    // Each pick differs from the image before it (none, eyes, skin, none), so each one reports.
    EXPECT_EQ(chosen.count(), 3);
}

TEST_F(ImageMenuTest, selectsBrowsesAndForgetsARemovedTexture)
{
    OxImageMenu menu;
    QSignalSpy chosen(&menu, &OxImageMenu::selectionChanged);
    menu.selectImage(skin);
    EXPECT_EQ(menu.currentImage(), skin);
    EXPECT_EQ(menu.text(), QStringLiteral("skin.png"));
    EXPECT_EQ(chosen.count(), 0) << "selectImage is no choice of the user";
    {
        const std::unique_ptr<QMenu> entries(menu.buildMenu());
        EXPECT_TRUE(menuEntry(entries.get(), QStringLiteral("skin.png"), skin->getFilename())->isChecked());
    }

    // Browse: a cancelled dialog keeps the image, a chosen file becomes its shared texture.
    OxQuestions::queueCancel();
    EXPECT_FALSE(menu.browse());
    EXPECT_EQ(menu.currentImage(), skin);
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString hair = folder.filePath(QStringLiteral("hair.png"));
    ASSERT_EQ(OxImageMgr::saveImage(hair, picture), OxImageMgr::Ok);
    OxQuestions::queueFile(hair);
    EXPECT_TRUE(menu.browse());
    // The image must be the manager's own texture for this path, not a private copy.
    EXPECT_EQ(menu.currentImage(), OxImageMgr::instance()->findImage(hair));
    EXPECT_EQ(menu.text(), QStringLiteral("hair.png"));
    // Only the successful browse counts; selectImage() and the cancelled dialog reported nothing.
    EXPECT_EQ(chosen.count(), 1);

    // A texture that goes away is no longer current.
    auto* own = new OxTexture(folder.filePath(QStringLiteral("own.png")));
    own->ref();
    menu.selectImage(own);
    // Gives up the test's only reference while the menu still shows the texture. Being selected
    // must not keep it alive, and `own` must not be used after this.
    own->unref();
    EXPECT_EQ(menu.currentImage(), nullptr);
}
