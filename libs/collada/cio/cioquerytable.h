#pragma once

#include <initializer_list>

// The interface names each implementation class answers in QueryInterface,
// in order of comparison, and what it stores for a name it does not answer.
class CioQueryTable {
public:
    enum class Class {
        Document,
        Asset,
        Scene,
        Image,
        CustomSettings,
        AnimatedParameter,
        AnimationCurve,
        Geometry,
        Polygon,
        Polygons,
        Lines,
        LineStrips,
        TriFans,
        TriStrips,
        Float2Source,
        Float3Source,
        IntSource,
        FacetGroup,
        FacetGroupList,
        GeometryInstance,
        GeometryAccumulator,
        GeometrySplitter,
        FigureAccumulator,
        BoneAccumulator,
        MorphAccumulator,
        MorphTarget,
        WeightAccumulator,
        Morph,
        Skin,
        SkinInstance,
        Light,
        LightInstance,
        Camera,
        CameraInstance,
        PoserJoint,
        MorphInstance,
        PoserIKChain,
        Property,
        PropertyLink,
        NodeInstance,
        PoserRig,
        Node,
        Material,
        Transform,
        TranslationTransform,
        RotationTransform,
        ScaleTransform,
        MatrixTransform
    };

    // Compares `name` byte for byte, terminating NUL included, with the
    // class's names; `parts` are the object's parts for those names, in the
    // same order. Stores the match (or null, or nothing) in *out and returns
    // what *out then holds. Takes no reference.
    static void* Answer(Class implementation, const char* name, void** out, std::initializer_list<void*> parts);
};
