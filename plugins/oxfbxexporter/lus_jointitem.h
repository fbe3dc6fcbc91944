#pragma once

class OxNode;
class OxPoserJointParam;

// A joint parameter and the node whose geometry its weights cover.
struct LuS_JointItem {
    OxPoserJointParam* param = nullptr;
    OxNode* node = nullptr;
};
