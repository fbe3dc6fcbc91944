/*
 * Builds a small surface definition by hand, one parameter block and one root, and turns it into
 * text through buildParameterLines. Tests add outputs to the parameter block, join at least one of
 * them to the root and then ask for the lines.
 */
#include "parameternetwork.h"

#include "shaderpropertylines.h"
#include "tparameterblock.h"
#include "trootblock.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

ParameterNetwork::ParameterNetwork()
    : definition(QStringLiteral("Run"), QStringLiteral("Run"), QString(), VDShaderDef::Surface),
      parameterBlock(new TParameterBlock(0, 0, BlockKind::Variable, QString())),
      root(new TRootBlock(QString(), QString(), 400, 0, RootKind::Surface))
{
    // The definition lists the same two objects that the members point to, so outputs added later
    // through parameterBlock show up in lines().
    definition.blocks = {parameterBlock, root};
}

TShaderOutput* ParameterNetwork::add(const QString& name, qint32 type, qint32 propertyClass, const QString& variable,
                                     quint32 flags)
{
    TShaderOutput* output = parameterBlock->addOutput(MappingMode::None, name, type, flags, QString());
    output->propertyClass = propertyClass;
    output->variable = variable;
    return output;
}

TShaderOutput* ParameterNetwork::addDiffuse(const QString& group)
{
    TShaderOutput* kd = add(QStringLiteral("Kd"), RslType::Float, PropertyClass::Float, QStringLiteral("Kd"));
    kd->label = QStringLiteral("Diffuse");
    kd->group = group;
    kd->range = QStringLiteral("0..1");
    kd->values = QStringLiteral("0.5");
    kd->mappingMode = MappingMode::CanMap;
    kd->mapVariable = QStringLiteral("KdMap");
    return kd;
}

void ParameterNetwork::feedRoot(TShaderOutput* output)
{
    // Each call adds a root input named after the output, "KdIn" for "Kd", with the output's own
    // type.
    output->connectInput(root->addInput(output->name + QStringLiteral("In"), output->type, 0));
}

QString ParameterNetwork::lines(const QString& prefix)
{
    return buildParameterLines(definition, 0, prefix);
}
