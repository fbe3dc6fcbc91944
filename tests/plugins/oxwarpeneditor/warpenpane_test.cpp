// The Warpen pane over a shown main window: its buttons with the dialogs
// answered as a user answers them (a zero-time timer acts on the dialog the
// button opens), and the create action's menu.
#include "linkedplugin.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxmorph.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpointlight.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxsplinedialog.h"
#include "oxtesthelpers.h"
#include "oxundostack.h"
#include "oxwarpen.h"
#include "oxwarpenmodifier.h"
#include "oxwarpenpane.h"
#include "warpentestscene.h"

#include <QApplication>
#include <QCheckBox>
#include <QInputDialog>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace {

OxNode* find(const QString& name)
{
    return oxScene->findNode(name);
}

// The modifiers of the node's object, by name, in stack order.
QString modifierNames(const QString& node)
{
    // The node must exist and have an object. Without modifiers the result is an empty string,
    // which compares equal to QString() in the checks below.
    QStringList names;
    const OxObject* object = find(node)->getObject();
    for (int i = 0; i < object->getNumModifiers(); ++i)
        names << object->getModifier(i)->getName();
    return names.join(QLatin1Char(' '));
}

// Runs `step` on the modal dialog that opens next, shown as the user meets
// it: the next question is asked for real.
void onNextDialog(const std::function<void(QDialog*)>& step)
{
    // Call this before the click that opens the dialog: a modal dialog blocks the click until it
    // closes, and the queued timer then fires inside the dialog's own event loop. The step is
    // captured by value because this function has returned by that time.
    OxQuestions::setUnattended(false);
    QTimer::singleShot(0, [step] {
        // Unattended mode comes back before the step runs, so a further question does not wait for
        // a user.
        OxQuestions::setUnattended(true);
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // The assertion returns from this lambda alone; the test goes on with the failure
        // recorded.
        ASSERT_NE(dialog, nullptr) << "no dialog opened";
        step(dialog);
    });
}

// Chooses the rows of the Warpener Selection dialog that opens next.
void chooseRows(const QList<int>& rows)
{
    onNextDialog([rows](QDialog* dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("WarpenSelectionDlg"));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Warpener Selection"));
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("WarpenTargets"));
        ASSERT_NE(list, nullptr);
        // Nothing is selected beforehand, so the rows set below are the complete answer.
        EXPECT_TRUE(list->selectedItems().isEmpty());
        for (int row : rows)
            list->item(row)->setSelected(true);
        // Accepting ends the modal loop, which lets the button's click() return to the test.
        dialog->accept();
    });
}

void select(const QStringList& names)
{
    // The selection is emptied first so that each toggle adds a node; a name given twice would be
    // switched off again.
    oxScene->selectOnly(nullptr);
    for (const QString& name : names)
        oxScene->toggleNodeSelection(find(name));
}

OxSplineDialog* openSplineDialog()
{
    // Edit Spline leaves its dialog open after the click returns, so it is looked for among the
    // top-level windows; hidden dialogs are passed over. The result is null when none is visible.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<OxSplineDialog*>(widget))
            if (dialog->isVisible())
                return dialog;
    return nullptr;
}

// One click on one button: setUp fills the scene, selects nodes and prepares answers, check looks
// at the result, and asked is the complete list of expected questions in order.
struct PaneCase {
    const char* what;
    const char* button;
    std::function<void()> setUp;
    std::function<void()> check;
    QStringList asked;
};

const char kWithGeometry[] = "Selection Error: This action requires an item within the scene, with geometry, to be selected.";

const PaneCase kPaneCases[] = {
    {"the default name skips the taken numbers",
     "WarpenNew",
     [] {
         // Numbers 1, 2 and 4 are taken, so the proposed name must fill the gap with 3; going by
         // the highest number would give 5, and going by the count would give 4, which is taken.
         for (int number : {1, 2, 4})
             oxtest::addWarpen(QStringLiteral("Warpener_%1").arg(number), OxVec3(), OxVec3());
         oxtest::addGridPlane(QStringLiteral("plane"));
         select({QStringLiteral("plane")});
         onNextDialog([](QDialog* dialog) {
             auto* input = qobject_cast<QInputDialog*>(dialog);
             ASSERT_NE(input, nullptr);
             EXPECT_EQ(input->windowTitle(), QStringLiteral("Create a New Warpener on Selected Node(s)"));
             EXPECT_EQ(input->labelText(), QStringLiteral("Enter a unique Warpener name:"));
             EXPECT_EQ(input->textValue(), QStringLiteral("Warpener_3"));
             // Accepting without typing takes the proposed name, which check then looks up.
             input->accept();
         });
     },
     [] {
         // The cast gives null both for a missing node and for one of another type, so the
         // assertion covers the two cases.
         auto* warpen = qobject_cast<OxWarpen*>(find(QStringLiteral("Warpener_3")));
         ASSERT_NE(warpen, nullptr);
         ASSERT_EQ(warpen->getNumModifiers(), 1);
         // The deformer lists the modifiers it drives; going from modifier to object to node shows
         // that it sits on the selected plane.
         EXPECT_EQ(warpen->getModifier(0)->getObject()->getNode(), find(QStringLiteral("plane")));
         EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Spawn Warpener"));
     },
     {QStringLiteral("Create a New Warpener on Selected Node(s): Enter a unique Warpener name:")}},
    {"a light alone has no geometry",
     "WarpenNew",
     [] {
         // The lamp is the one node in the scene, so a count of 1 afterwards shows that no
         // deformer was created.
         oxScene->addNode(new OxPointLight(QStringLiteral("lamp")));
         select({QStringLiteral("lamp")});
     },
     [] { EXPECT_EQ(oxScene->getNumNodes(), 1); },
     {QLatin1String(kWithGeometry)}},
    {"a light and a prop get the deformer",
     "WarpenNew",
     [] {
         oxScene->addNode(new OxPointLight(QStringLiteral("lamp")));
         oxtest::addGridPlane(QStringLiteral("plane"));
         select({QStringLiteral("lamp"), QStringLiteral("plane")});
         // A queued text answers the name question without a dialog on screen, which is enough
         // here because the dialog's wording was checked in the first row.
         OxQuestions::queueText(QStringLiteral("Bend"));
     },
     [] {
         auto* warpen = qobject_cast<OxWarpen*>(find(QStringLiteral("Bend")));
         ASSERT_NE(warpen, nullptr);
         EXPECT_EQ(modifierNames(QStringLiteral("plane")), QStringLiteral("Bend"));
         // Two nodes were selected but there is one modifier: the light was passed over and did
         // not stop the command.
         EXPECT_EQ(warpen->getNumModifiers(), 1);
     },
     {QStringLiteral("Create a New Warpener on Selected Node(s): Enter a unique Warpener name:")}},
    {"adding skips a node that has the deformer and names a clash _1, first",
     "WarpenAddNode",
     [] {
         OxWarpen* warpen = oxtest::addWarpen(QStringLiteral("Bend"), OxVec3(), OxVec3());
         oxtest::addWarpen(QStringLiteral("Other"), OxVec3(), OxVec3());
         warpen->applyToNode(oxtest::addGridPlane(QStringLiteral("has")));
         OxNode* clash = oxtest::addGridPlane(QStringLiteral("clash"));
         // The morph already holds the name Bend on this object, so the deformer's modifier has to
         // take another one there.
         auto* morph = new OxMorph;
         morph->setName(QStringLiteral("Bend"));
         clash->getObject()->addModifier(morph);
         select({QStringLiteral("has"), QStringLiteral("clash")});
         // Row 0 is Bend, as the names in check confirm; Other is in the list but is not applied.
         chooseRows({0});
     },
     [] {
         EXPECT_EQ(modifierNames(QStringLiteral("has")), QStringLiteral("Bend"));
         // The new modifier goes in front of the existing one, so Bend_1 is first and the morph
         // keeps its own name.
         EXPECT_EQ(modifierNames(QStringLiteral("clash")), QStringLiteral("Bend_1 Bend"));
         EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Add Node(s) to Warpener(s)"));
     },
     {QStringLiteral("Warpener Selection")}},
    {"removing touches only the selected nodes",
     "WarpenRemoveNode",
     [] {
         OxWarpen* warpen = oxtest::addWarpen(QStringLiteral("Bend"), OxVec3(), OxVec3());
         for (const char* name : {"a", "b", "c"})
             warpen->applyToNode(oxtest::addGridPlane(QString::fromLatin1(name)));
         // Node b carries the deformer too but is left out of the selection, so it shows whether
         // removal goes too far.
         select({QStringLiteral("a"), QStringLiteral("c")});
         chooseRows({0});
     },
     [] {
         EXPECT_EQ(modifierNames(QStringLiteral("a")), QString());
         EXPECT_EQ(modifierNames(QStringLiteral("b")), QStringLiteral("Bend"));
         EXPECT_EQ(modifierNames(QStringLiteral("c")), QString());
         // The deformer node stays in the scene although two of its three modifiers are gone.
         EXPECT_NE(find(QStringLiteral("Bend")), nullptr);
         EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Remove Node(s) from Warpener(s)"));
     },
     {QStringLiteral("Warpener Selection")}},
    {"remove all takes every deformer off the selected nodes",
     "WarpenRemoveAll",
     [] {
         OxNode* a = oxtest::addGridPlane(QStringLiteral("a"));
         oxtest::addWarpen(QStringLiteral("One"), OxVec3(), OxVec3())->applyToNode(a);
         OxWarpen* two = oxtest::addWarpen(QStringLiteral("Two"), OxVec3(), OxVec3());
         two->applyToNode(a);
         // Two is shared with b, so taking it off a must leave its modifier on b in place.
         two->applyToNode(oxtest::addGridPlane(QStringLiteral("b")));
         select({QStringLiteral("a")});
     },
     [] {
         EXPECT_EQ(modifierNames(QStringLiteral("a")), QString());
         EXPECT_EQ(modifierNames(QStringLiteral("b")), QStringLiteral("Two"));
         EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Remove All Warpeners"));
     },
     {}},
    {"removing without a deformer on the selection says so",
     "WarpenRemoveNode",
     [] {
         // The plane has geometry but no deformer, so the button reports an error instead of
         // opening the selection dialog, and nothing reaches the undo stack.
         oxtest::addGridPlane(QStringLiteral("a"));
         select({QStringLiteral("a")});
     },
     [] { EXPECT_EQ(oxUndoStack->count(), 0); },
     {QStringLiteral("Selection Error: This action requires an item within the scene, with a Warpener, to be selected.")}},
    {"adding without deformers in the scene says so",
     "WarpenAddNode",
     [] {},
     [] { EXPECT_EQ(oxUndoStack->count(), 0); },
     {QStringLiteral("Selection Error: This action requires an item within the scene to be selected.")}},
    {"Edit Spline opens with nothing selected",
     "WarpenEditSpline",
     [] { oxtest::addWarpen(QStringLiteral("Bend"), OxVec3(), OxVec3()); },
     [] {
         OxSplineDialog* dialog = openSplineDialog();
         ASSERT_NE(dialog, nullptr);
         // Adding the deformer also brought a node named Bend_Zone into the scene, and the dialog
         // finds it without a selection.
         EXPECT_EQ(dialog->getZone(), find(QStringLiteral("Bend_Zone")));
         // The dialog would otherwise stay open, and the next row, which expects none, would find
         // it.
         delete dialog;
     },
     {}},
    {"Edit Spline without a zone says so",
     "WarpenEditSpline",
     [] {},
     [] { EXPECT_EQ(openSplineDialog(), nullptr); },
     {QStringLiteral("Selection Error: This action requires a Warpener Field within the scene to be selected.")}},
};

class WarpenPaneWindow : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        // The plugin is registered before the window is set up, so that its create action is there
        // when the window's menus are looked at.
        oxtest::registerLinkedPlugin();
        MainWindowTest::SetUp();
    }
};

} // namespace

TEST_F(WarpenPaneWindow, ButtonsActOnTheSelectionAsAnswered)
{
    OxWarpenPane pane(window);
    pane.show();
    for (const PaneCase& row : kPaneCases) {
        SCOPED_TRACE(row.what);
        // The rows share one window and one pane, so leftovers are cleared first: checks such as
        // one node or zero undo entries count from an empty start. The questions are reset before
        // row.setUp(), since a later reset would drop the answers it queues.
        oxScene->clear();
        oxUndoStack->clear();
        OxQuestions::reset();
        row.setUp();
        auto* button = pane.findChild<QPushButton*>(QLatin1String(row.button));
        ASSERT_NE(button, nullptr);
        button->click();
        settle();
        row.check();
        // Titles end at the first colon. An entry titled Selection Error is compared whole, while
        // one titled Warpener Selection is cut down to that title.
        QStringList asked = OxQuestions::askedQuestions();
        // The selection dialog is a question by its title only.
        for (QString& question : asked)
            question = question.section(QLatin1Char(':'), 0, 0) == QStringLiteral("Warpener Selection")
                           ? QStringLiteral("Warpener Selection")
                           : question;
        EXPECT_EQ(asked, row.asked);
        // An answer still queued means that the button asked less than the row prepared for.
        EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    }
}

TEST_F(WarpenPaneWindow, NewWarpenerSitsInTheCreateMenu)
{
    QMenu* create = window->findMenu(QStringLiteral("Create"));
    ASSERT_NE(create, nullptr);
    const QStringList entries = oxtest::menuEntryTexts(create);
    EXPECT_TRUE(entries.contains(QStringLiteral("New Warpener..."))) << entries.join(", ").toStdString();
}

TEST_F(WarpenPaneWindow, ThePaneIsLaidOutAsItsButtonsSay)
{
    OxWarpenPane pane(window);
    EXPECT_EQ(pane.getName(), QStringLiteral("Warpen"));
    EXPECT_EQ(pane.sizeHint(), QSize(260, 220));
    // The buttons are joined in the order findChildren() returns them, so the comparison covers
    // their sequence as well as names and captions. The object names are the ones the table above
    // uses to find its buttons.
    QStringList texts;
    for (const QPushButton* button : pane.findChildren<QPushButton*>())
        texts << button->objectName() + QLatin1Char('=') + button->text();
    EXPECT_EQ(texts.join(QLatin1Char(',')),
              QStringLiteral("WarpenNew=Create New...,WarpenAddNode=Add Node(s)...,WarpenRemoveNode=Remove Node(s)...,"
                             "WarpenRemoveAll=Remove All from Node(s),WarpenEditSpline=Edit Spline...,"
                             "WarpenSpawnMorph=Spawn Morph..."));
    QStringList boxes;
    for (const QCheckBox* box : pane.findChildren<QCheckBox*>()) {
        boxes << box->text();
        EXPECT_FALSE(box->isChecked());
    }
    EXPECT_EQ(boxes, QStringList({QStringLiteral("Create Root Control Parameter"), QStringLiteral("Delete Applied Warpener(s)"),
                                  QStringLiteral("Apply Spawned Morph")}));
    pane.show();
    settle();
    // The picture is saved for viewing; nothing is compared with it.
    oxtest::saveArtefact(pane.grab().toImage(), QStringLiteral("WarpenPaneWindow.pane.png"));
}
