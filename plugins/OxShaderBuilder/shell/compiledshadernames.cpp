/*
 * Derives name suffixes from root kinds and decides by renderer and extension whether the variant
 * shader names apply.
 */
#include "compiledshadernames.h"

#include "oxrenderer.h"
#include "tshaderkeys.h"

QString subShaderSuffix(qint32 rootKind)
{
    // Indexed by the distance from AtmosphereSub, so the order must follow the root kinds, with
    // DisplacementSub fourth.
    static const char* const suffixes[] = {"___atmosphere", "___interior", "___exterior", "___displacement"};
    if (rootKind < RootKind::AtmosphereSub || rootKind > RootKind::DisplacementSub)
        return QString();
    return QLatin1String(suffixes[rootKind - RootKind::AtmosphereSub]);
}

bool usesVariantShaderNames(const OxRenderer* renderer, const QString& shaderExtension)
{
    return renderer && shaderExtension == QLatin1String("sdl") && renderer->getName() == QLatin1String("Lumivane");
}
