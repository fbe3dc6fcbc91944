#pragma once

#include <string>

class FUFile;

// A new file written beside a target and moved over it only when complete,
// so a failed write leaves the target as it was and no partial file behind.
class FASFileReplacement {
public:
    explicit FASFileReplacement(std::string target);
    // Removes a temporary file that was neither committed nor discarded.
    ~FASFileReplacement();
    FASFileReplacement(const FASFileReplacement&) = delete;
    FASFileReplacement& operator=(const FASFileReplacement&) = delete;

    // Creates a file of a fresh name in the target's folder and opens it in
    // the file's block-writing mode.
    bool OpenTemporary(FUFile& file);
    // Moves the closed temporary file over the target.
    bool CommitTemporary();
    void DiscardTemporary();

private:
    std::string m_target;
    std::string m_temporary;
};
