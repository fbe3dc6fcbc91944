#pragma once

#include "oxbrickoptionsframe.h"
#include "oxmainwindowtest.h"
#include "oxquestions.h"

#include <gtest/gtest.h>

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

    Brick brick;
    OxBrickOptionsFrame frame;
    AddAction add;
    RemoveAction remove;
};

} // namespace oxtest
