/*
 * Builds garments with panel layers or with style categories on top of makeGarment, and turns
 * layer ranges and node lists into short strings that a test can compare in one line.
 * makeLayeredGarment puts the layers on engine panels, while layerRange reads a range back through
 * the node data.
 */
#include "layeredgarments.h"

#include "cclothmodel.h"
#include "cshape.h"
#include "oco.h"
#include "optclothnodedata.h"
#include "optclothshape.h"
#include "optstylecategory.h"
#include "oxobject.h"

#include <QStringList>

namespace oxtest {

Garment makeLayeredGarment(const QString& name, const QList<int>& layers)
{
    Garment garment = makeGarment(name);
    garment.node->setLabel(name);
    garment.node->ensureNodeData();
    // Each entry makes a panel of its own, repeated layers included; an empty list adds none.
    for (int layer : layers) {
        auto* panel = new CShape(garment.model->Graph());
        panel->CreateMesh(CMesh3d::KindPanel);
        panel->Mesh()->SetLayer(layer);
        garment.model->AddPanel(panel);
    }
    return garment;
}

QString layerRange(const OxNode* node)
{
    int low = 0, high = 0;
    OptClothNodeData* data = OptClothNodeData::find(node);
    // Both a node without cloth data and one whose data has no range give "none"; layers from 1 to
    // 3 give "1-3".
    if (!data || !data->getLayerRange(low, high))
        return QStringLiteral("none");
    return QStringLiteral("%1-%2").arg(low).arg(high);
}

QString labels(const QList<OxNode*>& nodes)
{
    QStringList names;
    for (const OxNode* node : nodes)
        names << node->getLabel();
    return names.join(QLatin1Char(' '));
}

OptStyleCategory* makeCategory(const QString& name, const QStringList& styles, int current)
{
    auto* category = new OptStyleCategory;
    category->setName(name);
    for (const QString& style : styles)
        category->addStyle(style);
    // `current` is an index into the styles, so they are added first.
    category->setCurrentStyle(current, false);
    return category;
}

StyledGarment makeStyledGarment()
{
    StyledGarment styled;
    styled.garment = makeGarment(QStringLiteral("Dress"));
    styled.garment.node->ensureNodeData()->watchObject(); // as after a load
    auto* shortShape = new OptClothShape;
    shortShape->setName(QStringLiteral("Short"));
    styled.garment.node->getObject()->addShape(shortShape);
    styled.length = makeCategory(QStringLiteral("Length"), {"Short", "Long"}, 1);
    styled.colour = makeCategory(QStringLiteral("Colour"), {"Red", "Blue"}, 0);
    styled.garment.node->insertStyleCategory(0, styled.length);
    styled.garment.node->insertStyleCategory(1, styled.colour);
    // The keys name the styles in the order of the categories, length before colour. The current
    // styles are Long and Red, which is the garment's original shape; the Blue combinations get no
    // shape here.
    styled.garment.node->setStyleShape(QStringLiteral("::Long::Red"), styled.garment.shape);
    styled.garment.node->setStyleShape(QStringLiteral("::Short::Red"), shortShape);
    return styled;
}

} // namespace oxtest
