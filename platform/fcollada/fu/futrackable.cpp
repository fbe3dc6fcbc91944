#include "futrackable.h"

#include <algorithm>

#include "futracker.h"

FU_IMPLEMENT_OBJECT_TYPE(FUTrackable, FUObject)

FUTrackable::~FUTrackable()
{
    Detach();
}

void FUTrackable::Release()
{
    Detach();
    delete this;
}

void FUTrackable::AddTracker(FUTracker* tracker)
{
    if (tracker != nullptr && !IsTrackedBy(tracker))
        m_trackers.push_back(tracker);
}

void FUTrackable::RemoveTracker(FUTracker* tracker)
{
    m_trackers.erase(std::remove(m_trackers.begin(), m_trackers.end(), tracker), m_trackers.end());
}

bool FUTrackable::IsTrackedBy(const FUTracker* tracker) const
{
    return std::find(m_trackers.begin(), m_trackers.end(), tracker) != m_trackers.end();
}

void FUTrackable::Detach()
{
    // A tracker may remove itself or release other objects while told.
    while (!m_trackers.empty()) {
        FUTracker* tracker = m_trackers.back();
        m_trackers.pop_back();
        tracker->OnObjectReleased(this);
    }
}
