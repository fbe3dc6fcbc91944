#pragma once

#include "oxscene.h"

#include <QString>

namespace oxtest {

// A node of class T named and labelled `label`, added to the scene.
template <class T> T* addLabelledNode(const QString& label)
{
    auto* node = new T(label);
    node->setLabel(label);
    oxScene->addNode(node);
    return node;
}

} // namespace oxtest
