#include "figuremixertest.h"
#include "oxfloatproperty.h"
#include "oxmainwindowtest.h"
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
        OxQuestions::setUnattended(false);
        hub = new oxtest::RecordingHub;
        base = std::make_unique<oxtest::MixBase>(hub);
    }
    void TearDown() override
    {
        base.reset();
        MainWindowTest::TearDown();
    }
    // Asks for an update and answers the dialog with `answer` once it shows:
    // what the combo showed, its rows, and whether it showed at all.
    void answerUpdate(const std::function<void(OxSelectMixFigDlg*, QComboBox*)>& answer)
    {
        shownRow = -2;
        rows.clear();
        tries = 0;
        // Looks for the dialog from the event loop until it shows.
        poll = [this, answer] {
            auto* dialog = qobject_cast<OxSelectMixFigDlg*>(QApplication::activeModalWidget());
            if (!dialog) {
                if (++tries < 100)
                    QTimer::singleShot(0, poll);
                return;
            }
            auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("FigureMixerCombo"));
            shownRow = combo->currentIndex();
            for (int i = 0; i < combo->count(); ++i)
                rows << combo->itemText(i);
            title = dialog->windowTitle();
            cancelShown = dialog->getCancelButton()->isVisible();
            answer(dialog, combo);
        };
        QTimer::singleShot(0, poll);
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
    hub->setFigureToUpdate(2);
    answerUpdate([](OxSelectMixFigDlg* dialog, QComboBox* combo) {
        combo->setCurrentIndex(2);
        dialog->getAcceptButton()->click();
    });
    EXPECT_EQ(shownRow, 0) << "\"All\" whatever the target was";
    EXPECT_EQ(rows, QStringList({"All", "Figure A", "Figure B", "Figure C"}));
    EXPECT_EQ(title, QStringLiteral("Select Injection Target"));
    EXPECT_FALSE(cancelShown);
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
    EXPECT_EQ(shownRow, 0) << "the hub was armed again and asked";
    EXPECT_EQ(hub->updatedTargets, QList<int>{0});
}

TEST_F(InjectionTarget, choosingAllArmsTheHubForTheNextChange)
{
    answerUpdate([](OxSelectMixFigDlg* dialog, QComboBox*) { dialog->getAcceptButton()->click(); });
    EXPECT_EQ(hub->getFigureToUpdate(), -1);
    EXPECT_EQ(hub->updateEvents, 1);
    answerUpdate([](OxSelectMixFigDlg* dialog, QComboBox*) { dialog->getAcceptButton()->click(); });
    EXPECT_EQ(shownRow, 0) << "the next change asks again";
    EXPECT_EQ(hub->updateEvents, 2);
}

TEST_F(InjectionTarget, anUnattendedRunRejectsTheDialogAndRearms)
{
    OxQuestions::setUnattended(true);
    hub->needUpdate();
    settle();
    EXPECT_TRUE(hub->updatedTargets.isEmpty());
    EXPECT_FALSE(OxQuestions::unexpectedQuestions().isEmpty());
    hub->needUpdate();
    settle();
    EXPECT_EQ(hub->updateEvents, 2);
}

} // namespace
