#pragma once

#include <QString>
#include <QtGlobal>

class OxRenderer;

// Names shared by the compiled shaders of a definition and the scripts that
// refer to them.

// "___atmosphere", "___interior", "___exterior" or "___displacement" for the
// sub-shader root kinds; empty for any other kind.
QString subShaderSuffix(qint32 rootKind);
// True when `renderer` installs its "sdl" shaders under a name of their own
// ("VD" after the base name), so they do not clash with another renderer's.
bool usesVariantShaderNames(const OxRenderer* renderer, const QString& shaderExtension);
