#include "oxbenchcolladaprop.h"

#include "oxfileiosettings.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxoxacolladaexporter.h"
#include "oxscene.h"
#include "oxshape.h"

namespace OxBenchColladaProp {

void addToScene(OxShape* shape)
{
    auto* object = new OxObject(QStringLiteral("grid_object"));
    object->addShape(shape);
    auto* node = new OxNode(QStringLiteral("grid"));
    node->setObject(object);
    oxScene->addNode(node);
}

unsigned exportGenericProfile(const QString& path)
{
    OxOXACOLLADAExporter exporter;
    OxFileIOSettings options;
    exporter.getDefaultOptions(options);
    options.setIntValue(QStringLiteral("ExportProfile"), 1);
    return exporter.write(path, &options);
}

} // namespace OxBenchColladaProp
