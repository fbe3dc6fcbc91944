// The mixer and freeze actions over the main window: the choosers, the
// boxes, the name dialog and the locks a failed freeze releases.
#include "oxapp.h"
#include "oxarmfigure.h"
#include "oxbasicdialog.h"
#include "oxfiguremixer.h"
#include "oxfiguremixerfreeze.h"
#include "oxfiguremixerhub.h"
#include "oxfloatproperty.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxnodedlg.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxstyle.h"
#include "oxundostack.h"
#include "oxviewportmgr.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <stdexcept>

namespace {

using oxtest::ArmFigure;

// A hub whose freeze fails half-way, with its progress running.
class FailingHub : public OxFigureMixerHub {
public:
    FailingHub() : OxFigureMixerHub(QLatin1String(kDataName)) {}
    void freezeFigure(QString) override
    {
        // The progress is started before the throw, so a test can see whether the caller ends it
        // when the freeze does not return normally.
        oxApp->startProgress(QStringLiteral("Freezing Figure..."), 3);
        throw std::runtime_error("freeze failed");
    }
};

class MixerActions : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        OxQuestions::reset();
        // Dialogs have to open for answerDialogs() to find them, so the unattended mode is off
        // during a test and back on after it.
        OxQuestions::setUnattended(false);
    }
    void TearDown() override
    {
        OxQuestions::setUnattended(true);
        MainWindowTest::TearDown();
    }

    // Runs `run`; each modal dialog it opens goes, in turn, to the next of
    // `answers` once it shows.
    void answerDialogs(QList<std::function<void(QDialog*)>> answers, const std::function<void()>& run)
    {
        pending = answers;
        int tries = 0;
        // A zero timer runs this on a pass of the event loop, and a modal dialog has a nested loop
        // of its own. That is how a dialog gets its answer while run() is still blocked inside it.
        poll = [this, tries]() mutable {
            if (pending.isEmpty())
                return;
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                // The answer leaves the list as its handler is called, so it serves one dialog.
                // The handler has to close that dialog: if it stayed open, the next pass would
                // hand the next answer to the same one.
                pending.takeFirst()(dialog);
                tries = 0;
            } else if (++tries > 2000) {
                return;
            }
            QTimer::singleShot(0, poll);
        };
        // Posted before run() is called, because run() does not return while its dialog is open.
        QTimer::singleShot(0, poll);
        run();
        settle();
    }

    // The labels of the nodes a chooser lets the user pick.
    static QStringList choosable(QDialog* dialog)
    {
        // Items that the tree shows but does not let the user select are left out, so a listed
        // figure counts as offered only if it can be picked.
        QStringList labels;
        auto* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("NodeList"));
        for (QTreeWidgetItemIterator it(tree); tree && *it; ++it)
            if ((*it)->flags() & Qt::ItemIsSelectable)
                labels << (*it)->text(0);
        return labels;
    }

    // Picks the items labelled `labels` in a chooser and presses OK.
    static void pick(QDialog* dialog, const QStringList& labels)
    {
        auto* tree = dialog->findChild<QTreeWidget*>(QStringLiteral("NodeList"));
        // Drops any selection the chooser opened with, so that only the given labels end up
        // picked. A label without an item is passed over without an error, so the caller has to
        // check the outcome.
        tree->clearSelection();
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if (labels.contains((*it)->text(0)))
                (*it)->setSelected(true);
        // A click on the button, unlike a direct call to accept(), also runs what the dialog
        // connects to it. The cast is unchecked: the dialog must derive from OxBasicDialog.
        static_cast<OxBasicDialog*>(dialog)->getAcceptButton()->click();
    }

    // A figure Hero mixed from itself and Other, controls at 0.6 and 0.4.
    OxSkeleton* addHeroMix(OxFigureMixerHub* hub)
    {
        // The hub comes from the caller, so the same mix can be frozen by an ordinary hub or by
        // FailingHub. The two control values add up to 1.
        ArmFigure hero(QStringLiteral("Hero"));
        hero.skeleton->addDataItem(hub);
        hub->addControl(hero.addControl(QStringLiteral("Hero"), 0.6f));
        hub->addControl(hero.addControl(QStringLiteral("Other"), 0.4f));
        return hero.skeleton;
    }

    // Answers not used yet, the next one first. The polling ends once the list is empty.
    QList<std::function<void(QDialog*)>> pending;
    std::function<void()> poll;
};

TEST_F(MixerActions, theBaseChooserOpensOnTheFirstSelectedFigure)
{
    ArmFigure a(QStringLiteral("A"));
    ArmFigure b(QStringLiteral("B"));
    // B is selected first although A was made first. Getting B as the preselected node therefore
    // shows that the order of selection counts, not the order in the scene.
    oxScene->selectNode(b.skeleton);
    oxScene->selectNode(a.skeleton);
    OxNode* preselected = nullptr;
    QString title;
    OxFigureMixer mixer;
    answerDialogs({[&](QDialog* dialog) {
                      title = dialog->windowTitle();
                      preselected = static_cast<OxNodeDlg*>(dialog)->getNode();
                      dialog->reject();
                  }},
                  [&] { mixer.executeAction(); });
    EXPECT_EQ(title, QStringLiteral("Figure Mixer - Select figure to be base"));
    EXPECT_EQ(preselected, b.skeleton);
    EXPECT_EQ(oxScene->getNumSelectedSkeletons(), 2) << "closed without OK, nothing changes";
    // The hub is what makes a figure a mix base, so its absence shows that the rejected chooser
    // left B as it was.
    EXPECT_EQ(b.skeleton->findDataItem(QLatin1String(OxFigureMixerHub::kDataName)), nullptr);
}

TEST_F(MixerActions, theFigureChooserOffersOnlyMixableFiguresAndMixesThePicked)
{
    ArmFigure a(QStringLiteral("A"));
    ArmFigure b(QStringLiteral("B"), {2.5f});
    ArmFigure c(QStringLiteral("C"), {1.5f});
    ArmFigure::Parts withHand;
    withHand.hand = true;
    ArmFigure longer(QStringLiteral("Longer"), withHand);
    ArmFigure mixed(QStringLiteral("Mixed"));
    // A hub on the skeleton is enough to mark a figure as a mix base; it needs no controls for the
    // chooser to leave the figure out.
    mixed.skeleton->addDataItem(new OxFigureMixerHub(QLatin1String(OxFigureMixerHub::kDataName)));
    oxScene->selectNode(a.skeleton);
    QStringList offered;
    QString title;
    OxFigureMixer mixer;
    answerDialogs({[&](QDialog* dialog) {
                      offered = choosable(dialog);
                      title = dialog->windowTitle();
                      pick(dialog, {QStringLiteral("B"), QStringLiteral("C")});
                  }},
                  [&] { mixer.executeAction(); });
    EXPECT_EQ(title, QStringLiteral("Figure Mixer - Select Figure(s) to Mix with A"));
    EXPECT_EQ(offered, QStringList({"B", "C"})) << "not the base, a longer arm or a mix base";
    EXPECT_EQ(a.skeleton->getLabel(), QStringLiteral("A X B X C"));
    EXPECT_EQ(oxScene->getNumSelectedNodes(), 0);
    auto* hub = qobject_cast<OxFigureMixerHub*>(a.skeleton->findDataItem(QLatin1String(OxFigureMixerHub::kDataName)));
    ASSERT_NE(hub, nullptr);
    // The base counts as well as the picked figures: A, B and C make three controls, each at 1/3
    // so that they add up to 1. The assertion stops the test before the loop could ask for a
    // control that is not there.
    ASSERT_EQ(hub->getNumControls(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(hub->getControl(i)->getValue(), 1.0f / 3.0f, 1e-6f) << i;
}

TEST_F(MixerActions, theBoxesTellWhenThereIsNothingToMix)
{
    OxFigureMixer mixer;
    // A button is queued ahead of each run, as each of the three opens one box: for an empty
    // scene, for A alone, and for A beside a copy of itself.
    OxQuestions::queueButton(QMessageBox::Ok);
    mixer.executeAction();
    ArmFigure a(QStringLiteral("A"));
    oxScene->selectNode(a.skeleton);
    OxQuestions::queueButton(QMessageBox::Ok);
    mixer.executeAction();
    // A second copy of the same figure is named like it and is refused, saying so.
    ArmFigure copy(QStringLiteral("A"));
    // Only the label changes. The box can then call the copy "A (2)" while giving the shared name
    // "A" as the reason for refusing it.
    copy.skeleton->setLabel(QStringLiteral("A (2)"));
    OxQuestions::queueButton(QMessageBox::Ok);
    mixer.executeAction();
    const QString hint = QStringLiteral("\n\nLoad a different figure built like A (the same bones, each with the same "
                                        "mesh), then choose Figure Mixer again.");
    // All the boxes are compared together, in the order they were asked, so one box too many or
    // too few fails as well. An entry is the title, a colon and the text.
    EXPECT_EQ(OxQuestions::askedQuestions(),
              QStringList({"No Figures: There are no figures in the scene, please insert 2 or more figures to mix.",
                           "No Mixable Figures: There are no figures in the scene that can be mixed with A." + hint,
                           "No Mixable Figures: There are no figures in the scene that can be mixed with A.\n\n"
                           "A (2) is another copy of the same figure as A (both are \"A\"); a figure mixed with "
                           "itself does not change." +
                               hint}));
    EXPECT_EQ(a.skeleton->findDataItem(QLatin1String(OxFigureMixerHub::kDataName)), nullptr);
}

TEST_F(MixerActions, freezingProposesTheFirstFreeNameAndTakesTheEditedOne)
{
    OxSkeleton* hero = addHeroMix(new OxFigureMixerHub(QLatin1String(OxFigureMixerHub::kDataName)));
    const QDir data(oxApp->getDataFolderPath());
    // Folders with these names in the data folder make the numbers 0 and 1 taken, so the first
    // free proposal is mix2_Hero.
    for (const char* taken : {"mix0_Hero", "mix1_Hero"})
        ASSERT_TRUE(data.mkpath(QLatin1String(taken)));
    oxScene->selectNode(hero);
    QString proposed;
    QString title;
    int maximumHeight = 0;
    OxFigureMixerFreeze freeze;
    answerDialogs({[&](QDialog* dialog) {
                      auto* edit = dialog->findChild<QPlainTextEdit*>(QStringLiteral("FigureMixerFreezeTextEdit"));
                      proposed = edit->toPlainText();
                      maximumHeight = edit->maximumHeight();
                      title = dialog->windowTitle();
                      edit->setPlainText(QStringLiteral("Edited"));
                      static_cast<OxBasicDialog*>(dialog)->getAcceptButton()->click();
                  }},
                  [&] { freeze.executeAction(); });
    // The folders lie in the application's data folder, which the test does not own, so it removes
    // them itself. Left there, they could shift the proposed number in a later run.
    for (const char* taken : {"mix0_Hero", "mix1_Hero"})
        QDir(data.filePath(QLatin1String(taken))).removeRecursively();
    EXPECT_EQ(proposed, QStringLiteral("mix2_Hero"));
    EXPECT_EQ(title, QStringLiteral("Freeze Figure: Hero"));
    // Room for one row with a margin above and below, taken from the style so that the check
    // follows a change of its metrics.
    EXPECT_EQ(maximumHeight, OxStyle::customMetric(OxStyle::RowHeightMetric) + 2 * OxStyle::customMetric(OxStyle::MarginMetric));
    // The edited text becomes the figure's name, not the proposal. The hub is gone afterwards, so
    // the figure no longer counts as a mix.
    EXPECT_EQ(hero->getName(), QStringLiteral("Edited"));
    EXPECT_EQ(hero->findDataItem(QLatin1String(OxFigureMixerHub::kDataName)), nullptr);
    EXPECT_EQ(oxScene->getNumSelectedNodes(), 0);
}

TEST_F(MixerActions, aFailedFreezeKeepsTheHubAndReleasesEveryLock)
{
    OxSkeleton* hero = addHeroMix(new FailingHub);
    oxScene->selectNode(hero);
    // The text of the name dialog does not matter here, so it is accepted through the queue
    // instead of being handled by answerDialogs().
    OxQuestions::queueDialogResult(QDialog::Accepted);
    // The hub throws inside this call, and the action has to catch it for the checks below to run.
    // The undo lock, the redraw lock and the progress must be released on this path just as after
    // a successful freeze.
    OxFigureMixerFreeze().executeAction();
    EXPECT_NE(hero->findDataItem(QLatin1String(OxFigureMixerHub::kDataName)), nullptr);
    EXPECT_FALSE(oxUndoStack->isLocked());
    EXPECT_FALSE(window->getViewportMgr()->redrawsLocked());
    EXPECT_FALSE(oxApp->progressIsActive());
}

TEST_F(MixerActions, freezingAFigureWithoutAHubOnlyClearsTheSelection)
{
    ArmFigure plain(QStringLiteral("Plain"));
    oxScene->selectNode(plain.skeleton);
    OxFigureMixerFreeze().executeAction();
    EXPECT_EQ(oxScene->getNumSelectedNodes(), 0);
    EXPECT_EQ(plain.skeleton->getName(), QStringLiteral("Plain"));
    // SetUp() emptied the list of questions, so finding it empty shows that the name dialog was
    // never asked for: without a hub there is nothing to freeze.
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());
}

} // namespace
