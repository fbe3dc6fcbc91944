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

    // The system's error number of the failed open or commit; 0 for none.
    int GetError() const { return m_error; }
    // Why the target could not be written, in words, for a system error number.
    std::string DescribeFailure(int error) const;

private:
    std::string Folder() const;

    std::string m_target;
    std::string m_temporary;
    int m_error = 0;
};
