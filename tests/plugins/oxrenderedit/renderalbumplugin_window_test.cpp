// The plug-in's classes registered with a shown main window: the album pane
// made and docked by the pane manager, its pane action, the preference
// actions of the action manager acting on it, and the render editor action.
#include "linkedplugin.h"
#include "luedittexturedlg.h"
#include "lufindpane.h"
#include "lurendalbumiconview.h"
#include "lurendalbumpane.h"
#include "oxaction.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxbasiccamera.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxpane.h"
#include "oxpanemgr.h"
#include "oxq3popupmenu.h"
#include "oxquestions.h"
#include "oxrendermgr.h"
#include "oxscene.h"
#include "oxscriptglobals.h"
#include "oxtesthelpers.h"
#include "renderalbumtest.h"

#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// SetUp calls the base class last and TearDown calls it first, so the registered plug-in, the
// scene and the solid colour renderer are in place for the whole time between the two.
class AlbumPluginWindow : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        oxtest::registerLinkedPlugin();
        OxQuestions::reset();
        oxScene->clear();
        camera = new OxBasicCamera(OxCamera::Perspective, QStringLiteral("Main"), QStringLiteral("Main"));
        // The camera is handed to the scene, and the plain pointer kept here serves the renders
        // until TearDown clears the scene.
        oxScene->addNode(camera);
        manager = oxApp->getRenderMgr();
        // The render manager outlives a single test, so the renderer is added only when an earlier
        // test has not already done so.
        if (!manager->findRenderer(QStringLiteral("oxtest::SolidColourRenderer")))
            manager->addRenderer(new oxtest::SolidColourRenderer);
        // This is noted before the switch so that TearDown can restore it. It may be null, in
        // which case there is nothing to restore.
        previous = manager->getActiveRenderer();
        ASSERT_TRUE(manager->setActiveRenderer(QStringLiteral("oxtest::SolidColourRenderer")));
        MainWindowTest::SetUp();
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        // Renderers are chosen by class name, so the name is taken from the meta object of the
        // remembered one.
        if (previous)
            manager->setActiveRenderer(QString::fromLatin1(previous->metaObject()->className()));
        oxScene->clear();
    }
    LuRendAlbumPane* albumPane() const
    {
        // The cast gives null when no pane is found or it is of another class, so the tests assert
        // the result before using it.
        return qobject_cast<LuRendAlbumPane*>(findPaneByClass(QStringLiteral("LuRendAlbumPane"), nullptr));
    }
    OxAction* action(const char* className) const { return window->getActionMgr()->findAction(QLatin1String(className)); }
    bool render(const QColor& colour)
    {
        // The cast is not checked at run time. It holds because SetUp made the solid colour
        // renderer the active one, so a test that switches renderers must not call this.
        static_cast<oxtest::SolidColourRenderer*>(manager->getActiveRenderer())->colour = colour;
        // Each call writes over the same render.png, so three different thumbnails can only come
        // from pictures the album keeps for itself.
        return manager->renderToFile(dir.filePath(QStringLiteral("render.png")), 32, 32, camera);
    }

    OxCamera* camera = nullptr;
    OxRenderMgr* manager = nullptr;
    OxRenderer* previous = nullptr;
    QTemporaryDir dir;
};

TEST_F(AlbumPluginWindow, theAlbumOpensFromItsActionDockedAndShowsThreeRendersInTheirColours)
{
    LuRendAlbumPane* pane = albumPane();
    ASSERT_NE(pane, nullptr) << "the pane manager makes the album pane";
    OxAction* open = action("OxRendAlbumAction");
    ASSERT_NE(open, nullptr);
    // The pane is hidden first, so that being shown afterwards must be the work of the action.
    window->getPaneMgr()->hidePane(QStringLiteral("LuRendAlbumPane"));
    settle();
    ASSERT_FALSE(pane->isPaneShown());
    open->trigger();
    settle();
    ASSERT_TRUE(pane->isPaneShown());
    ASSERT_NE(pane->getDock(), nullptr);
    // A docked pane can share its place with others as tabs. Raising it brings it to the front,
    // where the grab of the window can show it.
    pane->getDock()->raise();

    const QColor colours[] = {QColor(220, 30, 30), QColor(30, 200, 40), QColor(40, 60, 230)};
    for (const QColor& colour : colours)
        ASSERT_TRUE(render(colour));
    LuRendAlbumIconView* view = pane->getIconView();
    view->setCurrentItem(nullptr);
    view->clearSelection();
    settle();
    const QImage grab = window->grab().toImage();
    oxtest::saveArtefact(grab, QStringLiteral("RenderAlbumWindow.threeSolidRenders.png"));
    EXPECT_EQ(pane->findChild<QLabel*>()->text(), QStringLiteral(" Renders : 3 of 10"));
    // A widget counts as visible only when its parents are shown too, so this covers the pane and
    // its dock as well as the label.
    EXPECT_TRUE(pane->findChild<QLabel*>()->isVisible());
    // The picture is of the whole window, so the window is passed as the widget the icon positions
    // relate to, where the pane's own test passes the pane.
    oxtest::expectIconColours(grab, window, view, {colours[0], colours[1], colours[2]});
}

TEST_F(AlbumPluginWindow, thePreferenceActionsRunTheirDialogsOnTheAlbumPane)
{
    LuRendAlbumPane* pane = albumPane();
    ASSERT_NE(pane, nullptr);
    const struct {
        const char* action;
        const char* title;
    } runs[] = {
        {"OxRendAlbumPrefsIconSizeAction", "Set Icon Size"},
        {"OxRendAlbumPrefsRendCntAction", "Render Limits"},
        {"OxRendAlbumPrefsRendSizeAction", "Maximum Render Dimensions"},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.action);
        OxAction* preference = action(run.action);
        ASSERT_NE(preference, nullptr);
        // The reset forgets the questions of the previous round, so the list below holds exactly
        // one title.
        OxQuestions::reset();
        OxQuestions::queueCancel();
        preference->trigger();
        // No answers left means the dialog took the queued cancel. The title then tells which
        // dialog it was.
        EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
        EXPECT_EQ(OxQuestions::askedQuestions(), QStringList(QLatin1String(run.title)));
    }
}

} // namespace

namespace {

// The render editors open now, each as the user would close it.
QList<LuEditTextureDlg*> openEditors()
{
    QList<LuEditTextureDlg*> editors;
    // The top level widgets include hidden ones, so an editor that was closed but not yet
    // destroyed would still be counted.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* editor = qobject_cast<LuEditTextureDlg*>(widget))
            editors << editor;
    return editors;
}

// The texts of the Primary and Secondary source buttons, whose menus are the
// editor's first two.
QStringList sourceButtonTexts(LuEditTextureDlg* editor)
{
    // Only direct children are searched, in the order they were added to the editor, which is what
    // makes positions 0 and 1 the two source menus. Menus nested deeper would shift the numbering.
    const QList<OxQ3PopupMenu*> menus = editor->findChildren<OxQ3PopupMenu*>(QString(), Qt::FindDirectChildrenOnly);
    QStringList texts;
    for (QPushButton* button : editor->findChildren<QPushButton*>()) {
        // A button without a menu gives a null pointer, which is not in the list, so its index is
        // -1 and it is skipped.
        const int index = menus.indexOf(qobject_cast<OxQ3PopupMenu*>(button->menu()));
        if (index == 0 || index == 1)
            texts << button->text();
    }
    return texts;
}

} // namespace

TEST_F(AlbumPluginWindow, theRenderEditorActionOpensAFreshEditorModalUnlessControlIsHeld)
{
    OxAction* editorAction = action("LuEditTextureAction");
    ASSERT_NE(editorAction, nullptr);
    EXPECT_EQ(editorAction->text(), QStringLiteral("Render Editor..."));
    EXPECT_EQ(editorAction->toolTip(), QStringLiteral("Render Editor"));
    EXPECT_EQ(editorAction->getActionGroup(), QStringLiteral("Render"));
    EXPECT_EQ(editorAction->getDefaultMenuPath(), QStringLiteral("&Render"));
    EXPECT_EQ(editorAction->getDefaultToolBar(), QStringLiteral("Tools"));
    EXPECT_FALSE(editorAction->icon().isNull());
    // A picture in the album stays out of a new editor.
    ASSERT_TRUE(render(Qt::red));
    // Starting with no editor open, the one found after each trigger must be the one that trigger
    // made.
    ASSERT_TRUE(openEditors().isEmpty());

    // Control alone decides: Shift by itself still gives a modal editor, and Control together with
    // Shift gives a modeless one.
    const struct {
        const char* held;
        Qt::KeyboardModifiers modifiers;
        bool modal;
    } cases[] = {
        {"Control", Qt::ControlModifier, false},
        {"nothing", Qt::NoModifier, true},
        {"Shift", Qt::ShiftModifier, true},
        {"Control and Shift", Qt::ControlModifier | Qt::ShiftModifier, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        // The override lasts only for the trigger, which is when the keys are read. The trigger
        // returns even while a modal editor is open, so the same checks can serve both kinds.
        OxScriptGlobals::setPressedModifiers(c.modifiers);
        editorAction->trigger();
        OxScriptGlobals::setPressedModifiers(std::nullopt);
        settle();
        const QList<LuEditTextureDlg*> editors = openEditors();
        ASSERT_EQ(editors.size(), 1) << "each trigger makes one new editor";
        // The guarded pointer turns null when the editor is destroyed, which the last check of the
        // round relies on.
        QPointer<LuEditTextureDlg> editor = editors.first();
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->parentWidget(), window);
        EXPECT_EQ(editor->isModal(), c.modal);
        // The check above reads the editor's own setting, while this one asks the application
        // which widget is blocking the others. For a modeless editor the two must differ.
        EXPECT_EQ(QApplication::activeModalWidget() == editor, c.modal);
        EXPECT_EQ(editor->windowFlags().testFlag(Qt::WindowMinimizeButtonHint), !c.modal);
        EXPECT_TRUE(editor->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(sourceButtonTexts(editor), QStringList({QStringLiteral("(No Image)"), QStringLiteral("(No Image)")}));
        editor->close();
        // An object marked for later deletion is not destroyed by ordinary event processing at
        // this level, so those events are sent explicitly. Otherwise the next round would find two
        // editors.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(editor.isNull()) << "closing destroys the editor";
    }
}
