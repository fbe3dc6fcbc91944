// Warpen deformers as a user meets them: a bone of the sample figure picked
// in the viewport, Create > New Warpener..., the spline editor opened from
// the Warpen pane, the deformation baked into a morph at full strength, and
// the deformer taken off: the figure looks as it did deformed. Items away
// from the origin, a sphere and the figure, are deformed where they stand.
#include "oxapplicationtest.h"

#include "modaldialoganswer.h"
#include "ox3dviewport.h"
#include "oxbone.h"
#include "oxbox3.h"
#include "oxfloatproperty.h"
#include "oxgeomevaluator.h"
#include "oxmainwindow.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtesthelpers.h"
#include "oxvertexmesh.h"
#include "oxwarpen.h"
#include "oxwarpenmodifier.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGLWidget>
#include <QPainter>
#include <QPushButton>
#include <functional>
#include <memory>

namespace {

// Holds the helpers that the tests below share. Pictures are compared by the share of pixels that
// changed, meshes by how far their vertices moved, so neither kind of check needs a stored
// reference file.
class WarpenInTheWindow : public oxtest::ApplicationTest {
protected:
    // Passes `drawn` on to the grab as the condition the picture should meet. Nothing returned
    // here tells whether it was met, so a caller that depends on it checks the picture again with
    // the same limit.
    QImage viewportPicture(const std::function<bool(const QImage&)>& drawn)
    {
        QImage shown;
        oxtest::grabWindowOnceDrawn(window, viewport(), &shown, drawn);
        return shown;
    }
    // The share of pixels that differ clearly between two pictures.
    static double differingShare(const QImage& a, const QImage& b)
    {
        // Pictures of unlike size, or a null one, count as wholly different. This also keeps the
        // pixel reads below within both pictures and the final division away from zero.
        if (a.size() != b.size() || a.isNull())
            return 1.0;
        int differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y);
                const QRgb q = b.pixel(x, y);
                // The three channel differences are added up and alpha is left out. A change of 16
                // in each channel gives 48 and does not count, while 17 in each gives 51 and does.
                if (qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q)) > 48)
                    ++differing;
            }
        return double(differing) / double(a.width() * a.height());
    }
    static QPushButton* button(QWidget* pane, const char* name) { return pane->findChild<QPushButton*>(QLatin1String(name)); }
    // The farthest any vertex of the node stands in world space from where
    // it stands in `before`.
    static float farthestMove(const OxNode& node, const OxVertexMesh& before)
    {
        // The evaluated mesh belongs to the caller, so the unique_ptr frees it. Vertices are
        // paired by index, so `before` must come from the same node with the same vertex count.
        // Without a mesh the loop never runs and the result is 0.
        const std::unique_ptr<OxVertexMesh> now(OxGeomEvaluator::evaluate(node, oxScene->getTime()));
        float farthest = 0.0f;
        for (int i = 0; now && i < now->getNumVertices(); ++i)
            farthest = qMax(farthest, (now->getVertex(i) - before.getVertex(i)).length());
        return farthest;
    }
    // Makes the sphere through the menu and the dialog, as a user would, then looks it up by name.
    // The result is null when no such node came of it, which the caller has to check.
    OxNode* createSphere()
    {
        const auto isPrimitiveDialog = [](QWidget* widget) {
            return widget->objectName() == QLatin1String("Primitives") && qobject_cast<QDialog*>(widget);
        };
        const auto chooseSphere = [](QWidget* dialog) {
            auto* type = dialog->findChild<QComboBox*>(QStringLiteral("PrimitiveType"));
            const int sphere = type->findText(QStringLiteral("Sphere"));
            type->setCurrentIndex(sphere);
            // QComboBox emits activated only when a user picks an entry, not on setCurrentIndex,
            // so the signal is sent by hand for whatever listens to it.
            emit type->activated(sphere);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        };
        // The menu command is handed over as a function because a modal dialog holds up its caller
        // until it closes: the answer has to be arranged before the command runs.
        oxtest::answerModalDialog(isPrimitiveDialog, chooseSphere,
                                  [&] { triggerMenu(QStringLiteral("Create/New Primitive...")); });
        return oxScene->findNode(QStringLiteral("Sphere"));
    }
};

TEST_F(WarpenInTheWindow, AWarpenerOnABoneBakesIntoAMorphThatLooksTheSame)
{
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr) << "File > Import of the sample figure";
    OxBone* chest = figure->findBone(QStringLiteral("chest"));
    ASSERT_NE(chest, nullptr);
    // Clicks on the projected middle of the chest's world box, so the selection comes from picking
    // in the viewport. The check that follows matters, since the Warpener is expected on the
    // chest's object.
    click(viewportPoint(chest->getWSBoundingBox().getCenter()));
    ASSERT_EQ(oxScene->getPrimarySelection(), chest);
    // The first picture will do here, as nothing has to change yet. It is the reference for
    // telling that the deformation has been drawn.
    const QImage rest = viewportPicture([](const QImage&) { return true; });

    // The name is queued before the menu command runs, so that it is waiting when the command asks
    // for it.
    OxQuestions::queueText(QStringLiteral("Bulge"));
    triggerMenu(QStringLiteral("Create/New Warpener..."));
    auto* warpen = qobject_cast<OxWarpen*>(oxScene->findNode(QStringLiteral("Bulge")));
    ASSERT_NE(warpen, nullptr) << "Create > New Warpener...";
    // An assertion, not an expectation, because the next line reads modifier 0 and needs it to
    // exist.
    ASSERT_EQ(warpen->getNumModifiers(), 1);
    EXPECT_EQ(warpen->getModifier(0)->getObject(), chest->getObject());
    // Pulled forward and up by a good part of the chest's size.
    const OxBox3 box = chest->getWSBoundingBox();
    // The pull is scaled from the box, so it suits a figure of whatever size. A chest 20 deep and
    // 30 high gives Z 12 and Y 6.
    warpen->getZPosControl()->setValue(0.6f * (box.getMax().z - box.getMin().z));
    warpen->getYPosControl()->setValue(0.2f * (box.getMax().y - box.getMin().y));
    oxScene->update();
    // Waits for a picture in which more than 0.1 per cent of the pixels differ from the rest
    // picture. In a view of 1000 by 500 pixels that is more than 500.
    const QImage deformed = viewportPicture([&](const QImage& image) { return differingShare(image, rest) > 0.001; });
    ASSERT_GT(differingShare(deformed, rest), 0.001) << "the Warpener changes the picture";

    QWidget* pane = showPane(QStringLiteral("Warpen"));
    ASSERT_NE(pane, nullptr);
    button(pane, "WarpenEditSpline")->click();
    settle();
    QDialog* editor = nullptr;
    // The editor is found among the top-level widgets by its object name. Hidden ones are passed
    // over, so only a window that really opened is taken.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QStringLiteral("Spline Editor") && widget->isVisible())
            editor = qobject_cast<QDialog*>(widget);
    ASSERT_NE(editor, nullptr) << "Edit Spline...";
    wait(200);
    screenshot(QStringLiteral("spline-editor"));
    // A widget grab leaves the OpenGL view out: its frame is drawn in.
    QImage picture = editor->grab().toImage();
    auto* view = editor->findChild<QGLWidget*>(QStringLiteral("WarpenSplineEditor"));
    ASSERT_NE(view, nullptr);
    // The temporary painter ends with this statement, so the picture is complete before it is
    // saved. mapTo gives the view's place inside the dialog, where its frame belongs.
    QPainter(&picture).drawImage(view->mapTo(editor, QPoint(0, 0)), view->grabFrameBuffer());
    oxtest::saveArtefact(picture, QStringLiteral("WarpenInTheWindow.spline-editor.png"));
    editor->accept();
    settle();

    // A click flips the box whatever its state, so the outcome depends on how the box starts. The
    // check of the morph's dial below covers the result.
    for (QCheckBox* box : pane->findChildren<QCheckBox*>())
        if (box->text() == QStringLiteral("Apply Spawned Morph"))
            box->click();
    OxQuestions::queueText(QStringLiteral("Bulge Morph"));
    button(pane, "WarpenSpawnMorph")->click();
    settle();
    auto* morph = qobject_cast<OxMorph*>(chest->getObject()->findModifier(QStringLiteral("Bulge Morph")));
    ASSERT_NE(morph, nullptr) << "Spawn Morph...";
    EXPECT_EQ(morph->getValueChannel()->getValue(), 1.0f);

    // The morph is spawned first, while the deformation it is made from still exists. Once the
    // deformers are gone, the morph alone has to carry the shape.
    button(pane, "WarpenRemoveAll")->click();
    settle();
    EXPECT_EQ(warpen->getNumModifiers(), 0);
    // Both queued names must have been used up; one left over would mean that a command never
    // asked its question.
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    viewport()->setFocus();
    // The comparison is with the deformed picture, not with the rest one. Fewer than 0.2 per cent
    // of the pixels may differ, which leaves room for slight drawing differences.
    const QImage baked = viewportPicture([&](const QImage& image) { return differingShare(image, deformed) < 0.002; });
    EXPECT_LT(differingShare(baked, deformed), 0.002) << "the morph shows what the Warpener did";
    screenshot(QStringLiteral("baked"));
}

// A sphere moved to X -170, Y 60 and the figure moved to X 70: a Warpener
// made on the picked item and raised 30 cm pulls the item, and Spawn Morph
// bakes that pull into a morph whose dial bears its name.
TEST_F(WarpenInTheWindow, AWarpenerDeformsItemsAwayFromTheOrigin)
{
    OxNode* sphere = createSphere();
    ASSERT_NE(sphere, nullptr) << "Create > New Primitive... Sphere";
    sphere->getXPosControl()->setValue(-170.0f);
    sphere->getYPosControl()->setValue(60.0f);
    OxSkeleton* figure = importSampleFigure();
    ASSERT_NE(figure, nullptr);
    figure->getXPosControl()->setValue(70.0f);
    OxBone* chest = figure->findBone(QStringLiteral("chest"));
    ASSERT_NE(chest, nullptr);

    struct Case {
        OxNode* item;
        const char* warpener;
        const char* morph;
    };
    // The first row's Warpener and morph stay in the scene while the second row runs. The rows
    // need names of their own, because nodes and modifiers are looked up by name.
    for (const Case& row : {Case{sphere, "Dent", "Dent Morph"}, Case{chest, "Swell", "Swell Morph"}}) {
        SCOPED_TRACE(row.warpener);
        oxScene->selectOnly(row.item);
        // Evaluated before the Warpener exists, so both later measurements start from the
        // undeformed item at its moved place.
        const std::unique_ptr<OxVertexMesh> rest(OxGeomEvaluator::evaluate(*row.item, oxScene->getTime()));
        ASSERT_NE(rest, nullptr);
        OxQuestions::queueText(QString::fromLatin1(row.warpener));
        triggerMenu(QStringLiteral("Create/New Warpener..."));
        auto* warpen = qobject_cast<OxWarpen*>(oxScene->findNode(QString::fromLatin1(row.warpener)));
        ASSERT_NE(warpen, nullptr) << "Create > New Warpener...";
        // The limit of 0.01 allows for rounding. A deformer that mixed up local and world
        // positions would show here, as both items stand away from the origin.
        EXPECT_LT(farthestMove(*row.item, *rest), 0.01f) << "a Warpener at its base pulls nothing";
        warpen->getYPosControl()->setValue(30.0f);
        // At least one vertex has to follow by more than a third of the 30 units the Warpener was
        // raised.
        EXPECT_GT(farthestMove(*row.item, *rest), 10.0f) << "the raised Warpener pulls the item";
        screenshot(QStringLiteral("pulled-") + QString::fromLatin1(row.warpener));

        // The item is selected again before the pane is used, so the step does not depend on what
        // making the Warpener left selected.
        oxScene->selectOnly(row.item);
        QWidget* pane = showPane(QStringLiteral("Warpen"));
        ASSERT_NE(pane, nullptr);
        OxQuestions::queueText(QString::fromLatin1(row.morph));
        button(pane, "WarpenSpawnMorph")->click();
        settle();
        EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
        auto* morph = qobject_cast<OxMorph*>(row.item->getObject()->findModifier(QString::fromLatin1(row.morph)));
        ASSERT_NE(morph, nullptr) << "Spawn Morph...";
        EXPECT_GT(morph->getDeltas()->getNumDeltas(), 0);
        EXPECT_EQ(morph->getValueChannel()->getLabel(), QString::fromLatin1(row.morph));
    }
}

} // namespace
