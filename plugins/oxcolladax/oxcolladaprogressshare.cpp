/*
 * Turns finished work items into whole progress steps by adding up a fixed share.
 */
#include "oxcolladaprogressshare.h"

// Without items the share is 0, which avoids a division by zero and never moves the progress.
OxColladaProgressShare::OxColladaProgressShare(int steps, int items) : m_share(items > 0 ? float(steps) / float(items) : 0.0f) {}

int OxColladaProgressShare::advance()
{
    m_sum += m_share;
    if (m_sum < 1.0f)
        return 0;
    const int whole = int(m_sum);
    m_sum = 0.0f;
    return whole;
}
