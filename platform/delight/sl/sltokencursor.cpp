/*
 * Moves through a token list without running off its end. peek clamps to the last token and next
 * stops there, so the list must hold at least one token: size() - 1 would wrap on an empty one.
 */
#include "sltokencursor.h"

#include <algorithm>

const SlToken& SlTokenCursor::peek(size_t ahead) const
{
    return m_tokens[std::min(m_pos + ahead, m_tokens.size() - 1)];
}

const SlToken& SlTokenCursor::next()
{
    const SlToken& t = peek();
    if (m_pos + 1 < m_tokens.size())
        ++m_pos;
    return t;
}

bool SlTokenCursor::accept(const char* punct)
{
    if (!peek().is(punct))
        return false;
    next();
    return true;
}

const SlToken& SlTokenCursor::previous() const
{
    return m_tokens[m_pos > 0 ? m_pos - 1 : 0];
}
