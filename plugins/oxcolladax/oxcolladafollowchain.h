#pragma once

#include "oxcolladapart.h"
#include "oxoxacolladaexporter.h"

#include <QSet>

class OxBase;

// Walks follow chains (bones that follow bones, figures that follow figures)
// with a visited set: a chain that comes back to an element it passed ends
// at its last new element, and the export logs the first such chain once.
class OxColladaFollowChain : public OxColladaPart<OxOXACOLLADAExporter::Private> {
public:
    using OxColladaPart::OxColladaPart;

    // The last element of the chain that starts at `start` (null for a null start).
    template <class T, class Next> T* last(T* start, Next next)
    {
        QSet<T*> visited;
        T* end = nullptr;
        for (T* current = start; current; current = next(current)) {
            if (visited.contains(current)) {
                reportCycle(start, current, end);
                break;
            }
            visited.insert(current);
            end = current;
        }
        return end;
    }

    // Logs, once per export, that the chain from `start` comes back to
    // `repeated` after its last new element `end`.
    void reportCycle(const OxBase* start, const OxBase* repeated, const OxBase* end);
};
