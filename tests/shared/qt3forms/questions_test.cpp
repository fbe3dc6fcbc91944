#include "oxq3messagebox.h"
#include "oxq3popupmenu.h"

#include "oxquestions.h"
#include "oxtesthelpers.h"

#include <gtest/gtest.h>

namespace {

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
    EXPECT_EQ(menu.insertItem(QStringLiteral("Expression")), 11);
    EXPECT_EQ(menu.insertItem(QStringLiteral("Hand"), 4), 4);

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
    const QString question = QStringLiteral("Copy Joint Parameters / Paste Joint Parameters");
    EXPECT_EQ(OxQuestions::unexpectedQuestions(), QStringList(question));
    EXPECT_TRUE(oxtest::readLog().contains(question));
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
    EXPECT_TRUE(ask()) << "unattended takes the first button";
    EXPECT_EQ(OxQuestions::unexpectedQuestions().size(), 1);
    EXPECT_EQ(OxQuestions::askedQuestions().value(0), QStringLiteral("Replace Material: Replace the existing material?"));
}

} // namespace
