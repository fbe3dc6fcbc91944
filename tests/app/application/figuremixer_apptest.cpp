// A figure mix opened from a scene file, as a user meets it in the window.
#include "modaldialoganswer.h"
#include "oxapplicationtest.h"

#include "ox3dviewport.h"
#include "oxbasicdialog.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxgeomevaluator.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxobject.h"
#include "oxpropertywgt.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxscenefilemgr.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxtestfolder.h"
#include "oxundostack.h"
#include "oxvertexmesh.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cmath>
#include <memory>

namespace {

// The tests start from prepared scene files or from figures built here, and then work through the
// menus, the Parameters pane and the viewport.
class FigureMixerInTheWindow : public oxtest::ApplicationTest {
protected:
    // Three sample figures side by side, named A, B and C, saved as a scene;
    // B's chest is wider than A's and C's narrower, so that the mix differs
    // from each.
    QString saveThreeFigures(const OxTestFolder& folder)
    {
        // The width is a factor on the distance from the chest's middle: a vertex 2 units away
        // stays there in A, goes to 3.2 in B and to 1.4 in C.
        const struct {
            const char* name;
            float chestWidth;
        } figures[] = {{"A", 1.0f}, {"B", 1.6f}, {"C", 0.7f}};
        for (const auto& f : figures) {
            OxSkeleton* figure = importSampleFigure();
            OxBone* chest = figure ? figure->findBone(QStringLiteral("chest")) : nullptr;
            // An empty string stands for any failure, here a missing figure or chest and at the
            // end a failed save. Callers must check it before they open the path.
            if (!chest)
                return QString();
            figure->setName(QLatin1String(f.name));
            figure->setLabel(QLatin1String(f.name));
            // The figure just imported is already counted, so the three land at -60, 0 and 60.
            // That holds only if the scene had no skeletons before.
            figure->getXPosControl()->setValue(float(oxScene->getNumSkeletons() - 2) * 60.0f);
            OxVertexMesh* mesh = chest->getObject()->getCurrentShape()->getModifiableGeom();
            // Taken once before the loop, because the bounding box may change as vertices move.
            // With the middle at 1 and a factor of 1.6, x = 3 becomes 1 + 2 * 1.6 = 4.2.
            const float middle = mesh->getBoundingBox().getCenter().x;
            for (int i = 0; i < mesh->getNumVertices(); ++i) {
                OxVec3 v = mesh->getVertex(i);
                v.x = middle + (v.x - middle) * f.chestWidth;
                mesh->setVertex(i, v);
            }
        }
        const QString path = folder.filePath(QStringLiteral("figures.") + OxSceneFileMgr::fileExtension());
        return oxScene->saveScene(path) ? path : QString();
    }
};

// The base figure's hub keeps its three figure controls summing to one as
// the user sets one in the Parameters pane, and one Undo takes the change
// back from all three.
TEST_F(FigureMixerInTheWindow, settingAFigureControlRescalesTheOthersAndUndoRestoresAll)
{
    ASSERT_NE(menuAction(QStringLiteral("Edit/Figure Mixer...")), nullptr);
    ASSERT_NE(menuAction(QStringLiteral("Edit/Figure Mixer Freeze...")), nullptr);
    OxQuestions::reset();
    OxQuestions::queueFile(QStringLiteral(NUVORA_SOURCE_DIR "/tests/fuzz/seeds/figuremixer/hub.kys"));
    triggerMenu(QStringLiteral("File/Open..."));
    auto* base = qobject_cast<OxSkeleton*>(oxScene->findNode(QStringLiteral("Base")));
    ASSERT_NE(base, nullptr) << "File > Open of the mix";
    ASSERT_NE(base->findDataItem(QStringLiteral("OxFigureMixerControlData")), nullptr);
    // Kept in the order A, B, C, as the checks below go by index.
    QList<OxFloatProperty*> controls;
    for (const char* name : {"A", "B", "C"}) {
        controls << qobject_cast<OxFloatProperty*>(base->findProperty(QLatin1String(name)));
        ASSERT_NE(controls.last(), nullptr) << name;
    }
    oxScene->selectNode(base);
    QWidget* pane = showPane(QStringLiteral("Parameters"));
    ASSERT_NE(pane, nullptr);
    for (OxFloatProperty* control : qAsConst(controls)) {
        bool listed = false;
        // Being a property of the figure isn't enough: the user needs a visible row in the pane
        // that holds this control.
        for (OxPropertyWgt* row : pane->findChildren<OxPropertyWgt*>())
            listed |= row->isVisible() && row->getProperties().contains(control);
        EXPECT_TRUE(listed) << control->getLabel().toStdString();
    }
    screenshot(QStringLiteral("opened"));

    // The three start at a third each. Setting A to 0.4 leaves 0.6 for the other two, and as they
    // were equal each gets 0.3.
    typeInParameters(controls[0], QStringLiteral("0.4"));
    EXPECT_FLOAT_EQ(controls[0]->getValue(), 0.4f);
    EXPECT_NEAR(controls[1]->getValue(), 0.3f, 1e-6f);
    EXPECT_NEAR(controls[2]->getValue(), 0.3f, 1e-6f);
    screenshot(QStringLiteral("set"));

    ASSERT_TRUE(oxUndoStack->canUndo());
    // The menu entry carries the name of the step to be undone, so its path is put together from
    // the current caption.
    triggerMenu(QStringLiteral("Edit/Undo ") + oxUndoStack->getUndoCaption());
    // A single Undo has to bring back all three, including the two that were changed only by the
    // rescaling.
    for (OxFloatProperty* control : qAsConst(controls))
        EXPECT_NEAR(control->getValue(), 1.0f / 3.0f, 1e-6f) << control->getName().toStdString();
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
}

// The largest distance of the forearm's vertices of `figure` from its axis,
// as the core evaluates it now.
float forearmRadius(const QString& figure)
{
    // The named figure must be in the scene and have a forearm, as neither result is checked.
    const OxNode* forearm = oxScene->findNode(figure)->findNodeChild(QStringLiteral("forearm"), true);
    // evaluate() hands over a new mesh, which the unique_ptr frees. It is a snapshot, so the
    // radius must be asked for again after each change of a dial.
    const std::unique_ptr<OxVertexMesh> mesh(OxGeomEvaluator::evaluate(*forearm, 0));
    float radius = 0.0f;
    // The axis runs along y, so only x and z count: a vertex at (1.5, 7, 2) lies 2.5 away from it.
    for (int i = 0; i < mesh->getNumVertices(); ++i)
        radius = std::max(radius, std::hypot(mesh->getVertex(i).x, mesh->getVertex(i).z));
    return radius;
}

// A mix of two arms opened from a scene file: the user weights the mixed-in
// arm fully in the Parameters pane and the base arm takes its shape; the
// base's Smile dial then lifts the forearm by that arm's smile.
TEST_F(FigureMixerInTheWindow, weightingAMixedFigureReshapesTheBase)
{
    OxQuestions::reset();
    OxQuestions::queueFile(QStringLiteral(NUVORA_SOURCE_DIR "/tests/fuzz/seeds/figuremixer/mix.kys"));
    triggerMenu(QStringLiteral("File/Open..."));
    auto* base = qobject_cast<OxSkeleton*>(oxScene->findNode(QStringLiteral("FigA")));
    ASSERT_NE(base, nullptr) << "File > Open of the mix";
    auto* figB = qobject_cast<OxFloatProperty*>(base->findProperty(QStringLiteral("FigB")));
    ASSERT_NE(figB, nullptr);
    EXPECT_NEAR(forearmRadius(QStringLiteral("FigA")), 2.5f, 1e-4f) << "half and half";
    oxScene->selectNode(base);
    ASSERT_NE(showPane(QStringLiteral("Parameters")), nullptr);
    screenshot(QStringLiteral("mix-opened"));

    typeInParameters(figB, QStringLiteral("1"));
    EXPECT_FLOAT_EQ(figB->getValue(), 1.0f);
    // The base has a control named like itself for its own share. With FigB at 1 nothing is left
    // for it, so it must drop to 0.
    EXPECT_NEAR(qobject_cast<OxFloatProperty*>(base->findProperty(QStringLiteral("FigA")))->getValue(), 0.0f, 1e-6f);
    // The mixed-in arm is still a node of its own in the scene, so its forearm can be measured
    // directly as the expected shape.
    EXPECT_NEAR(forearmRadius(QStringLiteral("FigA")), forearmRadius(QStringLiteral("FigB")), 1e-4f);
    screenshot(QStringLiteral("mix-figb"));

    OxNode* forearm = base->findNodeChild(QStringLiteral("forearm"), true);
    oxScene->selectNode(forearm);
    auto* smile = qobject_cast<OxFloatProperty*>(forearm->findProperty(QStringLiteral("Smile")));
    ASSERT_NE(smile, nullptr);
    typeInParameters(smile, QStringLiteral("1"));
    const std::unique_ptr<OxVertexMesh> mesh(OxGeomEvaluator::evaluate(*forearm, 0));
    // The vertex sits at a height of 20 and FigB's smile lifts it by 1. As FigB has weight 1, the
    // whole lift must arrive and the height be 21; a smaller weight would show as a smaller lift.
    EXPECT_NEAR(mesh->getVertex(80).y, 20.0f + 1.0f, 1e-4f) << "FigB's smile at its full weight";
    screenshot(QStringLiteral("mix-smile"));
}

// Picks the rows labelled `labels` in a node chooser and presses OK.
void pickInChooser(QWidget* dialog, const QStringList& labels)
{
    auto* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("NodeList"));
    ASSERT_NE(tree, nullptr);
    // Drops whatever the chooser has preselected, so that exactly the wanted rows are chosen.
    tree->clearSelection();
    // The iterator also visits nested rows. A label without a row is passed over silently and
    // shows only in the result of the mix.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (labels.contains((*it)->text(0)))
            (*it)->setSelected(true);
    qobject_cast<OxBasicDialog*>(dialog)->getAcceptButton()->click();
}

// Makes the test by which answerModalDialog recognises a dialog. The title is captured by value,
// so the function can outlive the string it was made from; it must match in full.
std::function<bool(QWidget*)> titled(const QString& title)
{
    return [title](QWidget* dialog) { return dialog->windowTitle() == title; };
}

// Null when there is no such node, when it isn't a skeleton or when it has no chest.
OxBone* chestOf(const QString& figure)
{
    auto* skeleton = qobject_cast<OxSkeleton*>(oxScene->findNode(figure));
    return skeleton ? skeleton->findBone(QStringLiteral("chest")) : nullptr;
}

// Figures opened from a file and clicked in the viewport are mixed through
// both choosers and frozen under a typed name: the picture stays, and the
// saved scene holds a plain figure.
TEST_F(FigureMixerInTheWindow, threeFiguresMixedAndFrozenThroughTheMenusStayAsTheyLookAndSavePlain)
{
    OxTestFolder folder;
    const QString figures = saveThreeFigures(folder);
    ASSERT_FALSE(figures.isEmpty());
    // Stands ready in case File > New asks about the scene that is still open.
    OxQuestions::queueButton(QMessageBox::Discard);
    triggerMenu(QStringLiteral("File/New"));
    OxQuestions::reset();
    OxQuestions::queueFile(figures);
    triggerMenu(QStringLiteral("File/Open..."));
    ASSERT_EQ(oxScene->getNumSkeletons(), 3) << "File > Open of the three figures";
    // The clicks below go to points computed from the chests' boxes, so all three figures must be
    // in view first.
    viewport()->frameCamera();
    for (const char* name : {"A", "B", "C"}) {
        OxBone* chest = chestOf(QLatin1String(name));
        ASSERT_NE(chest, nullptr) << name;
        // The plain click on A starts a new selection, the clicks with Ctrl add B and C to it.
        click(viewportPoint(chest->getWSBoundingBox().getCenter()), *name == 'A' ? Qt::NoModifier : Qt::ControlModifier);
    }
    EXPECT_EQ(oxScene->getNumSelectedNodes(), 3) << "a click on each figure's chest";
    screenshot(QStringLiteral("selected"));

    // The two calls are nested because one menu command opens both choosers. The outer call waits
    // for the base chooser, the inner one for the chooser of the figures to mix, and the innermost
    // function triggers the menu, so both are prepared before the first dialog appears.
    const bool chosen = oxtest::answerModalDialog(
        titled(QStringLiteral("Figure Mixer - Select figure to be base")),
        [](QWidget* dialog) { pickInChooser(dialog, {QStringLiteral("A")}); },
        [this] {
            const bool mixed = oxtest::answerModalDialog(
                titled(QStringLiteral("Figure Mixer - Select Figure(s) to Mix with A")),
                [](QWidget* dialog) {
                    pickInChooser(dialog, {QStringLiteral("B"), QStringLiteral("C")});
                },
                [this] { triggerMenu(QStringLiteral("Edit/Figure Mixer...")); });
            EXPECT_TRUE(mixed) << "the figures to mix were asked for";
        });
    EXPECT_TRUE(chosen) << "the base was asked for";
    auto* base = qobject_cast<OxSkeleton*>(oxScene->findNode(QStringLiteral("A")));
    ASSERT_NE(base, nullptr);
    // Only the label lists the mixed figures; the base is still found as "A".
    EXPECT_EQ(base->getLabel(), QStringLiteral("A X B X C"));
    ASSERT_NE(base->findDataItem(QStringLiteral("OxFigureMixerControlData")), nullptr);
    oxScene->selectNode(base);
    QWidget* pane = showPane(QStringLiteral("Parameters"));
    ASSERT_NE(pane, nullptr);
    for (const char* name : {"A", "B", "C"}) {
        auto* control = qobject_cast<OxFloatProperty*>(base->findProperty(QLatin1String(name)));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_NEAR(control->getValue(), 1.0f / 3.0f, 1e-6f) << name;
        bool listed = false;
        for (OxPropertyWgt* row : pane->findChildren<OxPropertyWgt*>())
            listed |= row->isVisible() && row->getProperties().contains(control);
        EXPECT_TRUE(listed) << name;
    }
    screenshot(QStringLiteral("mixed"));

    // Clears the selection first, so that the click alone has to pick the chest of the mixed
    // figure in the viewport.
    oxScene->selectAllNodes(false);
    click(viewportPoint(chestOf(QStringLiteral("A"))->getWSBoundingBox().getCenter()));
    ASSERT_EQ(oxScene->getPrimarySelection(), chestOf(QStringLiteral("A")));
    // Both pictures are taken with nothing selected, because a highlighted selection in only one
    // of them would spoil the comparison.
    oxScene->selectAllNodes(false);
    QImage mixed;
    oxtest::grabWindowOnceDrawn(window, viewport(), &mixed, [](const QImage& shown) { return !shown.isNull(); });
    // The freeze is started from a selected bone and not from the figure itself, and must still
    // freeze the whole figure.
    oxScene->setPrimarySelection(chestOf(QStringLiteral("A")));
    const bool named = oxtest::answerModalDialog(
        [](QWidget* dialog) { return dialog->windowTitle().startsWith(QLatin1String("Freeze Figure: ")); },
        [](QWidget* dialog) {
            auto* edit = dialog->findChild<QPlainTextEdit*>(QStringLiteral("FigureMixerFreezeTextEdit"));
            ASSERT_NE(edit, nullptr);
            // Selects the text already in the field, so that the typed name replaces it and isn't
            // added to it.
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("Frozen"));
            qobject_cast<OxBasicDialog*>(dialog)->getAcceptButton()->click();
        },
        [this] { triggerMenu(QStringLiteral("Edit/Figure Mixer Freeze...")); });
    EXPECT_TRUE(named);
    // `base` is still the same object: freezing renames the figure in place and takes the mix data
    // off it.
    EXPECT_EQ(base->getName(), QStringLiteral("Frozen"));
    EXPECT_EQ(base->findDataItem(QStringLiteral("OxFigureMixerControlData")), nullptr);
    oxScene->selectAllNodes(false);
    QImage frozen;
    // Grabs until the window shows the earlier picture again, which allows for a redraw that comes
    // late. The check after it demands equality pixel by pixel.
    oxtest::grabWindowOnceDrawn(window, viewport(), &frozen, [&mixed](const QImage& shown) { return shown == mixed; });
    EXPECT_TRUE(frozen == mixed) << "the frozen figure looks as the mix did";
    screenshot(QStringLiteral("frozen"));

    const QString saved = folder.filePath(QStringLiteral("frozen.") + OxSceneFileMgr::fileExtension());
    // The same path is queued twice, once for saving and once for opening. No answer is prepared
    // for File > New in between, as the scene has just been saved.
    OxQuestions::queueFile(saved);
    triggerMenu(QStringLiteral("File/Save As/Scene..."));
    triggerMenu(QStringLiteral("File/New"));
    OxQuestions::queueFile(saved);
    triggerMenu(QStringLiteral("File/Open..."));
    auto* reopened = qobject_cast<OxSkeleton*>(oxScene->findNode(QStringLiteral("Frozen")));
    ASSERT_NE(reopened, nullptr) << "the saved scene holds the frozen figure";
    // The figure read back must be free of the mix: no control data and no switch property left
    // over from it.
    EXPECT_EQ(reopened->findDataItem(QStringLiteral("OxFigureMixerControlData")), nullptr);
    EXPECT_EQ(reopened->findProperty(QStringLiteral("WeightMapSwitch")), nullptr);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
}

} // namespace

// Two copies of the sample figure do not mix, and the box says why and what
// to do instead.
TEST_F(FigureMixerInTheWindow, aSecondCopyOfTheBaseIsRefusedSayingWhy)
{
    OxSkeleton* first = importSampleFigure();
    OxSkeleton* second = importSampleFigure();
    ASSERT_TRUE(first && second);
    // The refusal is about copies of one figure, so the test first makes sure that the two really
    // share a name.
    ASSERT_EQ(first->getName(), second->getName());
    oxScene->selectNode(first);
    OxQuestions::reset();
    OxQuestions::queueButton(QMessageBox::Ok);
    triggerMenu(QStringLiteral("Edit/Figure Mixer..."));
    const QStringList asked = OxQuestions::askedQuestions();
    // Exactly one question means that the command stopped at the box and opened no chooser.
    ASSERT_EQ(asked.size(), 1) << asked.join('\n').toStdString();
    // Checks the reason and the advice separately, so the text around them may change without
    // breaking the test.
    for (const QString& part :
         {QStringLiteral("%1 is another copy of the same figure as %2").arg(second->getLabel(), first->getLabel()),
          QStringLiteral("Load a different figure built like %1").arg(first->getLabel())})
        EXPECT_TRUE(asked.first().contains(part)) << asked.first().toStdString();
    // The refused command must leave the base as it was, without any mix data.
    EXPECT_EQ(first->findDataItem(QStringLiteral("OxFigureMixerControlData")), nullptr);
}
