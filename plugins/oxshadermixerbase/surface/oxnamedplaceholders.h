#pragma once

#include <QStringList>

#include <initializer_list>
#include <utility>

// Fills code templates whose markers ("%occ", "%strength" ...) stand for the
// expressions of a brick's parameters, taken from the compiler's two lists.
class OxNamedPlaceholders {
public:
    OxNamedPlaceholders(const QStringList& varCallNames, const QStringList& varArgNames);

    // `text` with each marker replaced, every occurrence and case-sensitively,
    // by its parameter's expression, one marker after the other in the order given.
    QString fill(const char* text, std::initializer_list<std::pair<const char*, const char*>> markerToParam) const;

private:
    const QStringList& m_varCallNames;
    const QStringList& m_varArgNames;
};
