/*
 * Checks pop-up menus and the two-button query without showing them, by way of the questions seam.
 * A test queues an answer, asks its question and compares the result; the seam also keeps what was
 * asked and which questions came with no answer queued. Those unanswered questions take a fixed
 * default: a menu chooses nothing and a query takes its first button.
 */
#include "oxq3messagebox.h"
#include "oxq3popupmenu.h"

#include "oxquestions.h"
#include "oxtesthelpers.h"

#include <gtest/gtest.h>

namespace {

// The seam's state is static and outlives a test, so it is cleared on both sides: an answer left
// in the queue would otherwise be taken by the next question.
class Q3Questions : public ::testing::Test {
protected:
    void SetUp() override { OxQuestions::reset(); }
    void TearDown() override { OxQuestions::reset(); }
};

TEST_F(Q3Questions, AMenuGivesTheIdOfTheChosenEntry)
{
    OxQ3PopupMenu menu;
    menu.setTitle(QStringLiteral("Add Preset"));
    EXPECT_EQ(menu.insertItem(QStringLiteral("Pose"), 10), 10);
    menu.addSeparator();
    // Without an id the entry gets the one after the last, 11 after 10. The separator in between
    // uses up no id.
    EXPECT_EQ(menu.insertItem(QStringLiteral("Expression")), 11);
    EXPECT_EQ(menu.insertItem(QStringLiteral("Hand"), 4), 4);

    // A choice is a position among the entries and the result is an id: choice 2 is Hand, whose id
    // is 4. Choice 3 is past the last entry and gives -1, like a cancel.
    struct Case {
        int choice;
        int id;
    };
    // The separator is no entry: the second entry is Expression.
    for (const Case& c : {Case{0, 10}, Case{1, 11}, Case{2, 4}, Case{3, -1}}) {
        OxQuestions::queueChoice(c.choice);
        EXPECT_EQ(menu.chooseId(), c.id) << "choice " << c.choice;
    }
    OxQuestions::queueCancel();
    EXPECT_EQ(menu.chooseId(), -1);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty());
    EXPECT_EQ(OxQuestions::askedQuestions().value(0), QStringLiteral("Add Preset"));
}

TEST_F(Q3Questions, AnUnattendedMenuChoosesNothingAndIsLogged)
{
    OxQ3PopupMenu menu;
    menu.insertItem(QStringLiteral("Copy Joint Parameters"), 1);
    menu.insertItem(QStringLiteral("Paste Joint Parameters"), 2);
    ASSERT_TRUE(OxQuestions::isUnattended());
    EXPECT_EQ(menu.chooseId(), -1);
    // This menu has no title, so the question is recorded as its entry texts joined by " / ".
    const QString question = QStringLiteral("Copy Joint Parameters / Paste Joint Parameters");
    EXPECT_EQ(OxQuestions::unexpectedQuestions(), QStringList(question));
    EXPECT_TRUE(oxtest::readLog().contains(question));
}

// Top: "Create" (1), sub-menu "Face" (2: "Smile" 0, sub-menu "Eyes" (1: "Blink" 0), "Frown" 2), "Pose" (3).
TEST_F(Q3Questions, AChoiceReachesTheLeafOfAnySubMenu)
{
    // Owns the sub-menus: insertMenu() makes the inserted menu a child, as the parent check below
    // shows for Face, so the menus made with new are not deleted here.
    OxQ3PopupMenu top;
    top.setTitle(QStringLiteral("Pick"));
    top.insertItem(QStringLiteral("Create"), 1);
    auto* face = new OxQ3PopupMenu;
    face->insertItem(QStringLiteral("Smile"));
    auto* eyes = new OxQ3PopupMenu;
    eyes->insertItem(QStringLiteral("Blink"));
    EXPECT_EQ(face->insertMenu(QStringLiteral("Eyes"), eyes), 1);
    face->addSeparator();
    face->insertItem(QStringLiteral("Frown"));
    top.addSeparator();
    EXPECT_EQ(top.insertMenu(QStringLiteral("Face"), face), 2);
    top.insertItem(QStringLiteral("Pose"));
    EXPECT_EQ(face->parent(), &top);
    EXPECT_EQ(face->title(), QStringLiteral("Face"));

    // Choices count the leaves of the whole tree in reading order, and the sub-menu entries Face
    // and Eyes take no number. Ids start afresh in each menu, so Smile and Blink both have 0 and
    // the action's parent is needed to tell them apart.
    const struct {
        int choice;
        const char* text;
        OxQ3PopupMenu* level;
        int id;
    } cases[] = {
        {0, "Create", &top, 1}, {1, "Smile", face, 0}, {2, "Blink", eyes, 0}, {3, "Frown", face, 2}, {4, "Pose", &top, 3}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.text);
        OxQuestions::queueChoice(entry.choice);
        QAction* chosen = top.chooseAction();
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->text(), QLatin1String(entry.text));
        EXPECT_EQ(chosen->parent(), entry.level) << "each level holds its own entries";
        EXPECT_EQ(chosen->data().toInt(), entry.id);
    }
    // The leaves are numbered 0 to 4, so 5 is the first choice past the end.
    for (const OxAnswer& answer : {OxAnswer::choice(5), OxAnswer::choice(-1), OxAnswer::cancel()}) {
        OxQuestions::queue(answer);
        EXPECT_EQ(top.chooseAction(), nullptr);
    }
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty());
    EXPECT_EQ(OxQuestions::askedQuestions().value(0), QStringLiteral("Pick"));

    // Unattended: logged, nothing chosen.
    ASSERT_TRUE(OxQuestions::isUnattended());
    EXPECT_EQ(top.chooseAction(), nullptr);
    EXPECT_EQ(OxQuestions::unexpectedQuestions(), QStringList(QStringLiteral("Pick")));
}

TEST_F(Q3Questions, QueryIsTrueForTheFirstButton)
{
    auto ask = [] {
        return OxQ3MessageBox::query(QStringLiteral("Replace Material"), QStringLiteral("Replace the existing material?"),
                                     QStringLiteral("&Replace"), QStringLiteral("&Keep"));
    };
    OxQuestions::queueChoice(0);
    EXPECT_TRUE(ask());
    OxQuestions::queueChoice(1);
    EXPECT_FALSE(ask());
    // Both queued answers are used up, so this third question is the one counted as unexpected
    // below.
    EXPECT_TRUE(ask()) << "unattended takes the first button";
    EXPECT_EQ(OxQuestions::unexpectedQuestions().size(), 1);
    EXPECT_EQ(OxQuestions::askedQuestions().value(0), QStringLiteral("Replace Material: Replace the existing material?"));
}

} // namespace
