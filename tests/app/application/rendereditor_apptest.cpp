// Render > Render Editor… after two renders: the editor's strip holds the
// album's pictures, and a double-click on one makes it the Primary source.
#include "oxapplicationtest.h"

#include "oxapp.h"
#include "oxmainwindow.h"
#include "oxquestions.h"
#include "oxrendermgr.h"
#include "oxrenderoptions.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHash>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

class RenderEditorInTheWindow : public oxtest::ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        // The render options belong to the application's render manager and not to this fixture,
        // so the image size set by a test would otherwise carry over to the next one.
        saved = *oxApp->getRenderMgr()->getRenderOptions();
    }
    void TearDown() override
    {
        *oxApp->getRenderMgr()->getRenderOptions() = saved;
        // The render image window and the editor are windows of their own.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != window && widget->isVisible() && widget->isWindow() &&
                (widget->inherits("LuEditTextureDlg") || widget->inherits("OxRenderImageWindow")))
                widget->close();
        // The base class comes last because the loop above still compares against its `window`.
        ApplicationTest::TearDown();
    }
    // Finds the editor by its class name, which needs no header for the class. A hidden editor is
    // passed over, and null means that none is on screen.
    static QDialog* editor()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->inherits("LuEditTextureDlg") && widget->isVisible())
                return qobject_cast<QDialog*>(widget);
        return nullptr;
    }
    static QStringList itemTexts(const QListWidget* strip)
    {
        QStringList texts;
        for (int i = 0; i < strip->count(); ++i)
            texts << strip->item(i)->text();
        return texts;
    }

    OxRenderOptions saved;
};

TEST_F(RenderEditorInTheWindow, TheStripHoldsBothRendersAndADoubleClickMakesOneThePrimarySource)
{
    ASSERT_NE(importSampleFigure(), nullptr) << "File > Import of the sample figure";
    oxApp->getRenderMgr()->getRenderOptions()->setImageSize(QSize(160, 120));
    QTemporaryDir folder;
    for (const char* name : {"first.png", "second.png"}) {
        // The file name is queued just before each render and the window settles after it, so the
        // two renders reach the album one after the other.
        OxQuestions::queueFile(folder.filePath(QLatin1String(name)));
        triggerMenu(QStringLiteral("Render/Render to Image..."));
        settle();
    }
    triggerMenu(QStringLiteral("Render/Render Editor..."));
    settle();
    QDialog* shown = editor();
    ASSERT_NE(shown, nullptr) << "Render Editor... shows the editor";
    const QList<QListWidget*> strips = shown->findChildren<QListWidget*>();
    // find_if returns end() when no list is of the album's class, so the result is checked before
    // it is dereferenced.
    auto strip =
        std::find_if(strips.begin(), strips.end(), [](QListWidget* list) { return list->inherits("LuRendAlbumIconView"); });
    ASSERT_NE(strip, strips.end()) << "the editor has an album strip";
    // The titles follow the order of the renders and not the file names: first.png is listed as
    // "Render 1" and second.png as "Render 2".
    EXPECT_EQ(itemTexts(*strip), QStringList({QStringLiteral("Render 1"), QStringLiteral("Render 2")}));

    QListWidget* list = *strip;
    // Item 1 is the second picture, "Render 2". Its rectangle is in viewport coordinates, which is
    // why the bounds check and the clicks below go to the viewport and not to the list itself.
    const QPoint at = list->visualItemRect(list->item(1)).center();
    ASSERT_TRUE(list->viewport()->rect().contains(at)) << "the second picture shows in the strip";
    // A double-click as the window system delivers one: a click, then a second press.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    settle();
    // The test finds the source buttons by their having a menu, and expects one of them to carry
    // the title of the picture that was double-clicked.
    QStringList buttons;
    for (QPushButton* button : shown->findChildren<QPushButton*>())
        if (button->menu())
            buttons << button->text();
    EXPECT_TRUE(buttons.contains(QStringLiteral("Render 2"))) << buttons.join(QLatin1Char(',')).toStdString();
    screenshot(QStringLiteral("editor"));
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
}

// The result commands show the icon theme's pictures that the style lists for
// their pixmaps, not generated discs with numbers.
TEST_F(RenderEditorInTheWindow, TheResultCommandsShowThemeIcons)
{
    QFile list(QStringLiteral(":/icons/oxstyleicons.txt"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
    QHash<QString, QString> themeIcons;
    // Each useful line holds two words, the pixmap's key and the theme icon's name; lines with any
    // other number of words are skipped. simplified() trims the line and joins runs of white
    // space, so extra spaces don't produce empty words.
    for (const QString& line : QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'))) {
        const QStringList words = line.simplified().split(QLatin1Char(' '));
        if (words.size() == 2)
            themeIcons.insert(words.first(), words.last());
    }
    triggerMenu(QStringLiteral("Render/Render Editor..."));
    settle();
    QDialog* shown = editor();
    ASSERT_NE(shown, nullptr);
    // Pairs the object name of each tool button with the key under which the list names its
    // picture.
    const struct {
        const char* button;
        const char* pixmap;
    } commands[] = {
        {"tbSaveAs", "pixmap:71"}, {"tbRenderToAlbum", "pixmap:72"}, {"tbCopy", "pixmap:73"}, {"tbPaste", "pixmap:74"}};
    for (const auto& command : commands) {
        auto* button = shown->findChild<QToolButton*>(QLatin1String(command.button));
        ASSERT_NE(button, nullptr) << command.button;
        // value() gives an empty string for a key that isn't listed, so the next check stops the
        // test before a path without an icon name is built.
        const QString theme = themeIcons.value(QLatin1String(command.pixmap));
        ASSERT_FALSE(theme.isEmpty()) << command.button << " has a theme icon listed";
        const QIcon expected(QStringLiteral(":/icons/%1.svg").arg(theme));
        // QIcon has no equality operator, so both icons are drawn at size 16 and their pixels
        // compared.
        EXPECT_EQ(button->icon().pixmap(16).toImage(), expected.pixmap(16).toImage()) << command.button;
    }
    screenshot(QStringLiteral("commands"));
}

} // namespace
