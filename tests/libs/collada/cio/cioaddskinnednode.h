#pragma once

#include <gtest/gtest.h>

#include "icio.h"

// Makes `node` a new node of the scene by that name and `instance` its skin
// instance of the skin. Fatal failures end the helper: call it inside
// ASSERT_NO_FATAL_FAILURE.
inline void CioAddSkinnedNode(ICioScene* scene, const char* name, ICioSkin* skin, CioSmartPtr<ICioNode>& node,
                              CioSmartPtr<ICioSkinInstance>& instance)
{
    ASSERT_EQ(scene->CreateNode(name, node.Slot()), CIO_OK);
    ASSERT_EQ(node->CreateSkinInstance(instance.Slot()), CIO_OK);
    ASSERT_EQ(instance->SetSkin(skin), CIO_OK);
}
