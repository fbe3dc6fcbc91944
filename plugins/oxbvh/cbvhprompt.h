#pragma once

#include <QString>

// The boxes of BVH imports and exports, shown through the question seam: a
// warning, kept as the operation's report so that nothing says it twice, and
// the confirmation before the operation changes anything.
class CBvhPrompt {
public:
    static void warn(const QString& caption, const QString& text);
    // A dialog titled `caption` showing `text` (plain text); true on OK.
    static bool confirm(const QString& caption, const QString& text);
};
