#pragma once

#include "linkedplugin.h"
#include "oxquestions.h"
#include "oxscene.h"

#include <gtest/gtest.h>

// A fresh scene for each test, at 30 frames a second over `frames` frames,
// with the plug-in's importer and exporter registered and no queued answers.
class BvhSceneTest : public ::testing::Test {
protected:
    explicit BvhSceneTest(int frames) : m_frames(frames) {}
    static void SetUpTestSuite() { oxtest::registerLinkedPlugin(); }
    void SetUp() override
    {
        oxScene->clear();
        OxQuestions::reset();
        oxScene->setTimeStep(160);
        oxScene->setAnimRange(OxTimeRange(0, 160 * m_frames));
        oxScene->setTime(0);
    }
    void TearDown() override
    {
        oxScene->clear();
        OxQuestions::reset();
    }

private:
    int m_frames;
};
