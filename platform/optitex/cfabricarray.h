#pragma once

#include "cfabrictype.h"
#include "optitex_export.h"

#include <memory>
#include <vector>

// The fabric list of a process; owns its fabrics.
class OPTITEX_EXPORT CFabricArray {
public:
    // Takes ownership.
    void Add(CFabricType* fabric) { m_fabrics.emplace_back(fabric); }
    int Count() const { return int(m_fabrics.size()); }
    CFabricType* At(int index) const { return m_fabrics.at(size_t(index)).get(); }

private:
    std::vector<std::unique_ptr<CFabricType>> m_fabrics;
};
