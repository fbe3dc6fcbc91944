#include "oxcolladareaddriver.h"

#include "oxapp.h"
#include "oxcolladafigureimport.h"
#include "oxcolladaimportdata.h"
#include "oxcolladaimporter.h"
#include "oxcolladalinkimport.h"
#include "oxcolladanodeimport.h"
#include "oxfileio.h"
#include "oxnode.h"
#include "oxprogresshold.h"
#include "oxreaderror.h"
#include "oxscene.h"

#include <QCoreApplication>
#include <QStringList>
#include <climits>
#include <cmath>
#include <new>
#include <vector>

unsigned OxColladaReadDriver::importDocument(const QString& path)
{
    const int nodes = countNodes(d.document);
    OxProgressHold progress(QCoreApplication::translate("OxCOLLADAImporter", "Importing Collada data..."), 2 * nodes, false,
                            true);
    d.progress = &progress;
    QString failure;
    try {
        const int scenes = d.document->GetSceneCount();
        for (int i = 0; i < scenes; ++i)
            importScene(d.document->GetScene(i));
        OxColladaLinkImport(d).resolveLinks(nodes);
    } catch (const OxReadError& error) {
        failure = error.reason();
    } catch (const std::bad_alloc&) {
        failure = QCoreApplication::translate("OxCOLLADAImporter", "The document is too large to import.");
    }
    if (!failure.isEmpty()) {
        OxFileIO::error(failure);
        d.discardCreatedNodes();
        return OxCOLLADAImporter::ImportFailed;
    }
    addImportedNodes();
    warnOfLeftOutFaces(path);
    d.clear();
    return 0;
}

void OxColladaReadDriver::warnOfLeftOutFaces(const QString& path) const
{
    const int counted = int(qMin<unsigned long>(d.document->GetLeftOutFaceCount(), INT_MAX));
    QStringList parts;
    if (counted > 0)
        parts << QCoreApplication::translate("OxCOLLADAImporter",
                                             "%n face(s) left out whose counts disagree with the index data.", nullptr, counted);
    if (d.refusedFaces > 0)
        parts << QCoreApplication::translate(
            "OxCOLLADAImporter", "%n face(s) with corners beyond the vertex or UV lists left out.", nullptr, d.refusedFaces);
    // One warning for the whole file.
    if (!parts.isEmpty() && oxApp)
        oxApp->warning(QStringLiteral("%1: %2").arg(path, parts.join(QLatin1Char(' '))));
}

void OxColladaReadDriver::importScene(ICioScene* scene)
{
    if (!scene)
        return;
    OxColladaFigureImport figures(d, m_figureRoots);
    for (ICioNode* skinned : skinnedNodes(scene))
        figures.importSkinnedNode(skinned->GetSkinInstance(), skinned);
    OxColladaNodeImport nodeImport(d);
    const int roots = scene->GetRootNodeCount();
    for (int i = 0; i < roots; ++i) {
        if (OxNode* made = nodeImport.importNodeTree(scene->GetRootNode(i)))
            m_roots.append(made);
    }
}

void OxColladaReadDriver::addImportedNodes()
{
    for (OxNode* root : qAsConst(m_roots)) {
        if (oxScene && root)
            oxScene->addNode(root);
    }
    // What the figures made and no imported parent took stands on its own.
    for (OxNode* root : qAsConst(m_figureRoots)) {
        if (oxScene && root && !root->getNodeParent())
            oxScene->addNode(root);
    }
}

std::vector<CioSmartPtr<ICioNode>> OxColladaReadDriver::skinnedNodes(ICioScene* scene)
{
    std::vector<CioSmartPtr<ICioNode>> skinned;
    visitNodes(rootsOf(scene), [&skinned](ICioNode* node) {
        ICioSkinInstance* instance = node->GetSkinInstance();
        if (instance && instance->GetSkin())
            skinned.emplace_back(node);
    });
    return skinned;
}

double OxColladaReadDriver::unitScale(ICioAsset* asset)
{
    const double metres = asset ? double(asset->GetUnitInMeters()) : 0.0;
    // A unit of no length (or none readable) would collapse every length.
    return std::isfinite(metres) && metres > 0.0 ? metres * 100.0 : 1.0;
}

int OxColladaReadDriver::countNodes(ICioDocument* document)
{
    int count = 0;
    const int scenes = document ? document->GetSceneCount() : 0;
    for (int i = 0; i < scenes; ++i)
        visitNodes(rootsOf(document->GetScene(i)), [&count](ICioNode*) { ++count; });
    return count;
}

std::vector<ICioNode*> OxColladaReadDriver::rootsOf(ICioScene* scene)
{
    std::vector<ICioNode*> roots;
    for (int root = 0; scene && root < scene->GetRootNodeCount(); ++root)
        roots.push_back(scene->GetRootNode(root));
    return roots;
}

void OxColladaReadDriver::visitNodes(const std::vector<ICioNode*>& roots, const std::function<void(ICioNode*)>& visit)
{
    std::vector<ICioNode*> pending(roots.rbegin(), roots.rend());
    // Depth first in child order, without recursion: documents may nest deeply.
    while (!pending.empty()) {
        ICioNode* node = pending.back();
        pending.pop_back();
        if (!node)
            continue;
        visit(node);
        for (int i = node->GetChildCount() - 1; i >= 0; --i)
            pending.push_back(node->GetChild(i));
    }
}

QString OxColladaReadDriver::timingText(const QString& filename, qint64 elapsedMs)
{
    return QStringLiteral("Collada file %1 loaded in %2 secs %3 msecs").arg(filename).arg(elapsedMs / 1000).arg(elapsedMs % 1000);
}
