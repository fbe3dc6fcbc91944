/*
 * Walks two record trees in step and describes the first difference met. recordDifference()
 * compares names, values and nested records, and calls itself for the children; valueDifference()
 * turns one pair of values into Scalar form, and same() decides whether two scalars match. An
 * empty string means equal at every level, so the first non-empty one is handed straight up to the
 * caller.
 */
#include "fbxtreecompare.h"

#include <cmath>
#include <type_traits>

namespace {

// One value reduced to what the comparison needs; kind decides which field counts: text for Text,
// number for Number and Char.
struct Scalar {
    enum Kind { Number, Text, Char, Other } kind = Other;
    double number = 0;
    bool single = false; // a float: compared in single precision
    QByteArray text;
};

Scalar scalar(const FbxValue& value)
{
    return std::visit(
        [](const auto& v) -> Scalar {
            using T = std::decay_t<decltype(v)>;
            Scalar s;
            // char has to be tested before the arithmetic branch, as it is an arithmetic type too.
            // Having its own kind, the char 'A' does not equal the number 65.
            if constexpr (std::is_same_v<T, char>) {
                s.kind = Scalar::Char;
                s.number = v;
            } else if constexpr (std::is_arithmetic_v<T>) {
                s.kind = Scalar::Number;
                s.number = double(v);
                s.single = std::is_same_v<T, float>;
            } else if constexpr (std::is_same_v<T, QByteArray>) {
                s.kind = Scalar::Text;
                s.text = v;
            } else if constexpr (std::is_same_v<T, FbxRaw>) {
                s.kind = Scalar::Text;
                // Raw bytes turn into Base64 text here, so the raw bytes "abc" equal the string
                // "YWJj".
                s.text = v.bytes.toBase64();
            }
            // An array matches no branch and stays Other, which is why valueDifference() asks
            // elements() first.
            return s;
        },
        value);
}

// The elements of an array value, or false for a scalar.
bool elements(const FbxValue& value, std::vector<Scalar>& out)
{
    return std::visit(
        [&out](const auto& v) -> bool {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, QByteArray> || std::is_same_v<T, FbxRaw>) {
                return false;
            } else {
                for (const auto& e : v) {
                    Scalar s;
                    s.kind = Scalar::Number;
                    s.number = double(e);
                    s.single = std::is_same_v<typename T::value_type, float>;
                    out.push_back(s);
                }
                return true;
            }
        },
        value);
}

bool same(const Scalar& a, const Scalar& b)
{
    if (a.kind != b.kind)
        return false;
    if (a.kind == Scalar::Text)
        return a.text == b.text;
    // A NaN written back is still the file's NaN.
    if (std::isnan(a.number) || std::isnan(b.number))
        return std::isnan(a.number) && std::isnan(b.number);
    // 0.1 stored as a float widens to about 0.1000000015, which is not the double 0.1; rounding
    // both sides to float makes them equal.
    if (a.single || b.single)
        return float(a.number) == float(b.number);
    return a.number == b.number;
}

QString valueDifference(const FbxValue& a, const FbxValue& b)
{
    std::vector<Scalar> ea, eb;
    const bool arrayA = elements(a, ea);
    const bool arrayB = elements(b, eb);
    if (arrayA != arrayB)
        return QStringLiteral("an array against a single value");
    if (!arrayA)
        return same(scalar(a), scalar(b)) ? QString() : QStringLiteral("the values differ");
    // Equal sizes let the loop below index both vectors with i.
    if (ea.size() != eb.size())
        return QStringLiteral("arrays of %1 and %2 values").arg(ea.size()).arg(eb.size());
    for (size_t i = 0; i < ea.size(); ++i)
        if (!same(ea[i], eb[i]))
            return QStringLiteral("array element %1 differs").arg(i);
    return QString();
}

QString recordDifference(const FbxRecord& a, const FbxRecord& b, const QString& path)
{
    // The caller's path already carries the child's index, counted from 0: a Model that is the
    // third child of a top record Objects gives "/Objects[2]/Model".
    const QString here = path + '/' + QString::fromUtf8(a.name);
    if (a.name != b.name)
        return here + ": against " + QString::fromUtf8(b.name);
    if (a.values.size() != b.values.size())
        return here + QStringLiteral(": %1 values against %2").arg(a.values.size()).arg(b.values.size());
    for (size_t i = 0; i < a.values.size(); ++i) {
        const QString difference = valueDifference(a.values[i], b.values[i]);
        if (!difference.isEmpty())
            return here + QStringLiteral(" value %1: ").arg(i) + difference;
    }
    if (a.children.size() != b.children.size())
        return here + QStringLiteral(": %1 nested records against %2").arg(a.children.size()).arg(b.children.size());
    // Children are paired by position, so the same records in another order count as a difference.
    for (size_t i = 0; i < a.children.size(); ++i) {
        const QString difference = recordDifference(a.children[i], b.children[i], here + QStringLiteral("[%1]").arg(i));
        if (!difference.isEmpty())
            return difference;
    }
    return QString();
}

} // namespace

QString FbxTreeCompare::difference(const FbxRecord& a, const FbxRecord& b)
{
    return recordDifference(a, b, QString());
}
