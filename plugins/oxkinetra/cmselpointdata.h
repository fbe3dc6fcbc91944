#pragma once

#include <QString>

class OxMorph;

// A morph control point of a template: the morph it drives and where it sits.
struct CMSelPointData {
    QString morphName;
    int x = 0;
    int y = 0;
    OxMorph* morph = nullptr;
    bool hovered = false;

    bool isShown() const { return morph != nullptr; }
};
