/*
 * Maps a loop's item count onto a stretch of the running progress, starting from the value found
 * at construction.
 */
#include "oxprogressspan.h"

#include "oxapp.h"

#include <algorithm>

OxProgressSpan::OxProgressSpan(int steps, qint64 items)
    : m_base(oxApp ? oxApp->getProgressValue() : 0), m_steps(std::max(0, steps)), m_items(std::max<qint64>(1, items))
{
}

OxProgressSpan::~OxProgressSpan()
{
    if (oxApp && oxApp->progressIsActive())
        oxApp->setProgress(m_base + m_steps);
}

bool OxProgressSpan::advance(qint64 items)
{
    if (!oxApp)
        return true;
    // Capping at m_items keeps shown within m_steps. With 10 steps and 1000 items, 250 done shows
    // 2.
    m_done = std::min(m_items, m_done + items);
    // Only a step that shows reaches the window: an item costs a comparison.
    const int shown = int(m_steps * m_done / m_items);
    if (shown != m_shown) {
        m_shown = shown;
        oxApp->setProgress(m_base + shown);
    }
    return !oxApp->progressIsCancelled();
}
