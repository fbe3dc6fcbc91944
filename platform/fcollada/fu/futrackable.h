#pragma once

#include <cstddef>
#include <vector>

#include "fcollada_export.h"
#include "fuobject.h"

class FUTracker;

// An object that tells its trackers when it goes away, so that containers
// and tracking pointers never hold a deleted object.
class FCOLLADA_EXPORT FUTrackable : public FUObject {
    FU_DECLARE_OBJECT_TYPE(FUTrackable)
public:
    FUTrackable() = default;
    ~FUTrackable() override;

    void Release() override;

    void AddTracker(FUTracker* tracker);
    void RemoveTracker(FUTracker* tracker);
    bool IsTrackedBy(const FUTracker* tracker) const;
    size_t GetTrackerCount() const { return (m_firstTracker != nullptr ? 1 : 0) + m_laterTrackers.size(); }

protected:
    // Tells every tracker that this object goes away and forgets them.
    void Detach();

private:
    // The trackers in the order they came. Most objects have one, their
    // container, kept without an allocation; later ones only when the first is set.
    FUTracker* m_firstTracker = nullptr;
    std::vector<FUTracker*> m_laterTrackers;
};
