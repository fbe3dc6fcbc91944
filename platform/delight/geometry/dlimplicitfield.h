#pragma once

// The interface of a blobby field plug-in: a shared library named by a Blobby's
// field instruction (opcode 1004), found along the "searchpath" "procedural" option.
// It exports DlImplicitFieldNew, which reads the instruction's float and string
// arguments and fills in the field; the renderer calls release once it is done.
extern "C" {

struct DlImplicitField {
    void* data;
    // The field at an object-space point: 1 at the heart of the shape, falling to 0 outside it.
    float (*value)(void* data, const float p[3]);
    // Where the field is not zero: xmin, xmax, ymin, ymax, zmin, zmax.
    void (*bound)(void* data, float box[6]);
    void (*release)(void* data);
};

// Returns 1 with the field filled in, 0 when the arguments do not describe a field.
typedef int (*DlImplicitFieldNewFunction)(int nfloat, const float* floats, int nstring, const char* const* strings,
                                          DlImplicitField* field);
}
