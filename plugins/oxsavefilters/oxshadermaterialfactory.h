#pragma once

#include "oxshadermaterial.h"
#include "oxtcustomclassfactory.h"

// Makes shader materials; a script's one text argument is the definition file.
class OxShaderMaterialFactory : public OxTCustomClassFactory<OxShaderMaterial> {
public:
    explicit OxShaderMaterialFactory(const OxGUID& guid) : OxTCustomClassFactory<OxShaderMaterial>(guid) {}
    QObject* newInstance() const override { return new OxShaderMaterial; }
    QObject* newInstanceFrom(const QString& argument) const override { return new OxShaderMaterial(argument); }
};
