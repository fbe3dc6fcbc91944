/*
 * Puts a fresh layer on a figure; the base SetUp() comes first because it clears the scene.
 */
#include "strinderlayertest.h"

#include "oxskeleton.h"
#include "oxstrinderlayer.h"

namespace oxtest {

void StrinderLayerTest::SetUp()
{
    StrinderTest::SetUp();
    fig = addStrinderFigure(QStringLiteral("Figure"));
    layer = std::make_unique<OxStrinderLayer>();
    layer->setNode(fig.figure);
}

void StrinderLayerTest::TearDown()
{
    layer.reset();
    StrinderTest::TearDown();
}

} // namespace oxtest
