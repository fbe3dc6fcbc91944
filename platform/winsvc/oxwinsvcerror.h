#pragma once

#include "oxwinsvc_export.h"

// The platform's error codes that the named-object calls leave behind, kept
// per thread as the platform keeps its last error.
namespace OxWinsvcError {
enum Code : unsigned {
    NoError = 0,
    FileNotFound = 2,
    AccessDenied = 5,
    InvalidParameter = 87,
    WaitTimeout = 258,
    TooManyPosts = 298,
    AlreadyExists = 183,
    Failure = 31,
};

OXWINSVC_EXPORT unsigned last();
OXWINSVC_EXPORT void setLast(unsigned code);
// The code for an errno value of a failed POSIX call.
OXWINSVC_EXPORT unsigned fromErrno(int error);
} // namespace OxWinsvcError
