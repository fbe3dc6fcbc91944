/*
 * Returns a record to its defaults.
 */
#include "cbvhheader.h"

void CBvhHeader::reset(bool resetDepth)
{
    // Saved first, since the assignment below overwrites the depth too.
    const int keptDepth = resetDepth ? 0 : depth;
    *this = CBvhHeader();
    depth = keptDepth;
}
