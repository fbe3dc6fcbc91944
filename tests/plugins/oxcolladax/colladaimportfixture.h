#pragma once

#include "colladaexportfixture.h"
#include "oxcolladaimporter.h"
#include "oxnode.h"

#include <QFile>

// Imports into the empty scene of the export fixture, from documents written as text.
class ColladaImportFixture : public ColladaExportFixture {
protected:
    // A document in centimetres with `nodes` (node elements) in its one visual scene.
    // `libraries` (library elements) come before the visual scenes.
    static QByteArray documentText(const QByteArray& nodes, const QByteArray& asset = defaultAsset(),
                                   const QByteArray& libraries = QByteArray())
    {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
               "<COLLADA xmlns=\"http://www.collada.org/2005/11/COLLADASchema\" version=\"1.4.1\">\n" +
               asset + libraries + "<library_visual_scenes><visual_scene id=\"scene\">" + nodes +
               "</visual_scene></library_visual_scenes>\n"
               "<scene><instance_visual_scene url=\"#scene\"/></scene>\n</COLLADA>\n";
    }
    static QByteArray defaultAsset() { return "<asset><unit name=\"cm\" meter=\"0.01\"/><up_axis>Y_UP</up_axis></asset>\n"; }

    QString writeFile(const QString& name, const QByteArray& text) const
    {
        QFile file(filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    }
    static unsigned importFile(const QString& path)
    {
        OxCOLLADAImporter importer;
        return importer.read(path, OxFileIOSettings());
    }
    static OxNode* node(const QString& name) { return oxScene->findNode(name); }
};
