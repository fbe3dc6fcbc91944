#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "OxaCollada_export.h"

// The ids and sids of the elements being read or written, innermost last: the
// path an animation channel targets at the current element.
class OXACOLLADA_EXPORT FASTargetPath {
public:
    explicit FASTargetPath(size_t expectedDepth) { m_entries.reserve(expectedDepth); }

    void PushId(const std::string& id) { m_entries.emplace_back(id, false); }
    void PushSid(const std::string& sid) { m_entries.emplace_back(sid, true); }
    // Each pop must match the kind of the last push.
    void PopId() { Pop(false); }
    void PopSid() { Pop(true); }

    size_t Depth() const { return m_entries.size(); }
    bool IsEmpty() const { return m_entries.empty(); }
    // Whether the innermost entry names nothing (an element without an id or sid).
    bool InnermostIsUnnamed() const { return !m_entries.empty() && m_entries.back().first.empty(); }
    // From the nearest non-empty id up to the top, non-empty entries joined by "/".
    std::string ToString() const;

private:
    void Pop(bool sid);

    std::vector<std::pair<std::string, bool>> m_entries; // name, whether it is a sid
};
