#pragma once

#include "icio.h"
#include "oxcolladaoptionfields.h"
#include "oxoxacolladaexporter.h"
#include "oxoxacolladaexporterprivate.h"

#include <QString>
#include <QStringList>

class OxNode;

// An exporter's state with a fresh document, its scene and "RootNode", for
// calling the node pass directly; `options` starts at the defaults.
class ColladaNodeDocument {
public:
    ColladaNodeDocument();
    ~ColladaNodeDocument();

    // exportNode below the root node.
    bool exportNode(OxNode* node);
    // The document node made for `node`, or null.
    ICioNode* nodeOf(OxNode* node) const;
    // The transforms of a document node as text: "T(x,y,z)", "R<axis>(degrees)", "S(x,y,z)".
    static QStringList transforms(ICioNode* node);

    OxOXACOLLADAExporter exporter;
    OxOXACOLLADAExporter::Private& d;
    OxColladaOptionFields& options;
    CioSmartPtr<ICioNode> root;

private:
    CioSmartPtr<ICioScene> m_scene;
};
