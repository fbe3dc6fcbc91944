/*
 * Swaps the markers of a template for the expressions that OxShaderBrick::getVarName finds for the
 * paired parameters.
 */
#include "oxnamedplaceholders.h"

#include "oxshaderbrick.h"

// Both lists are held by reference, so they must outlive this object.
OxNamedPlaceholders::OxNamedPlaceholders(const QStringList& varCallNames, const QStringList& varArgNames)
    : m_varCallNames(varCallNames), m_varArgNames(varArgNames)
{
}

QString OxNamedPlaceholders::fill(const char* text,
                                  std::initializer_list<std::pair<const char*, const char*>> markerToParam) const
{
    QString result = QLatin1String(text);
    // List a longer marker before one that begins it: replacing %s first would also eat the start
    // of %strength.
    for (const auto& [marker, param] : markerToParam)
        result.replace(QLatin1String(marker), OxShaderBrick::getVarName(QLatin1String(param), m_varCallNames, m_varArgNames),
                       Qt::CaseSensitive);
    return result;
}
