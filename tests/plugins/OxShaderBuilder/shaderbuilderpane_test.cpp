/*
 * Runs the shader builder pane inside the main window fixture, with its notebook replaced by a
 * recording one. The fixture installs a maker before the window is set up, so a pane built
 * afterwards gets a RecordingNotebook, which in turn hands out its own RecordingDesigner. Tests
 * then trigger registered actions by class name or switch notebook pages, and read the recorded
 * pointers, modes and counters to see what reached the notebook and the designer. The maker and
 * TVandrelPlugIn::instance are shared static state, so the order of set-up and tear-down matters.
 */
#include "linkedplugin.h"
#include "oxaction.h"
#include "oxactionmenu.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxpanemgr.h"
#include "oxshaderbuilderpane.h"
#include "oxshaderdesignerui.h"
#include "oxtesthelpers.h"
#include "shaderbuilderpaths.h"
#include "tvandrelnotebook.h"
#include "tvandrelplugin.h"
#include "vdshaderdef.h"

#include <QFile>
#include <QMenu>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A designer that records what it loads and answers the save question as told.
class RecordingDesigner : public OxShaderDesignerUI {
public:
    explicit RecordingDesigner(QWidget* page) : OxShaderDesignerUI(page) {}
    bool isModified() const override { return modified; }
    void loadShaderDef(VDShaderDef* definition, const TUserBlockList&) override { loaded << definition; }
    bool querySaveChanges(QWidget*) override
    {
        // Counts the question even when the answer is a refusal, so a test can tell "asked and
        // declined" from "never asked".
        ++questions;
        return saves;
    }
    bool modified = false;
    bool saves = true;
    int questions = 0;
    QList<VDShaderDef*> loaded;
};

// A notebook with a gallery that records what it is asked to apply.
class RecordingNotebook : public TVandrelNotebook {
public:
    using TVandrelNotebook::TVandrelNotebook;
    // In a const method the member is const too, while the interface returns a mutable pointer;
    // the cast bridges the two and keeps the designer held by value.
    OxShaderDesignerUI* designerUI() const override { return const_cast<RecordingDesigner*>(&designer); }
    VDShaderDef* selectedDefinition() const override { return selected; }
    VDShaderDef* shownCategory() const override { return category; }
    bool hasGallery() const override { return true; }
    void fillCategories() override { ++fills; }
    void applyShader(VDShaderDef* definition, int mode) override
    {
        applied = definition;
        appliedMode = mode;
    }
    // A page of its own: the notebook's designer page already has its layout.
    QWidget recordingPage;
    // Must stay declared after recordingPage: members are built in declaration order, and this one
    // is given the page at construction.
    RecordingDesigner designer{&recordingPage};
    VDShaderDef* selected = nullptr;
    VDShaderDef* category = nullptr;
    int fills = 0;
    VDShaderDef* applied = nullptr;
    // Starts at -1 because 0 is a mode the reset action really uses; -1 therefore means
    // applyShader was never called.
    int appliedMode = -1;
};

class ShaderBuilderPaneTest : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        oxtest::registerLinkedPlugin();
        // Has to come before the base SetUp. notebook() downcasts without a check, which is only
        // valid if the maker was already in place when the pane created its notebook.
        TVandrelNotebook::setMaker([](QWidget* pane) -> TVandrelNotebook* { return new RecordingNotebook(pane); });
        MainWindowTest::SetUp();
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        // The maker is static and would carry over into later tests, so it is cleared once the
        // base class has taken the window down.
        TVandrelNotebook::setMaker(nullptr);
    }

    OxShaderBuilderPane* pane() const
    {
        // Gives null when no pane has that name or it is of another class. notebook() dereferences
        // the result directly, so it needs the pane to exist.
        return qobject_cast<OxShaderBuilderPane*>(oxApp->getPaneMgr()->findPane(QStringLiteral("OxShaderBuilderPane")));
    }
    RecordingNotebook* notebook() const { return static_cast<RecordingNotebook*>(pane()->getNotebook()); }
    static void run(const char* actionClass)
    {
        OxAction* action = oxApp->getActionMgr() ? oxApp->getActionMgr()->findAction(QLatin1String(actionClass)) : nullptr;
        // A failed ASSERT returns from this helper only, and the calling test carries on. It also
        // requires the function to return void.
        ASSERT_NE(action, nullptr) << actionClass;
        action->trigger();
        settle();
    }
};

TEST_F(ShaderBuilderPaneTest, ThePaneActionOpensThePaneWithItsOptionsMenu)
{
    ASSERT_NE(pane(), nullptr);
    ASSERT_NE(TVandrelPlugIn::instance, nullptr);
    EXPECT_EQ(TVandrelPlugIn::instance->m_currentPane, pane());
    // The pane is hidden first so that its being visible afterwards can only come from the action.
    oxApp->getPaneMgr()->hidePane(QStringLiteral("OxShaderBuilderPane"));
    settle();
    ASSERT_FALSE(pane()->isVisible());
    run("OxShaderBuilderPaneAction");
    EXPECT_TRUE(pane()->isVisible());
    EXPECT_GE(notebook()->minimumWidth(), 500);
    EXPECT_GE(notebook()->minimumHeight(), 300);

    QMenu menu;
    pane()->rebuildOptionsMenu()->buildMenu(&menu);
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    // Separators were turned into "-", so this one comparison covers the texts, their order and
    // the position of the separator.
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("Reset Shader"), QStringLiteral("-"), QStringLiteral("Restore Default Examples")}));
    EXPECT_EQ(pane()->getOptionsMenuVersion(), 5);
    oxtest::saveArtefact(window->grab().toImage(), QStringLiteral("shaderbuilder-pane.png"));
}

TEST_F(ShaderBuilderPaneTest, ResetAppliesTheResetEntryInModeZero)
{
    run("OxSBResetShaderAction");
    // Compares addresses: the action must pass the notebook's own reset entry, not an equal copy.
    EXPECT_EQ(notebook()->applied, notebook()->resetEntry());
    EXPECT_EQ(notebook()->appliedMode, 0);
    EXPECT_EQ(notebook()->resetEntry()->getCaption(), QStringLiteral("Reset Shader"));
    EXPECT_EQ(notebook()->resetEntry()->getName(), QStringLiteral("<>"));
    EXPECT_EQ(notebook()->resetEntry()->getFileName(), QStringLiteral("<>"));
    EXPECT_EQ(notebook()->resetEntry()->type, VDShaderDef::CategoryFolder);
}

TEST_F(ShaderBuilderPaneTest, RestoreBringsBackTheBuiltInExamplesAndKeepsTheUsersOwn)
{
    const QString folder = getShaderBuilderDataPath() + QStringLiteral("/Shaders/Src/Surface/RiSpec/");
    QFile plastic(folder + QStringLiteral("RI_Plastic.oxs"));
    ASSERT_TRUE(plastic.open(QIODevice::ReadOnly));
    const QByteArray builtIn = plastic.readAll();
    plastic.close();
    // An empty original would make the later comparison pass for a file that was merely emptied.
    ASSERT_FALSE(builtIn.isEmpty());
    // WriteOnly truncates, so the file now holds just "edited". Closing it afterwards flushes the
    // text to disk before the action runs.
    ASSERT_TRUE(plastic.open(QIODevice::WriteOnly));
    plastic.write("edited");
    plastic.close();
    QFile mine(folder + QStringLiteral("My_Plastic.oxs"));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("mine");
    mine.close();

    run("OxSBRestoreShaderNetworksAction");
    ASSERT_TRUE(plastic.open(QIODevice::ReadOnly));
    EXPECT_EQ(plastic.readAll(), builtIn);
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), QByteArray("mine"));
    // The counter starts at 0, so the restore has refilled the categories exactly once.
    EXPECT_EQ(notebook()->fills, 1);
}

TEST_F(ShaderBuilderPaneTest, SwitchingPagesLoadsTheDesignerAndGuardsItsChanges)
{
    RecordingNotebook* book = notebook();
    // The notebook and designer record plain pointers to these two locals, and the checks below
    // compare addresses.
    VDShaderDef folder(QStringLiteral("Surface"), QStringLiteral("Surface"), QString(), VDShaderDef::CategoryFolder);
    VDShaderDef plastic(QStringLiteral("Plastic"), QStringLiteral("Plastic"), QString(), VDShaderDef::Surface);
    book->category = &folder;
    EXPECT_EQ(book->indexOf(book->designerPage()), -1); // off the bar until a shader is selected
    book->insertTab(1, book->designerPage(), QStringLiteral("Designer"));
    book->setCurrentWidget(book->designerPage()); // nothing selected: the folder
    book->setCurrentWidget(book->catalogPage());
    book->selected = &plastic;
    book->setCurrentWidget(book->designerPage());
    // The first visit had no selection and loaded the shown category. On the second visit the
    // category was still set, yet plastic was loaded, so a selection takes precedence.
    EXPECT_EQ(book->designer.loaded, (QList<VDShaderDef*>{&folder, &plastic}));
    EXPECT_EQ(book->designer.questions, 0); // nothing was modified

    book->designer.modified = true;
    book->designer.saves = false;
    book->setCurrentWidget(book->catalogPage()); // the save fails: back to the designer
    EXPECT_EQ(book->designer.questions, 1);
    EXPECT_EQ(book->currentWidget(), book->designerPage());
    // Being sent back to the designer page must not count as a fresh visit: another load would
    // make this 3 and replace the unsaved edits.
    EXPECT_EQ(book->designer.loaded.size(), 2); // the modified network stays
    book->designer.saves = true;
    book->setCurrentWidget(book->catalogPage());
    EXPECT_EQ(book->currentWidget(), book->catalogPage());
}

TEST_F(ShaderBuilderPaneTest, ActionsFollowTheMostRecentPaneStillAlive)
{
    OxShaderBuilderPane* first = pane();
    {
        // Constructing a second pane makes it the current one; the inner scope destroys it, so
        // that the fallback to the first pane can be checked.
        OxShaderBuilderPane second;
        EXPECT_EQ(TVandrelPlugIn::instance->m_currentPane, &second);
        run("OxSBResetShaderAction");
        EXPECT_EQ(static_cast<RecordingNotebook*>(second.getNotebook())->appliedMode, 0);
        // Still the initial -1: the reset went to the second pane's notebook alone.
        EXPECT_EQ(notebook()->appliedMode, -1);
    }
    EXPECT_EQ(TVandrelPlugIn::instance->m_currentPane, first);
    run("OxSBResetShaderAction");
    EXPECT_EQ(notebook()->appliedMode, 0);
}

} // namespace
