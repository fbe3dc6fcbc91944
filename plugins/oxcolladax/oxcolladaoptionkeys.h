/*
 * Gives the code that reads or writes the exporter's settings one shared spelling for each key.
 * The strings are what the settings are looked up by, so changing one loses the values stored
 * under the old key.
 */
#pragma once

// The option keys of the COLLADA exporter, as stored in its settings.
namespace OxColladaOptionKeys {
// Each constant is spelled like the string it holds. As constexpr arrays at namespace scope they
// have internal linkage, so several source files can include them without a clash at link time.
constexpr char RunSilent[] = "RunSilent";
constexpr char SparseMorphs[] = "SparseMorphs";
constexpr char ExportProfile[] = "ExportProfile";
constexpr char CopyImagesToFolder[] = "CopyImagesToFolder";
constexpr char InvertAlphaImage[] = "InvertAlphaImage";
constexpr char MergeMaterials[] = "MergeMaterials";
constexpr char WeldGeometry[] = "WeldGeometry";
constexpr char RemoveUnusedVerts[] = "RemoveUnusedVerts";
constexpr char IgnoreInvisibleNodes[] = "IgnoreInvisibleNodes";
constexpr char ExportAnimations[] = "ExportAnimations";
constexpr char AnimationIncludesTransformations[] = "AnimationIncludesTransformations";
constexpr char AnimationsIncludeMorphs[] = "AnimationsIncludeMorphs";
constexpr char UseModifierLists[] = "UseModifierLists";
constexpr char CombineMorphs[] = "CombineMorphs";
constexpr char BakeScale[] = "BakeScale";
constexpr char ImageCopyPath[] = "ImageCopyPath";
constexpr char CombineAlphaImageIntoDiffuse[] = "CombineAlphaImageIntoDiffuse";
constexpr char CombineAlphaImageIntoDiffuseExt[] = "CombineAlphaImageIntoDiffuseExt";
constexpr char MergeFollowingSkeletons[] = "MergeFollowingSkeletons";
constexpr char FaceGroupsInGeometry[] = "FaceGroupsInGeometry";
} // namespace OxColladaOptionKeys
