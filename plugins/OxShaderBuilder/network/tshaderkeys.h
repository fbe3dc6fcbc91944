#pragma once

#include <QtGlobal>

// The numberings that the shader builder's block and definition files store;
// every other source uses them by these names.

// The data type of a port; "variable" and "variant" are not shading-language types.
namespace RslType {
enum : qint32 {
    None = 0,
    Float = 1,
    Color = 2,
    Normal = 3,
    Point = 4,
    Vector = 5,
    String = 6,
    Variable = 7,
    Variant = 8,
    Matrix = 9,
    Texture = 10,
    Environment = 11,
    Count = 12
};
}

// The name of each type, as files and dialogs spell it; "unknown" out of range.
const char* rslTypeName(qint32 type);
// The type a variable of each type is declared as; indexed by type 0 to 11.
extern const char* const rslDeclarationTypeNames[RslType::Count];

// The class of the scene property that a parameter output becomes.
namespace PropertyClass {
enum : qint32 { None = 0, Float, Color, Bool, Enum, Image, String, Int, File, Count };
}

const char* propertyClassName(qint32 propertyClass);

namespace PortFlag {
enum : quint32 {
    Required = 0x1,
    GlobalVariable = 0x2,
    NamedArgument = 0x4,
    MacroVariable = 0x8,
    DefaultArgument = 0x40,
    OptionalArgument = 0x80,
    OutputArgument = 0x100,
    Uniform = 0x200,
    Varying = 0x400,
    Mapped = 0x800,
    Hidden = 0x1000,
    Fixed = 0x2000,
    Percent = 0x4000,
    RenderTime = 0x8000,
    Deferred = 0x10000
};
}

// Whether a parameter output may or must have a map. `Mapped` is accepted only
// by the port constructors, which store it as `None` plus the flag `Mapped`.
namespace MappingMode {
enum : qint32 { None = 0, CanMap = 1, MustMap = 2, Mapped = 3 };
}

namespace BlockKind {
enum : qint32 { None = 0, Root, Function, Procedure, UnaryOperator, BinaryOperator, Variable, Macro, Block, RenderTime };
}

const char* blockKindName(qint32 kind);

// The render passes a block takes part in.
namespace PassFlag {
enum : qint32 { Shadow = 1, Beauty = 2, Bake = 4 };
}

// The kind of shader a root block ends; 1 to 10.
namespace RootKind {
enum : qint32 {
    None = 0,
    Surface,
    Light,
    Displacement,
    Volume,
    AtmosphereSub,
    InteriorSub,
    ExteriorSub,
    DisplacementSub,
    ShadowPassSub,
    Imager,
    Count
};
}

// The shading-language keyword of each root kind, indexed by kind 0 to 10.
extern const char* const rootKindKeywords[RootKind::Count];
