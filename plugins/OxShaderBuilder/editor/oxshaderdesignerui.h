#pragma once

#include "userblocklibrary.h"

class QWidget;
class VDShaderDef;

// What the panes ask of the designer page: the designer itself lives with
// the editor.
class OxShaderDesignerUI {
public:
    virtual ~OxShaderDesignerUI() = default;
    // Whether the edited network has unsaved changes.
    virtual bool isModified() const = 0;
    // Shows `definition`'s network (the empty designer for null).
    virtual void loadShaderDef(VDShaderDef* definition, const TUserBlockList& userBlocks) = 0;
    // Asks to save unsaved changes; false when saving or compiling failed.
    virtual bool querySaveChanges(QWidget* parent) = 0;
};
