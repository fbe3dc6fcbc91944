#pragma once

#include "oxfakeitemdelegate.h"

// The name column of the COLLADA exporter's morph trees: never edited.
class OxOXACOLLADAFakeItemDelegate : public OxFakeItemDelegate {
    Q_OBJECT
public:
    using OxFakeItemDelegate::OxFakeItemDelegate;
};
