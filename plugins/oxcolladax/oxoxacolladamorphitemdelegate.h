#pragma once

#include "oxmorphitemdelegate.h"

// The method editor of the COLLADA exporter's morph trees.
class OxOXACOLLADAMorphItemDelegate : public OxMorphItemDelegate {
    Q_OBJECT
public:
    using OxMorphItemDelegate::OxMorphItemDelegate;
};
