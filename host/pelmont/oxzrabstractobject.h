#pragma once

#include "ioxzr.h"

// The reference count every wrapper shares. It starts at 0; the host adds a
// reference when it keeps a wrapper and the release that takes the count from
// 1 to 0 destroys it. A release at 0 only counts down.
class OxZRAbstractObject : public virtual IOxZRAbstractInterface {
public:
    void addRef() override;
    void release() override;
    int getRefCount() override;
    bool isUnshared() override;
    bool isShared() override;

protected:
    OxZRAbstractObject() = default;
    OxZRAbstractObject(const OxZRAbstractObject&) = delete;
    OxZRAbstractObject& operator=(const OxZRAbstractObject&) = delete;

private:
    int m_refCount = 0;
};
