#pragma once

#include "oxapp.h"
#include "oxfileiosettings.h"
#include "oxoxacolladaexporter.h"
#include "oxplugin.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxtesthelpers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

extern "C" OxPlugin* getPluginDefinition();

// The plug-in's classes registered once with the application, an empty
// scene and a folder for the written files.
class ColladaExportFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static const bool registered = [] {
            oxtest::registerPlugin(getPluginDefinition());
            return true;
        }();
        (void)registered;
    }
    void SetUp() override
    {
        oxScene->clear();
        OxQuestions::reset();
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override { oxScene->clear(); }

    QString filePath(const QString& name) const { return folder.filePath(name); }
    // The exporter's defaults with `profile`.
    static OxFileIOSettings profileOptions(int profile)
    {
        OxFileIOSettings options;
        OxOXACOLLADAExporter().getDefaultOptions(options);
        options.setIntValue(QStringLiteral("ExportProfile"), profile);
        return options;
    }

    QTemporaryDir folder;
};
