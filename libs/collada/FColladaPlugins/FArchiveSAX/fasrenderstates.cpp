/*
 * Builds one table that describes the render states and looks it up in both directions. A state's
 * type number is simply its position in the table: TypeOf turns a name into that number and Get
 * turns the number back into the entry. MakeRenderStates fills the table in a fixed order and
 * RenderStates keeps the single copy that both lookups share. Reordering or inserting entries
 * therefore changes the type numbers of the states behind them.
 */
#include "fasrenderstates.h"

#include <cstring>

#include "faseffectnames.h"

namespace {

// The small lambdas build the entries by kind. In a field, the first member is the child element's
// name, or null if the field has none, and the second is the table of names its value is chosen
// from, or null for a value without such a table.
std::vector<FASRenderState> MakeRenderStates()
{
    using Field = FASRenderState::Field;
    using namespace FASEffectNames;
    // The fields are taken by value and then moved, so the temporary lists passed below are not
    // copied again into the entry.
    const auto value = [](const char* name, std::vector<Field> fields) {
        return FASRenderState{name, FASRenderState::VALUE, std::move(fields)};
    };
    const auto children = [](const char* name, std::vector<Field> fields) {
        return FASRenderState{name, FASRenderState::CHILDREN, std::move(fields)};
    };
    // An indexed state has one field more than its values, to make room for the index:
    // light_position asks for 4 values and gets 5 fields, light_enable asks for 1 and gets 2.
    const auto indexed = [](const char* name, size_t valueCount) {
        return FASRenderState{name, FASRenderState::INDEXED, std::vector<Field>(valueCount + 1, Field{nullptr, nullptr})};
    };
    // Makes a VALUE state of count fields that have neither a child name nor a name table, so only
    // their number tells how much to read: depth_range gets 2.
    const auto numbers = [&value](const char* name, size_t count) {
        return value(name, std::vector<Field>(count, Field{nullptr, nullptr}));
    };
    // The table must come in by reference, because its address is kept in the entry; the address
    // of a by-value copy would dangle once the lambda returns.
    const auto named = [&value](const char* name, const FASNameTable& names) { return value(name, {{nullptr, &names}}); };

    // Positions count from 0 here: alpha_func is type 0, blend_func 1, light_enable 20 and
    // light_spot_exponent 30. The states appended below carry on from 31, so an entry added to
    // this list shifts all of those too.
    std::vector<FASRenderState> states = {
        children("alpha_func", {{"func", &COMPARISONS}, {"value", nullptr}}),
        children("blend_func", {{"src", &BLEND_FACTORS}, {"dest", &BLEND_FACTORS}}),
        children("blend_func_separate", {{"src_rgb", &BLEND_FACTORS},
                                         {"dest_rgb", &BLEND_FACTORS},
                                         {"src_alpha", &BLEND_FACTORS},
                                         {"dest_alpha", &BLEND_FACTORS}}),
        named("blend_equation", EQUATIONS),
        children("blend_equation_separate", {{"rgb", &EQUATIONS}, {"alpha", &EQUATIONS}}),
        children("color_material", {{"face", &FACES}, {"mode", &MATERIALS}}),
        named("cull_face", FACES),
        named("depth_func", COMPARISONS),
        named("fog_mode", FOG_MODES),
        named("fog_coord_src", FOG_COORDINATE_SOURCES),
        named("front_face", FRONT_FACES),
        named("light_model_color_control", LIGHT_MODEL_COLOR_CONTROLS),
        named("logic_op", LOGIC_OPERATIONS),
        children("polygon_mode", {{"face", &FACES}, {"mode", &POLYGON_MODES}}),
        named("shade_model", SHADE_MODELS),
        children("stencil_func", {{"func", &COMPARISONS}, {"ref", nullptr}, {"mask", nullptr}}),
        children("stencil_op", {{"fail", &STENCIL_OPERATIONS}, {"zfail", &STENCIL_OPERATIONS}, {"zpass", &STENCIL_OPERATIONS}}),
        children("stencil_func_separate", {{"front", &COMPARISONS}, {"back", &COMPARISONS}, {"ref", nullptr}, {"mask", nullptr}}),
        children(
            "stencil_op_separate",
            {{"face", &FACES}, {"fail", &STENCIL_OPERATIONS}, {"zfail", &STENCIL_OPERATIONS}, {"zpass", &STENCIL_OPERATIONS}}),
        children("stencil_mask_separate", {{"face", &FACES}, {"mask", nullptr}}),
        indexed("light_enable", 1),
        indexed("light_ambient", 4),
        indexed("light_diffuse", 4),
        indexed("light_specular", 4),
        indexed("light_position", 4),
        indexed("light_constant_attenuation", 1),
        indexed("light_linear_attenuation", 1),
        indexed("light_quadratic_attenuation", 1),
        indexed("light_spot_cutoff", 1),
        indexed("light_spot_direction", 3),
        indexed("light_spot_exponent", 1),
    };
    // These take types 31 (texture1D) to 36 (textureDEPTH), each with an index and one value.
    for (const char* name : {"texture1D", "texture2D", "texture3D", "textureCUBE", "textureRECT", "textureDEPTH"})
        states.push_back(indexed(name, 1));
    // The flags follow as types 37 to 42 in the same order as the textures above, so a texture's
    // flag lies six places after it: texture2D is 32 and texture2D_enable 38. Keep both lists in
    // step.
    for (const char* name : {"texture1D_enable", "texture2D_enable", "texture3D_enable", "textureCUBE_enable",
                             "textureRECT_enable", "textureDEPTH_enable"})
        states.push_back(indexed(name, 1));
    // The last indexed states take types 43 to 46, from texture_env_color to clip_plane_enable.
    states.push_back(indexed("texture_env_color", 4));
    states.push_back(indexed("texture_env_mode", 1));
    states.push_back(indexed("clip_plane", 4));
    states.push_back(indexed("clip_plane_enable", 1));
    // Each pair is a state's name and how many numbers it holds, with no index among them; a
    // matrix has 16, for four rows of four. They become types 47 (blend_color) to 77
    // (stencil_mask).
    const std::pair<const char*, size_t> plain[] = {{"blend_color", 4},
                                                    {"clear_color", 4},
                                                    {"clear_stencil", 1},
                                                    {"clear_depth", 1},
                                                    {"color_mask", 4},
                                                    {"depth_bounds", 2},
                                                    {"depth_mask", 1},
                                                    {"depth_range", 2},
                                                    {"fog_density", 1},
                                                    {"fog_start", 1},
                                                    {"fog_end", 1},
                                                    {"fog_color", 4},
                                                    {"light_model_ambient", 4},
                                                    {"lighting_enable", 1},
                                                    {"line_stipple", 2},
                                                    {"line_width", 1},
                                                    {"material_ambient", 4},
                                                    {"material_diffuse", 4},
                                                    {"material_emission", 4},
                                                    {"material_shininess", 1},
                                                    {"material_specular", 4},
                                                    {"model_view_matrix", 16},
                                                    {"point_distance_attenuation", 3},
                                                    {"point_fade_threshold_size", 1},
                                                    {"point_size", 1},
                                                    {"point_size_min", 1},
                                                    {"point_size_max", 1},
                                                    {"polygon_offset", 2},
                                                    {"projection_matrix", 16},
                                                    {"scissor", 4},
                                                    {"stencil_mask", 1}};
    for (const auto& state : plain)
        states.push_back(numbers(state.first, state.second));
    // Switches with a single value and no index fill the end of the table, types 78
    // (alpha_test_enable) to 107 (stencil_test_enable), which makes 108 entries. A new state
    // appended after these leaves the existing numbers alone.
    for (const char* name : {"alpha_test_enable",
                             "auto_normal_enable",
                             "blend_enable",
                             "color_logic_op_enable",
                             "color_material_enable",
                             "cull_face_enable",
                             "depth_bounds_enable",
                             "depth_clamp_enable",
                             "depth_test_enable",
                             "dither_enable",
                             "fog_enable",
                             "light_model_local_viewer_enable",
                             "light_model_two_side_enable",
                             "line_smooth_enable",
                             "line_stipple_enable",
                             "logic_op_enable",
                             "multisample_enable",
                             "normalize_enable",
                             "point_smooth_enable",
                             "polygon_offset_fill_enable",
                             "polygon_offset_line_enable",
                             "polygon_offset_point_enable",
                             "polygon_smooth_enable",
                             "polygon_stipple_enable",
                             "rescale_normal_enable",
                             "sample_alpha_to_coverage_enable",
                             "sample_alpha_to_one_enable",
                             "sample_coverage_enable",
                             "scissor_test_enable",
                             "stencil_test_enable"})
        states.push_back(numbers(name, 1));
    return states;
}

const std::vector<FASRenderState>& RenderStates()
{
    // Built on the first call and never changed afterwards, so the entry pointers that Get hands
    // out stay valid until the program's statics are destroyed.
    static const std::vector<FASRenderState> states = MakeRenderStates();
    return states;
}

} // namespace

// Gives null for a number past the table. A -1 from TypeOf, converted to uint32_t, becomes
// 4294967295 and so gives null as well.
const FASRenderState* FASRenderState::Get(uint32_t type)
{
    return type < RenderStates().size() ? &RenderStates()[type] : nullptr;
}

// Compares names exactly, case included, one entry after another; the name must not be null.
// "blend_func" gives 1, while "Blend_Func" gives -1.
int32_t FASRenderState::TypeOf(const char* name)
{
    const std::vector<FASRenderState>& states = RenderStates();
    for (size_t i = 0; i < states.size(); ++i)
        if (std::strcmp(states[i].name, name) == 0)
            return int32_t(i);
    // 0 is a real type (alpha_func), so callers must test for a negative result and not for zero.
    return -1;
}
