#pragma once

#include <map>
#include <string>
#include <vector>

// Typed parameter lists of RenderMan calls: declarations ("uniform float Kd",
// "string shader", "float[2] st") and the values of one call, copied out of
// the caller's arrays so they can be logged, written and rendered.

enum class DlClass { Constant, Uniform, Varying, Vertex, FaceVarying, FaceVertex };
enum class DlType { Float, Integer, String, Color, Point, Vector, Normal, HPoint, Matrix, Pointer };

struct DlDeclaration {
    DlClass storage = DlClass::Uniform;
    DlType type = DlType::Float;
    int arraySize = 1;
    bool valid = false;

    static DlDeclaration parse(const std::string& text, std::string* name = nullptr);
    int componentCount() const; // floats/ints/strings per element times the array size
    bool isFloatLike() const { return type != DlType::Integer && type != DlType::String && type != DlType::Pointer; }
    std::string toString() const;
};

// How many elements each storage class has on one primitive.
struct DlPrimCounts {
    int uniform = 1, varying = 1, vertex = 1, faceVarying = 1, faceVertex = 1;
    int count(DlClass c) const;
};

struct DlParam {
    std::string spelled; // the token exactly as given, e.g. "uniform float Kd"
    std::string name;    // the bare name, e.g. "Kd"
    DlDeclaration decl;
    std::vector<float> floats;
    std::vector<int> ints;
    std::vector<std::string> strings;
    void* pointer = nullptr;

    bool operator==(const DlParam& o) const;
};

// The declared tokens of one context, predeclared with the standard ones.
class DlDeclarations {
public:
    DlDeclarations();
    // Returns false for a declaration that cannot be parsed.
    bool declare(const std::string& name, const std::string& declaration);
    // Resolves a token, inline declaration first; invalid when unknown. In an
    // RiOption or RiAttribute call the scope is its name, and "scope:token"
    // is looked up before the token.
    DlDeclaration lookup(const std::string& token, std::string* name, const std::string& scope = std::string()) const;

private:
    std::map<std::string, DlDeclaration> m_table;
};

class DlParamList {
public:
    std::vector<DlParam> params;

    const DlParam* find(const std::string& name) const;
    float getFloat(const std::string& name, float fallback) const;
    int getInt(const std::string& name, int fallback) const;
    std::string getString(const std::string& name, const std::string& fallback = std::string()) const;
    // Copies n floats (for colours and points) when present.
    bool getFloats(const std::string& name, float* out, int n) const;
    void* getPointer(const std::string& name) const;
};
