#pragma once

#include <deque>
#include <string>

#include "fcdeffectpassbind.h"
#include "fcdobject.h"
#include "fcollada_export.h"
#include "futrackedptr.h"

class FCDEffectCode;

// One shader stage of a pass: the entry name, compiler settings, the code it
// compiles and the bindings of its symbols.
class FCOLLADA_EXPORT FCDEffectPassShader : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDEffectPassShader)
public:
    explicit FCDEffectPassShader(FCDocument* document) : FCDObject(document) {}

    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { SetField(m_name, name); }
    const std::string& GetCompilerTarget() const { return m_compilerTarget; }
    void SetCompilerTarget(const std::string& target) { SetField(m_compilerTarget, target); }
    const std::string& GetCompilerOptions() const { return m_compilerOptions; }
    void SetCompilerOptions(const std::string& options) { SetField(m_compilerOptions, options); }
    bool IsFragmentShader() const { return m_fragment; }
    void SetFragmentShader(bool fragment) { SetField(m_fragment, fragment); }
    FCDEffectCode* GetCode() const { return m_code; }
    void SetCode(FCDEffectCode* code);

    size_t GetBindingCount() const { return m_bindings.size(); }
    FCDEffectPassBind* GetBinding(size_t index) { return &m_bindings.at(index); }
    // A new, empty binding; it stays where it is while others are added.
    FCDEffectPassBind* AddBinding();

private:
    std::string m_name;
    std::string m_compilerTarget;
    std::string m_compilerOptions;
    bool m_fragment = false;
    FUTrackedPtr<FCDEffectCode> m_code;
    std::deque<FCDEffectPassBind> m_bindings;
};
