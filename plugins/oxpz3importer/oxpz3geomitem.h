#pragma once

#include <QString>
#include <memory>

class OxPolyShape;

// One geometry file read for a Poser import, kept so that every node naming
// the same file shares one read. Owns its shape; nodes hold the mesh by reference.
struct OxPz3GeomItem {
    OxPz3GeomItem();
    ~OxPz3GeomItem();

    std::unique_ptr<OxPolyShape> shape;
    QString path;
};
