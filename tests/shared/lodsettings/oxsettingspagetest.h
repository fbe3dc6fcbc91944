#pragma once

#include "oxquestions.h"
#include "oxscene.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

namespace oxtest {

// A test of a settings page on a scene of its own, with the questions seam
// cleared around it: showPage builds the page, fills it from the scene and
// shows it.
template <typename Page> class SettingsPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        OxQuestions::reset();
    }
    void TearDown() override
    {
        page.reset();
        oxScene->clear();
        OxQuestions::reset();
    }

    auto* showPage(const QString& name)
    {
        page = std::make_unique<Page>(nullptr, name);
        page->getListView()->fillFromScene();
        page->resize(480, 260);
        page->show();
        return page->getListView();
    }

    std::unique_ptr<Page> page;
};

} // namespace oxtest
