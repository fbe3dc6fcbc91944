// The tiler and the tiled pattern bricks: their parameters, calls and class code.
#include "brickcode.h"
#include "oxbrickparam.h"
#include "oxpropertyparam.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "patterns/oxbrickbrick.h"
#include "patterns/oxbrickdisplacementbrick.h"
#include "patterns/oxcheckerbrick.h"
#include "patterns/oxtilebrick.h"
#include "patterns/oxtilerbrick.h"
#include "surface/oxsimplesurfacebrick.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One row of the table. The factory gives each row a new brick on the heap, and the caller takes
// ownership. The parameters are the argument names joined by spaces in index order, so a reordered
// parameter fails as well as a renamed one.
struct PatternCase {
    std::function<OxShaderBrick*()> make;
    const char* preferredName;
    const char* category;
    const char* fragment; // null: no class code
    const char* parameters;
    const char* call;
    const char* output; // fed into the surface root's colour
};

TEST(TiledPatterns, eachBrickHasItsParametersCallAndClassCode)
{
    // The tiler is the one row without class code: its call is plain arithmetic written in place.
    // With s 0.3, sFreq 4 and sOffset 0 it gives mod(1.2, 1), which is 0.2. The other rows call a
    // function from their fragment, with the arguments in parameter order and the output last.
    const PatternCase cases[] = {
        {[] { return new OxTilerBrick; }, "Tiler", "Patterns/", nullptr, "sout tout sFreq tFreq sOffset tOffset s t",
         "v_sout = mod((v_s*v_sFreq)+v_sOffset,1);v_tout = mod((v_t*v_tFreq)+v_tOffset,1);", "sout"},
        {[] { return new OxTileBrick; }, "Tile", "Patterns/", "tile",
         "s t tileOuterColor tileInnerColor mortarColor tileSize mortarThickness rowVary outColor",
         "oxtile(v_s,v_t,v_tileOuterColor,v_tileInnerColor,v_mortarColor,v_tileSize,v_mortarThickness,v_rowVary,v_outColor);",
         "outColor"},
        {[] { return new OxCheckerBrick; }, "Checker", "Patterns/", "checker",
         "Nn I s t tile1 tile2 sFreq tFreq sOffset tOffset checker",
         "ox_antialiased_checker(v_Nn,v_I,v_s,v_t,v_tile1,v_tile2,v_sFreq,v_tFreq,v_sOffset,v_tOffset,v_checker);", "checker"},
        {[] { return new OxBrickBrick; }, "Brick", "Patterns/", "brick",
         "s t brickColor mortarColor jagged brickvary brickWidth brickHeight mortarThickness rowVary outColor",
         "oxbrick(v_s,v_t,v_brickColor,v_mortarColor,v_jagged,v_brickvary,v_brickWidth,v_brickHeight,v_mortarThickness,"
         "v_rowVary,v_outColor);",
         "outColor"},
        {[] { return new OxBrickDisplacementBrick; }, "Brick Displacement", "Displace/", "brickdisplacement",
         "s t jagged brickWidth brickHeight mortarThickness rowVary pitting pockfreq groovedepth outDisp",
         "oxbrickdisplacement(v_s,v_t,v_jagged,v_brickWidth,v_brickHeight,v_mortarThickness,v_rowVary,v_pitting,v_pockfreq,"
         "v_groovedepth,v_outDisp);",
         "outDisp"},
    };
    for (const PatternCase& c : cases) {
        SCOPED_TRACE(c.preferredName);
        // Declared before the surface root below, so the root is destroyed first and never
        // outlives the brick linked into it.
        std::unique_ptr<OxShaderBrick> brick(c.make());
        EXPECT_EQ(brick->type(), 0);
        EXPECT_EQ(brick->getPreferredName(), QLatin1String(c.preferredName));
        EXPECT_EQ(brick->getDefaultCategory(), QLatin1String(c.category));
        QStringList names;
        for (int i = 0; i < brick->getNumParameters(); ++i)
            names << brick->getParameter(i)->getArgName();
        EXPECT_EQ(names.join(QLatin1Char(' ')), QLatin1String(c.parameters));
        EXPECT_EQ(oxtest::emittedCall(*brick), QLatin1String(c.call));
        // The class code comes back as an object the caller has to delete, or as null when there
        // is none. Where a fragment is expected, null is compared as an empty string, so a missing
        // one shows up as a failed comparison instead of a crash.
        std::unique_ptr<OxShaderString> classCode(brick->getBrickClassShaderCode());
        if (c.fragment)
            EXPECT_EQ(classCode ? classCode->getString() : QString(), lookupShaderFragment(c.fragment));
        else
            EXPECT_EQ(classCode, nullptr);

        // Feeding a surface root, the network compiles.
        OxSimpleSurfaceBrick surface;
        // Linking by argument name also proves that the named output exists and that the surface
        // colour accepts it.
        ASSERT_TRUE(oxtest::link(*brick, c.output, surface, "c_in"));
        EXPECT_EQ(oxtest::compileFailure(surface, QStringLiteral("pattern")).toStdString(), "");
    }
}

// Pins names that must not be tidied up: stored data and code outside the brick look them up by
// their exact spelling.
TEST(TiledPatterns, storedNamesAndRangesAreAsFilesAndTheConversionExpect)
{
    OxBrickDisplacementBrick relief;
    auto* groove = qobject_cast<OxPropertyParam*>(relief.findParameterByArg(QStringLiteral("groovedepth")));
    ASSERT_NE(groove, nullptr);
    // The parameter's argument name is "groovedepth" while its property is called "grovedepth".
    // The two differ by a letter, and each has to stay as it is.
    EXPECT_EQ(groove->getParamProperty()->getName(), QStringLiteral("grovedepth"));
    OxTilerBrick tiler;
    // Checks just that each name can be found; the order of the tiler's parameters is covered by
    // the table above.
    for (const char* name : {"sFreq", "tFreq", "sOffset", "tOffset", "sout", "tout", "s", "t"})
        EXPECT_NE(tiler.findParameterByArg(QLatin1String(name)), nullptr) << name;
}

} // namespace
