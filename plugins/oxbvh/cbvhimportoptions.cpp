#include "cbvhimportoptions.h"

#include "oxappsettings.h"

CBvhImportOptions CBvhImportOptions::load()
{
    const OxAppSettings settings(QStringLiteral("BVHIO"));
    CBvhImportOptions options;
    options.adjustScene = settings.getBoolValue(QStringLiteral("Frame Opt"), true);
    options.inPlace = settings.getBoolValue(QStringLiteral("InPlace Opt"), false);
    options.limitRotation = settings.getBoolValue(QStringLiteral("Limits Opt"), false);
    return options;
}
