#pragma once

#include <QString>

// One blend mode of the Mix brick: its name in the operation selector and
// the statement it emits, with %out, %base, %layer and %alpha to fill in.
struct OxMixBlendMode {
    QString name;
    QString codeTemplate;
};
