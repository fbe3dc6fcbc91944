/*
 * Lets a test run the node export on a document of its own and read the result back as text. The
 * constructor creates document, scene and root node inside the exporter's state. exportNode()
 * writes below that root, nodeOf() looks up what was written, and transforms() turns a node's
 * transform list into short strings.
 */
#include "colladanodedocument.h"
#include "oxnode.h"

#include "oxcolladaelementtable.h"
#include "oxcolladanodeexport.h"

namespace {

QString number(float value)
{
    // Rounded, so that -0 and float noise read as the value they stand for.
    const double rounded = qRound64(double(value) * 1000.0) / 1000.0;
    // For example, 29.99999 is rounded to 30000 / 1000 and printed as "30".
    return QString::number(rounded == 0.0 ? 0.0 : rounded, 'g', 6);
}

QString triple(const char* kind, float x, float y, float z)
{
    return QStringLiteral("%1(%2,%3,%4)").arg(QLatin1String(kind), number(x), number(y), number(z));
}

} // namespace

// `d` and `options` refer into the exporter, which is declared before them and so exists already.
ColladaNodeDocument::ColladaNodeDocument() : d(exporter.state()), options(exporter.state().options)
{
    *d.document.Slot() = CioCreateDocument();
    d.document->NewDocument(nullptr);
    d.document->CreateScene("DefaultScene", m_scene.Slot());
    m_scene->CreateNode("RootNode", root.Slot());
}

ColladaNodeDocument::~ColladaNodeDocument()
{
    // The document is released last, after the table, the root node and the scene that belong to
    // it.
    d.elements.clear();
    root = nullptr;
    m_scene = nullptr;
    d.document = nullptr;
}

bool ColladaNodeDocument::exportNode(OxNode* node)
{
    // An empty accumulator stands for a node exported outside any figure.
    CioSmartPtr<ICioFigureAccumulator> noFigure;
    return OxColladaNodeExport(d).exportNode(node, root, noFigure);
}

ICioNode* ColladaNodeDocument::nodeOf(OxNode* node) const
{
    return OxColladaElementTable::documentNode(d, node);
}

QStringList ColladaNodeDocument::transforms(ICioNode* node)
{
    QStringList list;
    // A null node gives an empty list.
    for (int i = 0; node && i < node->GetTransformCount(); ++i) {
        ICioTransform* transform = node->GetTransform(i);
        void* part = nullptr;
        float x = 0, y = 0, z = 0;
        switch (transform->GetKind()) {
        case 0:
            static_cast<ICioTranslationTransform*>(transform->QueryInterface("ICioTranslationTransform", &part))
                ->GetTranslation(&x, &y, &z);
            list << triple("T", x, y, z);
            break;
        case 1: {
            auto* rotation = static_cast<ICioRotationTransform*>(transform->QueryInterface("ICioRotationTransform", &part));
            rotation->GetAxis(&x, &y, &z);
            // The first non-zero component names the axis, so (0,1,0) gives "Y". This fits
            // rotations about a single main axis.
            const char* axis = x != 0 ? "X" : (y != 0 ? "Y" : "Z");
            list << QStringLiteral("R%1(%2)").arg(QLatin1String(axis), number(rotation->GetAngle()));
            break;
        }
        case 2:
            static_cast<ICioScaleTransform*>(transform->QueryInterface("ICioScaleTransform", &part))->GetScale(&x, &y, &z);
            list << triple("S", x, y, z);
            break;
        default:
            list << QStringLiteral("M");
        }
    }
    return list;
}
