#pragma once

#include <QString>

// The warning boxes of BVH imports and exports, shown through the question
// seam and kept as the operation's report, so that nothing says it twice.
class CBvhPrompt {
public:
    static void warn(const QString& caption, const QString& text);
};
