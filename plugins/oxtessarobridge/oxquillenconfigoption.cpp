/*
 * Searches an option tree by name, depth first; the non-const search runs the const one, so both
 * give the same match.
 */
#include "oxquillenconfigoption.h"

const OxQuillenConfigOption* OxQuillenConfigOption::find(const QString& optionName) const
{
    for (const OxQuillenConfigOption& child : children) {
        if (child.name == optionName)
            return &child;
        // The nested options come before the next sibling, so a deep match in an early branch wins
        // over a direct child further on.
        if (const OxQuillenConfigOption* inner = child.find(optionName))
            return inner;
    }
    return nullptr;
}

OxQuillenConfigOption* OxQuillenConfigOption::find(const QString& optionName)
{
    return const_cast<OxQuillenConfigOption*>(static_cast<const OxQuillenConfigOption*>(this)->find(optionName));
}
