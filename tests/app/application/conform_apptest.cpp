// A conforming shirt as a user meets it: the sample figure imported and
// picked, the sample shirt imported onto it, the chest bent in the Parameters
// pane; the shirt follows, through undo, a save and a load, until its
// "Conform To" is unticked. The Morph Follower of its context menu then copies a morph
// dialled on the figure, or says why it copies nothing.
#include "oxapplicationtest.h"

#include "ox3dviewport.h"
#include "oxbone.h"
#include "oxbox3.h"
#include "oxfloatproperty.h"
#include "oxgeomevaluator.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxnumericnodeproperty.h"
#include "oxobject.h"
#include "oxpropertywgt.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxundostack.h"
#include "oxvertexmesh.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Checks a shirt against the figure it conforms to by comparing the average vertex position of
// parts with the same name. One test bends, moves and scales the figure, then undoes, saves,
// reloads and releases the shirt, measuring it again after each stage. The other runs Morph
// Follower from the context menu twice, before and after the figure has a morph to copy. Both need
// the figure picked before the shirt is imported, since that makes it the follow target. Edits go
// through the window where a user would make them, and undo goes through the Edit menu.
class ConformingInTheWindow : public oxtest::ApplicationTest {
protected:
    // The middle of a node's posed mesh.
    static OxVec3 posedCentre(const OxNode& node)
    {
        // The evaluated mesh belongs to the caller, so the unique_ptr frees it. It is posed for
        // the scene's current time.
        const std::unique_ptr<OxVertexMesh> mesh(OxGeomEvaluator::evaluate(node, oxScene->getTime()));
        OxVec3 sum;
        for (int i = 0; mesh && i < mesh->getNumVertices(); ++i)
            sum += mesh->getVertex(i);
        // The division is skipped for a missing or empty mesh, and a default vector is returned.
        return mesh && mesh->getNumVertices() > 0 ? sum / float(mesh->getNumVertices()) : OxVec3();
    }
    // The shirt's part stands where the figure's part of the same name stands.
    static void expectWorn(OxSkeleton* shirt, OxSkeleton* figure, const char* part)
    {
        SCOPED_TRACE(part);
        OxBone* worn = shirt->findBone(QLatin1String(part));
        OxBone* body = figure->findBone(QLatin1String(part));
        // A failed ASSERT leaves only this helper, not the test that called it. The trace above
        // adds the part's name to the message, which matters because callers loop over several
        // parts.
        ASSERT_NE(worn, nullptr);
        ASSERT_NE(body, nullptr);
        // Averages are compared rather than vertices, because the two meshes need not have the
        // same vertex count or order. The half unit allows for cloth and body differing in shape.
        EXPECT_LT((posedCentre(*worn) - posedCentre(*body)).length(), 0.5f);
    }
    OxSkeleton* importShirt()
    {
        const int before = oxScene->getNumSkeletons();
        importFile(QStringLiteral(NUVORA_SOURCE_DIR "/examples/sample/Runtime/Libraries/Character/sample/Blockshirt.cr2"));
        // A new skeleton is expected at the end of the list: with one figure in the scene, before
        // is 1 and the shirt is skeleton 1. Any other change in the count gives null, which the
        // tests assert on.
        return oxScene->getNumSkeletons() == before + 1 ? oxScene->getSkeleton(before) : nullptr;
    }
    // Edit > Undo, whose entry names the step it takes back.
    void undoLastStep() { triggerMenu(QStringLiteral("Edit/Undo ") + oxUndoStack->getUndoCaption()); }
    // Right-clicks the node's middle and chooses "Morph Follower"; false when it is not offered.
    bool chooseMorphFollower(const OxNode& node)
    {
        bool offered = false;
        // The timer is armed before the right-click, so that it can still fire if the open menu
        // runs its own event loop and holds up the mouse events below. The lambda refers to a
        // local variable, so it must have run by the time this method returns.
        QTimer::singleShot(200, [&offered] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            QAction* follower = nullptr;
            for (QAction* entry : menu->actions())
                if (entry->text() == QStringLiteral("Morph Follower"))
                    follower = entry;
            // The action is looked up while the menu is open but triggered after it closes, so a
            // question the command asks does not appear under an open popup.
            menu->close();
            offered = follower != nullptr;
            if (follower)
                follower->trigger();
        });
        const QPoint at = viewportPoint(posedCentre(node));
        QTest::mousePress(viewport(), Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(viewport(), Qt::RightButton, Qt::NoModifier, at);
        settle();
        return offered;
    }
};

TEST_F(ConformingInTheWindow, AConformingShirtFollowsTheFiguresPoseThroughUndoSaveAndLoad)
{
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr);
    OxBone* chest = figure->findBone(QStringLiteral("chest"));
    click(viewportPoint(chest->getWSBoundingBox().getCenter()));
    // The click picks a single bone, yet the shirt must end up following the whole figure that the
    // bone belongs to.
    ASSERT_EQ(oxScene->getPrimarySelection(), chest);
    OxSkeleton* shirt = importShirt();
    ASSERT_NE(shirt, nullptr) << "File > Import of the sample shirt";
    ASSERT_EQ(shirt->getFollowTarget(), figure) << "imported with the figure picked";
    // The figure's arms rest turned by a key; the shirt's sleeves are on them.
    for (const char* part : {"chest", "lArm", "rArm"})
        expectWorn(shirt, figure, part);

    oxScene->selectOnly(chest);
    typeInParameters(chest->getXRotControl(), QStringLiteral("40"));
    ASSERT_FLOAT_EQ(chest->getXRotControl()->getValue(), 40.0f);
    screenshot(QStringLiteral("bent"));
    // Taken while only the chest is bent, as the position the shirt must return to once the move
    // and scale below are undone.
    const OxVec3 bentChest = posedCentre(*shirt->findBone(QStringLiteral("chest")));
    for (const char* part : {"abdomen", "chest", "lArm", "rArm"})
        expectWorn(shirt, figure, part);
    oxScene->selectOnly(figure);
    typeInParameters(figure->getXPosControl(), QStringLiteral("50"));
    typeInParameters(figure->getScaleControl(), QStringLiteral("120"));
    for (const char* part : {"chest", "lArm"})
        expectWorn(shirt, figure, part);
    // Two values were typed, so two steps are taken back, the scale first and then the position. A
    // third would also undo the chest's bend.
    for (int i = 0; i < 2; ++i)
        undoLastStep();
    EXPECT_LT((posedCentre(*shirt->findBone(QStringLiteral("chest"))) - bentChest).length(), 0.01f)
        << "the shirt goes back with the figure";

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("worn.kys"));
    ASSERT_TRUE(oxScene->saveScene(path)) << oxScene->getLastError().toStdString();
    oxScene->clear();
    ASSERT_EQ(oxScene->loadScene(path), OxScene::Ok) << oxScene->getLastError().toStdString();
    ASSERT_EQ(oxScene->getNumSkeletons(), 2);
    // Clearing the scene ends the use of the earlier pointers, so figure, shirt and chest are all
    // fetched again. The figure was imported first and is expected first after loading.
    figure = oxScene->getSkeleton(0);
    shirt = oxScene->getSkeleton(1);
    ASSERT_EQ(shirt->getFollowTarget(), figure) << "loaded";
    chest = figure->findBone(QStringLiteral("chest"));
    // Bent the other way from the saved 40 degrees, so the loaded shirt has to follow a new change
    // and cannot pass by merely keeping its saved pose.
    chest->getXRotControl()->setValue(-30.0f);
    for (const char* part : {"chest", "lArm"})
        expectWorn(shirt, figure, part);

    // Unticked in the Parameters pane, the shirt stands at rest while the
    // figure stays bent; Undo puts it back on.
    const OxVec3 bent = posedCentre(*shirt->findBone(QStringLiteral("chest")));
    oxScene->selectOnly(shirt);
    QWidget* parameters = showPane(QStringLiteral("Parameters"));
    ASSERT_NE(parameters, nullptr);
    QCheckBox* follow = nullptr;
    for (OxPropertyWgt* row : parameters->findChildren<OxPropertyWgt*>())
        if (row->isVisible() && row->getProperties().contains(shirt->getFollowControl()))
            follow = row->findChild<QCheckBox*>(QStringLiteral("PropertyNodeCheckBox"));
    ASSERT_NE(follow, nullptr) << "the shirt's Conform To row";
    EXPECT_TRUE(follow->isChecked());
    EXPECT_EQ(follow->text(), figure->getLabel());
    // Clicks near the left edge, where the box itself is drawn. A checkbox can be wider than its
    // box and text, and a click in the empty part would not toggle it.
    QTest::mouseClick(follow, Qt::LeftButton, Qt::NoModifier, QPoint(8, follow->height() / 2));
    settle();
    EXPECT_EQ(shirt->getFollowTarget(), nullptr) << "unticked";
    EXPECT_GT((posedCentre(*shirt->findBone(QStringLiteral("chest"))) - bent).length(), 1.0f);
    screenshot(QStringLiteral("released"));
    undoLastStep();
    EXPECT_EQ(shirt->getFollowTarget(), figure) << "undone";
}

TEST_F(ConformingInTheWindow, MorphFollowerCopiesADialledMorphOrSaysWhyNot)
{
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr);
    oxScene->selectOnly(figure);
    OxSkeleton* shirt = importShirt();
    ASSERT_NE(shirt, nullptr);
    ASSERT_EQ(shirt->getFollowTarget(), figure);
    OxBone* worn = shirt->findBone(QStringLiteral("chest"));
    OxBone* chest = figure->findBone(QStringLiteral("chest"));

    // Clears the record of questions, so that the count below covers only this use of the command.
    OxQuestions::reset();
    ASSERT_TRUE(chooseMorphFollower(*worn)) << "the context menu of the shirt offers Morph Follower";
    EXPECT_EQ(OxQuestions::askedQuestions().size(), 1) << OxQuestions::askedQuestions().join('\n').toStdString();
    // value(0) gives an empty string when nothing was asked, so the check fails without reading
    // past the end of the list.
    EXPECT_TRUE(OxQuestions::askedQuestions().value(0).startsWith(QStringLiteral("Morph Follower: No morph of")))
        << OxQuestions::askedQuestions().join('\n').toStdString();
    EXPECT_EQ(worn->getObject()->findModifier(QStringLiteral("Broad")), nullptr);

    // A morph that widens the figure's chest by 2 cm, dialled full.
    auto* broad = new OxMorph;
    broad->setName(QStringLiteral("Broad"));
    const OxVertexMesh* mesh = chest->getObject()->getGeometry();
    // Each side moves outwards by 2, so the full width grows by 4: vertices at -10 and 10 go to
    // -12 and 12, and 20 becomes 24. A vertex at exactly x = 0 goes to the negative side.
    for (int v = 0; v < mesh->getNumVertices(); ++v)
        broad->getDeltas()->addDelta(v, OxVec3(mesh->getVertex(v).x > 0.0f ? 2.0f : -2.0f, 0.0f, 0.0f));
    chest->getObject()->addModifier(broad);
    broad->getValueChannel()->setValue(1.0f);
    // Measured after the figure's morph is dialled but before it is copied, so the growth checked
    // below comes from the shirt's own copy.
    const OxBox3 before = worn->getWSBoundingBox();
    OxQuestions::reset();
    ASSERT_TRUE(chooseMorphFollower(*worn));
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty()) << OxQuestions::askedQuestions().join('\n').toStdString();
    auto* copied = qobject_cast<OxMorph*>(worn->getObject()->findModifier(QStringLiteral("Broad")));
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Morph Follower"));
    const OxBox3 after = worn->getWSBoundingBox();
    // The threshold is below the figure's growth of 4, leaving room for a copy that does not match
    // the chest exactly.
    EXPECT_GT((after.getMax().x - after.getMin().x) - (before.getMax().x - before.getMin().x), 3.0f)
        << "the shirt widens with the chest";
    screenshot(QStringLiteral("followed"));
    // The undo entry is found by its caption, so this also relies on the copy being the latest
    // step. Taking it back must remove the whole modifier, not just set its value to zero.
    undoLastStep();
    EXPECT_EQ(worn->getObject()->findModifier(QStringLiteral("Broad")), nullptr);
}

} // namespace
