// Runs the COLLADA kit's text readers (numbers read in place, booleans,
// vectors, matrices, dates, URIs, versions, id cleaning, hex and word lists)
// on any bytes, and checks what must hold whatever the input.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fcdentity.h"
#include "fcdobjectwithid.h"
#include "fudaeinterpolation.h"
#include "fudatetime.h"
#include "fustringconversion.h"
#include "fuuri.h"
#include "fuversion.h"

namespace {

void readNumbersInPlace(const uint8_t* data, size_t size)
{
    // An exact-size copy, so that any read past the length is caught.
    std::vector<char> bytes(data, data + size);
    const char* cursor = bytes.data();
    size_t remaining = bytes.size();
    while (remaining > 0) {
        const size_t before = remaining;
        const float value = FUStringConversion::ToFloat(cursor, remaining);
        if (remaining >= before || cursor != bytes.data() + (bytes.size() - remaining))
            __builtin_trap(); // every read advances, pointer and length together
        if (!std::isnan(value) && FUStringConversion::ToFloat(FUStringConversion::ToString(value)) != value &&
            std::fabs(value) > 1.1920929e-7f)
            __builtin_trap(); // the float text reads back to the same float
    }
    cursor = bytes.data();
    remaining = bytes.size();
    while (remaining > 0) {
        FUStringConversion::ToInt32(cursor, remaining);
        if (remaining > 0)
            FUStringConversion::ToUInt32(cursor, remaining);
    }
}

void checkCleaning(const std::string& text)
{
    const std::string id = FCDObjectWithId::CleanId(text);
    const std::string subId = FCDObjectWithId::CleanSubId(text);
    const std::string name = FCDEntity::CleanName(text);
    if (id.size() > 512 || FCDObjectWithId::CleanId(id) != id || FCDObjectWithId::CleanSubId(subId) != subId ||
        FCDEntity::CleanName(name) != name)
        __builtin_trap(); // cleaning is bounded and settles in one pass
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    readNumbersInPlace(data, size);

    const std::string text(reinterpret_cast<const char*>(data), size);
    FUStringConversion::ToBoolean(text.c_str());
    FUStringConversion::ToVector4(text);
    FUStringConversion::ToString(FUStringConversion::ToMatrix(text));
    FUStringConversion::ToAngleAxis(text);
    FUStringConversion::ToStringList(text);
    FUStringConversion::FromHex(text);
    FUDaeInterpolation::FromString(text.c_str());
    FUVersion(text).ToString();

    FUDateTime date;
    if (date.FromString(text))
        date.ToString();

    const FUUri uri(text);
    const FUUri document = FUUri::FromFilePath("/work/scenes/scene.dae");
    const FUUri resolved = uri.Resolve(document);
    uri.ToString();
    uri.GetAbsolutePath();
    resolved.ToRelativeString(document);

    checkCleaning(text);
    return 0;
}
