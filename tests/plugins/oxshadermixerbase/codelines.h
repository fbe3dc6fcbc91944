#pragma once

#include <QString>
#include <initializer_list>

namespace oxtest {

// The texts as lines of code, each ended by a line break.
QString codeLines(std::initializer_list<const char*> texts);

} // namespace oxtest
