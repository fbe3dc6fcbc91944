#pragma once

#include "colladaexportfixture.h"
#include "oxcolladaimporter.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxscene.h"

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
    // The scene's nodes whose object shows a shape.
    static QList<OxNode*> shapedNodes()
    {
        QList<OxNode*> shaped;
        for (OxNode* node : oxScene->getNodeList()) {
            if (node->getObject() && node->getObject()->getCurrentShape())
                shaped.append(node);
        }
        return shaped;
    }
    // One triangle with sides of `size`, the smallest shape a document keeps.
    static OxPolyShape* triangleShape(const QString& name, float size)
    {
        auto* mesh = new OxPolyMesh;
        for (const OxVec3& v : {OxVec3(0, 0, 0), OxVec3(size, 0, 0), OxVec3(0, size, 0)})
            mesh->addVertex(v);
        mesh->beginEdit(true);
        mesh->activateMaterial(0);
        mesh->startFace();
        for (int corner = 0; corner < 3; ++corner)
            mesh->addFaceEdge(corner);
        EXPECT_TRUE(mesh->finishFace());
        mesh->finishEdit();
        auto* shape = new OxPolyShape(name);
        shape->setGeometry(mesh);
        return shape;
    }
};
