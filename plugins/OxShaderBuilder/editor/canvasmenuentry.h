#pragma once

#include <QList>
#include <QString>

// One entry of the designer canvas's context menu, as the canvas decides it
// before the menu is made: a separator (no text), an action calling a slot
// of the canvas, or a submenu (with its children, maybe none).
struct CanvasMenuEntry {
    QString text;
    // The canvas slot the action triggers (a SLOT() signature); null for
    // separators and submenus.
    const char* slot = nullptr;
    // The value the action carries for the slot; none when invalid.
    int data = -1;
    bool checkable = false;
    bool checked = false;
    // Checkable entries of one exclusive group share a group number above 0.
    int group = 0;
    bool submenu = false;
    QList<CanvasMenuEntry> children;

    bool isSeparator() const { return text.isEmpty(); }
};
