#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "OxaCollada_export.h"
#include "fasobject.h"

class FCDEffectPassState;

// Reads one render state of a pass. Its attributes and each child element
// are kept as records (name, index, value); at the end they fill the
// state's value block field by field.
class OXACOLLADA_EXPORT FASEffectPassState : public FASObject {
public:
    explicit FASEffectPassState(FCDEffectPassState* state) : m_state(state) {}

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

private:
    struct Record {
        std::string name;
        int32_t index;
        std::string value;
    };

    void AddRecord(const char* name, const char** attributes);
    const Record* FindRecord(const char* name) const;
    // Fields from the first of them on, read from one value text.
    void SetFieldsFromText(size_t first, const std::string& text);

    FCDEffectPassState* m_state;
    std::vector<Record> m_records;
};
