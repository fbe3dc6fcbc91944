#pragma once

// What tells the bridges' copies of the shared-memory block apart: the unit of
// tryLock's time-out and the codes its last error takes for each reason.
struct OxSharedMemoryPolicy {
    int tryLockUnitMs;
    int initialError;
    int invalidSize;
    int emptyKey;
    int alreadyExists;
    int attachNotFound;
    int detachNotAttached;
    int lockFailed;
    int otherFailure;

    // The modeller bridge's: milliseconds, reasons 0, 1, 2, 5, 7 and 8.
    static constexpr OxSharedMemoryPolicy modellerBridge() { return {1, 8, 0, 1, 2, 5, 5, 7, 8}; }
    // The Veltra bridge's: seconds, codes 0, 1, 2, 6, 8 and 9.
    static constexpr OxSharedMemoryPolicy veltraBridge() { return {1000, 9, 0, 1, 2, 9, 6, 8, 9}; }
};
