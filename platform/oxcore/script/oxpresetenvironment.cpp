#include "oxpresetenvironment.h"

#include "oxapp.h"
#include "oxguid.h"
#include "oxpresethelper.h"
#include "oxtclassfactoryfixed.h"

void oxRegisterPresetEnvironment(OxApp* app)
{
    // Helpers belong to the scripts that make them and go with their last reference.
    static OxTClassFactoryFixed<OxPresetHelper> presetHelperFactory(
        OxGUID::fromString(QStringLiteral("7C1D5E42-93A8-4B6F-A2C4-5E81D0B37F96")), QScriptEngine::ScriptOwnership);
    app->registerClassFactory(&presetHelperFactory);
}
