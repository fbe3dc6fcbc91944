// Scene changes made through the menus, each taken back by one Edit > Undo
// to the scene exactly as it was and brought back by Edit > Redo: a new
// primitive, BVH motion laid onto a figure and levels of detail of a prop
// and a figure.
#include "oxapplicationtest.h"

#include "modaldialoganswer.h"
#include "oxquestions.h"
#include "oxsamplescene.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxundostack.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <functional>

namespace {

const char kWalkingMotion[] = NUVORA_SOURCE_DIR "/tests/plugins/oxbvh/data/walk.bvh";
// The sample figure's mesh, with a face group for each of its bones.
const char kFigureMesh[] = NUVORA_SOURCE_DIR "/examples/sample/Runtime/Geometries/sample/blockman.obj";

class UndoStepsInTheWindow : public oxtest::ApplicationTest {
protected:
    // A scene made ready, the change made in it through the window, and the caption of its undo step.
    struct Change {
        const char* what;
        std::function<void()> prepare;
        std::function<void()> make;
        QString caption;
    };

    void newPrimitive()
    {
        const auto isPrimitiveDialog = [](QWidget* widget) {
            return widget->objectName() == QLatin1String("Primitives") && qobject_cast<QDialog*>(widget);
        };
        const auto ok = [](QWidget* dialog) { dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); };
        EXPECT_TRUE(
            oxtest::answerModalDialog(isPrimitiveDialog, ok, [&] { triggerMenu(QStringLiteral("Create/New Primitive...")); }));
    }
    void selectFigure()
    {
        OxSkeleton* figure = importSampleFigure();
        ASSERT_NE(figure, nullptr);
        oxScene->selectOnly(figure);
    }
    void selectProp()
    {
        importFile(QLatin1String(kFigureMesh));
        ASSERT_GT(oxScene->getNumNodes(), 0);
        oxScene->selectOnly(oxScene->getNode(oxScene->getNumNodes() - 1));
    }
    // Edit > Add Level of Detail... with the figure's mesh as the level `name`.
    void addLevel(const QString& name)
    {
        OxQuestions::reset();
        OxQuestions::queueFile(QLatin1String(kFigureMesh));
        OxQuestions::queueText(name);
        triggerMenu(QStringLiteral("Edit/Add Level of Detail..."));
        EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
    }
};

TEST_F(UndoStepsInTheWindow, EachChangeIsOneStepThatRestoresTheSceneExactly)
{
    const QList<Change> changes{
        {"a primitive", [] {}, [this] { newPrimitive(); }, QStringLiteral("New Primitive")},
        {"BVH motion", [this] { selectFigure(); }, [this] { importFile(QLatin1String(kWalkingMotion)); },
         QStringLiteral("Import walk.bvh")},
        {"a prop's first level", [this] { selectProp(); }, [this] { addLevel(QStringLiteral("Low")); },
         QStringLiteral("Add Level of Detail")},
        // The prop's levels are there: the second one goes into them.
        {"a prop's second level",
         [this] {
             selectProp();
             addLevel(QStringLiteral("Low"));
         },
         [this] { addLevel(QStringLiteral("Lower")); }, QStringLiteral("Add Level of Detail")},
        {"a figure's level", [this] { selectFigure(); }, [this] { addLevel(QStringLiteral("Low")); },
         QStringLiteral("Add Level of Detail")},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        oxScene->clear();
        oxUndoStack->clear();
        change.prepare();
        const QString before = oxtest::dumpScene(*oxScene);
        const QString captionBefore = oxUndoStack->getUndoCaption();
        change.make();
        const QString after = oxtest::dumpScene(*oxScene);
        ASSERT_NE(after, before) << "the change happened";
        const QString undo = QStringLiteral("Edit/Undo ") + change.caption;
        ASSERT_NE(menuAction(undo), nullptr) << "Edit offers " << oxUndoStack->getUndoCaption().toStdString();
        // Twice: what the step holds while undone goes back and forth.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            triggerMenu(undo);
            EXPECT_EQ(oxtest::dumpScene(*oxScene).toStdString(), before.toStdString());
            EXPECT_EQ(oxUndoStack->getUndoCaption(), captionBefore) << "the step before is the one to undo next";
            if (captionBefore.isEmpty())
                EXPECT_FALSE(menuAction(QStringLiteral("Edit/Undo"))->isEnabled()) << "nothing left to undo";
            triggerMenu(QStringLiteral("Edit/Redo ") + change.caption);
            EXPECT_EQ(oxtest::dumpScene(*oxScene).toStdString(), after.toStdString());
        }
        screenshot(QString::fromLatin1(change.what).split(QLatin1Char(' ')).last());
    }
}

} // namespace
