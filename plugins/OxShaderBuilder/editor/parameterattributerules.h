#pragma once

#include <QString>
#include <QtGlobal>

class TShaderInOutBase;

// The rules that tie a user parameter's property class, its shading-language
// type and its storage modifier to each other and to the port's flags.

// The type that fits `propertyClass`: `type` itself when it fits.
QString shaderTypeForClass(const QString& propertyClass, const QString& type);
// The class that fits `type`: `propertyClass` itself when it fits.
QString propertyClassForType(const QString& type, const QString& propertyClass);
// "default", "varying", "uniform", "output", "output varying" or "output uniform".
QString storageModifierOf(quint32 flags);
// The flags a storage modifier stands for.
quint32 storageFlagsOf(const QString& modifier);
// A locked parameter keeps its name, class, type, storage and variable.
bool isLockedParameter(const TShaderInOutBase* parameter);
