#pragma once

#include "colladaexportfixture.h"
#include "oxcolladaimporter.h"
#include "oxmeshface.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxscene.h"
#include "oxwarpen.h"
#include "oxwarpenbase.h"
#include "oxwarpenzone.h"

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
    // A deformer "deformer" with its base "base" and zone "zone", all three in the scene.
    static OxWarpen* addDeformer()
    {
        auto* base = new OxWarpenBase(QStringLiteral("base"));
        auto* zone = new OxWarpenZone(QStringLiteral("zone"));
        auto* deformer = new OxWarpen(QStringLiteral("deformer"));
        deformer->setBase(base);
        deformer->setZone(zone);
        for (OxNode* node : {static_cast<OxNode*>(base), static_cast<OxNode*>(zone), static_cast<OxNode*>(deformer)})
            oxScene->addNode(node);
        return deformer;
    }
    // Exports the scene to `name` with `options`, checks the file against the
    // schema and imports it into the emptied scene; false when the export or
    // the import fails.
    bool exportValidatedAndImport(const QString& name, const OxFileIOSettings& options)
    {
        const QString file = filePath(name);
        OxFileIOSettings settings = options;
        const unsigned written = OxOXACOLLADAExporter().write(file, &settings);
        EXPECT_EQ(written, 0U);
        if (written != 0)
            return false;
        const OxColladaTools::Result valid = OxColladaTools::validateSchema(file);
        EXPECT_TRUE(valid.ok()) << valid.output.left(2000).toStdString();
        oxScene->clear();
        const unsigned read = importFile(file);
        EXPECT_EQ(read, 0U);
        return read == 0;
    }
    // One triangle with sides of `size`, the smallest shape a document keeps.
    static OxPolyShape* triangleShape(const QString& name, float size)
    {
        auto* mesh = new OxPolyMesh;
        for (const OxVec3& v : {OxVec3(0, 0, 0), OxVec3(size, 0, 0), OxVec3(0, size, 0)})
            mesh->addVertex(v);
        mesh->beginEdit(true);
        mesh->activateMaterial(0);
        EXPECT_TRUE(oxtest::addFace(*mesh, {0, 1, 2}));
        mesh->finishEdit();
        auto* shape = new OxPolyShape(name);
        shape->setGeometry(mesh);
        return shape;
    }
};
