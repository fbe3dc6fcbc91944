/*
 * Collects a source's values, and the stride, count and offset of its accessor, into public
 * members for the creating handler. The array child appends to the vector that matches kind, and
 * the technique_common child writes through references to stride, count and offset. EndElement
 * runs after both and makes the vector's size equal count times stride, so the results are
 * consistent only once it has returned true.
 */
#include "fasdatasource.h"

#include <algorithm>
#include <cstring>

#include "fasattributes.h"
#include "fascodes.h"
#include "fasdatasourcetechniquecommon.h"
#include "fasextra.h"
#include "fasextratechnique.h"
#include "fasimportdocument.h"
#include "fasparsercontext.h"
#include "fasprimitivedirect.h"
#include "fasprimitivelistdirect.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fuerror.h"

namespace {

// Deleter for the extra member: the object is given up through its own Release, not by delete.
void ReleaseExtra(FCDExtra* extra)
{
    if (extra != nullptr)
        extra->Release();
}

// Copies content, attributes and then children, recursively. The target's own name is not copied:
// the caller sets it when creating the node, as the recursion does with AddChildNode.
void CopyNode(const FCDENode& from, FCDENode* to)
{
    to->SetContent(from.GetContent());
    for (size_t i = 0; i < from.GetAttributeCount(); ++i)
        to->AddAttribute(from.GetAttribute(i).name, from.GetAttribute(i).value);
    for (size_t i = 0; i < from.GetChildNodeCount(); ++i)
        CopyNode(*from.GetChildNode(i), to->AddChildNode(from.GetChildNode(i)->GetName()));
}

} // namespace

FASDataSource::FASDataSource(FASImportDocument& importDocument) : FASDocObject(importDocument), extra(nullptr, &ReleaseExtra) {}

FASDataSource::~FASDataSource() = default;

bool FASDataSource::BeginElement(const char*, const char** attributes)
{
    const char* givenId = FindAttribute(attributes, "id");
    const char* givenName = FindAttribute(attributes, "name");
    id = givenId != nullptr ? givenId : "";
    name = givenName != nullptr ? givenName : "";
    // Pushed even when there is no id, because EndElement pops once for each source.
    GetImportDocument().PushId(givenId);
    return true;
}

size_t FASDataSource::ReserveFor(const char** attributes) const
{
    // Every value takes at least one character and a separator.
    const size_t textRoom = GetParserContext()->GetRemainingInput() / 2 + 1;
    // The count is only a hint from the file: with 400 characters left, a count of 1000000
    // reserves 201 entries. The vector can still grow past that.
    return std::min<size_t>(ReadCountAttribute(attributes), textRoom);
}

bool FASDataSource::ChildElement(const char* element, const char** attributes)
{
    FASImportDocument& document = GetImportDocument();
    if (std::strcmp(element, "float_array") == 0) {
        kind = FLOATS;
        floatValues.reserve(ReserveFor(attributes));
        PushChild(new FASPrimitiveListDirect<float>(document, floatValues));
    } else if (std::strcmp(element, "int_array") == 0) {
        kind = INTEGERS;
        intValues.reserve(ReserveFor(attributes));
        PushChild(new FASPrimitiveListDirect<int32_t>(document, intValues));
    } else if (std::strcmp(element, "Name_array") == 0 || std::strcmp(element, "IDREF_array") == 0) {
        // Only two names reach this line, so the first letter tells them apart.
        kind = element[0] == 'N' ? NAMES : ID_REFERENCES;
        stringValues.reserve(ReserveFor(attributes));
        PushChild(new FASPrimitiveDirect<std::vector<std::string>>(document, stringValues));
    } else if (std::strcmp(element, "technique_common") == 0) {
        PushChild(new FASDataSourceTechniqueCommon(stride, count, offset));
    } else if (std::strcmp(element, "technique") == 0) {
        const char* profile = FASExtra::FindLeadingAttribute(attributes, "profile", GetLineNumber());
        // Made on the first technique and shared by later ones, so a source without techniques
        // keeps a null extra.
        if (!extra)
            extra.reset(new FCDExtra(GetDocument(), nullptr));
        FCDETechnique* technique = extra->GetDefaultType()->AddTechnique(profile != nullptr ? profile : "");
        PushChild(new FASExtraTechnique(document, technique));
    }
    return true;
}

size_t FASDataSource::ValueCount() const
{
    // ID references share the string vector with names. NONE would land there too, but EndElement
    // returns before asking.
    switch (kind) {
    case FLOATS:
        return floatValues.size();
    case INTEGERS:
        return intValues.size();
    default:
        return stringValues.size();
    }
}

// Sizes the vector of the current kind and empties the other two; new entries are zeros or empty
// strings.
void FASDataSource::ResizeValues(size_t size)
{
    floatValues.resize(kind == FLOATS ? size : 0);
    intValues.resize(kind == INTEGERS ? size : 0);
    stringValues.resize(kind == NAMES || kind == ID_REFERENCES ? size : 0);
}

bool FASDataSource::EndElement()
{
    // Comes before the check that may fail, so the id stack is balanced on both ways out.
    GetImportDocument().PopId();
    if (kind == NONE) {
        FUError::Error(FUError::ERROR_LEVEL, FASCode::MISSING_ELEMENT, GetLineNumber());
        return false;
    }
    const size_t values = ValueCount();
    if (count < 0)
        count = 0;
    // A negative stride means none was given, so it is derived: 12 values with count 4 give 3.
    // With 2 values the division gives 0, which is raised to 1.
    if (stride < 0 && count != 0)
        stride = std::max<int32_t>(int32_t(values / size_t(count)), 1);
    else if (count == 0)
        stride = 1;
    // Catches a written stride of 0, which would break the division by stride below.
    if (stride < 1)
        stride = 1;
    // Multiplied in 64 bits, as a product such as 65536 times 65536 does not fit in 32.
    const uint64_t claimed = uint64_t(count) * uint64_t(stride);
    if (claimed != values)
        FUError::Error(FUError::WARNING_LEVEL, FASCode::SIZE_MISMATCH, GetLineNumber());
    // Padding fills what the accessor claims beyond the values read; a claim
    // no input of this size could hold is cut to the values there are.
    if (claimed > std::max<uint64_t>(values, GetParserContext()->GetInputLength()))
        count = int32_t(values / size_t(stride));
    // With 10 values and stride 3, count 4 claims 12 and two zeros are added, while count 3 drops
    // the tenth value. A count of 1000000 in an input of length 5000 was cut to 10 / 3 = 3 above,
    // leaving 9 values.
    ResizeValues(size_t(count) * size_t(stride));
    return true;
}

// The originals stay with this source, so the copies do not depend on its lifetime.
void FASDataSource::CopyExtraInto(FCDExtra* target) const
{
    if (!extra || !extra->HasContent())
        return;
    FCDEType* from = extra->GetDefaultType();
    for (size_t i = 0; i < from->GetTechniqueCount(); ++i) {
        const FCDETechnique* technique = from->GetTechnique(i);
        CopyNode(*technique, target->GetDefaultType()->AddTechnique(technique->GetProfile()));
    }
}
