#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDENode;
class FCDExtra;

// Reads a COLLADA source element: its array, its accessor and its
// techniques. The handler that creates it owns it and reads the results
// after the element ended.
class OXACOLLADA_EXPORT FASDataSource : public FASDocObject {
public:
    enum Kind { NONE = 0, FLOATS, INTEGERS, NAMES, ID_REFERENCES };

    explicit FASDataSource(FASImportDocument& importDocument);
    ~FASDataSource() override;

    bool DeleteOnPop() override { return false; }
    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

    // Adds copies of the techniques read to the target's default type.
    void CopyExtraInto(FCDExtra* target) const;

    std::string id;
    std::string name;
    Kind kind = NONE;
    std::vector<float> floatValues;
    std::vector<int32_t> intValues;
    std::vector<std::string> stringValues;
    int32_t stride = -1;
    int32_t count = 0;
    int32_t offset = 0;
    // Made for techniques of the source; the creator may take it.
    std::unique_ptr<FCDExtra, void (*)(FCDExtra*)> extra;

private:
    size_t ValueCount() const;
    void ResizeValues(size_t size);
    // Room for the array's count, but no more than its text can hold.
    size_t ReserveFor(const char** attributes) const;
};
