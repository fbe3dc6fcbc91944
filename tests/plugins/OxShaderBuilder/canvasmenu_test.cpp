/*
 * Checks the canvas's context menu as data first and as a real menu second. A test prepares the
 * menu for a point, fetches the resulting entries and compares them, flattened to text, with the
 * expected list; where an entry's effect matters, the entries are filled into a QMenu and its
 * actions triggered. The preparation has to come first, because the entries depend on the block or
 * port under that point, and new blocks are placed there. Selection and clipboard also shape the
 * menu, and as the clipboard outlives a single canvas, it is cleared around each test.
 */
#include "canvastestnetwork.h"
#include "oxquestions.h"
#include "tparameterblock.h"
#include "trendertimeblock.h"
#include "trootblock.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"
#include "tuserblock.h"
#include "vdshaderdef.h"

#include <QAction>
#include <QMenu>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using canvastest::Canvas;
using canvastest::makeBlock;

namespace {

// The entries as text: "-" for a separator, "Name>" for a submenu, "[x] "
// or "[ ] " before a checkable entry.
QStringList describe(const QList<CanvasMenuEntry>& entries)
{
    // Submenus are named but not entered, so a caller that wants their contents describes the
    // children separately.
    QStringList lines;
    // The submenu test comes first, so an entry with children is never shown as a separator or
    // with a tick. The brackets round the prefix are needed because + binds tighter than the
    // conditional operator; without them the text would be added only to the empty prefix.
    for (const CanvasMenuEntry& entry : entries) {
        if (entry.submenu)
            lines << entry.text + QLatin1Char('>');
        else if (entry.isSeparator())
            lines << QStringLiteral("-");
        else
            lines << (entry.checkable ? QLatin1String(entry.checked ? "[x] " : "[ ] ") : QLatin1String()) + entry.text;
    }
    return lines;
}

// Searches one level only and returns the first match, or null. The pointer leads into the given
// list, so that list has to stay alive and unchanged while the entry is in use.
const CanvasMenuEntry* findEntry(const QList<CanvasMenuEntry>& entries, const QString& text)
{
    for (const CanvasMenuEntry& entry : entries)
        if (entry.text == text)
            return &entry;
    return nullptr;
}

// A surface network with every kind of block the menu tells apart.
struct MenuNetwork {
    // Only f's output and g's input are wired together. That leaves f's inputs and the root free
    // for the cases that need an unconnected port or a second connection.
    MenuNetwork()
    {
        parameters = new TParameterBlock(30, 30, BlockKind::Variable, QStringLiteral("params"));
        parameters->setParameter(QStringLiteral("Kd"), QStringLiteral("Kd"), QString(), RslType::Float, 0, 0, QString());
        // The two inputs differ in type on purpose: the float one is offered a user parameter, the
        // variant one is not.
        f = makeBlock(QStringLiteral("f"), 200, 30, {RslType::Float, RslType::Variant}, {RslType::Float});
        g = makeBlock(QStringLiteral("g"), 400, 30, {RslType::Float}, {});
        root = new TRootBlock(QStringLiteral("Test"), QStringLiteral("Test"), 600, 30, RootKind::Surface);
        macro = makeBlock(QStringLiteral("m"), 200, 300, {}, {}, BlockKind::Macro);
        renderTime = new TRenderTimeBlock(QStringLiteral("rt"), 400, 300);
        view.add({parameters, f, g, root, macro, renderTime});
        f->outputs[0]->connectInput(g->inputs[0]);
    }
    // A point inside the block near its top left corner, clear of the ports. For f at (200, 30) it
    // is (210, 35).
    static QPoint title(const TShaderBlock* block) { return QPoint(block->x + 10, block->y + 5); }
    // Ports start 38 below the block's top and follow every 20. Input 1 of f is thus at (200, 88),
    // from 30 + 38 + 20.
    static QPoint input(const TShaderBlock* block, int index) { return QPoint(block->x, block->y + 38 + 20 * index); }
    // Outputs sit on the right edge, so this point moves with the block's width and should be
    // worked out just before use.
    static QPoint output(const TShaderBlock* block, int index)
    {
        return QPoint(block->x + block->width, block->y + 38 + 20 * index);
    }
    // Entries are read right after preparing, since they describe the point prepared last. The
    // canvas wants that point in its own and in global coordinates.
    QStringList menuAt(const QPoint& at)
    {
        view.canvas->prepareContextMenu(at, view.canvas->mapToGlobal(at));
        return describe(view.canvas->contextMenuEntries());
    }

    // The pointers below are handed to this view in the constructor and are not deleted here.
    Canvas view;
    TParameterBlock* parameters;
    TShaderBlock* f;
    TShaderBlock* g;
    TRootBlock* root;
    TShaderBlock* macro;
    TShaderBlock* renderTime;
};

// The block clipboard is shared by all canvases. Clearing it before and after each test keeps a
// copied block from adding a paste entry to another test's menu.
class CanvasMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        OxQuestions::reset();
        canvastest::clearBlockClipboard();
    }
    void TearDown() override { canvastest::clearBlockClipboard(); }
};

TEST_F(CanvasMenu, theEntriesFollowWhatIsUnderThePointer)
{
    // The expected menus are put together from these pieces. The tail ends every one of them. The
    // removable and kept middles differ only in "Remove Block", and leaving that out makes two
    // separators meet in the kept one.
    const QStringList tail{"New Block>", "-", "Zoom In", "Zoom Out", "Zoom Normal", "-", "Setup Colors..."};
    const QStringList removable{"-", "Annotate Block...", "-", "Remove Block", "-"};
    const QStringList kept{"-", "Annotate Block...", "-", "-"};
    const QStringList passes{"Active in Beauty Pass only", "Active in Beauty and Shadow Passes", "Active in Shadow Pass only"};
    // Builds the three pass entries with a separator in front and ticks the one at the given
    // index; -1 ticks none.
    const auto passEntries = [&passes](int checked) {
        QStringList lines{"-"};
        for (int i = 0; i < 3; ++i)
            lines << QLatin1String(i == checked ? "[x] " : "[ ] ") + passes[i];
        return lines;
    };
    // Each case changes a fresh network, then names the point to click and the full menu expected
    // there. Some results are easy to misread: an output that feeds two inputs has no
    // "Disconnect", and the Bake flag does not alter which pass entry is ticked.
    const struct {
        const char* what;
        std::function<void(MenuNetwork&)> arrange;
        std::function<QPoint(MenuNetwork&)> at;
        QStringList expected;
    } cases[] = {
        {"an unconnected input", [](MenuNetwork&) {}, [](MenuNetwork& n) { return n.input(n.f, 0); },
         QStringList{"Constant Value (<None>)...", "-", "Connect/Create User Parameter...", "-"} + removable + tail},
        {"an unconnected variant input with a constant", [](MenuNetwork& n) { n.f->inputs[1]->constant = QStringLiteral("1"); },
         [](MenuNetwork& n) { return n.input(n.f, 1); }, QStringList{"Constant Value (1)...", "-"} + removable + tail},
        {"a connected input", [](MenuNetwork&) {}, [](MenuNetwork& n) { return n.input(n.g, 0); },
         QStringList{"Disconnect", "-", "Create Macro from Input...", "-"} + removable + tail},
        {"an output feeding one input", [](MenuNetwork&) {}, [](MenuNetwork& n) { return n.output(n.f, 0); },
         QStringList{"Disconnect", "-"} + removable + tail},
        {"an output feeding two inputs", [](MenuNetwork& n) { n.f->outputs[0]->connectInput(n.root->inputs[0]); },
         [](MenuNetwork& n) { return n.output(n.f, 0); }, QStringList{"-"} + removable + tail},
        {"the parameter block", [](MenuNetwork&) {}, [](MenuNetwork& n) { return n.title(n.parameters); },
         QStringList{"-", "Edit User Parameters...", "-", "Add Default Parameters"} + kept + tail},
        {"a root without passes", [](MenuNetwork& n) { n.root->passes = 0; }, [](MenuNetwork& n) { return n.title(n.root); },
         passEntries(-1) + kept + tail},
        {"a root in the beauty pass", [](MenuNetwork& n) { n.root->passes = PassFlag::Beauty; },
         [](MenuNetwork& n) { return n.title(n.root); }, passEntries(0) + kept + tail},
        {"a root in both passes", [](MenuNetwork& n) { n.root->passes = PassFlag::Beauty | PassFlag::Shadow | PassFlag::Bake; },
         [](MenuNetwork& n) { return n.title(n.root); }, passEntries(1) + kept + tail},
        {"a root in the shadow pass", [](MenuNetwork& n) { n.root->passes = PassFlag::Shadow; },
         [](MenuNetwork& n) { return n.title(n.root); }, passEntries(2) + kept + tail},
        {"a macro", [](MenuNetwork&) {}, [](MenuNetwork& n) { return n.title(n.macro); },
         QStringList{"-", "Edit Macro Instance..."} + removable + tail},
        {"a render-time block", [](MenuNetwork&) {}, [](MenuNetwork& n) { return n.title(n.renderTime); },
         QStringList{"-", "Edit RenderTime Script..."} + removable + tail},
        {"two selected blocks",
         [](MenuNetwork& n) {
             // The click lands on f, which is part of the selection, so the copy and remove
             // entries speak of several blocks.
             n.view.canvas->selection = {n.f, n.g};
         },
         [](MenuNetwork& n) { return n.title(n.f); },
         QStringList{"-", "Annotate Block...", "-", "Copy Selected Block(s)", "Remove Selected Block(s)", "-", "Align Blocks>",
                     "-"} +
             tail},
        {"a full clipboard over the empty canvas",
         [](MenuNetwork& n) {
             // Copying works on the selection, so f is selected just long enough to fill the
             // clipboard. With the selection cleared again, only the paste entry is left in front
             // of the tail.
             n.view.canvas->selection = {n.f};
             n.view.canvas->copyBlocks();
             n.view.canvas->selection.clear();
         },
         [](MenuNetwork&) { return QPoint(700, 550); }, QStringList{"-", "Paste Block(s)", "-"} + tail},
        {"a selected block and a full clipboard",
         [](MenuNetwork& n) {
             // Here the selection stays, so copy and paste appear together, while a single
             // selected block keeps the plain "Remove Block".
             n.view.canvas->selection = {n.f};
             n.view.canvas->copyBlocks();
         },
         [](MenuNetwork& n) { return n.title(n.f); },
         QStringList{"-", "Annotate Block...", "-", "Copy Selected Block(s)", "Paste Block(s)", "Remove Block", "-"} + tail},
        {"the empty canvas", [](MenuNetwork&) {}, [](MenuNetwork&) { return QPoint(700, 550); }, tail},
    };
    // Clipboard and network are renewed for every case. Otherwise a case that copies blocks would
    // put "Paste Block(s)" into the menus of those after it.
    for (const auto& c : cases) {
        canvastest::clearBlockClipboard();
        MenuNetwork network;
        c.arrange(network);
        // The point is computed only after the case has arranged the network.
        EXPECT_EQ(network.menuAt(c.at(network)), c.expected) << c.what;
    }
}

TEST_F(CanvasMenu, alignAndPassEntriesCallTheirSlots)
{
    MenuNetwork network;
    // The click goes to the root, which is not selected. Selecting two other blocks still brings
    // up "Align Blocks", so one menu holds both the align and the pass entries.
    network.view.canvas->selection = {network.f, network.g};
    network.view.canvas->prepareContextMenu(network.title(network.root), QPoint());
    const QList<CanvasMenuEntry> entries = network.view.canvas->contextMenuEntries();
    const CanvasMenuEntry* align = findEntry(entries, QStringLiteral("Align Blocks"));
    ASSERT_NE(align, nullptr);
    EXPECT_EQ(describe(align->children), (QStringList{"Align Lefts", "Align Tops", "Align Rights", "Align Bottoms"}));

    QMenu menu;
    // Turns the entries into actions, so that triggering one runs the canvas slot behind it.
    network.view.canvas->fillMenu(&menu, entries);
    for (QAction* action : menu.actions())
        if (action->text() == QStringLiteral("Active in Shadow Pass only"))
            action->trigger();
    // Equality, not a bit test: choosing a pass replaces the root's earlier flags instead of
    // adding to them.
    EXPECT_EQ(network.root->passes, PassFlag::Shadow);
    EXPECT_TRUE(network.view.canvas->modified);
}

TEST_F(CanvasMenu, newBlockOffersTheTableGroupsTheRepositoryAndTheMissingOutputs)
{
    // The repository only lists the user blocks; the test owns them, past the network.
    std::vector<std::unique_ptr<TUserBlock>> userBlocks;
    // The order matters, as an entry's data is the block's index in the repository. The macro sits
    // between the two functions, so f2 is second in its group yet carries 2, which tells the index
    // apart from the position in the group.
    userBlocks.push_back(std::make_unique<TUserBlock>(RslType::Float, QStringLiteral("myfunc.oxb"), QStringLiteral("myfunc"),
                                                      TUserBlock::FunctionCode, QString(), QStringLiteral("myfunc")));
    userBlocks.push_back(std::make_unique<TUserBlock>(RslType::Color, QStringLiteral("mymacro.oxb"), QStringLiteral("mymacro"),
                                                      TUserBlock::MacroCode, QString(), QStringLiteral("mymacro")));
    userBlocks.push_back(std::make_unique<TUserBlock>(RslType::Float, QStringLiteral("f2.oxb"), QStringLiteral("f2"),
                                                      TUserBlock::FunctionCode, QString(), QStringLiteral("f2")));
    MenuNetwork network;
    TUserBlockList& repository = network.view.editor->repository;
    for (const std::unique_ptr<TUserBlock>& block : userBlocks)
        repository << block.get();
    // This point lies on empty canvas, and the blocks created further down must appear exactly
    // here.
    network.view.canvas->prepareContextMenu(QPoint(700, 550), network.view.canvas->mapToGlobal(QPoint(700, 550)));
    const QList<CanvasMenuEntry> entries = network.view.canvas->contextMenuEntries();
    const CanvasMenuEntry* newBlock = findEntry(entries, QStringLiteral("New Block"));
    ASSERT_NE(newBlock, nullptr);
    EXPECT_EQ(describe(newBlock->children),
              (QStringList{"Functions>", "User Functions>", "Operations>", "Noises>", "Variables>", "Macros>", "User Macros>",
                           "-", "Output>", "-", "RenderTime Script", "-", "Macro from shader source (*.sl)..."}));
    // Count, first and last entry of each group. Where the numbers run on without a gap, the three
    // agree: Functions go from 2 to 96, which makes 95 entries. "User Variable" breaks the order,
    // coming last in Variables with 133, one below the 134 of the first entry.
    const struct {
        const char* group;
        int count;
        const char* first;
        int firstData;
        const char* last;
        int lastData;
    } groups[] = {{"Functions", 95, "abs", 2, "zcomp", 96},
                  {"Operations", 14, "add", 118, "invert", 131},
                  {"Noises", 13, "cellnoise(float)", 99, "wnoise", 111},
                  {"Variables", 29, "alpha", 134, "User Variable", 133},
                  {"Macros", 31, "Ambient", 170, "Format", 200},
                  {"User Functions", 2, "myfunc", 0, "f2", 2},
                  {"User Macros", 1, "mymacro", 1, "mymacro", 1}};
    for (const auto& group : groups) {
        const CanvasMenuEntry* entry = findEntry(newBlock->children, QLatin1String(group.group));
        ASSERT_NE(entry, nullptr) << group.group;
        // Has to stop the test on a mismatch, because first() and last() must not be called on an
        // empty list.
        ASSERT_EQ(entry->children.size(), group.count) << group.group;
        EXPECT_EQ(entry->children.first().text, QLatin1String(group.first)) << group.group;
        EXPECT_EQ(entry->children.first().data, group.firstData) << group.group;
        EXPECT_EQ(entry->children.last().text, QLatin1String(group.last)) << group.group;
        EXPECT_EQ(entry->children.last().data, group.lastData) << group.group;
    }
    // With 29 entries the last index is 28, so 27 is the variable right before "User Variable".
    EXPECT_EQ(findEntry(newBlock->children, QStringLiteral("Variables"))->children[27].text, QStringLiteral("v"));

    // The entries create their blocks at the menu position.
    QMenu menu;
    network.view.canvas->fillMenu(&menu, entries);
    // Follows a path of menu texts from the top. For {"New Block", "Functions", "abs"} it enters
    // two submenus and triggers the action found in the third level.
    const auto trigger = [&menu](const QStringList& path) {
        QMenu* level = &menu;
        for (int i = 0; i < path.size(); ++i)
            for (QAction* action : level->actions())
                if (action->text() == path[i]) {
                    // Only the last name of the path is triggered; each earlier one leads into its
                    // submenu.
                    if (i + 1 < path.size())
                        level = action->menu();
                    else
                        action->trigger();
                    // Leaves the loop over the old level, since the level has just changed, and
                    // keeps a second entry with the same text from being triggered too.
                    break;
                }
    };
    const int before = network.view.canvas->blocks.size();
    trigger({"New Block", "Functions", "abs"});
    trigger({"New Block", "User Functions", "f2"});
    trigger({"New Block", "Output", "Interior"});
    trigger({"New Block", "Variables", "User Variable"});
    // Four entries are triggered but only three blocks appear: "User Variable" creates none itself
    // and asks the editor instead, which the request counter at the end confirms.
    ASSERT_EQ(network.view.canvas->blocks.size(), before + 3);
    EXPECT_EQ(network.view.canvas->blocks[before]->getName(), QStringLiteral("abs"));
    EXPECT_EQ(network.view.canvas->blocks[before + 1]->getName(), QStringLiteral("f2"));
    // "Interior" has to create the sub-output kind of root, not a further main one.
    EXPECT_EQ(dynamic_cast<TRootBlock*>(network.view.canvas->blocks[before + 2])->rootKind, RootKind::InteriorSub);
    for (int i = before; i < before + 3; ++i)
        EXPECT_EQ(QPoint(network.view.canvas->blocks[i]->x, network.view.canvas->blocks[i]->y), QPoint(700, 550));
    EXPECT_EQ(network.view.editor->userVariableRequests, 1);
}

TEST_F(CanvasMenu, theOutputSubmenuListsOnlyMissingSubOutputsOfSurfaces)
{
    // What is offered should be the four sub-outputs less those already present, in a fixed order.
    // Definitions other than surfaces are offered none, even with an empty canvas.
    const struct {
        const char* what;
        qint32 definitionType;
        QList<qint32> existing;
        QStringList offered; // empty: no "Output" submenu
    } cases[] = {
        {"a surface without sub-outputs", VDShaderDef::Surface, {}, {"Atmosphere", "Interior", "Exterior", "Displacement/Bump"}},
        {"a surface with two",
         VDShaderDef::Surface,
         {RootKind::AtmosphereSub, RootKind::DisplacementSub},
         {"Interior", "Exterior"}},
        {"a surface with all four",
         VDShaderDef::Surface,
         {RootKind::AtmosphereSub, RootKind::InteriorSub, RootKind::ExteriorSub, RootKind::DisplacementSub},
         {}},
        {"a light", VDShaderDef::Light, {}, {}},
        {"a displacement", VDShaderDef::Displacement, {}, {}},
    };
    for (const auto& c : cases) {
        Canvas view(c.definitionType);
        // The roots are appended straight to the block list, each 100 lower than the one before,
        // which leaves the clicked point free.
        for (qint32 kind : c.existing)
            view.canvas->blocks << new TRootBlock(QString(), QString(), 100, 100 * view.canvas->blocks.size(), kind);
        view.canvas->prepareContextMenu(QPoint(700, 550), QPoint());
        const QList<CanvasMenuEntry> entries = view.canvas->contextMenuEntries();
        const CanvasMenuEntry* output =
            findEntry(findEntry(entries, QStringLiteral("New Block"))->children, QStringLiteral("Output"));
        // With nothing to offer the submenu must be absent altogether, not merely empty.
        if (c.offered.isEmpty()) {
            EXPECT_EQ(output, nullptr) << c.what;
            continue;
        }
        ASSERT_NE(output, nullptr) << c.what;
        EXPECT_EQ(describe(output->children), c.offered) << c.what;
    }
}

TEST_F(CanvasMenu, aLightsMainRootCannotBeRemovedButASecondRootCan)
{
    // Both roots lie in a light's definition, so the difference in their menus comes from the root
    // clicked and not from the canvas.
    Canvas view(VDShaderDef::Light);
    auto* light = new TRootBlock(QStringLiteral("Test"), QStringLiteral("Test"), 100, 30, RootKind::Light);
    auto* surface = new TRootBlock(QStringLiteral("Other"), QStringLiteral("Other"), 400, 30, RootKind::Surface);
    // Different flags show that the ticks follow the clicked root: the light has the entry for
    // both passes ticked, the surface has none.
    light->passes = PassFlag::Beauty | PassFlag::Shadow;
    surface->passes = 0;
    view.add({light, surface});
    const QStringList tail{"New Block>", "-", "Zoom In", "Zoom Out", "Zoom Normal", "-", "Setup Colors..."};
    const QStringList passes{"-", "[ ] Active in Beauty Pass only", "[x] Active in Beauty and Shadow Passes",
                             "[ ] Active in Shadow Pass only"};
    // The ticks are replaced in a temporary copy, as replaceInStrings() changes the list it is
    // called on and the light's case needs the original.
    const struct {
        TRootBlock* root;
        QStringList expected;
    } cases[] = {{light, passes + QStringList{"-", "Annotate Block...", "-", "-"} + tail},
                 {surface, QStringList(passes).replaceInStrings("[x]", "[ ]") +
                               QStringList{"-", "Annotate Block...", "-", "Remove Block", "-"} + tail}};
    for (const auto& c : cases) {
        const QPoint at(c.root->x + 10, c.root->y + 5);
        view.canvas->prepareContextMenu(at, view.canvas->mapToGlobal(at));
        EXPECT_EQ(describe(view.canvas->contextMenuEntries()), c.expected) << c.root->rootKind;
    }
}

} // namespace
