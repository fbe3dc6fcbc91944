#pragma once

#include "OxaCollada_export.h"
#include "futrackable.h"

class TExtraObject;

// Carries one extra object as a kit object, so that a technique can own it;
// holds one reference on it.
class OXACOLLADA_EXPORT TExtraObjectTrackable : public FUTrackable {
    FU_DECLARE_OBJECT_TYPE(TExtraObjectTrackable)
public:
    explicit TExtraObjectTrackable(TExtraObject* object);
    ~TExtraObjectTrackable() override;

    TExtraObject* GetExtraObject() const { return m_object; }

private:
    TExtraObject* m_object;
};
