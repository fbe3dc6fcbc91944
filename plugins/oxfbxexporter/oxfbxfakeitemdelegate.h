#pragma once

#include "oxfakeitemdelegate.h"

// The name column of the FBX options dialog's morph trees, never edited.
class OxFBXFakeItemDelegate : public OxFakeItemDelegate {
    Q_OBJECT
public:
    using OxFakeItemDelegate::OxFakeItemDelegate;
};
