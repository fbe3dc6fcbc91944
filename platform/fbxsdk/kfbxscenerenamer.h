#pragma once

// How object names are changed for the file version being written. The
// writers keep every name as it is, which is mode None, the only one offered.
class KFbxSceneRenamer {
public:
    enum ERenamingMode : int { None = 0 };
};
