// Garment styles: the descriptor of the current styles, switching the shape
// filed under it in one undo step, and the styles following a shape switch.
#include "layeredgarments.h"
#include "oco.h"
#include "optclothshape.h"
#include "optstylecategory.h"
#include "oxenumproperty.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxtestfolder.h"
#include "oxundostack.h"

#include <QSignalSpy>
#include <functional>

namespace {

using GarmentStyles = oxtest::ClothTest;

// Index of the shape that the node's object shows, read from its geometry control. In these cases
// 0 is the garment's first shape and 1 the one added after it.
int shownShape(const OCO* node)
{
    return node->getObject()->getGeometryControl()->getValue();
}

TEST_F(GarmentStyles, descriptorsSwitchesAndRefreshes)
{
    // A row builds its own garment inside a captureless lambda, so rows share nothing but the
    // global scene and undo stack and can be reordered or removed one by one.
    const struct {
        const char* name;
        std::function<void()> check;
    } cases[] = {
        {"a node without categories has the empty descriptor and switches only with an entry under it",
         [] {
             oxtest::Garment garment = oxtest::makeGarment();
             auto* second = new OptClothShape;
             garment.node->getObject()->addShape(second);
             EXPECT_EQ(garment.node->currentStyleDescriptor(), QString());
             // Nothing is filed under the empty descriptor yet, so the lookup finds no shape and
             // the object stays on shape 0. Once setStyleShape files the second shape there, the
             // same call moves to index 1.
             garment.node->changeToCurrentStyle();
             EXPECT_EQ(shownShape(garment.node), 0);
             garment.node->setStyleShape(QString(), second);
             garment.node->changeToCurrentStyle();
             EXPECT_EQ(shownShape(garment.node), 1);
         }},
        {"picking the current style emits nothing and records no undo step",
         [] {
             oxtest::StyledGarment styled = oxtest::makeStyledGarment();
             // The spy and the step count are both taken after the garment is built, so whatever
             // building it emits or records does not count.
             QSignalSpy changed(styled.length, &OptStyleCategory::currentStyleChanged);
             const int steps = oxUndoStack->count();
             styled.length->setCurrentStyle(1);
             // Length has two styles, 0 and 1, with 1 current. Index 5 lies past the end and -1
             // before the start; both must be ignored as quietly as picking 1 again.
             styled.length->setCurrentStyle(5);
             styled.length->setCurrentStyle(-1);
             EXPECT_EQ(changed.count(), 0);
             EXPECT_EQ(oxUndoStack->count(), steps);
         }},
        {"a switch is one undo step Style Switch that shows the shape filed under the styles",
         [] {
             oxtest::StyledGarment styled = oxtest::makeStyledGarment();
             // The descriptor is the key under which shapes are filed: the current style of each
             // category in category order, each with "::" in front. Length gives "::Long" and
             // Colour "::Red".
             EXPECT_EQ(styled.garment.node->currentStyleDescriptor(), QStringLiteral("::Long::Red"));
             const int steps = oxUndoStack->count();
             // Picking Short turns the key into "::Short::Red", under which shape 1 is filed. The
             // style change and the shape change have to share one step, or the single undo below
             // would take back just one of them.
             styled.length->setCurrentStyle(0);
             EXPECT_EQ(shownShape(styled.garment.node), 1);
             EXPECT_EQ(oxUndoStack->count(), steps + 1);
             EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Style Switch"));
             oxUndoStack->undo();
             EXPECT_EQ(shownShape(styled.garment.node), 0);
             EXPECT_EQ(styled.length->getCurrentStyle(), QStringLiteral("Long")) << "the styles follow the undo";
         }},
        {"switching the shape to the one under ::Short::Red makes Short current without an undo step",
         [] {
             oxtest::StyledGarment styled = oxtest::makeStyledGarment();
             QSignalSpy changed(styled.length, &OptStyleCategory::currentStyleChanged);
             const int steps = oxUndoStack->count();
             // Sets the shape behind the categories' back, so they still say Long.
             // refreshCurrentStyle then works the other way round from a switch: it takes the key
             // of the shown shape, splits it and gives the parts to the categories in order.
             styled.garment.node->getObject()->getGeometryControl()->setValue(1);
             styled.garment.node->refreshCurrentStyle();
             EXPECT_EQ(styled.length->getCurrentStyle(), QStringLiteral("Short"));
             EXPECT_EQ(styled.colour->getCurrentStyle(), QStringLiteral("Red"));
             // The refresh only follows a change already made. Neither a signal nor an undo step
             // may come of it, or following a shape would itself look like a user's switch.
             EXPECT_EQ(changed.count(), 0);
             EXPECT_EQ(oxUndoStack->count(), steps);
         }},
        {"a category without styles is skipped in the descriptor but keeps its place when one is split",
         [] {
             oxtest::StyledGarment styled = oxtest::makeStyledGarment();
             OCO* node = styled.garment.node;
             // Index -1 puts the new category in front, as the next check shows, so Length moves
             // from place 0 to place 1.
             node->insertStyleCategory(-1, oxtest::makeCategory(QStringLiteral("Empty"), {}, 0));
             EXPECT_EQ(node->getStyleCategory(0)->getName(), QStringLiteral("Empty"));
             // A category without styles adds no "::" part, so the key is the same as before the
             // insertion and still matches the entries filed under it.
             EXPECT_EQ(node->currentStyleDescriptor(), QStringLiteral("::Long::Red"));
             node->getObject()->getGeometryControl()->setValue(1);
             node->refreshCurrentStyle();
             // "Short" goes to the empty first category, "Red" to Length: no match changes Length.
             EXPECT_EQ(styled.length->getCurrentStyle(), QStringLiteral("Long"));
         }},
        {"out-of-range indexes give empty names",
         [] {
             OptStyleCategory* category = oxtest::makeCategory(QStringLiteral("Length"), {"Short"}, 0);
             // The only style has index 0, so 1 is the first index out of range.
             EXPECT_EQ(category->getStyle(1), QString());
             EXPECT_EQ(category->getCurrentStyle(), QStringLiteral("Short"));
             // A default-constructed category has no styles at all, so its current style has no
             // name to give.
             EXPECT_EQ(OptStyleCategory().getCurrentStyle(), QString());
             // The category was never inserted into a node, so the case frees it itself.
             delete category;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing both globals keeps a row from meeting garments or undo steps of the row before
        // it.
        oxScene->clear();
        oxUndoStack->clear();
        c.check();
    }
}

TEST_F(GarmentStyles, aSavedSceneKeepsTheStylesAndTheCurrentOnes)
{
    const OxTestFolder folder;
    const QString path = folder.filePath(QStringLiteral("styles.kys"));
    oxtest::StyledGarment styled = oxtest::makeStyledGarment();
    // Moves Colour from Red to Blue, away from what makeStyledGarment sets up. If the current
    // styles were lost on the way through the file, the last check could not read "::Long::Blue".
    styled.colour->setCurrentStyle(1, false);
    ASSERT_TRUE(oxScene->saveScene(path)) << oxScene->getLastError().toStdString();
    // The original garment goes with the scene, so the pointers in styled must not be used from
    // here on; the node is looked up again by the name Dress.
    oxScene->clear();
    ASSERT_EQ(oxScene->loadScene(path), OxScene::Ok) << oxScene->getLastError().toStdString();
    auto* loaded = qobject_cast<OCO*>(oxScene->findNode(QStringLiteral("Dress")));
    ASSERT_NE(loaded, nullptr);
    // An assertion rather than an expectation, because the lines below fetch category 0 and call
    // methods on it.
    ASSERT_EQ(loaded->getNumStyleCategories(), 2);
    EXPECT_EQ(loaded->getStyleCategory(0)->getNumStyles(), 2);
    EXPECT_EQ(loaded->getStyleCategory(0)->getStyle(0), QStringLiteral("Short"));
    EXPECT_EQ(loaded->currentStyleDescriptor(), QStringLiteral("::Long::Blue"));
}

} // namespace
