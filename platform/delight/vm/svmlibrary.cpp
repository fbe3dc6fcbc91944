#include "svmlibrary.h"

#include "svmmachine.h"
#include "svmprogram.h"
#include "svmservices.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <regex>

namespace {

using M = SvmMachine;
using In = SvmInstruction;

// The helpers every operation calls for every lane: inline.
inline float* arg(M& m, const In& in, int k, int lane)
{
    const SvmOperand& o = m.operands(in)[k];
    return o.at + size_t(lane) * o.stride;
}

inline int width(M& m, const In& in, int k)
{
    return m.operands(in)[k].width;
}

inline DlVec3 vec(M& m, const In& in, int k, int lane)
{
    const float* f = arg(m, in, k, lane);
    return width(m, in, k) == 1 ? DlVec3(f[0], f[0], f[0]) : DlVec3(f[0], f[1], f[2]);
}

inline void put(M& m, const In& in, int lane, const DlVec3& v)
{
    float* d = arg(m, in, 0, lane);
    d[0] = v.x;
    if (width(m, in, 0) == 3) {
        d[1] = v.y;
        d[2] = v.z;
    }
}

template <typename F> void lanes(M& m, F f)
{
    for (int i = 0; i < m.lanes(); ++i)
        if (m.on(i))
            f(i);
}

// dst[c] = f(a[c], b[c]) for the commonest shapes, the widths fixed: W floats of the
// result, steps 0 for a float operand broadcast over a triple, 1 for a triple; b is
// absent (read as 0) for a unary operation.
template <int W, int StepA, int StepB, bool Unary, typename F> void shaped(M& m, const SvmOperand* o, F f)
{
    static const float kNone = 0;
    for (int i = 0; i < m.lanes(); ++i) {
        if (!m.on(i))
            continue;
        float* d = o[0].at + size_t(i) * o[0].stride;
        const float* a = o[1].at + size_t(i) * o[1].stride;
        const float* b = Unary ? &kNone : o[2].at + size_t(i) * o[2].stride;
        for (int c = 0; c < W; ++c)
            d[c] = f(a[c * StepA], b[c * StepB], 0.0f, 0.0f);
    }
}

// The shaped loop for an instruction's widths; false for a shape it has none for.
template <typename F> bool inShape(M& m, const SvmOperand* o, int n, F f)
{
    if (n < 1 || n > 2)
        return false;
    // A float result reads the first component of every operand, whatever its width.
    const int w = o[0].width;
    const int a = o[1].width, b = n == 2 ? o[2].width : 0;
    if (n == 1 && w == 3 && a == 3)
        shaped<3, 1, 0, true>(m, o, f);
    else if (n == 1 && w == 1)
        shaped<1, 0, 0, true>(m, o, f);
    else if (n == 2 && w == 3 && a == 3 && b == 3)
        shaped<3, 1, 1, false>(m, o, f);
    else if (n == 2 && w == 3 && a == 3 && b == 1)
        shaped<3, 1, 0, false>(m, o, f);
    else if (n == 2 && w == 3 && a == 1 && b == 3)
        shaped<3, 0, 1, false>(m, o, f);
    else if (n == 2 && w == 1)
        shaped<1, 0, 0, false>(m, o, f);
    else
        return false;
    return true;
}

// dst[c] = f(a[c], b[c], ...) with floats broadcast over triples.
// Component c of the result reads only component c of each operand (or a float's one), so
// the result may be one of the operands.
template <typename F> void componentwise(M& m, const In& in, F f)
{
    static const float kNone = 0;
    const SvmOperand* o = m.operands(in);
    const int w = o[0].width;
    const int n = std::min(int(in.args.size()) - 1, 4);
    if (inShape(m, o, n, f))
        return;
    const float* first[4] = {&kNone, &kNone, &kNone, &kNone}; // lane 0's
    int strides[4] = {0, 0, 0, 0};
    int steps[4] = {0, 0, 0, 0}; // 1 for a triple operand, 0 for a float or none
    for (int k = 0; k < n; ++k) {
        first[k] = o[k + 1].at;
        strides[k] = o[k + 1].stride;
        steps[k] = o[k + 1].width == 1 ? 0 : 1;
    }
    lanes(m, [&](int i) {
        float* d = o[0].at + size_t(i) * o[0].stride;
        const float* s[4];
        for (int k = 0; k < 4; ++k)
            s[k] = first[k] + size_t(i) * strides[k];
        for (int c = 0; c < w; ++c)
            d[c] = f(s[0][c * steps[0]], s[1][c * steps[1]], s[2][c * steps[2]], s[3][c * steps[3]]);
    });
}

template <float (*F)(float)> void unary(M& m, const In& in)
{
    componentwise(m, in, [](float a, float, float, float) { return F(a); });
}

#define SVM_UNARY(name, expr)                                                                                                    \
    float name(float x)                                                                                                          \
    {                                                                                                                            \
        return expr;                                                                                                             \
    }

SVM_UNARY(fSin, std::sin(x))
SVM_UNARY(fCos, std::cos(x))
SVM_UNARY(fTan, std::tan(x))
SVM_UNARY(fAsin, std::asin(std::clamp(x, -1.0f, 1.0f)))
SVM_UNARY(fAcos, std::acos(std::clamp(x, -1.0f, 1.0f)))
SVM_UNARY(fAtan, std::atan(x))
SVM_UNARY(fRadians, x* float(M_PI / 180.0))
SVM_UNARY(fDegrees, x* float(180.0 / M_PI))
SVM_UNARY(fExp, std::exp(x))
SVM_UNARY(fAbs, std::fabs(x))
SVM_UNARY(fSign, x > 0 ? 1.0f : (x < 0 ? -1.0f : 0.0f))
SVM_UNARY(fFloor, std::floor(x))
SVM_UNARY(fCeil, std::ceil(x))
SVM_UNARY(fRound, std::round(x))
SVM_UNARY(fNeg, -x)
SVM_UNARY(fNot, x == 0 ? 1.0f : 0.0f)

// Operations that would give NaN or infinity give 0 with one warning per shader.
void guarded(M& m, const In& in, const char* what, float (*f)(float, float, bool&))
{
    bool bad = false;
    componentwise(m, in, [&](float a, float b, float, float) { return f(a, b, bad); });
    if (bad)
        m.warn(std::string(what) + " gives 0");
}

void opDiv(M& m, const In& in)
{
    guarded(m, in, "division by zero", [](float a, float b, bool& bad) {
        if (b == 0) {
            bad = true;
            return 0.0f;
        }
        return a / b;
    });
}

void opMod(M& m, const In& in)
{
    guarded(m, in, "mod by zero", [](float a, float b, bool& bad) {
        if (b == 0) {
            bad = true;
            return 0.0f;
        }
        return a - b * std::floor(a / b);
    });
}

void opSqrt(M& m, const In& in)
{
    guarded(m, in, "sqrt of a negative number", [](float a, float, bool& bad) {
        bad |= a < 0;
        return a < 0 ? 0.0f : std::sqrt(a);
    });
}

void opInverseSqrt(M& m, const In& in)
{
    guarded(m, in, "inversesqrt of a number not above 0", [](float a, float, bool& bad) {
        bad |= a <= 0;
        return a <= 0 ? 0.0f : 1.0f / std::sqrt(a);
    });
}

void opLog(M& m, const In& in)
{
    if (in.args.size() == 3) {
        guarded(m, in, "log of a number not above 0", [](float a, float b, bool& bad) {
            const bool wrong = a <= 0 || b <= 0 || b == 1;
            bad |= wrong;
            return wrong ? 0.0f : std::log(a) / std::log(b);
        });
        return;
    }
    guarded(m, in, "log of a number not above 0", [](float a, float, bool& bad) {
        bad |= a <= 0;
        return a <= 0 ? 0.0f : std::log(a);
    });
}

void opPow(M& m, const In& in)
{
    guarded(m, in, "pow of a negative number", [](float a, float b, bool& bad) {
        const float r = std::pow(a, b);
        if (std::isfinite(r))
            return r;
        bad = true;
        return 0.0f;
    });
}

void opAtan2(M& m, const In& in)
{
    componentwise(m, in, [](float y, float x, float, float) { return std::atan2(y, x); });
}

#define SVM_BINARY(name, expr)                                                                                                   \
    void name(M& m, const In& in)                                                                                                \
    {                                                                                                                            \
        componentwise(m, in, [](float a, float b, float, float) { return expr; });                                               \
    }

SVM_BINARY(opAdd, a + b)
SVM_BINARY(opSub, a - b)
SVM_BINARY(opMul, a* b)
SVM_BINARY(opMin, std::min(a, b))
SVM_BINARY(opMax, std::max(a, b))
SVM_BINARY(opStep, b < a ? 0.0f : 1.0f)
SVM_BINARY(opAnd, (a != 0 && b != 0) ? 1.0f : 0.0f)
SVM_BINARY(opOr, (a != 0 || b != 0) ? 1.0f : 0.0f)

void opClamp(M& m, const In& in)
{
    componentwise(m, in, [](float x, float lo, float hi, float) { return std::min(std::max(x, lo), hi); });
}

void opMix(M& m, const In& in)
{
    componentwise(m, in, [](float a, float b, float t, float) { return a * (1 - t) + b * t; });
}

void opSmoothstep(M& m, const In& in)
{
    componentwise(m, in, [](float lo, float hi, float x, float) {
        if (x <= lo)
            return 0.0f;
        if (x >= hi)
            return 1.0f;
        const float t = (x - lo) / (hi - lo);
        return t * t * (3 - 2 * t);
    });
}

// filterstep(edge, s1, s2): the share of the box from s1 to s2 that lies at or
// above the edge; an empty box is a plain step.
float filteredStep(float edge, float s1, float s2)
{
    if (s2 <= s1)
        return s1 < edge ? 0.0f : 1.0f;
    return std::clamp((s2 - edge) / (s2 - s1), 0.0f, 1.0f);
}

void opFilterstep(M& m, const In& in)
{
    componentwise(m, in, [](float edge, float s1, float s2, float) { return filteredStep(edge, s1, s2); });
}

// Comparisons of equal-width values; triples are equal when every component is.
template <bool (*F)(float, float)> void compare(M& m, const In& in)
{
    const int wa = width(m, in, 1), wb = width(m, in, 2);
    const int w = std::max(wa, wb);
    lanes(m, [&](int i) {
        const float* a = arg(m, in, 1, i);
        const float* b = arg(m, in, 2, i);
        bool all = true;
        for (int c = 0; c < w; ++c)
            all &= F(a[wa == 1 ? 0 : c], b[wb == 1 ? 0 : c]);
        *arg(m, in, 0, i) = all ? 1.0f : 0.0f;
    });
}

bool fEq(float a, float b)
{
    return a == b;
}
bool fLt(float a, float b)
{
    return a < b;
}
bool fGt(float a, float b)
{
    return a > b;
}
bool fLe(float a, float b)
{
    return a <= b;
}
bool fGe(float a, float b)
{
    return a >= b;
}

void opNe(M& m, const In& in)
{
    compare<fEq>(m, in);
    lanes(m, [&](int i) { *arg(m, in, 0, i) = 1 - *arg(m, in, 0, i); });
}

void opStringEq(M& m, const In& in)
{
    lanes(m, [&](int i) { *arg(m, in, 0, i) = m.text(in.args[1], i) == m.text(in.args[2], i) ? 1.0f : 0.0f; });
}

void opStringNe(M& m, const In& in)
{
    lanes(m, [&](int i) { *arg(m, in, 0, i) = m.text(in.args[1], i) != m.text(in.args[2], i) ? 1.0f : 0.0f; });
}

void opDot(M& m, const In& in)
{
    lanes(m, [&](int i) { *arg(m, in, 0, i) = dlDot(vec(m, in, 1, i), vec(m, in, 2, i)); });
}

void opCross(M& m, const In& in)
{
    lanes(m, [&](int i) { put(m, in, i, dlCross(vec(m, in, 1, i), vec(m, in, 2, i))); });
}

void opLength(M& m, const In& in)
{
    lanes(m, [&](int i) { *arg(m, in, 0, i) = dlLength(vec(m, in, 1, i)); });
}

void opDistance(M& m, const In& in)
{
    lanes(m, [&](int i) { *arg(m, in, 0, i) = dlLength(vec(m, in, 1, i) - vec(m, in, 2, i)); });
}

void opDepth(M& m, const In& in)
{
    lanes(m, [&](int i) { *arg(m, in, 0, i) = m.services().depth(vec(m, in, 1, i)); });
}

void opNormalize(M& m, const In& in)
{
    lanes(m, [&](int i) { put(m, in, i, dlNormalize(vec(m, in, 1, i))); });
}

void opFaceforward(M& m, const In& in)
{
    lanes(m, [&](int i) {
        const DlVec3 n = vec(m, in, 1, i), I = vec(m, in, 2, i);
        const DlVec3 ng = in.args.size() > 3 ? vec(m, in, 3, i) : m.point(i).Ng;
        put(m, in, i, dlDot(I, ng) > 0 ? -n : n);
    });
}

void opReflect(M& m, const In& in)
{
    lanes(m, [&](int i) {
        const DlVec3 I = vec(m, in, 1, i), n = vec(m, in, 2, i);
        put(m, in, i, I - n * (2 * dlDot(I, n)));
    });
}

DlVec3 refracted(const DlVec3& I, const DlVec3& n, float eta)
{
    const float idotn = dlDot(I, n);
    const float k = 1 - eta * eta * (1 - idotn * idotn);
    return k < 0 ? DlVec3() : I * eta - n * (eta * idotn + std::sqrt(k));
}

void opRefract(M& m, const In& in)
{
    lanes(m, [&](int i) { put(m, in, i, refracted(vec(m, in, 1, i), vec(m, in, 2, i), *arg(m, in, 3, i))); });
}

void putTriple(float* d, const DlVec3& v)
{
    d[0] = v.x;
    d[1] = v.y;
    d[2] = v.z;
}

// fresnel(I, N, eta, Kr, Kt[, R, T]): the unpolarised Fresnel reflectance Kr of a dielectric
// and Kt = 1 - Kr, eta being the ratio of the index on I's side to the one entered; R and T
// are the unit reflected and refracted directions (T is 0 past the critical angle, where
// Kr is 1). N is turned to face I so that a ray leaving the inside works too.
void opFresnel(M& m, const In& in)
{
    lanes(m, [&](int i) {
        const DlVec3 I = dlNormalize(vec(m, in, 0, i));
        DlVec3 n = dlNormalize(vec(m, in, 1, i));
        if (dlDot(I, n) > 0)
            n = -n;
        const float eta = *arg(m, in, 2, i);
        const float cosI = -dlDot(I, n);
        const float k = 1 - eta * eta * (1 - cosI * cosI);
        float kr = 1;
        if (k >= 0) {
            const float cosT = std::sqrt(k);
            const float rs = (eta * cosI - cosT) / (eta * cosI + cosT);
            const float rp = (eta * cosT - cosI) / (eta * cosT + cosI);
            kr = std::isfinite(rs) && std::isfinite(rp) ? 0.5f * (rs * rs + rp * rp) : 1.0f;
        }
        *arg(m, in, 3, i) = kr;
        *arg(m, in, 4, i) = 1 - kr;
        if (in.args.size() > 6) {
            putTriple(arg(m, in, 5, i), I - n * (2 * dlDot(I, n)));
            putTriple(arg(m, in, 6, i), k >= 0 ? dlNormalize(refracted(I, n, eta)) : DlVec3());
        }
    });
}

// A triple or matrix built from its components.
void opBuild(M& m, const In& in)
{
    const int n = int(in.args.size()) - 1;
    lanes(m, [&](int i) {
        float* d = arg(m, in, 0, i);
        for (int k = 0; k < n; ++k)
            d[k] = *arg(m, in, k + 1, i);
    });
}

int clampedIndex(M& m, float index, int count)
{
    const int k = int(std::floor(index));
    if (k >= 0 && k < count)
        return k;
    m.warn("index outside 0.." + std::to_string(count - 1) + ", clamped");
    return std::clamp(k, 0, count - 1);
}

// dst = src[index]: a component of a triple or matrix, or an element of an array.
void opElement(M& m, const In& in)
{
    const SvmRegister& src = m.reg(in.args[1]);
    const int stride = src.length > 0 ? std::max(1, svmWidth(src.type)) : 1;
    const int count = src.length > 0 ? src.length : svmWidth(src.type);
    lanes(m, [&](int i) {
        const int k = clampedIndex(m, *arg(m, in, 2, i), count);
        if (src.type == SvmType::String) {
            m.text(in.args[0], i) = m.texts(in.args[1], i)[k];
            return;
        }
        std::copy(arg(m, in, 1, i) + k * stride, arg(m, in, 1, i) + (k + 1) * stride, arg(m, in, 0, i));
    });
}

// dst[index] = value.
void opSetElement(M& m, const In& in)
{
    const SvmRegister& dst = m.reg(in.args[0]);
    const int stride = dst.length > 0 ? std::max(1, svmWidth(dst.type)) : 1;
    const int count = dst.length > 0 ? dst.length : svmWidth(dst.type);
    lanes(m, [&](int i) {
        const int k = clampedIndex(m, *arg(m, in, 1, i), count);
        if (dst.type == SvmType::String) {
            m.texts(in.args[0], i)[k] = m.text(in.args[2], i);
            return;
        }
        const float* v = arg(m, in, 2, i);
        const int w = width(m, in, 2);
        for (int c = 0; c < stride; ++c)
            arg(m, in, 0, i)[k * stride + c] = v[w == 1 ? 0 : c];
    });
}

DlMatrix matrixOf(const float* f)
{
    DlMatrix mx;
    std::copy(f, f + 16, &mx.m[0][0]);
    return mx;
}

void putMatrix(float* d, const DlMatrix& mx)
{
    std::copy(&mx.m[0][0], &mx.m[0][0] + 16, d);
}

void opMatrixMul(M& m, const In& in)
{
    lanes(m, [&](int i) { putMatrix(arg(m, in, 0, i), matrixOf(arg(m, in, 1, i)) * matrixOf(arg(m, in, 2, i))); });
}

void opMatrixDiv(M& m, const In& in)
{
    lanes(m, [&](int i) { putMatrix(arg(m, in, 0, i), matrixOf(arg(m, in, 1, i)) * matrixOf(arg(m, in, 2, i)).inverse()); });
}

// The matrix from space a to space b ("current" is camera space).
bool spaceMatrix(M& m, const std::string& from, const std::string& to, DlMatrix& out)
{
    DlMatrix fromCamera, toCamera;
    const SvmServices& services = m.services();
    if (!services.spaceToCamera(from, fromCamera) || !services.spaceToCamera(to, toCamera)) {
        m.warn("unknown coordinate system \"" + (services.spaceToCamera(from, fromCamera) ? to : from) + "\"");
        return false;
    }
    out = fromCamera * toCamera.inverse();
    return true;
}

enum class TransformKind { Point, Vector, Normal };

DlVec3 applyTransform(const DlMatrix& mx, const DlVec3& v, TransformKind kind)
{
    switch (kind) {
    case TransformKind::Point:
        return mx.point(v);
    case TransformKind::Vector:
        return mx.vector(v);
    case TransformKind::Normal:
        return mx.inverse().normalByInverse(v);
    }
    return v;
}

// transform(to, p), transform(from, to, p) and transform(m, p) with the matrix form for the
// last argument but one.
template <TransformKind K> void opTransform(M& m, const In& in)
{
    const int n = int(in.args.size());
    const bool byMatrix = m.reg(in.args[size_t(n - 2)]).type == SvmType::Matrix;
    lanes(m, [&](int i) {
        DlMatrix mx;
        bool ok = true;
        if (byMatrix && n == 3)
            mx = matrixOf(arg(m, in, 1, i));
        else if (byMatrix) {
            DlMatrix toFrom;
            ok = spaceMatrix(m, m.text(in.args[1], i), "current", toFrom);
            mx = toFrom * matrixOf(arg(m, in, 2, i));
        } else if (n == 3)
            ok = spaceMatrix(m, "current", m.text(in.args[1], i), mx);
        else
            ok = spaceMatrix(m, m.text(in.args[1], i), m.text(in.args[2], i), mx);
        const DlVec3 v = vec(m, in, n - 1, i);
        put(m, in, i, ok ? applyTransform(mx, v, K) : v);
    });
}

// A space's matrix: matrix "space" (1) as a cast, or the transform to it.
void opSpaceMatrix(M& m, const In& in)
{
    lanes(m, [&](int i) {
        DlMatrix mx;
        spaceMatrix(m, m.text(in.args[1], i), "current", mx);
        putMatrix(arg(m, in, 0, i), matrixOf(arg(m, in, 2, i)) * mx);
    });
}

DlVec3 hsvToRgb(const DlVec3& c)
{
    const float h = (c.x - std::floor(c.x)) * 6, s = c.y, v = c.z;
    const int k = int(h) % 6;
    const float f = h - std::floor(h);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    const DlVec3 table[6] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    return table[k];
}

DlVec3 rgbToHsv(const DlVec3& c)
{
    const float mx = std::max({c.x, c.y, c.z}), mn = std::min({c.x, c.y, c.z});
    const float d = mx - mn;
    float h = 0;
    if (d > 0) {
        if (mx == c.x)
            h = (c.y - c.z) / d;
        else if (mx == c.y)
            h = 2 + (c.z - c.x) / d;
        else
            h = 4 + (c.x - c.y) / d;
        h /= 6;
        if (h < 0)
            h += 1;
    }
    return {h, mx > 0 ? d / mx : 0, mx};
}

DlVec3 colorSpace(M& m, const std::string& space, const DlVec3& c, bool toRgb)
{
    if (space == "rgb")
        return c;
    if (space == "hsv")
        return toRgb ? hsvToRgb(c) : rgbToHsv(c);
    m.warn("unknown colour space \"" + space + "\"");
    return c;
}

// ctransform(to, c) and ctransform(from, to, c); a colour cast "space" (...) is ctransform(space, "rgb", c).
void opColorTransform(M& m, const In& in)
{
    const int n = int(in.args.size());
    lanes(m, [&](int i) {
        DlVec3 c = vec(m, in, n - 1, i);
        if (n == 4)
            c = colorSpace(m, m.text(in.args[1], i), c, true);
        put(m, in, i, colorSpace(m, m.text(in.args[size_t(n - 2)], i), c, false));
    });
}

void opColorFromSpace(M& m, const In& in)
{
    lanes(m, [&](int i) { put(m, in, i, colorSpace(m, m.text(in.args[1], i), vec(m, in, 2, i), true)); });
}

void opAmbient(M& m, const In& in)
{
    lanes(m, [&](int i) {
        DlVec3 sum;
        for (const DlLightSample& s : m.lightSamples(i))
            if (s.ambient)
                sum += s.Cl;
        put(m, in, i, sum);
    });
}

void opDiffuse(M& m, const In& in)
{
    lanes(m, [&](int i) {
        const DlVec3 n = dlNormalize(vec(m, in, 1, i));
        DlVec3 sum;
        for (const DlLightSample& s : m.lightSamples(i))
            if (!s.ambient)
                sum += s.Cl * std::max(0.0f, dlDot(n, s.L));
        put(m, in, i, sum);
    });
}

float specularBrdf(const DlVec3& L, const DlVec3& n, const DlVec3& V, float roughness)
{
    const float ndoth = dlDot(n, dlNormalize(L + V));
    return ndoth > 0 ? dlPower(ndoth, 1.0f / std::max(roughness, 1e-4f)) : 0.0f;
}

void opSpecular(M& m, const In& in)
{
    lanes(m, [&](int i) {
        const DlVec3 n = dlNormalize(vec(m, in, 1, i)), V = dlNormalize(vec(m, in, 2, i));
        const float roughness = *arg(m, in, 3, i);
        DlVec3 sum;
        for (const DlLightSample& s : m.lightSamples(i))
            if (!s.ambient && dlDot(n, s.L) > 0)
                sum += s.Cl * specularBrdf(s.L, n, V, roughness);
        put(m, in, i, sum);
    });
}

void opSpecularBrdf(M& m, const In& in)
{
    lanes(m, [&](int i) {
        const float f = specularBrdf(dlNormalize(vec(m, in, 1, i)), dlNormalize(vec(m, in, 2, i)), dlNormalize(vec(m, in, 3, i)),
                                     *arg(m, in, 4, i));
        put(m, in, i, {f, f, f});
    });
}

void opPhong(M& m, const In& in)
{
    lanes(m, [&](int i) {
        const DlVec3 n = dlNormalize(vec(m, in, 1, i)), V = dlNormalize(vec(m, in, 2, i));
        const float size = *arg(m, in, 3, i);
        const DlVec3 R = -V + n * (2 * dlDot(n, V)); // V mirrored about N
        DlVec3 sum;
        for (const DlLightSample& s : m.lightSamples(i))
            if (!s.ambient && dlDot(n, s.L) > 0)
                sum += s.Cl * std::pow(std::max(0.0f, dlDot(R, s.L)), size);
        put(m, in, i, sum);
    });
}

// A latitude-longitude map with +z up. Longitude (from +x towards +y) runs along s, the
// angle from +z along t, so the top row looks up; filtered over swidth by twidth.
DlVec3 environmentColor(M& m, const std::string& map, const DlVec3& direction, float swidth = 0, float twidth = 0)
{
    const DlVec3 d = dlNormalize(direction);
    const float s = float((std::atan2(d.y, d.x) + M_PI) / (2 * M_PI));
    const float t = float(std::acos(std::clamp(d.z, -1.0f, 1.0f)) / M_PI);
    return m.services().filteredTexture(map, s, t, swidth, twidth);
}

// The float value of the optional parameter `key` among the name-value pairs from
// argument first on; fallback when it is not given.
float floatParameter(M& m, const In& in, size_t first, int lane, const char* key, float fallback)
{
    for (size_t k = first; k + 1 < in.args.size(); k += 2) {
        const SvmRegister& name = m.reg(in.args[k]);
        const SvmRegister& value = m.reg(in.args[k + 1]);
        if (name.type == SvmType::String && name.length == 0 && value.type == SvmType::Float && value.length == 0 &&
            m.text(in.args[k], lane) == key)
            fallback = *m.floats(in.args[k + 1], lane);
    }
    return fallback;
}

// shadow(name, P[, parameters]): a "bias" parameter below 0 leaves the render's own.
void opShadow(M& m, const In& in)
{
    lanes(m, [&](int i) {
        const float bias = floatParameter(m, in, 3, i, "bias", -1);
        const float f = m.services().shadow(m.text(in.args[1], i), vec(m, in, 2, i), bias);
        put(m, in, i, {f, f, f});
    });
}

void opTrace(M& m, const In& in)
{
    lanes(m, [&](int i) {
        DlShadingPoint sp = m.point(i);
        sp.P = vec(m, in, 1, i);
        put(m, in, i, m.services().trace(sp, dlNormalize(vec(m, in, 2, i))));
    });
}

// transmission(from, to): white where nothing blocks the way, black where something does;
// surfaces count as opaque.
void opTransmission(M& m, const In& in)
{
    lanes(m, [&](int i) {
        const bool clear = m.services().visible(vec(m, in, 1, i), vec(m, in, 2, i));
        put(m, in, i, clear ? DlVec3(1, 1, 1) : DlVec3());
    });
}

// The k-th of n directions spread cosine-weighted over the hemisphere around unit n: a
// fixed spiral over the disc beneath it, so that renders do not flicker.
DlVec3 hemisphereDirection(const DlVec3& n, int k, int count)
{
    const DlVec3 helper = std::fabs(n.x) < 0.9f ? DlVec3(1, 0, 0) : DlVec3(0, 1, 0);
    const DlVec3 a = dlNormalize(dlCross(n, helper)), b = dlCross(n, a);
    const float r = std::sqrt((k + 0.5f) / count), angle = 2.39996323f * k;
    const float x = r * std::cos(angle), y = r * std::sin(angle), z = std::sqrt(std::max(0.0f, 1 - r * r));
    return a * x + b * y + n * z;
}

int sampleCount(M& m, const In& in, int lane)
{
    return std::clamp(int(*arg(m, in, 3, lane)), 1, 1024);
}

// occlusion(P, N, samples[, ...]): the share of rays over the hemisphere around N that
// something blocks within kOcclusionDistance.
void opOcclusion(M& m, const In& in)
{
    constexpr float kOcclusionDistance = 1e3f;
    lanes(m, [&](int i) {
        const DlVec3 p = vec(m, in, 1, i), n = dlNormalize(vec(m, in, 2, i));
        const int samples = sampleCount(m, in, i);
        int blocked = 0;
        for (int k = 0; k < samples; ++k)
            blocked += !m.services().visible(p, p + hemisphereDirection(n, k, samples) * kOcclusionDistance);
        *arg(m, in, 0, i) = float(blocked) / float(samples);
    });
}

// indirectdiffuse(P, N, samples[, ...]): the mean colour seen along rays over the
// hemisphere around N, as deep as trace goes.
void opIndirectDiffuse(M& m, const In& in)
{
    lanes(m, [&](int i) {
        DlShadingPoint sp = m.point(i);
        sp.P = vec(m, in, 1, i);
        const DlVec3 n = dlNormalize(vec(m, in, 2, i));
        const int samples = sampleCount(m, in, i);
        DlVec3 sum;
        for (int k = 0; k < samples; ++k)
            sum += m.services().trace(sp, hemisphereDirection(n, k, samples));
        put(m, in, i, sum / float(samples));
    });
}

// indirectdiffuse(envmap, N): the mean of the environment map over the hemisphere
// around N, the light it would give a diffuse surface facing N.
void opIndirectDiffuseMap(M& m, const In& in)
{
    constexpr int kMapSamples = 32;
    lanes(m, [&](int i) {
        const std::string& map = m.text(in.args[1], i);
        const DlVec3 n = dlNormalize(vec(m, in, 2, i));
        DlVec3 sum;
        for (int k = 0; k < kMapSamples; ++k)
            sum += environmentColor(m, map, hemisphereDirection(n, k, kMapSamples));
        put(m, in, i, sum / float(kMapSamples));
    });
}

// printf-style formatting: %f %d %s %c %p %m %%, one argument each.
std::string formatText(M& m, const In& in, int first, int lane)
{
    const std::string& pattern = m.text(in.args[size_t(first)], lane);
    std::string out;
    size_t next = size_t(first) + 1;
    char buffer[64];
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char ch = pattern[i];
        if (ch != '%' || i + 1 >= pattern.size()) {
            out += ch;
            continue;
        }
        const char f = pattern[++i];
        if (f == '%' || next >= in.args.size()) {
            out += f == '%' ? "%" : "";
            continue;
        }
        const SvmRegister& r = m.reg(in.args[next]);
        if (r.type == SvmType::String) {
            out += m.text(in.args[next], lane);
        } else {
            const float* v = m.floats(in.args[next], lane);
            const int w = svmWidth(r.type);
            for (int c = 0; c < w; ++c) {
                std::snprintf(buffer, sizeof buffer, f == 'd' ? "%.0f" : "%g", double(v[c]));
                out += (c ? " " : "") + std::string(buffer);
            }
        }
        ++next;
    }
    return out;
}

void opFormat(M& m, const In& in)
{
    lanes(m, [&](int i) { m.text(in.args[0], i) = formatText(m, in, 1, i); });
}

void opPrintf(M& m, const In& in)
{
    lanes(m, [&](int i) {
        if (i < m.shadedLanes())
            m.services().print(formatText(m, in, 0, i));
    });
}

// bake(file, s, t, value): a sample at (s, t) of the file's texture; neighbours run only
// for derivatives bake nothing.
void opBake(M& m, const In& in)
{
    lanes(m, [&](int i) {
        if (i >= m.shadedLanes())
            return;
        const DlVec3 c = vec(m, in, 3, i);
        m.services().bake(m.text(in.args[0], i), {*arg(m, in, 1, i), *arg(m, in, 2, i), c.x, c.y, c.z});
    });
}

void opConcat(M& m, const In& in)
{
    lanes(m, [&](int i) {
        std::string out;
        for (size_t k = 1; k < in.args.size(); ++k)
            out += m.text(in.args[k], i);
        m.text(in.args[0], i) = out;
    });
}

void opMatch(M& m, const In& in)
{
    lanes(m, [&](int i) {
        bool found = false;
        try {
            found = std::regex_search(m.text(in.args[2], i), std::regex(m.text(in.args[1], i), std::regex::extended));
        } catch (const std::regex_error&) {
            m.warn("match: bad pattern \"" + m.text(in.args[1], i) + "\"");
        }
        *arg(m, in, 0, i) = found ? 1.0f : 0.0f;
    });
}

// Asking the renderer or another shader for a named value: 1 with the output written when
// the value is known, 0 with the output left as it was otherwise.

// lightsource(name, variable) inside illuminance: a parameter of the light being visited.
void opLightSource(M& m, const In& in)
{
    lanes(m, [&](int i) {
        const DlLightSample* sample = m.currentLightSample(i);
        bool found = false;
        if (sample && sample->parameters) {
            const auto it = sample->parameters->find(m.text(in.args[1], i));
            found = it != sample->parameters->end() && m.handOver(in.args[2], i, it->second);
        }
        *arg(m, in, 0, i) = found ? 1.0f : 0.0f;
    });
}

const DlShaderValues* surfaceValues(const DlShaderMessages& m)
{
    return m.surface ? &*m.surface : nullptr;
}
const DlShaderValues* displacementValues(const DlShaderMessages& m)
{
    return m.displacement ? &*m.displacement : nullptr;
}
const DlShaderValues* atmosphereValues(const DlShaderMessages& m)
{
    return m.atmosphere;
}
const DlShaderValues* incidentValues(const DlShaderMessages& m)
{
    return m.incident;
}
const DlShaderValues* oppositeValues(const DlShaderMessages& m)
{
    return m.opposite;
}

// surface(name, variable), displacement(...), atmosphere(...), incident(...), opposite(...):
// a parameter of another shader of the point, as it left it; a volume still to run answers
// its bound parameters, a shader absent or not yet run 0.
template <const DlShaderValues* (*Stage)(const DlShaderMessages&)> void opMessage(M& m, const In& in)
{
    lanes(m, [&](int i) {
        const DlShaderMessages* messages = m.point(i).messages;
        const DlShaderValues* values = messages ? Stage(*messages) : nullptr;
        bool found = false;
        if (values) {
            const auto it = values->find(m.text(in.args[1], i));
            found = it != values->end() && m.handOver(in.args[2], i, it->second);
        }
        *arg(m, in, 0, i) = found ? 1.0f : 0.0f;
    });
}

void opRendererInfo(M& m, const In& in)
{
    const DlShaderValues info = {
        {"renderer", {{}, {"nuvora"}}}, {"version", {{1, 0, 0, 0}, {}}}, {"versionstring", {{}, {"1.0.0"}}}};
    lanes(m, [&](int i) {
        const auto it = info.find(m.text(in.args[1], i));
        *arg(m, in, 0, i) = it != info.end() && m.handOver(in.args[2], i, it->second) ? 1.0f : 0.0f;
    });
}

// option(name, variable) and attribute(name, variable): what the renderer holds.
template <bool (SvmServices::*Query)(const std::string&, DlShaderValue&) const> void opAsk(M& m, const In& in)
{
    lanes(m, [&](int i) {
        DlShaderValue value;
        const bool found = (m.services().*Query)(m.text(in.args[1], i), value) && m.handOver(in.args[2], i, value);
        *arg(m, in, 0, i) = found ? 1.0f : 0.0f;
    });
}

// textureinfo(file, name, variable).
void opTextureInfo(M& m, const In& in)
{
    lanes(m, [&](int i) {
        DlShaderValue value;
        const bool found =
            m.services().textureInfo(m.text(in.args[1], i), m.text(in.args[2], i), value) && m.handOver(in.args[3], i, value);
        *arg(m, in, 0, i) = found ? 1.0f : 0.0f;
    });
}

void opRayInfo(M& m, const In& in)
{
    const bool fits = m.reg(in.args[2]).type == SvmType::Float && m.reg(in.args[2]).length == 0;
    lanes(m, [&](int i) {
        const bool known = fits && m.text(in.args[1], i) == "depth";
        if (known)
            *arg(m, in, 2, i) = float(m.point(i).depth);
        *arg(m, in, 0, i) = known ? 1.0f : 0.0f;
    });
}

// random(): uniform in [0, 1) per component, a fresh value at every call and lane.
void opRandom(M& m, const In& in)
{
    thread_local std::minstd_rand generator;
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    lanes(m, [&](int i) {
        float* d = arg(m, in, 0, i);
        for (int c = 0; c < width(m, in, 0); ++c)
            d[c] = std::min(uniform(generator), 0.99999994f);
    });
}

// No photon maps are built: photonmap gives no light.
void opPhotonMap(M& m, const In& in)
{
    lanes(m, [&](int i) { put(m, in, i, {}); });
}

// No subsurface pre-pass runs: subsurface gives no light.
void opSubsurface(M& m, const In& in)
{
    lanes(m, [&](int i) { put(m, in, i, {}); });
}

// The change of argument k per unit of u (axis 0) or v (axis 1) between a lane and its
// grid neighbour; zero without one. A neighbour outside the running mask holds an older
// value: derivatives inside varying conditionals are undefined, as in the language.
DlVec3 derivative(M& m, const In& in, int k, int lane, int axis)
{
    float sign = 1;
    const int other = m.neighbour(lane, axis, sign);
    if (other < 0)
        return {};
    const DlShadingPoint& a = m.point(lane);
    const DlShadingPoint& b = m.point(other);
    const float dparam = axis == 0 ? b.s - a.s : b.t - a.t;
    if (dparam == 0)
        return {};
    return (vec(m, in, k, other) - vec(m, in, k, lane)) / dparam;
}

void opDu(M& m, const In& in)
{
    lanes(m, [&](int i) { put(m, in, i, derivative(m, in, 1, i, 0)); });
}

void opDv(M& m, const In& in)
{
    lanes(m, [&](int i) { put(m, in, i, derivative(m, in, 1, i, 1)); });
}

void opDeriv(M& m, const In& in)
{
    lanes(m, [&](int i) {
        DlVec3 sum;
        for (int axis = 0; axis < 2; ++axis) {
            const DlVec3 num = derivative(m, in, 1, i, axis);
            const float den = derivative(m, in, 2, i, axis).x;
            if (den != 0)
                sum += num / den;
        }
        put(m, in, i, sum);
    });
}

void opCalculateNormal(M& m, const In& in)
{
    lanes(m, [&](int i) {
        const DlVec3 n = dlCross(derivative(m, in, 1, i, 0), derivative(m, in, 1, i, 1));
        // Scattered points keep their shading normal.
        put(m, in, i, dlLength(n) > 0 ? n : m.point(i).N);
    });
}

// The distance in u (axis 0) or v (axis 1) from a lane to its grid neighbour; zero without one.
float parameterStep(M& m, int lane, int axis)
{
    float sign = 1;
    const int other = m.neighbour(lane, axis, sign);
    if (other < 0)
        return 0;
    return axis == 0 ? std::fabs(m.point(other).s - m.point(lane).s) : std::fabs(m.point(other).t - m.point(lane).t);
}

void opArea(M& m, const In& in)
{
    lanes(m, [&](int i) {
        const float du = parameterStep(m, i, 0), dv = parameterStep(m, i, 1);
        *arg(m, in, 0, i) = dlLength(dlCross(derivative(m, in, 1, i, 0) * du, derivative(m, in, 1, i, 1) * dv));
    });
}

// How much value(lane) changes from a lane to its grid neighbours in u and v together;
// zero without neighbours (the scattered hits of rays).
template <typename F> float changeAcrossPoint(M& m, int lane, const F& value)
{
    float change = 0;
    for (int axis = 0; axis < 2; ++axis) {
        float sign = 1;
        const int other = m.neighbour(lane, axis, sign);
        if (other >= 0)
            change += std::fabs(value(other) - value(lane));
    }
    return change;
}

// The filter area of a lookup as its optional parameters from argument first on change
// it: "width" ("swidth", "twidth") scales it, "blur" ("sblur", "tblur") widens it by an
// area in texture coordinates. A width of 0 asks for the sharpest lookup.
void applyFilterParameters(M& m, const In& in, size_t first, int lane, float& swidth, float& twidth)
{
    float sscale = 1, tscale = 1, sblur = 0, tblur = 0;
    for (size_t k = first; k + 1 < in.args.size(); k += 2) {
        const SvmRegister& name = m.reg(in.args[k]);
        const SvmRegister& value = m.reg(in.args[k + 1]);
        if (name.type != SvmType::String || value.type != SvmType::Float || value.length != 0)
            continue;
        const std::string& key = m.text(in.args[k], lane);
        const float v = *m.floats(in.args[k + 1], lane);
        sscale = key == "width" || key == "swidth" ? v : sscale;
        tscale = key == "width" || key == "twidth" ? v : tscale;
        sblur = key == "blur" || key == "sblur" ? v : sblur;
        tblur = key == "blur" || key == "tblur" ? v : tblur;
    }
    swidth = std::fabs(swidth * sscale) + std::fabs(sblur);
    twidth = std::fabs(twidth * tscale) + std::fabs(tblur);
}

// texture(name[, s, t | four corners (s1, t1) ... (s4, t4)][, parameters]): s and t default
// to the globals of the point. The filter area is how far s and t change across the point,
// or the corners' extent.
void opTexture(M& m, const In& in)
{
    size_t first = 2; // the first optional parameter's name
    while (first < in.args.size() && m.reg(in.args[first]).type != SvmType::String)
        ++first;
    const size_t coordinates = first - 2;
    lanes(m, [&](int i) {
        float s = 0, t = 0, swidth = 0, twidth = 0;
        if (coordinates == 0) {
            s = m.point(i).s;
            t = m.point(i).t;
            swidth = changeAcrossPoint(m, i, [&](int l) { return m.point(l).s; });
            twidth = changeAcrossPoint(m, i, [&](int l) { return m.point(l).t; });
        } else if (coordinates == 2) {
            s = *arg(m, in, 2, i);
            t = *arg(m, in, 3, i);
            swidth = changeAcrossPoint(m, i, [&](int l) { return *arg(m, in, 2, l); });
            twidth = changeAcrossPoint(m, i, [&](int l) { return *arg(m, in, 3, l); });
        } else {
            float lo[2] = {*arg(m, in, 2, i), *arg(m, in, 3, i)}, hi[2] = {lo[0], lo[1]};
            for (int k = 2; k < 10; ++k) {
                lo[k % 2] = std::min(lo[k % 2], *arg(m, in, k, i));
                hi[k % 2] = std::max(hi[k % 2], *arg(m, in, k, i));
            }
            s = (lo[0] + hi[0]) / 2;
            t = (lo[1] + hi[1]) / 2;
            swidth = hi[0] - lo[0];
            twidth = hi[1] - lo[1];
        }
        applyFilterParameters(m, in, first, i, swidth, twidth);
        const DlVec3 c = m.services().filteredTexture(m.text(in.args[1], i), s, t, swidth, twidth);
        put(m, in, i, width(m, in, 0) == 1 ? DlVec3(c.x, c.x, c.x) : c);
    });
}

// environment(name, direction[, parameters]): the filter area is the angle the direction
// turns through across the point.
void opEnvironment(M& m, const In& in)
{
    lanes(m, [&](int i) {
        const DlVec3 d = dlNormalize(vec(m, in, 2, i));
        const float angle = changeAcrossPoint(m, i, [&](int l) { return dlLength(dlNormalize(vec(m, in, 2, l)) - d); });
        float swidth = angle / float(2 * M_PI), twidth = angle / float(M_PI);
        applyFilterParameters(m, in, 3, i, swidth, twidth);
        const DlVec3 c = environmentColor(m, m.text(in.args[1], i), d, swidth, twidth);
        put(m, in, i, width(m, in, 0) == 1 ? DlVec3(c.x, c.x, c.x) : c);
    });
}

// filterstep(edge, s1): the box is as wide as s1 changes across the shading point.
void opFilterstepAcrossPoint(M& m, const In& in)
{
    lanes(m, [&](int i) {
        const float width = std::fabs(derivative(m, in, 2, i, 0).x * parameterStep(m, i, 0)) +
                            std::fabs(derivative(m, in, 2, i, 1).x * parameterStep(m, i, 1));
        const float s1 = *arg(m, in, 2, i);
        *arg(m, in, 0, i) = filteredStep(*arg(m, in, 1, i), s1 - width / 2, s1 + width / 2);
    });
}

// A hash of integer lattice coordinates to [0, 1).
float latticeValue(const int* cell, int dims, int channel)
{
    uint32_t h = 2166136261u ^ uint32_t(channel * 0x9e3779b9u);
    for (int d = 0; d < dims; ++d) {
        h ^= uint32_t(cell[d]);
        h *= 16777619u;
        h ^= h >> 13;
    }
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return float(h & 0xffffff) / float(0x1000000);
}

// Smooth value noise in 1 to 4 dimensions, in [0, 1] around 0.5; period > 0 wraps each axis.
float valueNoise(const float* p, int dims, int channel, const float* period)
{
    int base[4];
    float f[4];
    for (int d = 0; d < dims; ++d) {
        base[d] = int(std::floor(p[d]));
        const float t = p[d] - std::floor(p[d]);
        f[d] = t * t * (3 - 2 * t);
    }
    float sum = 0;
    for (int corner = 0; corner < (1 << dims); ++corner) {
        int cell[4];
        float w = 1;
        for (int d = 0; d < dims; ++d) {
            const int bit = (corner >> d) & 1;
            cell[d] = base[d] + bit;
            if (period && period[d] >= 1) {
                const int n = int(period[d]);
                cell[d] = ((cell[d] % n) + n) % n;
            }
            w *= bit ? f[d] : 1 - f[d];
        }
        sum += w * latticeValue(cell, dims, channel);
    }
    return sum;
}

// noise(p[, q]) and pnoise(p[, q], period[, qperiod]): a float or triple of noise over the
// joined coordinates of the arguments.
void noiseOf(M& m, const In& in, bool periodic, bool cell)
{
    const int w = width(m, in, 0);
    const int inputs = periodic ? (int(in.args.size()) - 1) / 2 : int(in.args.size()) - 1;
    lanes(m, [&](int i) {
        float p[4] = {0, 0, 0, 0}, period[4] = {0, 0, 0, 0};
        int dims = 0;
        for (int k = 0; k < inputs; ++k) {
            const int wk = width(m, in, k + 1);
            for (int c = 0; c < wk && dims < 4; ++c, ++dims) {
                p[dims] = arg(m, in, k + 1, i)[c];
                if (periodic)
                    period[dims] = arg(m, in, k + 1 + inputs, i)[c];
            }
        }
        float* d = arg(m, in, 0, i);
        for (int c = 0; c < w; ++c) {
            if (cell) {
                int cellIndex[4];
                for (int k = 0; k < dims; ++k)
                    cellIndex[k] = int(std::floor(p[k]));
                d[c] = latticeValue(cellIndex, dims, c);
            } else {
                d[c] = valueNoise(p, dims, c, periodic ? period : nullptr);
            }
        }
    });
}

void opNoise(M& m, const In& in)
{
    noiseOf(m, in, false, false);
}

void opPeriodicNoise(M& m, const In& in)
{
    noiseOf(m, in, true, false);
}

void opCellNoise(M& m, const In& in)
{
    noiseOf(m, in, false, true);
}

// A cubic basis as RiBasis gives it (rows for t^3, t^2, t, 1) and the knots
// it advances by from one segment to the next.
struct SplineBasis {
    const char* name;
    float matrix[4][4];
    int step;
};

const SplineBasis kSplineBases[] = {
    {"catmull-rom", {{-0.5f, 1.5f, -1.5f, 0.5f}, {1, -2.5f, 2, -0.5f}, {-0.5f, 0, 0.5f, 0}, {0, 1, 0, 0}}, 1},
    {"bezier", {{-1, 3, -3, 1}, {3, -6, 3, 0}, {-3, 3, 0, 0}, {1, 0, 0, 0}}, 3},
    {"bspline",
     {{-1 / 6.0f, 0.5f, -0.5f, 1 / 6.0f}, {0.5f, -1, 0.5f, 0}, {-0.5f, 0, 0.5f, 0}, {1 / 6.0f, 2 / 3.0f, 1 / 6.0f, 0}},
     1},
    {"hermite", {{2, 1, -2, 1}, {-3, -2, 3, -1}, {0, 1, 0, 0}, {1, 0, 0, 0}}, 2},
    {"linear", {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, -1, 1, 0}, {0, 1, 0, 0}}, 1},
};

// The knots of a spline call: the values from argument `first` on, or the elements of
// the one array standing there.
struct SplineKnots {
    int first = 0;
    int count = 0;
    bool array = false;

    SplineKnots(M& m, const In& in, int from) : first(from)
    {
        const SvmRegister& r = m.reg(in.args[size_t(from)]);
        array = r.length > 0;
        count = array ? r.length : int(in.args.size()) - from;
    }

    DlVec3 at(M& m, const In& in, int lane, int k) const
    {
        if (!array)
            return vec(m, in, first + k, lane);
        const float* f = arg(m, in, first, lane) + k * width(m, in, first);
        return width(m, in, first) == 1 ? DlVec3(f[0], f[0], f[0]) : DlVec3(f[0], f[1], f[2]);
    }
};

// The spline through `knots` in basis `b` at x in [0, 1].
DlVec3 splineAt(M& m, const In& in, int lane, const SplineBasis& b, const SplineKnots& knots, float x)
{
    const int segments = std::max(1, (knots.count - 4) / b.step + 1);
    const float u = std::clamp(x, 0.0f, 1.0f) * float(segments);
    const int s = std::min(int(u), segments - 1);
    const float t = u - float(s);
    const float powers[4] = {t * t * t, t * t, t, 1};
    DlVec3 v(0, 0, 0);
    for (int k = 0; k < 4; ++k) {
        float w = 0;
        for (int row = 0; row < 4; ++row)
            w += powers[row] * b.matrix[row][k];
        v = v + knots.at(m, in, lane, s * b.step + k) * w;
    }
    return v;
}

bool enoughKnots(M& m, const SplineKnots& knots)
{
    if (knots.count >= 4)
        return true;
    m.warn("spline needs at least 4 values");
    return false;
}

// spline(x, v0, v1, ..., vn) and spline(x, v[]): the Catmull-Rom spline through v1 .. vn-1
// at x in [0, 1].
void opSpline(M& m, const In& in)
{
    const SplineKnots knots(m, in, 2);
    if (enoughKnots(m, knots))
        lanes(m, [&](int i) { put(m, in, i, splineAt(m, in, i, kSplineBases[0], knots, *arg(m, in, 1, i))); });
}

// spline(basis, x, v0, ..., vn) and spline(basis, x, v[]) with a basis of kSplineBases;
// "solve" in front of a basis name gives instead the position at which the float spline,
// taken as monotonic, reaches x.
void opSplineBasis(M& m, const In& in)
{
    const SplineKnots knots(m, in, 3);
    if (!enoughKnots(m, knots))
        return;
    lanes(m, [&](int i) {
        std::string name = m.text(in.args[1], i);
        const bool solve = name.rfind("solve", 0) == 0;
        if (solve)
            name.erase(0, 5);
        const SplineBasis* basis = &kSplineBases[0];
        for (const SplineBasis& b : kSplineBases)
            if (name == b.name)
                basis = &b;
        const float x = *arg(m, in, 2, i);
        if (!solve) {
            put(m, in, i, splineAt(m, in, i, *basis, knots, x));
            return;
        }
        float lo = 0, hi = 1;
        const bool rising = splineAt(m, in, i, *basis, knots, 1).x >= splineAt(m, in, i, *basis, knots, 0).x;
        for (int step = 0; step < 32; ++step) {
            const float mid = 0.5f * (lo + hi);
            ((splineAt(m, in, i, *basis, knots, mid).x < x) == rising ? lo : hi) = mid;
        }
        put(m, in, i, DlVec3(1, 1, 1) * (0.5f * (lo + hi)));
    });
}

const std::vector<SvmOp> kOps = {
    {"+", ">", "xx", opAdd},
    {"-", ">", "xx", opSub},
    {"*", "m", "mm", opMatrixMul},
    {"*", ">", "xx", opMul},
    {"/", "m", "mm", opMatrixDiv},
    {"/", ">", "xx", opDiv},
    {"neg", "=", "x", unary<fNeg>},
    {"!", "f", "f", unary<fNot>},
    {".", "f", "tt", opDot},
    {"^", "=", "tt", opCross},
    {"==", "f", "ss", opStringEq},
    {"!=", "f", "ss", opStringNe},
    {"==", "f", "xx", compare<fEq>},
    {"!=", "f", "xx", opNe},
    {"==", "f", "mm", compare<fEq>},
    {"!=", "f", "mm", opNe},
    {"<", "f", "ff", compare<fLt>},
    {">", "f", "ff", compare<fGt>},
    {"<=", "f", "ff", compare<fLe>},
    {">=", "f", "ff", compare<fGe>},
    {"&&", "f", "ff", opAnd},
    {"||", "f", "ff", opOr},
    {"element", "a", "af", opElement},
    // The array is both written and read: it stands first, as the result.
    {"setelement", "a", "fa", opSetElement},
    {"build", "a", "f*", opBuild},
    {"sin", "=", "x", unary<fSin>},
    {"cos", "=", "x", unary<fCos>},
    {"tan", "=", "x", unary<fTan>},
    {"asin", "=", "x", unary<fAsin>},
    {"acos", "=", "x", unary<fAcos>},
    {"atan", "=", "x", unary<fAtan>},
    {"atan", ">", "xx", opAtan2},
    {"radians", "=", "x", unary<fRadians>},
    {"degrees", "=", "x", unary<fDegrees>},
    {"sqrt", "=", "x", opSqrt},
    {"inversesqrt", "=", "x", opInverseSqrt},
    {"exp", "=", "x", unary<fExp>},
    {"log", "=", "x", opLog},
    {"log", ">", "xx", opLog},
    {"pow", ">", "xx", opPow},
    {"abs", "=", "x", unary<fAbs>},
    {"sign", "=", "x", unary<fSign>},
    {"floor", "=", "x", unary<fFloor>},
    {"ceil", "=", "x", unary<fCeil>},
    {"round", "=", "x", unary<fRound>},
    {"mod", ">", "xx", opMod},
    {"min", ">", "xx", opMin},
    {"max", ">", "xx", opMax},
    {"clamp", ">", "xxx", opClamp},
    {"mix", ">", "xxf", opMix},
    {"mix", ">", "xxx", opMix},
    {"step", ">", "xx", opStep},
    {"smoothstep", ">", "xxx", opSmoothstep},
    {"filterstep", "f", "ff", opFilterstepAcrossPoint},
    {"filterstep", "f", "fff", opFilterstep},
    {"length", "f", "t", opLength},
    {"distance", "f", "tt", opDistance},
    {"depth", "f", "p", opDepth},
    {"normalize", "=", "t", opNormalize},
    {"faceforward", "=", "tt", opFaceforward},
    {"faceforward", "=", "ttt", opFaceforward},
    {"reflect", "=", "tt", opReflect},
    {"refract", "=", "ttf", opRefract},
    {"fresnel", "0", "vnfff", opFresnel},
    {"fresnel", "0", "vnfffvv", opFresnel},
    {"transform", "p", "sp", opTransform<TransformKind::Point>},
    {"transform", "p", "ssp", opTransform<TransformKind::Point>},
    {"transform", "p", "mp", opTransform<TransformKind::Point>},
    {"transform", "p", "smp", opTransform<TransformKind::Point>},
    {"vtransform", "v", "sv", opTransform<TransformKind::Vector>},
    {"vtransform", "v", "ssv", opTransform<TransformKind::Vector>},
    {"vtransform", "v", "mv", opTransform<TransformKind::Vector>},
    {"vtransform", "v", "smv", opTransform<TransformKind::Vector>},
    {"ntransform", "n", "sn", opTransform<TransformKind::Normal>},
    {"ntransform", "n", "ssn", opTransform<TransformKind::Normal>},
    {"ntransform", "n", "mn", opTransform<TransformKind::Normal>},
    {"ntransform", "n", "smn", opTransform<TransformKind::Normal>},
    {"spacematrix", "m", "sm", opSpaceMatrix},
    {"ctransform", "c", "sc", opColorTransform},
    {"ctransform", "c", "ssc", opColorTransform},
    {"colorfromspace", "c", "sc", opColorFromSpace},
    {"ambient", "c", "", opAmbient},
    {"diffuse", "c", "n", opDiffuse},
    {"specular", "c", "nvf", opSpecular},
    // The name shader libraries give the same highlight.
    {"specularstd", "c", "nvf", opSpecular},
    {"specularbrdf", "c", "vnvf", opSpecularBrdf},
    {"phong", "c", "nvf", opPhong},
    {"texture", "c", "s", opTexture},
    {"texture", "c", "sff", opTexture},
    {"texture", "f", "s", opTexture},
    {"texture", "f", "sff", opTexture},
    // The four-corner form: the lookup filters the area the corners span.
    {"texture", "c", "sffffffff", opTexture},
    {"texture", "f", "sffffffff", opTexture},
    // Optional parameters follow the coordinates; the forms without them come first so
    // that a call without parameters picks them.
    {"texture", "c", "sffffffffa*", opTexture},
    {"texture", "f", "sffffffffa*", opTexture},
    {"texture", "c", "sffa*", opTexture},
    {"texture", "f", "sffa*", opTexture},
    {"texture", "c", "sa*", opTexture},
    {"texture", "f", "sa*", opTexture},
    {"environment", "c", "sv", opEnvironment},
    {"environment", "c", "sva*", opEnvironment},
    {"environment", "f", "sv", opEnvironment},
    {"environment", "f", "sva*", opEnvironment},
    {"shadow", "f", "sp", opShadow},
    {"shadow", "f", "spa*", opShadow},
    {"trace", "c", "pv", opTrace},
    // Whatever follows the direction (a hit-distance variable, options) is taken and left alone.
    {"trace", "c", "pva*", opTrace},
    {"transmission", "c", "pp", opTransmission},
    {"transmission", "c", "ppa*", opTransmission},
    {"occlusion", "f", "pnf", opOcclusion},
    {"occlusion", "f", "pnfa*", opOcclusion},
    {"indirectdiffuse", "c", "pnf", opIndirectDiffuse},
    {"indirectdiffuse", "c", "pnfa*", opIndirectDiffuse},
    {"indirectdiffuse", "c", "sv", opIndirectDiffuseMap},
    {"format", "s", "sa*", opFormat},
    {"format", "s", "s", opFormat},
    {"printf", "0", "sa*", opPrintf},
    {"printf", "0", "s", opPrintf},
    {"bake", "0", "sffc", opBake},
    {"bake", "0", "sfff", opBake},
    {"concat", "s", "ss*", opConcat},
    {"match", "f", "ss", opMatch},
    {"noise", "f", "x", opNoise},
    {"noise", "f", "xx", opNoise},
    {"noise", "c", "x", opNoise},
    {"noise", "c", "xx", opNoise},
    {"pnoise", "f", "xx", opPeriodicNoise},
    {"pnoise", "f", "xxxx", opPeriodicNoise},
    {"pnoise", "c", "xx", opPeriodicNoise},
    {"pnoise", "c", "xxxx", opPeriodicNoise},
    {"cellnoise", "f", "x", opCellNoise},
    {"cellnoise", "f", "xx", opCellNoise},
    {"cellnoise", "c", "x", opCellNoise},
    {"cellnoise", "c", "xx", opCellNoise},
    {"spline", ">", "fxx*", opSpline},
    {"spline", ">", "sfxx*", opSplineBasis},
    {"spline", ">", "fX", opSpline},
    {"spline", ">", "sfX", opSplineBasis},
    {"Du", "=", "x", opDu},
    {"Dv", "=", "x", opDv},
    {"Deriv", "=", "xf", opDeriv},
    {"calculatenormal", "n", "p", opCalculateNormal},
    {"area", "f", "p", opArea},
    // The strategy ("shading" or "dicing") picks how the renderer measures; ours has one way.
    {"area", "f", "ps", opArea},
    {"option", "f", "sA", opAsk<&SvmServices::option>},
    {"attribute", "f", "sA", opAsk<&SvmServices::attribute>},
    {"rendererinfo", "f", "sA", opRendererInfo},
    {"rayinfo", "f", "sA", opRayInfo},
    {"textureinfo", "f", "ssA", opTextureInfo},
    {"surface", "f", "sA", opMessage<surfaceValues>},
    {"displacement", "f", "sA", opMessage<displacementValues>},
    {"lightsource", "f", "sA", opLightSource},
    {"atmosphere", "f", "sA", opMessage<atmosphereValues>},
    {"incident", "f", "sA", opMessage<incidentValues>},
    {"opposite", "f", "sA", opMessage<oppositeValues>},
    {"photonmap", "c", "spta*", opPhotonMap},
    {"subsurface", "c", "p", opSubsurface},
    {"random", "f", "", opRandom},
    {"random", "c", "", opRandom},
    {"random", "p", "", opRandom},
};

} // namespace

const std::vector<SvmOp>& SvmLibrary::ops()
{
    return kOps;
}
