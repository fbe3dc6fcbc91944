#pragma once

#include <memory>
#include <string>

#include "OxaCollada_export.h"
#include "fasdocobject.h"
#include "faspostprocessed.h"

class FCDGeometryInstance;
class FCDPhysicsShape;

// Reads a shape of a rigid body: its values, material, geometry (instanced
// or analytical) and placement. The material named by URL is bound once the
// whole file was read.
class OXACOLLADA_EXPORT FASShape : public FASPostProcessed<FASDocObject> {
public:
    FASShape(FASImportDocument& importDocument, FCDPhysicsShape* shape);
    ~FASShape() override;

    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;
    bool PostProcess() override;

private:
    FCDPhysicsShape* m_shape;
    std::string m_materialUrl;
    bool m_massSeen = false;
    // Held until the shape's end, when it becomes the shape's geometry.
    std::unique_ptr<FCDGeometryInstance> m_geometryInstance;
};
