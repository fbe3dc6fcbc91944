#pragma once

#include "oxcore_export.h"
#include "oximporter.h"

class OxShape;

// An importer that reads one shape from a file. Its read() adds the shape to
// the scene as a new node, in one undo step; others (morph loaders, level of
// detail) take the shape itself through readFile().
class OXCORE_EXPORT OxGeometryImporter : public OxImporter {
    Q_OBJECT
public:
    explicit OxGeometryImporter(QObject* parent = nullptr);
    ~OxGeometryImporter() override;

    // Reads with `options`, or with the defaults and saved options when null.
    // `*shape` receives the new shape (the caller owns it) or null.
    unsigned readFile(const QString& path, OxShape** shape, const OxFileIOSettings* options);
    // Reads with the defaults and the saved options.
    unsigned readFile(const QString& path, OxShape** shape);
    // The read itself. A shape may be delivered with a non-zero code when only
    // a secondary part (a material library, say) failed.
    virtual unsigned readGeometry(const QString& path, OxShape** shape, const OxFileIOSettings& options) = 0;

    // Adds a node showing the shape to the scene; a failed read leaves the
    // scene unchanged.
    unsigned read(const QString& path, const OxFileIOSettings& options) override;
};
