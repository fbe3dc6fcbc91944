/*
 * Hangs a definition into a top category and a folder, gives it a network ready for generation,
 * and removes its folder from disk, so that files of an earlier test cannot be mistaken for new
 * ones.
 */
#include "designertestshader.h"

#include "generationnetwork.h"
#include "trootblock.h"
#include "vdlightdef.h"
#include "vdmaterialdef.h"

#include <QDir>

DesignerShader::DesignerShader(qint32 type, const QString& category)
    : top(QString(), QString(), QString(), VDShaderDef::TopCategory)
{
    top.categoryType = type;
    folder = new VDShaderDef(category, category, QStringLiteral("/library/") + category, VDShaderDef::CategoryFolder);
    VDShaderDef::addChild(&top, folder);
    const QString name = QStringLiteral("Case");
    if (type == VDShaderDef::Light)
        definition = new VDLightDef(name, name, QString());
    else
        definition = new VDMaterialDef(name, name, QString(), type);
    VDShaderDef::addChild(folder, definition);
    GenerationNetwork network;
    // A definition without a main root kind gets no fed root and takes whatever the untouched
    // network holds.
    if (definition->getMainRootKind() != 0)
        network.fedRoot(definition->getMainRootKind(), name);
    definition->blocks = network.takeBlocks();
    QDir(definition->getCategoryPath()).removeRecursively();
}

TRootBlock* DesignerShader::mainRoot() const
{
    return definition->findRootBlock(0);
}
