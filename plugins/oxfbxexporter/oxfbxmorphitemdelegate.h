#pragma once

#include "oxmorphitemdelegate.h"

// The method editor of the FBX options dialog's morph trees.
class OxFBXMorphItemDelegate : public OxMorphItemDelegate {
    Q_OBJECT
public:
    using OxMorphItemDelegate::OxMorphItemDelegate;
};
