/*
 * Keeps the list of trackers and tells them when the object goes away. Release and the destructor
 * both run Detach, which empties the list, so each registered tracker is told once.
 */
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
    // Detaching before the delete lets trackers be told while the object is still whole; the
    // destructor then finds none left.
    Detach();
    delete this;
}

void FUTrackable::AddTracker(FUTracker* tracker)
{
    if (tracker == nullptr || IsTrackedBy(tracker))
        return;
    if (m_firstTracker == nullptr)
        m_firstTracker = tracker;
    else
        m_laterTrackers.push_back(tracker);
}

void FUTrackable::RemoveTracker(FUTracker* tracker)
{
    if (tracker == nullptr)
        return;
    // A tracker that is not registered falls through here without effect.
    if (tracker != m_firstTracker) {
        m_laterTrackers.erase(std::remove(m_laterTrackers.begin(), m_laterTrackers.end(), tracker), m_laterTrackers.end());
        return;
    }
    // The oldest later tracker moves up, because Detach stops as soon as the first is null.
    m_firstTracker = m_laterTrackers.empty() ? nullptr : m_laterTrackers.front();
    if (!m_laterTrackers.empty())
        m_laterTrackers.erase(m_laterTrackers.begin());
}

bool FUTrackable::IsTrackedBy(const FUTracker* tracker) const
{
    return tracker != nullptr && (tracker == m_firstTracker ||
                                  std::find(m_laterTrackers.begin(), m_laterTrackers.end(), tracker) != m_laterTrackers.end());
}

void FUTrackable::Detach()
{
    // The last tracker first; a tracker may remove itself or release other objects while told.
    while (m_firstTracker != nullptr) {
        // The tracker is taken off the list before the call, so its own RemoveTracker does no
        // harm.
        FUTracker* tracker = m_firstTracker;
        if (m_laterTrackers.empty()) {
            m_firstTracker = nullptr;
        } else {
            tracker = m_laterTrackers.back();
            m_laterTrackers.pop_back();
        }
        tracker->OnObjectReleased(this);
    }
}
