/*
 * Converts between the numbers in a transform element and the typed transform they describe. While
 * the element is open its text gathers in a buffer shared through the document; EndElement passes
 * that buffer to SetValues, which picks the layout by the transform's type. GetValues lists a
 * transform's numbers in the same order, so the two switch statements must change together.
 */
#include "fastransform.h"

#include "fasattributes.h"
#include "fasimportdocument.h"
#include "fcdtlookat.h"
#include "fcdtmatrix.h"
#include "fcdtquaternion.h"
#include "fcdtrotation.h"
#include "fcdtscale.h"
#include "fcdtskew.h"
#include "fcdttranslation.h"
#include "fustringconversion.h"

namespace {

// Returns exactly `count` values whatever the text holds: surplus numbers are not read and missing
// ones become 0, so "1 2" with a count of 3 gives {1, 2, 0}. The fixed indexes in SetValues depend
// on this length.
std::vector<float> ReadFloats(const std::string& text, size_t count)
{
    std::vector<float> values;
    values.reserve(count);
    const char* cursor = text.data();
    size_t remaining = text.size();
    // ToFloat moves the cursor and lowers the remaining length as it reads; the loop also ends
    // once enough values are held.
    while (remaining > 0 && values.size() < count)
        values.push_back(FUStringConversion::ToFloat(cursor, remaining));
    values.resize(count, 0.0f);
    return values;
}

// The caller must make sure that index first + 2 is inside the list.
FMVector3 VectorAt(const std::vector<float>& values, size_t first)
{
    return FMVector3(values[first], values[first + 1], values[first + 2]);
}

void AppendVector(std::vector<float>& values, const FMVector3& vector)
{
    values.insert(values.end(), {vector.x, vector.y, vector.z});
}

} // namespace

FASTransform::FASTransform(FASImportDocument& importDocument, FCDTransform* transform)
    : FASDocObject(importDocument), m_transform(transform)
{
}

bool FASTransform::BeginElement(const char*, const char** attributes)
{
    const char* sid = FindAttribute(attributes, "sid");
    GetImportDocument().PushSid(sid);
    m_transform->SetSubId(sid != nullptr ? sid : "");
    // The buffer belongs to the document and may still hold text from an earlier element.
    GetImportDocument().GetTextBuffer().clear();
    return true;
}

bool FASTransform::CharacterData(const char* text, int length)
{
    // A SAX parser may deliver one text in several pieces, so they are joined here and converted
    // only at the end tag. Pieces "1" and "2.5" are then read as the single number 12.5.
    GetImportDocument().GetTextBuffer().append(text, size_t(length));
    return true;
}

bool FASTransform::EndElement()
{
    SetValues(m_transform, GetImportDocument().GetTextBuffer());
    // This comes before PopSid so that the transform's own sid is still pushed on the document
    // while the parameter is registered.
    GetImportDocument().RegisterAnimated(&m_transform->GetAnimatedParameter());
    GetImportDocument().PopSid();
    return true;
}

void FASTransform::SetValues(FCDTransform* transform, const std::string& text)
{
    switch (transform->GetType()) {
    case FCDTransform::TRANSLATION:
        static_cast<FCDTTranslation*>(transform)->SetTranslation(VectorAt(ReadFloats(text, 3), 0));
        break;
    case FCDTransform::SCALE:
        static_cast<FCDTScale*>(transform)->SetScale(VectorAt(ReadFloats(text, 3), 0));
        break;
    case FCDTransform::ROTATION: {
        const std::vector<float> v = ReadFloats(text, 4);
        // The axis comes before the angle: "0 1 0 90" gives the axis (0, 1, 0) and the angle 90.
        static_cast<FCDTRotation*>(transform)->SetAngleAxis(FMAngleAxis(VectorAt(v, 0), v[3]));
        break;
    }
    case FCDTransform::QUATERNION: {
        const std::vector<float> v = ReadFloats(text, 4);
        static_cast<FCDTQuaternion*>(transform)->SetQuaternion(FMVector4(v[0], v[1], v[2], v[3]));
        break;
    }
    case FCDTransform::MATRIX: {
        const std::vector<float> v = ReadFloats(text, 16);
        // Value 7, the last of the second row, lands in m[3][1]: column 7 % 4 = 3, row 7 / 4 = 1.
        FMMatrix44 matrix;
        // The element lists the matrix row by row; the kit keeps columns.
        for (size_t i = 0; i < 16; ++i)
            matrix.m[i % 4][i / 4] = v[i];
        static_cast<FCDTMatrix*>(transform)->SetTransform(matrix);
        break;
    }
    case FCDTransform::LOOKAT: {
        const std::vector<float> v = ReadFloats(text, 9);
        FMLookAt lookAt;
        lookAt.eye = VectorAt(v, 0);
        lookAt.target = VectorAt(v, 3);
        lookAt.up = VectorAt(v, 6);
        static_cast<FCDTLookAt*>(transform)->SetLookAt(lookAt);
        break;
    }
    case FCDTransform::SKEW: {
        const std::vector<float> v = ReadFloats(text, 7);
        FMSkew skew;
        skew.angle = v[0];
        skew.rotateAxis = VectorAt(v, 1);
        skew.aroundAxis = VectorAt(v, 4);
        static_cast<FCDTSkew*>(transform)->SetSkew(skew);
        break;
    }
    // A transform of a type without a case keeps the values it had, and the text is ignored.
    default:
        break;
    }
}

// The length follows the type, from 3 for a translation or scale to 16 for a matrix; a type
// without a case gives an empty list.
std::vector<float> FASTransform::GetValues(const FCDTransform* transform)
{
    std::vector<float> values;
    switch (transform->GetType()) {
    case FCDTransform::TRANSLATION:
        AppendVector(values, static_cast<const FCDTTranslation*>(transform)->GetTranslation());
        break;
    case FCDTransform::SCALE:
        AppendVector(values, static_cast<const FCDTScale*>(transform)->GetScale());
        break;
    case FCDTransform::ROTATION: {
        const FMAngleAxis& rotation = static_cast<const FCDTRotation*>(transform)->GetAngleAxis();
        AppendVector(values, rotation.axis);
        values.push_back(rotation.angle);
        break;
    }
    case FCDTransform::QUATERNION: {
        const FMVector4& q = static_cast<const FCDTQuaternion*>(transform)->GetQuaternion();
        values = {q.x, q.y, q.z, q.w};
        break;
    }
    case FCDTransform::MATRIX: {
        const FMMatrix44& matrix = static_cast<const FCDTMatrix*>(transform)->GetTransform();
        // The index mapping of SetValues is used in reverse to list the stored columns row by row:
        // value 3, the end of the first row, comes from m[3][0].
        for (size_t i = 0; i < 16; ++i)
            values.push_back(matrix.m[i % 4][i / 4]);
        break;
    }
    case FCDTransform::LOOKAT: {
        const FMLookAt& lookAt = static_cast<const FCDTLookAt*>(transform)->GetLookAt();
        AppendVector(values, lookAt.eye);
        AppendVector(values, lookAt.target);
        AppendVector(values, lookAt.up);
        break;
    }
    case FCDTransform::SKEW: {
        const FMSkew& skew = static_cast<const FCDTSkew*>(transform)->GetSkew();
        values.push_back(skew.angle);
        AppendVector(values, skew.rotateAxis);
        AppendVector(values, skew.aroundAxis);
        break;
    }
    default:
        break;
    }
    return values;
}
