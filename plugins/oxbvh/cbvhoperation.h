#pragma once

#include "cbvhreader.h"
#include "cskelheader.h"

#include <QString>
#include <memory>
#include <vector>

class OxSkeleton;

// What one BVH import or export holds while it runs: the file's records, the
// figure's bones, the chosen figure and the names the dialogs show. Cleared
// at every exit of the operation.
struct CBvhOperation {
    // Scene time counts 4800 ticks a second.
    static constexpr int TicksPerSecond = 4800;

    CBvhReader::Records records;
    std::vector<std::unique_ptr<CSkelHeader>> bones;
    OxSkeleton* skeleton = nullptr;
    QString fileName;
    QString mapName;

    void clear()
    {
        records.clear();
        bones.clear();
        skeleton = nullptr;
        fileName.clear();
        mapName.clear();
    }
};
