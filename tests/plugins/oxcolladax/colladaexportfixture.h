#pragma once

#include "linkedplugin.h"
#include "oxapp.h"
#include "oxcolladatools.h"
#include "oxfileiosettings.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxoxacolladaexporter.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxtesthelpers.h"
#include "oxvec3.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The plug-in's classes registered once with the application, an empty
// scene and a folder for the written files.
class ColladaExportFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { oxtest::registerLinkedPlugin(); }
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
    // The exporter's defaults with `profile`, full morph targets and every
    // morph (not only those the options' lists choose).
    static OxFileIOSettings fullTargetOptions(int profile)
    {
        OxFileIOSettings options = profileOptions(profile);
        options.setBoolValue(QStringLiteral("SparseMorphs"), false);
        options.setBoolValue(QStringLiteral("UseModifierLists"), false);
        return options;
    }
    // The text an XPath expression gives on `file`, trimmed; a failure fails the test.
    static QString xpathText(const QString& file, const QString& expression)
    {
        const OxColladaTools::Result result = OxColladaTools::xpath(file, expression);
        EXPECT_TRUE(result.ok()) << expression.toStdString() << ": " << result.output.toStdString();
        return result.output.trimmed();
    }
    // A prop in the scene: a node at `origin` whose object holds `shapes`.
    static OxNode* addProp(const QString& name, const QList<OxShape*>& shapes, const OxVec3& origin = OxVec3())
    {
        auto* object = new OxObject(name + QStringLiteral("_object"));
        for (OxShape* shape : shapes)
            object->addShape(shape);
        auto* node = new OxNode(name);
        node->setObject(object);
        node->setOrigin(origin);
        oxScene->addNode(node);
        return node;
    }

    QTemporaryDir folder;
};
