#pragma once

#include <QString>
#include <QtGlobal>
#include <initializer_list>

class TParameterBlock;
class TRootBlock;
class TShaderBlock;
class TShaderOutput;
class VDShaderDef;
struct ParameterRow;

// Builds the network of one example definition on top of its type's default
// blocks: parameters, catalogue blocks and macro blocks of the example's own,
// wired from left to right into the definition's roots.
class LibraryNetwork {
public:
    explicit LibraryNetwork(VDShaderDef& definition);

    // A parameter of the definition; an existing one of that variable is reused.
    TShaderOutput* parameter(const ParameterRow& row);
    // The parameter of that variable among the definition's defaults; throws when missing.
    TShaderOutput* existingParameter(const char* variable);
    // A float parameter shown in the group "Shader".
    TShaderOutput* floatParameter(const char* variable, const char* label, const char* value);
    // A color parameter from 0..255 components.
    TShaderOutput* colorParameter(const char* variable, const char* label, int red, int green, int blue);
    // A string parameter (texture or map name), empty by default.
    TShaderOutput* textureParameter(const char* variable, const char* label);

    // The result of the catalogue block `index`, its inputs fed in order (null skips one).
    TShaderOutput* catalogue(int index, std::initializer_list<TShaderOutput*> inputs = {});
    // The catalogue block `index` itself, for blocks with several outputs.
    TShaderBlock* catalogueBlock(int index, std::initializer_list<TShaderOutput*> inputs = {});
    // A macro block of the example's own: `code` refers to its inputs as %1%, %2% ...;
    // `globalCode` holds the functions it calls.
    TShaderOutput* macro(const char* name, qint32 resultType, const char* code, std::initializer_list<TShaderOutput*> inputs,
                         const char* globalCode = nullptr);
    // Places an existing block (such as a user block's copy) and feeds its inputs.
    TShaderOutput* place(TShaderBlock* block, std::initializer_list<TShaderOutput*> inputs);

    // Connects `output` to the input `inputIndex` of the definition's root of `rootKind`.
    void setRoot(qint32 rootKind, int inputIndex, TShaderOutput* output);

private:
    TShaderBlock* append(TShaderBlock* block, std::initializer_list<TShaderOutput*> inputs);
    TRootBlock* rootOf(qint32 rootKind);

    VDShaderDef& definition;
    TParameterBlock* parameters;
    int placed = 0;
};
