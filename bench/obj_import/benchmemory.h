#pragma once

// Peak resident memory of this process, measured around one piece of work.
namespace benchmemory {

// Gives freed memory back to the system and starts a new peak from the
// memory in use now (Linux: clear_refs).
void resetPeak();
// How far the resident size rose above its size at the last reset, in MiB; -1 when unknown.
double peakMiB();

} // namespace benchmemory
