// The designer's widgets in a shown main window: its code pages by type,
// the code and log views, the save prompt, the block repository and the
// commands on the user's blocks.
#include "compiletestrenderer.h"
#include "designertestshader.h"
#include "oxdividerbar.h"
#include "oxdynamicdivider.h"
#include "oxmainwindowtest.h"
#include "oxnameblockdlg.h"
#include "oxquestions.h"
#include "oxshaderbuildernamedlg.h"
#include "oxshaderdesignertablayout.h"
#include "oxshaderdesignerui.h"
#include "shaderbuilderpaths.h"
#include "tmacro.h"
#include "tnotebook.h"
#include "toutline.h"
#include "toutlineitem.h"
#include "trootblock.h"
#include "tshadereditor.h"
#include "tshadereditorclient.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"
#include "tshaderpreview.h"
#include "tuserblock.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Answers the modal windows as they come up: each naming dialog gets the
// next name and OK (Cancel once the names are used up), each message box is
// closed with OK, any other dialog is cancelled (or accepted); all are recorded, with
// "title: text" for the first two.
class ModalAnswers {
public:
    // Switching unattended mode off makes real dialogs appear. Their exec() runs an event loop of
    // its own in which the 5 ms timer keeps firing, so the answers arrive while the calling code
    // is blocked. The object must therefore exist before the command that opens the dialog.
    explicit ModalAnswers(const QStringList& names, bool acceptOthers = false) : names(names), acceptOthers(acceptOthers)
    {
        OxQuestions::setUnattended(false);
        QObject::connect(&timer, &QTimer::timeout, [this] { answer(); });
        timer.start(5);
    }
    // Later questions are again answered from the queue; the timer stops with the object, as it is
    // a member.
    ~ModalAnswers() { OxQuestions::setUnattended(true); }

    QStringList seen;

private:
    void answer()
    {
        // Without a modal window this is null; qobject_cast passes null through, so no branch is
        // taken and the next tick tries again.
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<OxShaderBuilderNameDlg*>(modal)) {
            // Recorded before the names are checked, so a cancelled prompt counts in the list as
            // well.
            seen << dialog->windowTitle() + QStringLiteral(": ") + dialog->m_lbl->text();
            if (names.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->m_name->setText(names.takeFirst());
            dialog->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen << box->windowTitle() + QStringLiteral(": ") + box->text();
            // Every message box met here needs an OK button, because the result of button() is
            // used unchecked.
            box->button(QMessageBox::Ok)->click();
        } else if (auto* other = qobject_cast<QDialog*>(modal)) {
            // A QMessageBox is a QDialog too, so this general branch must stay last or it would
            // take the message boxes.
            seen << other->windowTitle();
            acceptOthers ? other->accept() : other->reject();
        }
    }
    QStringList names;
    bool acceptOthers;
    QTimer timer;
};

// Runs the designer in a plain host widget within the main window fixture. The repository belongs
// to the test; the designer works on this same list, so blocks it creates show up here.
class DesignerUI : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        OxQuestions::reset();
        activeCompileTestRenderer();
        // User blocks live as files and would outlast a test. Without this, names from an earlier
        // test would be listed, or refused as taken.
        for (const QString& folder : {getFunctionBlocksPath(), getMacroBlocksPath()})
            QDir(folder).removeRecursively();
        host = std::make_unique<QWidget>();
        designer = std::make_unique<OxShaderDesignerUI>(host.get());
        designer->setTabTitles();
        host->resize(900, 600);
        host->show();
    }
    void TearDown() override
    {
        // The designer goes before the host it was built on, and the blocks go after the designer
        // that shows them.
        designer.reset();
        host.reset();
        qDeleteAll(repository);
        // qDeleteAll frees the blocks but leaves their pointers in the list, so the list is
        // emptied right after.
        repository.clear();
        OxQuestions::reset();
        MainWindowTest::TearDown();
    }
    QStringList tabTitles() const
    {
        QStringList titles;
        for (int i = 0; i < designer->getNotebook()->count(); ++i)
            titles << designer->getNotebook()->tabText(i);
        return titles;
    }
    // A user macro written to the macro folder and loaded into the repository.
    void addUserMacro(const QString& name)
    {
        forceDirectories(getMacroBlocksPath());
        // This macro is a local used to write the file; the block in the repository is the one
        // read back from disk. Calling the helper again rereads the folder without listing the
        // earlier macros twice.
        TMacro macro(QStringLiteral("%1"), getMacroBlocksPath() + QStringLiteral("/%1.oxb").arg(name), name, RslType::Float,
                     QString(), 0, QString());
        // A failed assertion leaves this helper alone; the test that called it goes on.
        ASSERT_TRUE(macro.save());
        loadUserBlocks(repository);
    }
    TOutlineItem* findItem(const QString& text) const
    {
        // Walks the whole tree and returns the first item with this text at whatever depth, or
        // null. The text should therefore be unique in the tree.
        for (QTreeWidgetItemIterator it(designer->getBlocksView()); *it; ++it)
            if ((*it)->text(0) == text)
                return static_cast<TOutlineItem*>(*it);
        return nullptr;
    }
    TOutlineItem* userHeader(const QString& group) const
    {
        // value(0) gives null for a group that is not listed, and the loop condition then skips
        // the search, so the result is null as well.
        QTreeWidgetItem* top = designer->getBlocksView()->findItems(group, Qt::MatchExactly).value(0);
        for (int i = 0; top && i < top->childCount(); ++i)
            if (top->child(i)->text(0) == QLatin1String("User"))
                return static_cast<TOutlineItem*>(top->child(i));
        return nullptr;
    }
    QStringList menuTexts(QTreeWidgetItem* item) const
    {
        QStringList texts;
        // The caller owns the created menu, hence the unique_ptr. An item without a menu gives
        // null, which turns into an empty list here.
        std::unique_ptr<QMenu> menu(designer->createToolBoxMenu(item));
        if (!menu)
            return texts;
        for (QAction* action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }

    std::unique_ptr<QWidget> host;
    std::unique_ptr<OxShaderDesignerUI> designer;
    TUserBlockList repository;
};

} // namespace

TEST_F(DesignerUI, theCodePagesFollowTheDefinitionType)
{
    // Before a definition is loaded there are no code pages between the network and the log.
    EXPECT_EQ(tabTitles(), QStringList({QStringLiteral("Block Network"), QStringLiteral("Log")}));
    const struct {
        qint32 type;
        QStringList tabs;
    } cases[] = {
        {VDShaderDef::Surface,
         {"Block Network", "Surface Code", "Displacement Code", "Atmosphere Code", "Interior Code", "Exterior Code", "Log"}},
        {VDShaderDef::Light, {"Block Network", "Light Code", "Log"}},
        {VDShaderDef::Volume, {"Block Network", "Volume Code", "Log"}},
        {VDShaderDef::Imager, {"Block Network", "Imager Code", "Log"}}};
    // The definitions follow each other without a reset in between, so pages of the previous type
    // have to be taken off: from seven tabs for a surface to three for a light.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.type);
        DesignerShader shader(each.type);
        designer->loadShaderDef(shader.definition, repository);
        EXPECT_EQ(tabTitles(), each.tabs);
        EXPECT_EQ(designer->getNotebook()->currentIndex(), 0);
    }
    // Loading no definition must remove the code page of the imager, the last type of the table.
    designer->loadShaderDef(nullptr, repository);
    EXPECT_EQ(tabTitles(), QStringList({QStringLiteral("Block Network"), QStringLiteral("Log")}));
}

TEST_F(DesignerUI, aCodeTabShowsTheCodeOfTheEditedUnsavedNetwork)
{
    DesignerShader shader;
    designer->loadShaderDef(shader.definition, repository);
    TShaderEditorClient* canvas = designer->getShaderEditor()->getCanvas();
    // The change is made to the canvas's copy of the root and not to the definition, so the name
    // found in the code tells which of the two was used.
    canvas->findMainRootBlock()->caption = QStringLiteral("Edited");
    canvas->modified = true;
    // Making the tab current is what generates its code. Tab 0 is the network, so tab 1 belongs to
    // code view 0.
    designer->getNotebook()->setCurrentIndex(1);
    const QString shown = designer->getCodeView(0)->toPlainText();
    EXPECT_TRUE(shown.contains(QLatin1String("surface Edited("))) << shown.toStdString();
    // Generating from the edited network must not write the edit back to the definition.
    EXPECT_EQ(shader.mainRoot()->caption, QStringLiteral("Case"));
    // Coming back regenerates rather than appending.
    designer->getNotebook()->setCurrentIndex(0);
    designer->getNotebook()->setCurrentIndex(1);
    // Text appended on the second visit would make the view longer than the first time.
    EXPECT_EQ(designer->getCodeView(0)->toPlainText(), shown);
}

TEST_F(DesignerUI, theLogCutsLinesAndDropsFolders)
{
    // Cutting after the last separator turns "C:/dir/file.sl:12: error" into "file.sl:12: error".
    // A slash at the very start does not count, so "/root" stays whole. A carriage return followed
    // by a line feed is one line end, which gives four lines and not five. A long line is split at
    // 1,023 characters: 2,500 = 1,023 + 1,023 + 454.
    const struct {
        const char* what;
        QString text;
        QStringList lines;
    } cases[] = {
        {"a compiler message", QStringLiteral("C:/dir/file.sl:12: error"), {"file.sl:12: error"}},
        {"backslashes and every line end", QStringLiteral("a\\b.sl\r\nc/d\re\nf"), {"b.sl", "d", "e", "f"}},
        {"a leading slash only", QStringLiteral("/root"), {"/root"}},
        {"a line of 2,500 characters",
         QString(2500, QLatin1Char('x')),
         {QString(1023, QLatin1Char('x')), QString(1023, QLatin1Char('x')), QString(454, QLatin1Char('x'))}},
    };
    TShaderEditor* editor = designer->getShaderEditor();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // A message without an editor empties the log, so each case sees its own lines alone.
        designer->appendLog(nullptr, QString());
        designer->appendLog(editor, each.text);
        EXPECT_EQ(designer->getLog()->toPlainText().split(QLatin1Char('\n')), each.lines);
        // A new text also brings the log's page to the front; the log sits in that page, hence the
        // comparison with its parent.
        EXPECT_EQ(designer->getNotebook()->currentWidget(), designer->getLog()->parentWidget());
    }
}

TEST_F(DesignerUI, theSavePromptSavesAndCompilesDiscardsOrCancels)
{
    DesignerShader shader;
    designer->loadShaderDef(shader.definition, repository);
    TShaderEditorClient* canvas = designer->getShaderEditor()->getCanvas();
    // Without changes the close is allowed and no question is asked.
    EXPECT_TRUE(designer->querySaveChanges(host.get()));
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());

    // Cancel and Escape keep the changes and refuse the close.
    canvas->modified = true;
    // Both answers return false and leave the flag set, so they can be tried one after the other
    // on the same changes.
    for (const auto& answer : {OxAnswer::choice(2), OxAnswer::cancel()}) {
        OxQuestions::queue(answer);
        EXPECT_FALSE(designer->querySaveChanges(host.get()));
        EXPECT_TRUE(designer->isModified());
    }
    // Discarding allows the close and clears the flag, yet it must not write a file. The check
    // relies on DesignerShader having removed the category folder.
    OxQuestions::queueChoice(1);
    EXPECT_TRUE(designer->querySaveChanges(host.get()));
    EXPECT_FALSE(designer->isModified());
    EXPECT_FALSE(QFile::exists(shader.definition->getCategoryPath() + QStringLiteral("/Case.oxs")));

    canvas->modified = true;
    // Choice 0 saves and compiles. The list of compiled names then has one entry, which also shows
    // that neither cancelling nor discarding compiled anything.
    OxQuestions::queueChoice(0);
    EXPECT_TRUE(designer->querySaveChanges(host.get()));
    EXPECT_FALSE(designer->isModified());
    EXPECT_TRUE(QFile::exists(shader.definition->getCategoryPath() + QStringLiteral("/Case.oxs")));
    EXPECT_EQ(compileTestRenderer().compiled, QStringList(QStringLiteral("Case")));
    EXPECT_EQ(OxQuestions::askedQuestions().value(0),
              QStringLiteral("Save Changes: The shader has been modified. Save and compile to prepare it for use."));

    // A network compiled as it stands is saved without a second compile.
    canvas->modified = true;
    // Compiling leaves the modified flag set, so the prompt below still appears, but the network
    // now matches what was compiled. The save can skip its own compile and the count stays at 2.
    ASSERT_TRUE(designer->getShaderEditor()->compile());
    ASSERT_EQ(compileTestRenderer().compiled.size(), 2);
    OxQuestions::queueChoice(0);
    EXPECT_TRUE(designer->querySaveChanges(host.get()));
    EXPECT_FALSE(designer->isModified());
    EXPECT_EQ(compileTestRenderer().compiled.size(), 2);
}

TEST_F(DesignerUI, theRepositoryListsTheCatalogueAndUserBlocksSortedUnderTheirGroups)
{
    // Added in reverse order, so that the order found in the tree comes from sorting and not from
    // loading.
    addUserMacro(QStringLiteral("Zebra"));
    addUserMacro(QStringLiteral("Apple"));
    DesignerShader surface;
    designer->loadShaderDef(surface.definition, repository);
    TOutline* view = designer->getBlocksView();
    QStringList groups;
    // The groups are read in tree order, so this checks their sorting as well as their presence.
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        groups << view->topLevelItem(i)->text(0);
    EXPECT_EQ(groups, QStringList({"Functions", "Macros", "Noises", "Operations", "Output", "Variables"}));
    TOutlineItem* macros = userHeader(QStringLiteral("Macros"));
    ASSERT_NE(macros, nullptr);
    ASSERT_EQ(macros->childCount(), 2);
    EXPECT_EQ(macros->child(0)->text(0), QStringLiteral("Apple"));
    // The tag of a user block's item is the block's kind code, the value that tells macros from
    // functions.
    EXPECT_EQ(static_cast<TOutlineItem*>(macros->child(0))->tag, TUserBlock::MacroCode);
    EXPECT_EQ(findItem(QStringLiteral("abs"))->tag, 2);

    // The menus by item.
    EXPECT_EQ(menuTexts(macros),
              QStringList({"New Macro...", "-", "Macro from shader source (*.sl)...", "-", "Browse to folder location..."}));
    // Functions have no entry for shader source, unlike the macros above.
    EXPECT_EQ(menuTexts(userHeader(QStringLiteral("Functions"))),
              QStringList({"New Function...", "-", "Browse to folder location..."}));
    EXPECT_EQ(menuTexts(macros->child(0)), QStringList({"Add to Network", "-", "Edit Macro...", "-", "Rename Macro...",
                                                        "Duplicate Macro...", "Delete Macro", "-", "Export Macro to XML..."}));
    // An output root can be added but neither edited, renamed nor deleted, and a plain group of
    // the catalogue, checked next, has no menu at all.
    EXPECT_EQ(menuTexts(findItem(QStringLiteral("Atmosphere"))), QStringList({"Add to Network"}));
    EXPECT_TRUE(menuTexts(findItem(QStringLiteral("Noises"))).isEmpty());

    // Adding from the repository.
    TShaderEditorClient* canvas = designer->getShaderEditor()->getCanvas();
    // New blocks are appended to the canvas's list, so this count is also the index of the first
    // one added.
    const int before = canvas->blocks.size();
    designer->toolBoxItemClicked(findItem(QStringLiteral("abs")), QPoint(), 0);
    designer->toolBoxItemClicked(macros->child(0), QPoint(), 0);
    designer->toolBoxItemClicked(findItem(QStringLiteral("Atmosphere")), QPoint(), 0);
    ASSERT_EQ(canvas->blocks.size(), before + 3);
    EXPECT_EQ(canvas->blocks[before]->getName(), QStringLiteral("abs"));
    EXPECT_EQ(canvas->blocks[before + 1]->getName(), QStringLiteral("Apple"));
    // Each block the repository adds lands clear of every other block.
    for (int added = before; added < before + 2; ++added) {
        const TShaderBlock* block = canvas->blocks[added];
        const QRect place(block->x, block->y, block->width, block->height);
        for (const TShaderBlock* other : qAsConst(canvas->blocks))
            EXPECT_TRUE(other == block || !place.intersects(QRect(other->x, other->y, other->width, other->height)))
                << block->getName().toStdString() << " overlaps " << other->getName().toStdString();
    }
    // The root is looked up by its kind, as its position in the list says nothing about what it
    // is.
    EXPECT_NE(canvas->findRootBlock(RootKind::AtmosphereSub), nullptr);

    // The output group depends on the type: the surface above lists it, a light does not.
    DesignerShader light(VDShaderDef::Light);
    designer->loadShaderDef(light.definition, repository);
    EXPECT_EQ(findItem(QStringLiteral("Output")), nullptr);
}

TEST_F(DesignerUI, aRenameKeepsTheOpenGroupsAndReselectsTheRenamedBlock)
{
    addUserMacro(QStringLiteral("Old"));
    DesignerShader shader;
    designer->loadShaderDef(shader.definition, repository);
    TOutline* view = designer->getBlocksView();
    // Groups on two levels are opened and the functions stay closed, so the checks below can tell
    // a restored state from a tree that opens or closes everything.
    findItem(QStringLiteral("Macros"))->setExpanded(true);
    userHeader(QStringLiteral("Macros"))->setExpanded(true);
    findItem(QStringLiteral("Noises"))->setExpanded(true);
    // The rename acts on the current item of the tree and takes no argument.
    view->setCurrentItem(findItem(QStringLiteral("Old")));
    {
        // The scope ends the automatic answers with the rename and returns to queued ones.
        ModalAnswers answers({QStringLiteral("Renamed")});
        designer->toolRename();
        EXPECT_EQ(answers.seen, QStringList(QStringLiteral("Rename Block (Old): Enter new name of block:")));
    }
    // Both files are checked, because a rename that left the old one behind would bring the block
    // back at the next load.
    EXPECT_TRUE(QFile::exists(getMacroBlocksPath() + QStringLiteral("/Renamed.oxb")));
    EXPECT_FALSE(QFile::exists(getMacroBlocksPath() + QStringLiteral("/Old.oxb")));
    ASSERT_NE(view->currentItem(), nullptr);
    EXPECT_EQ(view->currentItem()->text(0), QStringLiteral("Renamed"));
    // The items are looked up afresh after the rename, since pointers taken before it may belong
    // to items that no longer exist.
    EXPECT_TRUE(findItem(QStringLiteral("Macros"))->isExpanded());
    EXPECT_TRUE(userHeader(QStringLiteral("Macros"))->isExpanded());
    EXPECT_TRUE(findItem(QStringLiteral("Noises"))->isExpanded());
    EXPECT_FALSE(findItem(QStringLiteral("Functions"))->isExpanded());

    // Cancelled prompts change nothing.
    for (void (OxShaderDesignerUI::*command)() : {&OxShaderDesignerUI::toolRename, &OxShaderDesignerUI::toolDuplicate}) {
        ModalAnswers answers({});
        (designer.get()->*command)();
        EXPECT_EQ(answers.seen.size(), 1);
    }
    // Comparing the whole folder also catches a copy under an unexpected name.
    EXPECT_EQ(QDir(getMacroBlocksPath()).entryList(QDir::Files), QStringList(QStringLiteral("Renamed.oxb")));
}

TEST_F(DesignerUI, newBlockNamesOfTheCatalogueOrOfUserBlocksAreRefused)
{
    addUserMacro(QStringLiteral("MyMix"));
    DesignerShader shader;
    designer->loadShaderDef(shader.definition, repository);
    // The header chosen here decides what newTool() creates: a function and not a macro.
    designer->getBlocksView()->setCurrentItem(userHeader(QStringLiteral("Functions")));
    // One name for each case: two names of the catalogue, a user block of the other kind, and
    // "Abs", which differs from "abs" in its case alone. "MyMix" is a macro and still blocks a
    // function of that name.
    ModalAnswers answers({QStringLiteral("abs"), QStringLiteral("mix"), QStringLiteral("MyMix"), QStringLiteral("Abs")});
    const QString ask = QStringLiteral("Create Function: Function name:");
    // "Abs" is free: names compare case-sensitively.
    designer->newTool();
    // Four prompts with three refusals between them make seven entries. The eighth, checked by the
    // count below, is the editor opened for "Abs", which the helper cancels.
    EXPECT_EQ(
        answers.seen.mid(0, 7),
        QStringList({ask, "Block Name Error: A predefined block named \"abs\" already exists! Please choose another name.", ask,
                     "Block Name Error: A predefined block named \"mix\" already exists! Please choose another name.", ask,
                     "Block Name Error: A user block named \"MyMix\" already exists! Please choose another name.", ask}));
    // A refused name must not leave a file behind.
    EXPECT_FALSE(QFile::exists(getFunctionBlocksPath() + QStringLiteral("/abs.oxb")));
    EXPECT_FALSE(QFile::exists(getFunctionBlocksPath() + QStringLiteral("/mix.oxb")));
    // The cancelled editor of "Abs" removed its new file.
    EXPECT_EQ(answers.seen.size(), 8);
    EXPECT_FALSE(QFile::exists(getFunctionBlocksPath() + QStringLiteral("/Abs.oxb")));
}

TEST_F(DesignerUI, escapeInTheDeleteQuestionKeepsTheBlockAndYesDeletesIt)
{
    addUserMacro(QStringLiteral("Doomed"));
    DesignerShader shader;
    designer->loadShaderDef(shader.definition, repository);
    const QString file = getMacroBlocksPath() + QStringLiteral("/Doomed.oxb");
    designer->getBlocksView()->setCurrentItem(findItem(QStringLiteral("Doomed")));
    // Escape has to reach a real message box, so queued answers are switched off before the
    // command runs.
    OxQuestions::setUnattended(false);
    // The command blocks in the box's own event loop, so the key press is scheduled beforehand and
    // arrives from inside that loop.
    QTimer::singleShot(50, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            QTest::keyClick(box, Qt::Key_Escape);
    });
    designer->toolDelete();
    // Unattended mode must be back before the Yes below is queued, or the second question would
    // wait for a user.
    OxQuestions::setUnattended(true);
    EXPECT_TRUE(QFile::exists(file));
    // Questions are recorded even when a real box shows them.
    EXPECT_EQ(OxQuestions::askedQuestions(),
              QStringList(QStringLiteral("Delete Block: This will delete block \"Doomed\". Are you sure?")));
    OxQuestions::queueButton(QMessageBox::Yes);
    designer->toolDelete();
    EXPECT_FALSE(QFile::exists(file));
    // The item must leave the tree along with the file.
    EXPECT_EQ(findItem(QStringLiteral("Doomed")), nullptr);
}

TEST_F(DesignerUI, theCanvasAsksTheDesignerForANewUserVariable)
{
    DesignerShader shader;
    designer->loadShaderDef(shader.definition, repository);
    TShaderEditorClient* canvas = designer->getShaderEditor()->getCanvas();
    const int before = canvas->blocks.size();
    QStringList offered;
    QString caption;
    OxQuestions::setUnattended(false);
    // Capturing by reference works because createBlockAt() does not return until the dialog is
    // closed, so the locals are alive when the timer fires.
    QTimer::singleShot(50, [&] {
        auto* dialog = qobject_cast<OxNameBlockDlg*>(QApplication::activeModalWidget());
        // With another window or none in front, the lambda leaves caption empty, and the
        // comparison below reports it.
        if (!dialog)
            return;
        caption = dialog->windowTitle() + QStringLiteral(": ") + dialog->lbl->text();
        for (int i = 0; i < dialog->m_type->count(); ++i)
            offered << dialog->m_type->itemText(i);
        // Entered by key events, as a user would. The hyphen does not survive: "my-var 2" becomes
        // the block name "myvar 2".
        QTest::keyClicks(dialog->m_name, QStringLiteral("my-var 2"));
        // Index 1 of the offered types is "color", which is why both ends of the new variable are
        // expected to be colours.
        dialog->m_type->setCurrentIndex(1);
        dialog->accept();
    });
    canvas->createBlockAt(133, QPoint(300, 300));
    OxQuestions::setUnattended(true);
    EXPECT_EQ(caption, QStringLiteral("Shader Builder : New User Variable: Enter a name for the variable:"));
    EXPECT_EQ(offered,
              QStringList({"float", "color", "normal", "point", "vector", "matrix", "string", "texture", "environment"}));
    ASSERT_EQ(canvas->blocks.size(), before + 1);
    const TShaderBlock* variable = canvas->blocks.last();
    EXPECT_EQ(variable->getName(), QStringLiteral("myvar 2"));
    EXPECT_EQ(variable->kind, BlockKind::Variable);
    EXPECT_GE(variable->x, 23) << "at the designer's spot or right of the blocks there";
    // The requested point is not checked exactly, because the block may be shifted; what must hold
    // is that it overlaps none of the others.
    for (const TShaderBlock* other : qAsConst(canvas->blocks))
        EXPECT_TRUE(other == variable || !QRect(variable->x, variable->y, variable->width, variable->height)
                                              .intersects(QRect(other->x, other->y, other->width, other->height)));
    // The counts are asserted before the first elements are read, so a variable without connectors
    // fails here and does not read past its lists.
    ASSERT_EQ(variable->inputs.size(), 1);
    ASSERT_EQ(variable->outputs.size(), 1);
    EXPECT_EQ(variable->inputs[0]->getName(), QStringLiteral("In"));
    EXPECT_EQ(variable->outputs[0]->getName(), QStringLiteral("Out"));
    EXPECT_EQ(variable->inputs[0]->type, RslType::Color);
    EXPECT_EQ(variable->outputs[0]->type, RslType::Color);
    EXPECT_TRUE(canvas->modified);
}

TEST_F(DesignerUI, theEmbeddedDesignerHasItsPreviewFoldedAwayAndNoViewport)
{
    QWidget page;
    // The layout is declared after its page and so is destroyed before it. The other way round,
    // the page would delete a layout that lives on the stack.
    OxShaderDesignerTabLayout layout(&page);
    OxShaderDesignerUI* embedded = layout.designer();
    EXPECT_TRUE(embedded->getPreviewDivider()->isToggled());
    // The toggle bar is disabled as well, so the folded preview cannot be opened from there;
    // without a viewport it would have nothing to show.
    EXPECT_FALSE(embedded->getPreviewDivider()->getDividerBar()->isToggleBarEnabled());
    EXPECT_EQ(embedded->getPreview()->getViewport(), nullptr);
    EXPECT_EQ(embedded->getNotebook()->tabText(0), QStringLiteral("Block Network"));
    // The layout has to install itself on the page it is given, as the test does not call
    // setLayout().
    EXPECT_EQ(page.layout(), &layout);
}

TEST_F(DesignerUI, aNewMacroAcceptedInItsEditorJoinsTheRepository)
{
    DesignerShader shader;
    designer->loadShaderDef(shader.definition, repository);
    designer->getBlocksView()->setCurrentItem(userHeader(QStringLiteral("Macros")));
    {
        // With true the macro's editor is accepted instead of cancelled, which keeps the new file.
        // The two windows seen are the name prompt and that editor.
        ModalAnswers answers({QStringLiteral("Fresh")}, true);
        designer->newTool();
        EXPECT_EQ(answers.seen.value(0), QStringLiteral("Create Macro: Macro name:"));
        EXPECT_EQ(answers.seen.size(), 2);
    }
    EXPECT_TRUE(QFile::exists(getMacroBlocksPath() + QStringLiteral("/Fresh.oxb")));
    // The test adds nothing to the list itself, so this entry was put there by the designer.
    ASSERT_EQ(repository.size(), 1);
    EXPECT_EQ(repository[0]->getName(), QStringLiteral("Fresh"));
    EXPECT_EQ(repository[0]->kindCode, TUserBlock::MacroCode);
    const TOutlineItem* item = findItem(QStringLiteral("Fresh"));
    ASSERT_NE(item, nullptr);
    // The header is looked up again after the command, as the tree may have been rebuilt with the
    // new macro.
    EXPECT_EQ(item->parent(), userHeader(QStringLiteral("Macros")));
}

TEST_F(DesignerUI, aDuplicateOntoAnExistingFileIsAskedAgain)
{
    addUserMacro(QStringLiteral("Orig"));
    DesignerShader shader;
    designer->loadShaderDef(shader.definition, repository);
    // A block file the repository has not read yet.
    QFile taken(getMacroBlocksPath() + QStringLiteral("/Taken.oxb"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    designer->getBlocksView()->setCurrentItem(findItem(QStringLiteral("Orig")));
    {
        // The first name hits the file on disk although no listed block has it, so the check has
        // to look at the folder too. The second name is then accepted.
        ModalAnswers answers({QStringLiteral("Taken"), QStringLiteral("Copy")});
        designer->toolDuplicate();
        EXPECT_EQ(answers.seen,
                  QStringList({"Duplicate Block (Orig): Enter new name of block:",
                               "Block Creation Error: The block named \"Taken\" already exists! Please choose another name.",
                               "Duplicate Block (Orig): Enter new name of block:"}));
    }
    // The file was created empty; any other size would mean that the refused duplicate had written
    // into it.
    EXPECT_EQ(taken.size(), 0);
    ASSERT_NE(findItem(QStringLiteral("Copy")), nullptr);
    // A duplicate leaves its source listed, unlike a rename.
    EXPECT_NE(findItem(QStringLiteral("Orig")), nullptr);
    EXPECT_TRUE(QFile::exists(getMacroBlocksPath() + QStringLiteral("/Copy.oxb")));
}

TEST_F(DesignerUI, loadingFromACodePageGeneratesNothingOfTheNewNetwork)
{
    DesignerShader shown;
    designer->loadShaderDef(shown.definition, repository);
    designer->getNotebook()->setCurrentIndex(1);
    // The code page must be current and filled before the second load, or there would be no page
    // switch to go wrong.
    ASSERT_FALSE(designer->getCodeView(0)->toPlainText().isEmpty());
    designer->showCompileMessage(nullptr, QString(), 0);
    // Forgets what the first load and its code generation asked, so the last check speaks for the
    // second load alone.
    OxQuestions::reset();
    // Taking the current code page off must not make the next one current and generate it.
    DesignerShader next;
    designer->loadShaderDef(next.definition, repository);
    EXPECT_EQ(designer->getNotebook()->currentIndex(), 0);
    // All views are checked and not just the first, since the page that moves up when the current
    // one is taken off is the one that could be filled by mistake.
    for (int page = 0; page < OxShaderDesignerUI::codePageCount; ++page)
        EXPECT_TRUE(designer->getCodeView(page)->toPlainText().isEmpty()) << page;
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty()) << OxQuestions::askedQuestions().join('\n').toStdString();
}
