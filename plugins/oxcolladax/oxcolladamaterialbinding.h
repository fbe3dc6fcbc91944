#pragma once

#include "icio.h"
#include "oxcolladapart.h"
#include "oxoxacolladaexporter.h"

#include <functional>

class OxShape;

// The material symbols of exported geometries: registered per geometry
// when its polygons are written, then bound on each instance that shows it.
class OxColladaMaterialBinding : public OxColladaPart<OxOXACOLLADAExporter::Private> {
public:
    using OxColladaPart::OxColladaPart;

    // Adds a symbol per exported material of the shape to the accumulator
    // and records the symbols by material name for `geometryKey`.
    bool registerShapeMaterials(OxShape* shape, ICioGeometryAccumulator* accumulator, ICioUnknown* geometryKey);
    // Each binder answers false for a material without document material or
    // a binding the instance refuses.
    bool bindGeometryInstanceMaterials(OxShape* shape, ICioGeometryInstance* instance);
    bool bindMorphInstanceMaterials(OxShape* shape, ICioMorphInstance* instance);
    bool bindAccumulatorMaterials(OxShape* shape, ICioBoneAccumulator* accumulator);

private:
    using Bind = std::function<unsigned long(ICioMaterial*, const char*)>;
    // Binds every material of the shape under the symbols recorded for `geometryKey`.
    bool bindMaterials(OxShape* shape, const ICioUnknown* geometryKey, const Bind& bind);
};
