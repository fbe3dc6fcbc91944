#pragma once

#include "oxsavefilterobjectlistitem.h"

class OxNode;

// A row of a scene node: its label and name.
class OxSaveFilterNodeListItem : public OxSaveFilterObjectListItem<OxSaveFilterNodeListItem, OxNode, 0xA1002> {
public:
    using OxSaveFilterObjectListItem::OxSaveFilterObjectListItem;

    OxNode* getNode() const { return object(); }
    static std::pair<QString, QString> rowTexts(const OxNode& node);
};
