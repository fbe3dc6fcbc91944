#pragma once

#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxmainwindow.h"
#include "oxquestions.h"
#include "oxtestuiclasses.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

#include <QTest>
#include <gtest/gtest.h>

// A shown main window with the test plug-in's interface and its active 3D
// viewport; a subclass's SetUp returns early when this one failed.
class OxViewportFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxtest::registerTestUiPlugin();
        OxQuestions::setUnattended(true);
        OxMainWindow* window = oxApp->createInterface();
        ASSERT_NE(window, nullptr);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        manager = window->getViewportMgr();
        viewport = manager->getActiveViewport()->get3DViewport();
    }
    void TearDown() override { oxApp->destroyInterface(); }

    OxViewportMgr* manager = nullptr;
    Ox3DViewport* viewport = nullptr;
};
