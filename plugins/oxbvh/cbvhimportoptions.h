#pragma once

// The choices of a BVH import, kept in the settings group "BVHIO".
struct CBvhImportOptions {
    // Frame rate and range follow the file; else the scene's stay.
    bool adjustScene = true;
    // No X or Z translation of the root.
    bool inPlace = false;
    // The rotation limits of the joints apply while keys are set.
    bool limitRotation = false;

    static CBvhImportOptions load();

    // The settings group and its keys.
    static constexpr char Group[] = "BVHIO";
    static constexpr char AdjustSceneKey[] = "Frame Opt";
    static constexpr char InPlaceKey[] = "InPlace Opt";
    static constexpr char LimitsKey[] = "Limits Opt";
};
