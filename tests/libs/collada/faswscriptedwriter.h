#pragma once

#include <functional>
#include <string>

#include "faswobject.h"
#include "faswritercontext.h"

// A root writer object whose text is given by the test, with the helpers
// of the writer objects opened up.
class FASWScriptedWriter : public FASWObject {
public:
    explicit FASWScriptedWriter(std::function<void(FASWScriptedWriter&)> script) : m_script(std::move(script)) {}

    void Write() override { m_script(*this); }

    using FASWObject::AddAttribute;
    using FASWObject::AddFloatAttribute;
    using FASWObject::AddIntAttribute;
    using FASWObject::AddText;
    using FASWObject::AddUIntAttribute;
    using FASWObject::CloseElement;
    using FASWObject::OpenElement;
    using FASWObject::OpenTechnique;
    using FASWObject::WriteAccessor;
    using FASWObject::WriteFloatSource;
    using FASWObject::WriteInput;
    using FASWObject::WriteInterpolationSource;
    using FASWObject::WriteIntSource;
    using FASWObject::WriteMatrixSource;
    using FASWObject::WriteNameArray;
    using FASWObject::WriteNameSource;
    using FASWObject::WriteParam;
    using FASWObject::WriteVector3Source;

    // The text the script writes, formatted in a context of its own.
    static std::string Format(std::function<void(FASWScriptedWriter&)> script)
    {
        FASWriterContext context;
        FASWScriptedWriter writer(std::move(script));
        context.WriteObject(writer);
        return context.GetBufferedText();
    }

private:
    std::function<void(FASWScriptedWriter&)> m_script;
};
