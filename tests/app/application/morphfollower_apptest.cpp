// The morph follower offered by the viewport's context menu, as a user meets it.
#include "oxapplicationtest.h"

#include "ox3dviewport.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtestfigure.h"
#include "oxvertexmesh.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

using MorphFollowerInTheWindow = oxtest::ApplicationTest;

// Puts a one-bone skeleton with a box on its chest into the scene. The padding grows the box on
// every side: 2 gives -22, -2, -22 to 22, 102, 22, which encloses the unpadded -20, 0, -20 to 20,
// 100, 20.
OxBone* addChestFigure(const QString& name, float padding)
{
    auto* skeleton = new OxSkeleton(name);
    auto* chest = new OxBone(QStringLiteral("chest"));
    chest->setObject(oxtest::makeBoxObject(name + QStringLiteral("Chest"), OxVec3(-20 - padding, -padding, -20 - padding),
                                           OxVec3(20 + padding, 100 + padding, 20 + padding)));
    skeleton->addNodeChild(chest);
    oxScene->addNode(skeleton);
    return chest;
}

// A right click on a shirt fit to a figure dialled on "Bulge" offers the
// follower, and choosing it gives the shirt the morph.
TEST_F(MorphFollowerInTheWindow, theContextMenuOfAFitItemFollowsTheFiguresMorphs)
{
    OxBone* figureChest = addChestFigure(QStringLiteral("Figure"), 0.0f);
    auto* bulge = new OxMorph;
    bulge->setName(QStringLiteral("Bulge"));
    // Every vertex moves 5 along x, so at value 1 the whole box shifts sideways.
    for (int v = 0; v < figureChest->getObject()->getGeometry()->getNumVertices(); ++v)
        bulge->getDeltas()->addDelta(v, OxVec3(5.0f, 0.0f, 0.0f));
    bulge->getValueChannel()->setValue(1.0f);
    figureChest->getObject()->addModifier(bulge);
    OxBone* shirtChest = addChestFigure(QStringLiteral("Shirt"), 2.0f);
    // The fit is set at both levels, skeleton to skeleton and chest to chest.
    shirtChest->getSkeleton()->setFollowTarget(figureChest->getSkeleton());
    shirtChest->setFollowBone(figureChest);
    viewport()->frameCamera();
    settle();
    screenshot(QStringLiteral("scene"));

    QStringList offered;
    // Armed before the click, since a menu that runs its own event loop would hold the test at the
    // mouse event until something closed it.
    QTimer::singleShot(200, [&offered] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* follower = nullptr;
        for (QAction* entry : menu->actions()) {
            offered << entry->text();
            if (entry->text() == QStringLiteral("Morph Follower"))
                follower = entry;
        }
        // Closed first, so that the action runs with no popup open.
        menu->close();
        if (follower)
            follower->trigger();
    });
    // The middle of both boxes; from outside, the ray meets the larger shirt box first, hence the
    // highlighted node expected below.
    const QPoint at = viewportPoint(OxVec3(0.0f, 50.0f, 0.0f));
    QTest::mousePress(viewport(), Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseRelease(viewport(), Qt::RightButton, Qt::NoModifier, at);
    settle();
    // With no popup the list stays empty and this fails; otherwise the message names the entries
    // found.
    EXPECT_TRUE(offered.contains(QStringLiteral("Morph Follower"))) << offered.join(", ").toStdString();
    EXPECT_EQ(oxScene->getHighlightNode(), shirtChest) << "the node under the cursor";
    auto* followed = qobject_cast<OxMorph*>(shirtChest->getObject()->findModifier(QStringLiteral("Bulge")));
    ASSERT_NE(followed, nullptr);
    EXPECT_NE(shirtChest->getSkeleton()->findProperty(QStringLiteral("Bulge")), nullptr);
    screenshot(QStringLiteral("followed"));
}

} // namespace
