/*
 * Holds its own parameter set by value; a new set replaces the old one whole through SetParams.
 */
#pragma once

#include "csimparams.h"
#include "optitex_export.h"

// A named fabric: one parameter set.
class OPTITEX_EXPORT CFabricType {
public:
    explicit CFabricType(const CSimParams& params) : m_params(params) {}

    const CSimParams& Params() const { return m_params; }
    void SetParams(const CSimParams& params) { m_params = params; }

private:
    CSimParams m_params;
};
