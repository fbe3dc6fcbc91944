#pragma once

#include "oxbrickoptionsframe.h"
#include "oxmainwindowtest.h"
#include "oxquestions.h"

#include <QMessageBox>
#include <QStringList>
#include <gtest/gtest.h>

class OxShaderBrick;

namespace oxtest {

// A brick with a variable number of inputs shown in an options frame, with
// its add and remove menu entries; every queued answer must be taken.
template <class Brick, class AddAction, class RemoveAction> class InputActionsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        OxQuestions::reset();
        frame.setBrick(&brick);
        add.setBrickOptionsFrame(&frame);
        remove.setBrickOptionsFrame(&frame);
    }
    void TearDown() override
    {
        EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
        OxQuestions::reset();
        MainWindowTest::TearDown();
    }
    // Answered with Cancel, removing an input asks once and keeps the brick's
    // `parameters` parameters.
    void expectCancelledRemoveKeeps(int parameters)
    {
        OxQuestions::reset();
        OxQuestions::queueButton(QMessageBox::Cancel);
        remove.trigger();
        EXPECT_EQ(brick.getNumParameters(), parameters);
        EXPECT_EQ(OxQuestions::askedQuestions(), QStringList({"Remove input...: Remove last input?"}));
    }
    // Shows `other`, a brick of another class, in a frame of its own to both
    // actions: neither takes it as its target, and triggered neither asks.
    void expectNoTargetIn(OxShaderBrick& other)
    {
        otherFrame.setBrick(&other);
        add.setBrickOptionsFrame(&otherFrame);
        remove.setBrickOptionsFrame(&otherFrame);
        EXPECT_EQ(add.getTarget(), nullptr);
        EXPECT_EQ(remove.getTarget(), nullptr);
        add.trigger();
        remove.trigger();
        EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());
    }

    Brick brick;
    OxBrickOptionsFrame frame;
    OxBrickOptionsFrame otherFrame;
    AddAction add;
    RemoveAction remove;
};

} // namespace oxtest
