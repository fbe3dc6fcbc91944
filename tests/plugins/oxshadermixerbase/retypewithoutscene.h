#pragma once

#include <QString>
#include <functional>

class OxEnumProperty;
class OxShaderBrick;

namespace oxtest {

// Sets the brick's value type through `selector` with no scene, then while
// the scene saved at `path` loads: neither may rebuild the brick's parameters
// nor take its parameter `retyped` away from float. `name` tells the brick in
// a failure.
void expectNoRetypeWithoutASceneOrWhileLoading(OxShaderBrick& brick,
                                               const std::function<OxEnumProperty*(OxShaderBrick&)>& selector, int retyped,
                                               const QString& path, const char* name);

} // namespace oxtest
