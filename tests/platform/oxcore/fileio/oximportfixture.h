#pragma once

#include "oxfileiosettings.h"
#include "oxscene.h"
#include "oxtestshapeimporter.h"
#include "oxundostack.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// An empty scene and undo stack, the test importer on its default options,
// and a folder for the files a test imports.
class OxImportFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        clearScene();
        OxTestShapeImporter importer;
        OxFileIOSettings defaults;
        importer.getDefaultOptions(defaults);
        importer.saveOptions(defaults);
    }
    void TearDown() override { clearScene(); }

    // Writes `content` into the folder; gives the file's path.
    QString write(const QString& name, const QByteArray& content)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    QTemporaryDir folder;

private:
    static void clearScene()
    {
        oxScene->clear();
        oxUndoStack->clear();
    }
};
