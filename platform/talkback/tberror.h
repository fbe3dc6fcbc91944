#pragma once

#include <stdexcept>
#include <string>

namespace talkback {

// A failure of an engine call: the code it returns and what went wrong.
class TbError : public std::runtime_error {
public:
    TbError(int code, const std::string& what) : std::runtime_error(what), m_code(code) {}
    int code() const { return m_code; }

private:
    int m_code;
};

} // namespace talkback
