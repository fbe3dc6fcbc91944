#include "bakescene.h"

#include "oxdelightrenderscene.h"
#include "oxmaterial.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxshape.h"

#include <QRegularExpression>

namespace oxtest {

OxMaterial* addBakePlane(const QString& name, OxMaterial* material)
{
    if (!material)
        material = new OxMaterial(name);
    OxObject* object = makeGroundObject();
    OxShape* shape = object->getShape(0);
    shape->replaceMaterial(shape->getMaterial(0), material);
    auto* node = new OxNode(material->getName() + QStringLiteral(" plane"));
    node->setObject(object);
    oxScene->addNode(node);
    return material;
}

QStringList bakerTraces(const QStringList& warnings)
{
    static const QRegularExpression lead(QStringLiteral("^ox3delighttexturebaker\\.cpp\\(\\d+\\): (.*)$"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QStringList traces;
    for (const QString& warning : warnings) {
        const QRegularExpressionMatch match = lead.match(warning);
        if (match.hasMatch())
            traces << match.captured(1);
    }
    return traces;
}

} // namespace oxtest
