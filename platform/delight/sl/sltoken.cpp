/*
 * Formats a token for error messages, quoting strings differently from other tokens and naming the
 * end.
 */
#include "sltoken.h"

std::string SlToken::describe() const
{
    switch (kind) {
    case End:
        return "end of file";
    case String:
        return "\"" + text + "\"";
    case Directive:
        return "'#" + text + "'";
    default:
        return "'" + text + "'";
    }
}
