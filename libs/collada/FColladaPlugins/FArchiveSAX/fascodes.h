/*
 * Gives names to the numeric message codes that the readers pass to FUError::Error, and to the
 * profile and node names used for extra data. The codes are grouped by subject and not sorted by
 * value. Each value occurs once across all groups, so a new code has to be compared with the whole
 * list and not just with its own group.
 */
#pragma once

#include <cstdint>

// The kit's message codes the archive reports, spelled once.
namespace FASCode {
constexpr uint32_t MALFORMED_XML = 1;
constexpr uint32_t PARSE_EXCEPTION = 2;
constexpr uint32_t UNEXPECTED_ELEMENT = 3;
constexpr uint32_t MISSING_ELEMENT = 4;
// The asset and contributor readers give this as a warning for a child they have no setter for,
// and reading goes on.
constexpr uint32_t UNKNOWN_ELEMENT_PARSING = 5;
constexpr uint32_t INVALID_URI = 7;
constexpr uint32_t WRITE_FAILED = 8;
// FASAnimationSampler reports this when a source's kind does not fit its slot, such as names given
// for INPUT.
constexpr uint32_t UNEXPECTED_DATA_TYPE = 10;
// Reported by FASAnimationSampler::BuildCurves when the curves would need more values than its
// limit allows; the channel then gets no curves from that call.
constexpr uint32_t SIZE_MISMATCH = 14;
constexpr uint32_t INVALID_IMAGE_FILENAME = 57;
constexpr uint32_t UNKNOWN_ATTRIBUTE = 73;
// A warning from FASCameraCommon, which then leaves the projection as it was.
constexpr uint32_t UNKNOWN_CAMERA_PROJECTION = 88;
constexpr uint32_t UNKNOWN_CAMERA_PARAMETER = 89;
constexpr uint32_t UNKNOWN_LIGHT_TYPE = 92;
constexpr uint32_t UNKNOWN_LIGHT_PARAMETER = 93;
constexpr uint32_t UNKNOWN_IMAGE_ELEMENT = 155;
constexpr uint32_t UNKNOWN_MATERIAL_ELEMENT = 160;
constexpr uint32_t MISSING_MATERIAL_EFFECT = 163;
// FASCamera passes this to CheckElementName together with the expected name "camera".
constexpr uint32_t UNKNOWN_ELEMENT = 165;
// Scene nodes.
constexpr uint32_t MISSING_TARGET_NODE = 195;
constexpr uint32_t EXTERNAL_REFERENCE_UNSUPPORTED = 192;
// Effects.
constexpr uint32_t MISSING_PROPERTY = 9;
constexpr uint32_t UNKNOWN_PARAMETER_CHILD = 21;
constexpr uint32_t UNKNOWN_CODE_TYPE = 46;
constexpr uint32_t MISSING_PROGRAM = 54;
constexpr uint32_t TEXTURE_SAMPLER_NOT_FOUND = 55;
constexpr uint32_t UNKNOWN_TEXTURE_ELEMENT = 58;
constexpr uint32_t MISSING_URI_TARGET = 70;
constexpr uint32_t UNKNOWN_EFFECT_ELEMENT = 133;
constexpr uint32_t UNKNOWN_PROFILE = 134;
constexpr uint32_t CODE_WITHOUT_SID = 135;
// Given for an annotation value whose element is not string, bool, int or float; the annotation's
// type and value then stay unchanged.
constexpr uint32_t UNSUPPORTED_ANNOTATION = 136;
constexpr uint32_t GENERATOR_WITHOUT_REFERENCE = 137;
constexpr uint32_t MODIFIER_WITHOUT_REFERENCE = 138;
constexpr uint32_t EMPTY_SAMPLER_SOURCE = 140;
constexpr uint32_t EMPTY_INIT_FROM = 141;
constexpr uint32_t EMPTY_IMAGE_NAME = 142;
constexpr uint32_t UNNAMED_SHADER = 145;
constexpr uint32_t UNKNOWN_SHADER_STAGE = 146;
constexpr uint32_t UNKNOWN_MATERIAL_PARAMETER = 153;
// Geometry.
constexpr uint32_t GENERIC = 0;
// The animation sampler uses this both for a source that cannot be found and for a sampler that
// ends without inputs or outputs.
constexpr uint32_t MISSING_INPUT = 6;
constexpr uint32_t NO_SPLINE = 12;
constexpr uint32_t UNKNOWN_CONVEX_HULL_OF = 22;
constexpr uint32_t UNKNOWN_MESH_SOURCE = 23;
constexpr uint32_t SETTING_DATA_FAILED = 30;
constexpr uint32_t MISMATCHED_DATA_SIZE = 34;
constexpr uint32_t NO_SPLINE_INTERPOLATION = 35;
constexpr uint32_t UNKNOWN_PH_ELEMENT = 41;
constexpr uint32_t FACE_COUNT_MISMATCH = 42;
constexpr uint32_t SPLINE_INTERPOLATION_COUNT = 62;
constexpr uint32_t SPLINE_INTERPOLATION_STRIDE = 63;
constexpr uint32_t SPLINE_IN_TANGENT_SHAPE = 64;
constexpr uint32_t SPLINE_OUT_TANGENT_SHAPE = 65;
constexpr uint32_t SPLINE_WEIGHTS_SHAPE = 67;
constexpr uint32_t SOURCE_WITHOUT_DATA = 119;
constexpr uint32_t INCOMPATIBLE_STRIDE = 124;
constexpr uint32_t UNSUPPORTED_SPLINE_INTERPOLATION = 132;
// In the animation sampler this covers two cases: an input with an unknown semantic, and a child
// element that is not an input at all.
constexpr uint32_t UNKNOWN_INPUT_SEMANTIC = 158;
constexpr uint32_t LOADED = 199;
// Controllers.
constexpr uint32_t NO_VERTEX_COUNTS = 16;
constexpr uint32_t JOINT_BIND_POSE_MISMATCH = 18;
constexpr uint32_t MISSING_MORPH_BASE = 98;
constexpr uint32_t UNKNOWN_MORPH_INPUT = 99;
constexpr uint32_t MISSING_MORPH_TARGET = 100;
constexpr uint32_t JOINT_INDEX_OUT_OF_BOUNDS = 104;
constexpr uint32_t WEIGHT_INDEX_OUT_OF_BOUNDS = 105;
constexpr uint32_t UNKNOWN_JOINT = 106;
constexpr uint32_t WRITTEN = 200;
// Animations.
constexpr uint32_t SAMPLER_NOT_FOUND = 139;
// Physics.
constexpr uint32_t MISSING_PHYSICS_COMMON_TECHNIQUE = 59;
constexpr uint32_t UNKNOWN_PHYSICS_MATERIAL_ELEMENT = 172;
constexpr uint32_t UNKNOWN_PHYSICS_MODEL_ELEMENT = 173;
constexpr uint32_t NO_RIGID_BODY_PHYSICS_MATERIAL = 177;
constexpr uint32_t MISSING_TECHNIQUE = 60;
constexpr uint32_t MISSING_INSTANCE_TARGET = 78;
constexpr uint32_t MISSING_CONSTRAINT_REFERENCE = 180;
constexpr uint32_t CONSTRAINT_ATTACHMENT_NOT_FOUND = 181;
constexpr uint32_t MISSING_CONSTRAINT_TARGET = 182;
// Force fields.
constexpr uint32_t UNKNOWN_FORCE_FIELD_ELEMENT = 164;
} // namespace FASCode

// Where an entity's note travels: a node of the entity extra's default type.
namespace FASNote {
// The same text as FASKitExtra::PROFILE, so the profile alone does not tell a note from other kit
// values; the node name does.
constexpr const char* PROFILE = "FCOLLADA";
constexpr const char* NODE = "user_properties";
} // namespace FASNote

// The kit's own extra technique, where entity values without a COLLADA
// element travel.
namespace FASKitExtra {
constexpr const char* PROFILE = "FCOLLADA";
constexpr const char* COMPRESSIBLE = "compressible";
} // namespace FASKitExtra
