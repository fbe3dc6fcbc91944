/*
 * Makes faulty RenderMan Interface calls and compares what reaches an installed error handler with
 * what is expected, then checks context switching, pixel filters and token declaration. The
 * code-based tests empty a shared list before the calls they measure and compare it whole, so a
 * surplus report fails like a missing one. A handler set before RiBegin has to stay in force
 * across contexts, which is why tests that replace it put RiErrorPrint back at the end.
 */
#include "delightfixture.h"

#include <cmath>
#include <functional>

namespace {

// Global because the handler is a plain function pointer with no argument for user data.
std::vector<int> codes;
void collect(RtInt code, RtInt, char*)
{
    codes.push_back(code);
}

// The calls run inside a fresh context and must yield exactly this one code.
struct ErrorCase {
    const char* what;
    std::function<void()> calls;
    int code;
};

} // namespace

TEST(ErrorHandlerTest, NestingFaultsAndBadArgumentsAreReportedAndIgnored)
{
    const ErrorCase cases[] = {
        {"AttributeEnd without begin", [] { RiAttributeEnd(); }, RIE_NESTING},
        {"WorldEnd without begin", [] { RiWorldEnd(); }, RIE_NESTING},
        {"TransformEnd closing an attribute block",
         [] {
             RiAttributeBegin();
             // The rejected call must leave the attribute block open; if it popped it, the next
             // line would add a second RIE_NESTING.
             RiTransformEnd();
             RiAttributeEnd();
         },
         RIE_NESTING},
        {"FrameEnd without begin", [] { RiFrameEnd(); }, RIE_NESTING},
        {"geometry outside the world", [] { RiSphere(1, -1, 1, 360, RI_NULL); }, RIE_NOTPRIMS},
        {"option inside the world",
         [] {
             RiWorldBegin();
             RiFormat(10, 10, 1);
             RiWorldEnd();
         },
         RIE_NOTOPTIONS},
        {"unknown parameter",
         [] {
             RtFloat v = 1;
             RiSurface(RI_PLASTIC, "nosuchtoken", &v, RI_NULL);
         },
         RIE_BADTOKEN},
        {"bad sides", [] { RiSides(3); }, RIE_RANGE},
        {"bad illuminate handle",
         [] {
             RiWorldBegin();
             RiIlluminate(reinterpret_cast<RtLightHandle>(42), 1);
             RiWorldEnd();
         },
         RIE_BADHANDLE},
        {"bad crop window", [] { RiCropWindow(0.5f, 0.2f, 0, 1); }, RIE_RANGE},
        {"absurd resolution", [] { RiFormat(100000, 10, 1); }, RIE_RANGE},
        {"negative thread count",
         [] {
             RtInt threads = -2;
             RiOption((RtToken) "limits", (RtToken) "threads", &threads, RI_NULL);
         },
         RIE_RANGE},
    };
    RiErrorHandler(collect);
    for (const ErrorCase& c : cases) {
        codes.clear();
        RiBegin(nullptr);
        c.calls();
        RiEnd();
        EXPECT_EQ(codes, std::vector<int>{c.code}) << c.what;
    }
    codes.clear();
    // Each case closed its context, so none is active here: ending again is a nesting error, and
    // the sphere then reports RIE_NOTSTARTED.
    RiEnd();
    RiSphere(1, -1, 1, 360, RI_NULL);
    EXPECT_EQ(codes, (std::vector<int>{RIE_NESTING, RIE_NOTSTARTED}));
    codes.clear();
    // The folder does not exist, so the open fails; the calls that follow must add no further
    // codes.
    RiBegin((RtToken) "/nonexistent-folder/scene.rib");
    RiWorldBegin();
    RiWorldEnd();
    RiEnd();
    EXPECT_EQ(codes, std::vector<int>{RIE_NOFILE});
    RiErrorHandler(RiErrorPrint);
}

TEST(ErrorHandlerTest, ContextsSaveAndRestore)
{
    RiBegin(nullptr);
    RtContextHandle first = RiGetContext();
    ASSERT_NE(first, nullptr);
    RiBegin(nullptr);
    RtContextHandle second = RiGetContext();
    EXPECT_NE(first, second);
    // Ends only the second context and leaves none current; the first must be selected again
    // before RiEnd can close it.
    RiEnd();
    EXPECT_EQ(RiGetContext(), nullptr);
    RiContext(first);
    EXPECT_EQ(RiGetContext(), first);
    RiEnd();
}

TEST(ErrorHandlerTest, UnknownShaderIsReportedOncePerName)
{
    // Static so that the handler lambda can reach it without a capture, which would prevent its
    // conversion to a function pointer.
    static std::vector<std::string> messages;
    RiErrorHandler([](RtInt, RtInt, char* m) { messages.emplace_back(m); });
    RiBegin(nullptr);
    RiWorldBegin();
    RiSurface((RtToken) "nosuchshader", RI_NULL);
    RiSurface((RtToken) "nosuchshader", RI_NULL);
    RiSurface((RtToken) "another", RI_NULL);
    RiWorldEnd();
    RiEnd();
    EXPECT_EQ(messages.size(), 2u);
    RiErrorHandler(RiErrorPrint);
}

TEST(FilterTest, FiltersPeakAtTheCentreAndAreSymmetric)
{
    const RtFilterFunc filters[] = {RiBoxFilter,      RiTriangleFilter, RiCatmullRomFilter, RiBesselFilter,
                                    RiGaussianFilter, RiSincFilter,     RiMitchellFilter};
    for (RtFilterFunc f : filters) {
        const float centre = f(0, 0, 4, 4);
        EXPECT_GT(centre, 0);
        for (float x : {0.5f, 1.0f, 1.5f}) {
            EXPECT_LE(f(x, 0, 4, 4), centre);
            // Negating both coordinates tests symmetry through the centre.
            EXPECT_FLOAT_EQ(f(x, 0.25f, 4, 4), f(-x, -0.25f, 4, 4));
        }
    }
    // A box of width 1 reaches 0.5 either side, so 0.49 is inside and 0.51 outside.
    EXPECT_EQ(RiBoxFilter(0.49f, 0, 1, 1), 1.0f);
    EXPECT_EQ(RiBoxFilter(0.51f, 0, 1, 1), 0.0f);
    EXPECT_EQ(RiTriangleFilter(1, 0, 2, 2), 0.0f);
    EXPECT_NEAR(RiGaussianFilter(1, 0, 2, 2), std::exp(-2.0f), 1e-6f);
}

TEST(ErrorHandlerTest, DeclareReturnsAStableTokenOrReportsABadDeclaration)
{
    RiBegin(nullptr);
    std::string name = "Kglow";
    RtToken token = RiDeclare(name.c_str(), "uniform color");
    // A token still pointing into the caller's buffer would no longer read Kglow.
    name = "changed";
    ASSERT_NE(token, nullptr);
    EXPECT_STREQ(token, "Kglow");
    codes.clear();
    RiErrorHandler(collect);
    EXPECT_EQ(RiDeclare("Kbad", "uniform nosuchtype"), nullptr);
    EXPECT_EQ(codes, std::vector<int>{RIE_SYNTAX});
    RiErrorHandler(RiErrorPrint);
    RiEnd();
}
