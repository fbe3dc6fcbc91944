#pragma once

#include <vector>

#include "fasdocobject.h"
#include "fastextconversion.h"

// Parses the numbers of a leaf element's text straight from each chunk into
// a list, which grows as numbers arrive. A number is never split between two
// chunks of a file (the parser context cuts chunks at delimiters).
template <class T> class FASPrimitiveListDirect : public FASDocObject {
public:
    static constexpr size_t MINIMUM_RESERVE = 32;

    FASPrimitiveListDirect(FASImportDocument& importDocument, std::vector<T>& values)
        : FASDocObject(importDocument), m_values(values)
    {
        if (m_values.capacity() < MINIMUM_RESERVE)
            m_values.reserve(MINIMUM_RESERVE);
    }

    bool CharacterData(const char* text, int length) override
    {
        size_t remaining = size_t(length);
        T value{};
        while (FASTextConversion::ReadNumber(text, remaining, value))
            m_values.push_back(value);
        return true;
    }

private:
    std::vector<T>& m_values;
};
