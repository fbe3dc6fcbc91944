#pragma once

#include "oxstrinderlayer.h"
#include "strindertest.h"

#include <memory>

namespace oxtest {

// A layer of its own on a generated figure named "Figure"; the layer goes
// before the scene is emptied.
class StrinderLayerTest : public StrinderTest {
public:
    void SetUp() override;
    void TearDown() override;

    StrinderFigure fig;
    std::unique_ptr<OxStrinderLayer> layer;
};

} // namespace oxtest
