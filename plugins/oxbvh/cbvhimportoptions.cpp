/*
 * Reads the import choices from the application settings, with fallbacks equal to the struct's own
 * member defaults.
 */
#include "cbvhimportoptions.h"

#include "oxappsettings.h"

CBvhImportOptions CBvhImportOptions::load()
{
    const OxAppSettings settings{QLatin1String(Group)};
    CBvhImportOptions options;
    options.adjustScene = settings.getBoolValue(QLatin1String(AdjustSceneKey), true);
    options.inPlace = settings.getBoolValue(QLatin1String(InPlaceKey), false);
    options.limitRotation = settings.getBoolValue(QLatin1String(LimitsKey), false);
    return options;
}
