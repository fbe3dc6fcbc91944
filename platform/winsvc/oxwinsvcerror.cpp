#include "oxwinsvcerror.h"

#include <cerrno>

namespace OxWinsvcError {
namespace {
thread_local unsigned lastCode = NoError;
}

unsigned last()
{
    return lastCode;
}

void setLast(unsigned code)
{
    lastCode = code;
}

unsigned fromErrno(int error)
{
    switch (error) {
    case 0:
        return NoError;
    case ENOENT:
        return FileNotFound;
    case EACCES:
    case EPERM:
        return AccessDenied;
    case EEXIST:
        return AlreadyExists;
    case EINVAL:
        return InvalidParameter;
    case ETIMEDOUT:
        return WaitTimeout;
    default:
        return Failure;
    }
}
} // namespace OxWinsvcError
