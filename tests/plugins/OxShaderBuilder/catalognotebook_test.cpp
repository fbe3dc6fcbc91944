// The catalog notebook on a library written by each test: the tree read from
// disk, the category slots and applying shaders through recorded shell calls.
#include "catalogtestlibrary.h"
#include "oxmainwindowtest.h"
#include "oxnode.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxtesthelpers.h"
#include "shaderbuilderpaths.h"
#include "toutlineitem.h"
#include "tshadereditoroutline.h"
#include "tvandrelnotebook.h"
#include "vddisplacementdef.h"
#include "vdimagerdef.h"
#include "vdlightdef.h"
#include "vdmaterialdef.h"
#include "vdvolumedef.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace catalogtest;

namespace {

// An outline row stores the pointer to its definition as a plain value, so it is cast back here. A
// null item, as when no row is current, gives null.
VDShaderDef* rowDefinition(QTreeWidgetItem* item)
{
    return item ? reinterpret_cast<VDShaderDef*>(static_cast<TOutlineItem*>(item)->value) : nullptr;
}

// Cuts off the library's root so that expected paths do not depend on where the test runs: the
// file of Plastic becomes "Surface/Plastic.oxs". A path outside the root is returned unchanged.
QString relativeToSources(const QString& path)
{
    const QString root = sourcePath(QString());
    return path.startsWith(root) ? path.mid(root.size()) : path;
}

// One line per definition, depth first: indent, caption, type, category type, path.
void describe(const VDShaderDef* folder, int depth, QStringList& lines)
{
    // Chrome, at depth 2, gives four spaces and then "Chrome 1 1 Surface/Metals/Chrome.oxs". A top
    // category has an empty path, so its line ends in a space that the expected lists must keep.
    lines << QStringLiteral("%1%2 %3 %4 %5")
                 .arg(QString(depth * 2, QLatin1Char(' ')), folder->caption)
                 .arg(folder->type)
                 .arg(folder->categoryType)
                 .arg(relativeToSources(folder->fileName));
    // The list of children can be null, so it is tested before the walk goes deeper.
    if (folder->children)
        for (const VDShaderDef* child : *folder->children)
            describe(child, depth + 1, lines);
}

QStringList describe(const TVandrelNotebook& book)
{
    QStringList lines;
    for (const VDShaderDef* top : book.topCategories())
        describe(top, 0, lines);
    return lines;
}

QStringList outlineRows(QTreeWidget* outline)
{
    QStringList rows;
    // Held in a std::function so that the lambda can call itself. Rows are indented by two spaces
    // per level, like the lines of describe().
    std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
        rows << QString(depth * 2, QLatin1Char(' ')) + item->text(0);
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < outline->topLevelItemCount(); ++i)
        walk(outline->topLevelItem(i), 0);
    return rows;
}

// Leaves the library and the notebook to each test: write or clear the library first, then call
// open(), and only then use find(), select() or current(), which need the notebook.
class CatalogNotebook : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        OxQuestions::reset();
        oxScene->clear();
    }
    void TearDown() override
    {
        // The notebook goes before the scene and the library are cleared, so it never sees them
        // disappear.
        book.reset();
        oxScene->clear();
        clearLibrary();
        MainWindowTest::TearDown();
    }
    TVandrelNotebook& open()
    {
        // The tree is read from disk during construction, so the library must already be in its
        // final state.
        book = std::make_unique<TVandrelNotebook>(nullptr);
        return *book;
    }
    VDShaderDef* find(const QString& caption) const
    {
        for (VDShaderDef* top : book->topCategories())
            if (VDShaderDef* found = findCaption(top, caption))
                return found;
        return nullptr;
    }
    void select(const QString& caption)
    {
        // The caption must be that of a category with a row in the outline. An unknown one would
        // dereference null.
        book->outline()->setCurrentItem(static_cast<TOutlineItem*>(find(caption)->outlineItem));
    }
    QString current() const
    {
        // Gives an empty string when no row is current, so a comparison fails cleanly instead of
        // crashing.
        VDShaderDef* definition = rowDefinition(book->outline()->currentItem());
        return definition ? definition->caption : QString();
    }

    RecordingCalls shell;
    std::unique_ptr<TVandrelNotebook> book;
};

TEST_F(CatalogNotebook, theLibraryLoadsAsTypeFoldersCategoriesAndShaders)
{
    writeTestLibrary();
    open();
    // The first number is the type: 6 for a top category, 5 for a category below it, otherwise the
    // shader's own class. The second is the type of the top category, which everything below it
    // shares.
    EXPECT_EQ(describe(*book), (QStringList{
                                   "Surface 6 1 ",
                                   "  Metals 5 1 Surface/Metals",
                                   "    Chrome 1 1 Surface/Metals/Chrome.oxs",
                                   "  Plastic 1 1 Surface/Plastic.oxs",
                                   "Light 6 2 ",
                                   "  Lamps 5 2 Light/Lamps",
                                   "    Bulb 2 2 Light/Lamps/Bulb.oxs",
                                   "Displacement/Bump 6 3 ",
                                   "Volume 6 4 ",
                                   "Imager 6 7 ",
                               }));
    EXPECT_EQ(dynamic_cast<VDLightDef*>(find(QStringLiteral("Bulb")))->lightType, 2);
    EXPECT_NE(dynamic_cast<VDMaterialDef*>(find(QStringLiteral("Metals"))), nullptr); // the class of its top category
    // The outline lists categories only, so Chrome, Plastic and Bulb are missing although the tree
    // holds them.
    EXPECT_EQ(outlineRows(book->outline()),
              (QStringList{"Surface", "  Metals", "Light", "  Lamps", "Displacement/Bump", "Volume", "Imager"}));
    EXPECT_EQ(current(), QStringLiteral("Surface"));
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty()); // the broken file is left out silently
}

TEST_F(CatalogNotebook, anEmptyLibraryShowsTheFiveCategoriesAndMakesTheirFolders)
{
    clearLibrary();
    open();
    EXPECT_EQ(outlineRows(book->outline()), (QStringList{"Surface", "Light", "Displacement/Bump", "Volume", "Imager"}));
    // The folder is called Displacement, not Displacement/Bump like the caption, where the slash
    // would make a second folder level.
    for (const char* folder : {"Surface", "Light", "Displacement", "Volume", "Imager"})
        EXPECT_TRUE(QDir(sourcePath(QLatin1String(folder))).exists()) << folder;
}

TEST_F(CatalogNotebook, refillingKeepsTheCurrentCategoryOrFallsBackToItsTopCategory)
{
    writeTestLibrary();
    open();
    select(QStringLiteral("Metals"));
    book->fillCategories();
    EXPECT_EQ(current(), QStringLiteral("Metals"));
    select(QStringLiteral("Light"));
    book->fillCategories();
    EXPECT_EQ(current(), QStringLiteral("Light"));

    select(QStringLiteral("Lamps"));
    // The folder disappears behind the notebook's back. The refill must then choose Light, the top
    // category above it, and not simply the first row.
    ASSERT_TRUE(QDir(sourcePath(QStringLiteral("Light/Lamps"))).removeRecursively());
    book->fillCategories();
    EXPECT_EQ(current(), QStringLiteral("Light"));
}

TEST_F(CatalogNotebook, theCategorySlotsKeepTheTreeInStepWithTheFolders)
{
    writeTestLibrary();
    open();
    select(QStringLiteral("Metals"));
    // The slot is told about a folder that already exists, so the test makes it first. The new
    // category is placed below the current one, Metals.
    ASSERT_TRUE(QDir().mkpath(sourcePath(QStringLiteral("Surface/Metals/Gold"))));
    book->newShaderFolder(QStringLiteral("Gold"));
    VDShaderDef* gold = find(QStringLiteral("Gold"));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(relativeToSources(gold->fileName), QStringLiteral("Surface/Metals/Gold"));
    EXPECT_EQ(gold->type, VDShaderDef::CategoryFolder);
    EXPECT_EQ(outlineRows(book->outline()).mid(0, 3), (QStringList{"Surface", "  Metals", "    Gold"}));

    // A renamed category takes the shaders below it along to the new folder.
    ASSERT_TRUE(QDir().rename(sourcePath(QStringLiteral("Surface/Metals")), sourcePath(QStringLiteral("Surface/Alloys"))));
    // Here too the disk is changed first. The slot then has to rewrite the paths of everything
    // below the category, which the checks follow for a shader and for a sub category.
    book->renameShaderFolder(find(QStringLiteral("Metals")), QStringLiteral("Alloys"));
    EXPECT_EQ(book->outline()->currentItem()->text(0), QStringLiteral("Alloys"));
    EXPECT_EQ(relativeToSources(find(QStringLiteral("Alloys"))->fileName), QStringLiteral("Surface/Alloys"));
    EXPECT_EQ(relativeToSources(find(QStringLiteral("Chrome"))->fileName), QStringLiteral("Surface/Alloys/Chrome.oxs"));
    EXPECT_EQ(relativeToSources(find(QStringLiteral("Gold"))->fileName), QStringLiteral("Surface/Alloys/Gold"));

    select(QStringLiteral("Gold"));
    book->removeShaderFolder(find(QStringLiteral("Gold")));
    EXPECT_EQ(find(QStringLiteral("Gold")), nullptr);
    // Removing the current category selects its parent, already under the new name.
    EXPECT_EQ(current(), QStringLiteral("Alloys"));
}

// One apply: the definition's class and name, the mode, and the calls expected.
struct ApplyRow {
    // For a type other than light, lightType is -1. The answers are queued in order before the
    // apply, and an empty list of calls means that nothing may reach the shell.
    int type;
    int lightType;
    int mode;
    QList<OxAnswer> answers;
    QStringList calls;
};

std::unique_ptr<VDShaderDef> definitionOfType(int type, int lightType)
{
    // Every definition is called Fog and has no file, so only type, light type and mode can make
    // the recorded calls differ.
    std::unique_ptr<VDShaderDef> definition = newDefinition(type, QStringLiteral("Fog"), QString());
    definition->lightType = lightType;
    return definition;
}

TEST_F(CatalogNotebook, eachClassAndModeReachesItsShellOperation)
{
    clearLibrary();
    open();
    addSurface(QStringLiteral("skin"), true);
    // The one surface not selected: the calls must name skin and eyes and leave hair out.
    addSurface(QStringLiteral("hair"), false);
    addSurface(QStringLiteral("eyes"), true);
    // The choice counts from 0 and the slot from 1, so choice(1) is recorded as slot=2 and
    // choice(2) as slot=3.
    const OxAnswer interior = OxAnswer::choice(1);
    const OxAnswer accepted = OxAnswer::dialogResult(QDialog::Accepted);
    // Modes mean different things per class: mode 1 replaces a light, sends a volume to the
    // selected surfaces and does nothing for an imager. A light of type 4 goes to the surfaces in
    // mode 2, like a surface shader.
    const QList<ApplyRow> rows{
        {1, -1, 0, {}, {"surface skin,eyes Fog isolate=false kind=1 slot=1 reset=false"}},
        {1, -1, 3, {}, {"surface skin,eyes Fog isolate=false kind=1 slot=1 reset=false"}},
        {3, -1, 2, {}, {"surface skin,eyes Fog isolate=false kind=3 slot=1 reset=false"}},
        {2, 2, 0, {}, {"light Fog replace=false"}},
        {2, 2, 1, {}, {"light Fog replace=true"}},
        {2, 4, 2, {}, {"surface skin,eyes Fog isolate=false kind=2 slot=1 reset=false"}},
        {2, 2, 3, {}, {"light Fog replace=false"}},
        {4, -1, 0, {interior}, {"volume '' Fog slot=2 create=false current=false"}},
        {4, -1, 1, {OxAnswer::choice(2)}, {"surface skin,eyes Fog isolate=false kind=4 slot=3 reset=false"}},
        {4, -1, 3, {OxAnswer::choice(0)}, {"volume '' Fog slot=1 create=false current=true"}},
        {4, -1, 0, {OxAnswer::cancel()}, {"volume '' Fog slot=2 create=false current=false"}}, // Escape: interior
        {7, -1, 0, {}, {"camera Fog create=false current=false"}},
        {7, -1, 1, {}, {}},
        {7, -1, 2, {}, {"camera Fog create=true current=false"}},
        {7, -1, 3, {}, {"camera Fog create=false current=true"}},
    };
    for (const ApplyRow& row : rows) {
        std::unique_ptr<VDShaderDef> definition = definitionOfType(row.type, row.lightType);
        for (const OxAnswer& answer : row.answers)
            OxQuestions::queue(answer);
        book->applyShader(definition.get(), row.mode);
        EXPECT_EQ(shell.take(), row.calls) << row.type << "/" << row.lightType << " mode " << row.mode;
        // Checked per row, so an answer that was not asked for cannot slip into the next row and
        // be used there.
        EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    }
    // The opposite case: a question for which no answer had been queued.
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
}

TEST_F(CatalogNotebook, aNewCameraIsNamedAfterTheFirstFreeNumberAndItsSlotChosenInTheDialog)
{
    clearLibrary();
    open();
    // With Fog 1 and Fog 2 taken, the first free number gives the suggestion Fog 3.
    oxScene->addNode(new OxNode(QStringLiteral("Fog 1")));
    oxScene->addNode(new OxNode(QStringLiteral("Fog 2")));
    std::unique_ptr<VDShaderDef> fog = definitionOfType(VDShaderDef::Volume, -1);
    QString shownName;
    QString secondName;
    // The steps match the dialogs in order: the name dialog, the box that refuses the name, and
    // the name dialog again.
    ModalScript script({[&](QWidget* dialog) {
                            // The name of a node in use is refused and asked again.
                            auto* name = dialog->findChild<QLineEdit*>();
                            shownName = name->text();
                            name->setText(QStringLiteral("Fog 1"));
                            static_cast<QDialog*>(dialog)->accept();
                        },
                        [](QWidget* box) { static_cast<QDialog*>(box)->accept(); },
                        [&](QWidget* dialog) {
                            auto* name = dialog->findChild<QLineEdit*>();
                            secondName = name->text();
                            name->setText(QStringLiteral("Mist"));
                            // The list counts from 0, so index 2 is recorded as slot=3.
                            dialog->findChild<QComboBox*>()->setCurrentIndex(2);
                            static_cast<QDialog*>(dialog)->accept();
                        }});
    book->applyShader(fog.get(), 2);
    EXPECT_EQ(shownName, QStringLiteral("Fog 3"));
    // The second dialog starts with the name that was refused, not with a new suggestion.
    EXPECT_EQ(secondName, QStringLiteral("Fog 1"));
    EXPECT_EQ(OxQuestions::askedQuestions().filter(QStringLiteral("Shader Execution Error")),
              QStringList{"Shader Execution Error: A node with the name you chose already exists, please choose another name."});
    EXPECT_EQ(shell.take(), QStringList{"volume 'Mist' Fog slot=3 create=true current=false"});
}

TEST_F(CatalogNotebook, theResetEntryResetsByTheTypeOfItsCategory)
{
    clearLibrary();
    open();
    addSurface(QStringLiteral("skin"), true);
    VDShaderDef* reset = book->resetEntry();
    struct Row {
        int categoryType;
        int mode;
        QList<OxAnswer> answers;
        QStringList calls;
    };
    // For a volume the answer picks the scope and not a slot: choice 1 resets the surfaces, while
    // choice 0 and Escape go to the camera, and slot stays at 1 on the surfaces. Surface is the
    // one type whose reset is recorded with reset=false.
    const QList<Row> rows{
        {1, 0, {}, {"surface skin none isolate=false kind=1 slot=1 reset=false"}},
        {2, 0, {}, {"reset light"}},
        {3, 0, {}, {"surface skin none isolate=false kind=3 slot=1 reset=true"}},
        {4, 0, {OxAnswer::choice(1)}, {"surface skin none isolate=false kind=4 slot=1 reset=true"}},
        {4, 0, {OxAnswer::cancel()}, {"ask reset volume current=false"}}, // Escape: the camera
        {4, 0, {OxAnswer::choice(0)}, {"ask reset volume current=false"}},
        {7, 0, {}, {"reset camera type=7 current=false slot=1"}},
        {7, 3, {}, {"reset camera type=7 current=true slot=1"}},
    };
    for (const Row& row : rows) {
        // One entry serves every category, so its category type alone decides what is reset.
        reset->categoryType = row.categoryType;
        for (const OxAnswer& answer : row.answers)
            OxQuestions::queue(answer);
        book->applyShader(reset, row.mode);
        EXPECT_EQ(shell.take(), row.calls) << row.categoryType << " mode " << row.mode;
    }
    // A reset has no shader behind it, so none of the rows may start a compile.
    EXPECT_EQ(shell.compiles, 0);
}

TEST_F(CatalogNotebook, withoutSelectedSurfacesNothingIsAppliedAndTheUserIsTold)
{
    clearLibrary();
    open();
    // A surface exists but is not selected, so the refusal depends on the selection and not on an
    // empty scene.
    addSurface(QStringLiteral("skin"), false);
    std::unique_ptr<VDShaderDef> plastic = definitionOfType(VDShaderDef::Surface, -1);
    book->applyShader(plastic.get(), 0);
    VDShaderDef* reset = book->resetEntry();
    reset->categoryType = VDShaderDef::Volume;
    OxQuestions::queueChoice(1); // on the surfaces
    book->applyShader(reset, 0);
    // The scope question comes before the selection is checked, so it appears even though the
    // reset then fails. Applying and resetting have messages of their own.
    EXPECT_EQ(
        OxQuestions::askedQuestions(),
        (QStringList{"Shader Builder : Shader Assignment Error: You must first select one or more surfaces to assign a shader.",
                     "Select scope of volume shader: Please select the scope of the volume shader to reset.",
                     "Selection Error: You must first select one or more surfaces to reset a shader."}));
    EXPECT_TRUE(shell.take().isEmpty());
    EXPECT_EQ(shell.compiles, 0);
}

TEST_F(CatalogNotebook, theVersionFileAndThePresetScriptSpareTheNextCompile)
{
    clearLibrary();
    open();
    addSurface(QStringLiteral("skin"), true);
    std::unique_ptr<VDShaderDef> plastic = definitionOfType(VDShaderDef::Surface, -1);
    const QString versionFile = getSupportScriptsPath() + QStringLiteral("/Surface/Fogversion.ox");
    const QString presetScript = getShaderPresetPath(QStringLiteral("Surface/")) + QStringLiteral("Fog.kya");
    // Files left by an earlier run could spare the first compile and spoil the counts below.
    QFile::remove(versionFile);
    QFile::remove(presetScript);

    book->applyShader(plastic.get(), 0);
    EXPECT_EQ(shell.compiles, 1);
    // A separate program reads the raw bytes, so the check does not rely on the code that wrote
    // them. It needs python3 on the machine.
    const oxtest::ProcessResult bytes = oxtest::runProgram(
        QStringLiteral("python3"),
        {QStringLiteral("-c"), QStringLiteral("import sys; print(open(sys.argv[1], 'rb').read().hex(' '))"), versionFile});
    EXPECT_EQ(bytes.output.trimmed(), QStringLiteral("08 00 09 01")) << bytes.error.toStdString();

    book->applyShader(plastic.get(), 0); // no preset script yet
    EXPECT_EQ(shell.compiles, 2);
    QDir().mkpath(QFileInfo(presetScript).path());
    // An empty file is enough, because only its presence decides whether the compile is spared.
    QFile preset(presetScript);
    ASSERT_TRUE(preset.open(QIODevice::WriteOnly));
    preset.close();
    book->applyShader(plastic.get(), 0);
    // With both files present the count stays at 2. Taking away either one brings the compile
    // back: 3 without the version file, 4 without the preset script.
    EXPECT_EQ(shell.compiles, 2);
    ASSERT_TRUE(QFile::remove(versionFile));
    book->applyShader(plastic.get(), 0);
    EXPECT_EQ(shell.compiles, 3);
    ASSERT_TRUE(QFile::remove(presetScript));
    book->applyShader(plastic.get(), 0);
    EXPECT_EQ(shell.compiles, 4);
    EXPECT_EQ(shell.take().size(), 5); // every apply went on to the shell

    // A failing compile is reported and applies nothing.
    shell.compilesSucceed = false;
    // The preset script is still missing from the step above, so a compile is due again and its
    // failure can be seen.
    book->applyShader(plastic.get(), 0);
    EXPECT_TRUE(shell.take().isEmpty());
    EXPECT_EQ(OxQuestions::askedQuestions().last(), QStringLiteral("Shader Compile Error: Error compiling shader: no compiler"));
}

} // namespace
