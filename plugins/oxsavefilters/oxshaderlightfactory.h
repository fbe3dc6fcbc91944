#pragma once

#include "oxshaderlight.h"
#include "oxtdefinedelementfactory.h"

// Makes shader lights: from scripts with a definition file and an optional
// light type (new OxShaderLight("spot.kya", OxShaderLight.SpotLight)); any
// other call gets a default light.
class OxShaderLightFactory : public OxTCustomClassFactory<OxShaderLight> {
public:
    explicit OxShaderLightFactory(const OxGUID& guid) : OxTCustomClassFactory<OxShaderLight>(guid) {}
    QObject* createInstance(QScriptContext* context) const override { return createInstanceFromArgs(oxScriptArguments(context)); }
    QObject* createInstanceFromArgs(const QVariantList& args) const
    {
        if ((args.size() == 1 || args.size() == 2) && args[0].userType() == QMetaType::QString)
            return new OxShaderLight(args[0].toString(), OxShaderLight::LightType(args.size() == 2 ? args[1].toInt() : 0));
        return newInstance();
    }
    QObject* newInstance() const override { return new OxShaderLight; }
    QObject* newInstanceFrom(const QString& definitionFile) const override
    {
        return new OxShaderLight(definitionFile, OxShaderLight::NullLight);
    }
};
