#pragma once

#include "oxquestions.h"
#include "oxscene.h"

#include <gtest/gtest.h>

// A test on an empty scene whose questions are all answered from the queue:
// none is left unanswered and none stays queued.
class AnsweredTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        OxQuestions::reset();
        OxQuestions::setUnattended(true);
    }
    void TearDown() override
    {
        EXPECT_EQ(OxQuestions::pendingAnswers(), 0) << "every queued answer is asked for";
        EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
        oxScene->clear();
        OxQuestions::reset();
    }
};
