#pragma once

#include <string>

class FUFile;

// A new file written beside a target and moved over it only when complete,
// so a failed write leaves the target as it was and no partial file behind.
// The new file has no name while it is written, so a process killed meanwhile
// leaves nothing in the folder; only where the file system has no unnamed
// files is it written under a hidden temporary name.
class FASFileReplacement {
public:
    explicit FASFileReplacement(std::string target);
    // Removes a temporary file that was neither committed nor discarded.
    ~FASFileReplacement();
    FASFileReplacement(const FASFileReplacement&) = delete;
    FASFileReplacement& operator=(const FASFileReplacement&) = delete;

    // Creates a file in the target's folder and opens it in the file's
    // block-writing mode.
    bool OpenTemporary(FUFile& file);
    // Puts the closed temporary file in the target's place.
    bool CommitTemporary();
    void DiscardTemporary();

    // The system's error number of the failed open or commit; 0 for none.
    int GetError() const { return m_error; }
    // Why the target could not be written, in words, for a system error number.
    std::string DescribeFailure(int error) const;

private:
    std::string Folder() const;
    // A fresh hidden name beside the target, for the given try.
    std::string TemporaryName() const;
    bool OpenNamed(FUFile& file);
    // Gives the unnamed file the target's name or, when the target exists, a
    // fresh hidden name (kept as the temporary) to be moved over it.
    bool LinkUnnamed();
    bool LinkTo(const std::string& name);

    std::string m_target;
    std::string m_temporary;
    // A descriptor of the unnamed file, kept for linking it after the writer closed its own; -1 for none.
    int m_unnamed = -1;
    int m_error = 0;
};
