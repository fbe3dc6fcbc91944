#pragma once

#include "icio.h"
#include "oxcolladapart.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class OxNode;

struct OxColladaImportData;

// The passes of one import over a loaded document: per scene the node
// trees, then the scene takes the made nodes. A pass that throws leaves the
// scene as it was.
class OxColladaReadDriver : public OxColladaPart<OxColladaImportData> {
public:
    using OxColladaPart::OxColladaPart;

    // 0, or OxCOLLADAImporter::ImportFailed when the document has no visual
    // scene, nothing could be made of it, or a pass threw (its reason
    // reported, the scene unchanged). What the scene did not receive is
    // warned of once, naming `path`.
    unsigned importDocument(const QString& path);
    // Centimetres per unit of a document with `asset`: 1 without an asset or a usable unit.
    static double unitScale(ICioAsset* asset);
    // The document's nodes over all scenes, every node below the roots included.
    static int countNodes(ICioDocument* document);
    // "Collada file <file> loaded in <s> secs <ms> msecs".
    static QString timingText(const QString& filename, qint64 elapsedMs);

private:
    // Per scene the skinned nodes first (figures and skinned meshes), then the node trees.
    void importScene(ICioScene* scene);
    // The scene's nodes that instance a skin, depth first in child order.
    static std::vector<CioSmartPtr<ICioNode>> skinnedNodes(ICioScene* scene);
    static std::vector<ICioNode*> rootsOf(ICioScene* scene);
    static std::vector<ICioNode*> childrenOf(ICioNode* node);
    // The empty "RootNode" the export wraps the scene's roots in.
    static bool isExportWrapper(ICioNode* node);
    // Calls `visit` on every node below and with `roots`, depth first in child order.
    static void visitNodes(const std::vector<ICioNode*>& roots, const std::function<void(ICioNode*)>& visit);
    // Adds the made trees to the scene, in the document's order.
    void addImportedNodes();
    // Whether the scene passes made any node.
    bool madeAnyNode() const;
    // Refuses the read with `reason`, discarding what the passes made.
    unsigned refuse(const QString& reason);
    // One warning listing, with counts, what the file held and the scene did
    // not receive: faces, foreign skins, animation channels, node instances,
    // textures, morph weights, meshes, ambient lights, light attenuations and
    // exponents and vertex colours.
    void warnOfLeftOut(const QString& path) const;
    // Whether the document names this program as its authoring tool.
    bool writtenHere() const;
    // The document's nodes that instance a node (<instance_node>).
    int countNodeInstances() const;

    // The node made for each root node of the document's scenes.
    QList<QPointer<OxNode>> m_roots;
    // The nodes the skinned nodes gave that may stand as roots.
    QList<QPointer<OxNode>> m_figureRoots;
};
