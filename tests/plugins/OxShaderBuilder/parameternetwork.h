#pragma once

#include "vdshaderdef.h"

#include <QString>

class TParameterBlock;
class TRootBlock;
class TShaderOutput;

// A surface definition of a parameter block and a root, for the tests of
// the parameter lines and the scripts they go into.
class ParameterNetwork {
public:
    ParameterNetwork();

    // A parameter output of the block, not mappable.
    TShaderOutput* add(const QString& name, qint32 type, qint32 propertyClass, const QString& variable, quint32 flags = 0);
    // "Kd", a float labelled "Diffuse" in `group`, 0.5 in 0..1, that "KdMap" may map.
    TShaderOutput* addDiffuse(const QString& group);
    // Feeds the root, so that the whole parameter block is collected.
    void feedRoot(TShaderOutput* output);
    // The parameter lines of the definition's roots.
    QString lines(const QString& prefix = QString());

    VDShaderDef definition;
    TParameterBlock* parameterBlock;
    TRootBlock* root;
};
