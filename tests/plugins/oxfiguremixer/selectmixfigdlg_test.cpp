/*
 * Drives the dialog that asks which figure an update is for, from the change that requests it to
 * the target the hub ends up with. The dialog is modal and opens from the event loop, so
 * answerUpdate() queues a poll first, then makes the request and lets settle() run both. The poll
 * records what the dialog shows in the fixture's fields before it hands over to the test's answer.
 * The tests then compare these fields with the targets and events the recording hub noted.
 */
#include "figuremixertest.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxmainwindowtest.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxquestions.h"
#include "oxselectmixfigdlg.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// The injection-target dialog as the hub opens it over the main window.
class InjectionTarget : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The dialog has to open and wait for an answer here; in an unattended run it is rejected
        // instead.
        OxQuestions::setUnattended(false);
        hub = new oxtest::RecordingHub;
        base = std::make_unique<oxtest::MixBase>(hub);
    }
    void TearDown() override
    {
        // The mix goes before the main window's own teardown, in the reverse order of SetUp().
        base.reset();
        MainWindowTest::TearDown();
    }
    // Asks for an update (through `request`, else of the fixture's hub) and
    // answers the dialog with `answer` once it shows: what the combo showed,
    // its rows, and whether it showed at all.
    void answerUpdate(const std::function<void(OxSelectMixFigDlg*, QComboBox*)>& answer,
                      const std::function<void()>& request = nullptr)
    {
        // Reset for each request, so that a second one can't pass on what the first dialog showed.
        // -2 means no dialog was seen, as -1 is what a combo without a current row returns.
        shownRow = -2;
        rows.clear();
        tries = 0;
        // Looks for the dialog from the event loop until it shows.
        poll = [this, answer] {
            auto* dialog = qobject_cast<OxSelectMixFigDlg*>(QApplication::activeModalWidget());
            if (!dialog) {
                // Gives up after 100 looks, so a dialog that fails to open ends in a failed check
                // on shownRow and not in an endless poll.
                if (++tries < 100)
                    QTimer::singleShot(0, poll);
                return;
            }
            auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("FigureMixerCombo"));
            // All of this is read before the answer, which may change the row or close the dialog.
            shownRow = combo->currentIndex();
            for (int i = 0; i < combo->count(); ++i)
                rows << combo->itemText(i);
            title = dialog->windowTitle();
            cancelShown = dialog->getCancelButton()->isVisible();
            answer(dialog, combo);
        };
        // Queued ahead of the request: once the modal dialog is open, its own event loop is what
        // runs the poll.
        QTimer::singleShot(0, poll);
        if (request)
            request();
        else
            hub->needUpdate();
        settle();
    }

    oxtest::RecordingHub* hub = nullptr;
    std::unique_ptr<oxtest::MixBase> base;
    std::function<void()> poll;
    int tries = 0;
    int shownRow = -2;
    QStringList rows;
    QString title;
    bool cancelShown = true;
};

TEST_F(InjectionTarget, theDialogOpensOnAllAndAChosenFigureIsUpdated)
{
    // A target other than the row chosen below, to show that the dialog neither opens on it nor
    // leaves it in place.
    hub->setFigureToUpdate(2);
    answerUpdate([](OxSelectMixFigDlg* dialog, QComboBox* combo) {
        combo->setCurrentIndex(2);
        dialog->getAcceptButton()->click();
    });
    EXPECT_EQ(shownRow, 0) << "\"All\" whatever the target was";
    EXPECT_EQ(rows, QStringList({"All", "Figure A", "Figure B", "Figure C"}));
    EXPECT_EQ(title, QStringLiteral("Select Injection Target"));
    EXPECT_FALSE(cancelShown);
    // Row 0 is "All", or -1, so a row stands for the target one below it.
    EXPECT_EQ(hub->updatedTargets, QList<int>{1}) << "row 2 is figure B";
    EXPECT_EQ(hub->getFigureToUpdate(), 1);
}

TEST_F(InjectionTarget, escapeUpdatesNothingAndTheNextChangeAsksAgain)
{
    answerUpdate([](OxSelectMixFigDlg* dialog, QComboBox*) { QTest::keyClick(dialog, Qt::Key_Escape); });
    EXPECT_EQ(shownRow, 0);
    EXPECT_TRUE(hub->updatedTargets.isEmpty());
    answerUpdate([](OxSelectMixFigDlg* dialog, QComboBox* combo) {
        combo->setCurrentIndex(1);
        dialog->getAcceptButton()->click();
    });
    // Had the hub stayed disarmed after Escape, no dialog would have come up and shownRow would
    // still be -2.
    EXPECT_EQ(shownRow, 0) << "the hub was armed again and asked";
    EXPECT_EQ(hub->updatedTargets, QList<int>{0});
}

TEST_F(InjectionTarget, choosingAllArmsTheHubForTheNextChange)
{
    // Accepted without touching the combo, so the row it opens on, "All", is the answer.
    answerUpdate([](OxSelectMixFigDlg* dialog, QComboBox*) { dialog->getAcceptButton()->click(); });
    EXPECT_EQ(hub->getFigureToUpdate(), -1);
    EXPECT_EQ(hub->updateEvents, 1);
    answerUpdate([](OxSelectMixFigDlg* dialog, QComboBox*) { dialog->getAcceptButton()->click(); });
    EXPECT_EQ(shownRow, 0) << "the next change asks again";
    EXPECT_EQ(hub->updateEvents, 2);
}

TEST_F(InjectionTarget, anUnattendedRunRejectsTheDialogAndRearms)
{
    // Undoes the setting of SetUp(). The requests go straight to the hub, as no dialog stays open
    // for a poll to answer.
    OxQuestions::setUnattended(true);
    hub->needUpdate();
    settle();
    EXPECT_TRUE(hub->updatedTargets.isEmpty());
    EXPECT_FALSE(OxQuestions::unexpectedQuestions().isEmpty());
    hub->needUpdate();
    settle();
    // The second event shows the hub was armed again after the first rejection.
    EXPECT_EQ(hub->updateEvents, 2);
}

// A morph with deltas injected into the mixed arm as an unbound mix morph
// asks for its target; answered with FigB, the update binds it to FigB.
TEST_F(InjectionTarget, injectedDeltasAreBoundToTheFigureTheUserPicks)
{
    oxtest::ArmsMix arms;
    arms.mix();
    // Lets the events of mixing run out first, so that the dialog answered below belongs to the
    // injected morph.
    settle();
    OxObject* forearm = arms.a.forearm->getObject();
    auto* injected = new OxMorph(new OxMorphDeltas(QString(), 88));
    injected->setName(QStringLiteral("__morph_Smile"));
    // The delta is added while the morph belongs to no object; what asks for the update is
    // addModifier() in the request below.
    injected->getDeltas()->addDelta(3, OxVec3(0, 0, 1));
    answerUpdate(
        [](OxSelectMixFigDlg* dialog, QComboBox* combo) {
            combo->setCurrentIndex(2);
            dialog->getAcceptButton()->click();
        },
        [&] { forearm->addModifier(injected, -1); });
    EXPECT_EQ(shownRow, 0);
    EXPECT_EQ(rows, QStringList({"All", "FigA", "FigB"}));
    // The hub asked here is the one of the mixed arms, not the fixture's. Row 2 is its target 1,
    // FigB.
    EXPECT_EQ(arms.hub->getFigureToUpdate(), 1);
    EXPECT_EQ(injected->getName(), QStringLiteral("__morph_FigB___morph_Smile"));
    EXPECT_NE(forearm->findModifier(QStringLiteral("__morph_Smile")), nullptr) << "an empty copy for the next change";
    EXPECT_TRUE(arms.hub->isUpdateArmed());
}

} // namespace
