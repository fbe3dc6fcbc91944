#pragma once

#include "dlimplicitfield.h"
#include "dlmath.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

// A blobby field served by a plug-in library, loaded for one Blobby.
class DlFieldPlugin {
public:
    ~DlFieldPlugin();
    DlFieldPlugin(const DlFieldPlugin&) = delete;
    DlFieldPlugin& operator=(const DlFieldPlugin&) = delete;

    // Loads the library (a relative name along searchPath) and makes its field from the
    // arguments; null, with the reason, when it cannot be loaded or refuses them.
    static std::unique_ptr<DlFieldPlugin> load(const std::string& name, const std::vector<std::string>& searchPath,
                                               const std::vector<float>& floats, const std::vector<std::string>& strings,
                                               std::string* error);

    // The field at an object-space point; 0 where the plug-in answers no number. Safe from
    // several threads: the plug-in itself is called by one at a time, as it need not be reentrant.
    float value(const DlVec3& p) const;
    void bound(DlVec3& lo, DlVec3& hi) const;

private:
    DlFieldPlugin() = default;
    DlImplicitField m_field{};
    mutable std::mutex m_calls;
};
