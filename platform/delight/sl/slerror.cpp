/*
 * Builds the text of source-fault exceptions by putting the file and, when known, the line before
 * the message.
 */
#include "slerror.h"

namespace slerror {
std::string located(const std::string& file, int line, const std::string& message)
{
    // A line of 0, as run() passes for an unopenable file, is left out.
    if (line <= 0)
        return file + ": " + message;
    return file + ":" + std::to_string(line) + ": " + message;
}
} // namespace slerror

SlError::SlError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(slerror::located(file, line, message))
{
}

SlError::SlError(const SlToken& at, const std::string& message)
    : SlError(at.file ? *at.file : std::string("<source>"), at.line, message)
{
}
