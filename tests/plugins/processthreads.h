#pragma once

namespace oxtest {

// The threads of this process.
int threadCount();
// The thread count once it is back to `expected`, or after five seconds: a
// joined thread can stay listed in /proc for a moment after QThread::wait().
int threadCountSettlingAt(int expected);

} // namespace oxtest
