/*
 * Turns a file into one shape, either handed to the caller by readFile() or put into the scene by
 * read(). Both go through the subclass's readGeometry(); read() touches the scene only after it
 * has ruled out a cancel, a non-zero code and a missing shape.
 */
#include "oxgeometryimporter.h"

#include "oxapp.h"
#include "oxfileiosettings.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxundostackhold.h"

#include <memory>

OxGeometryImporter::OxGeometryImporter(QObject* parent) : OxImporter(parent) {}

OxGeometryImporter::~OxGeometryImporter() = default;

unsigned OxGeometryImporter::readFile(const QString& path, OxShape** shape, const OxFileIOSettings* options)
{
    // Given options are passed on as they are, with no defaults filled in.
    if (options)
        return readGeometry(path, shape, *options);
    return readFile(path, shape);
}

unsigned OxGeometryImporter::readFile(const QString& path, OxShape** shape)
{
    OxFileIOSettings options;
    getOptions(options, false);
    return readGeometry(path, shape, options);
}

unsigned OxGeometryImporter::read(const QString& path, const OxFileIOSettings& options)
{
    OxShape* read = nullptr;
    const unsigned result = readGeometry(path, &read, options);
    // Owned before the checks below, so each early return frees a shape that was delivered, even
    // one that came with a non-zero code.
    std::unique_ptr<OxShape> shape(read);
    // Nothing is in the scene yet: a cancelled read leaves it as it was.
    if (oxApp && oxApp->progressIsCancelled())
        return ReadCancelled;
    if (result != ReadOk)
        return result;
    if (!shape) {
        error(tr("%1 holds no geometry").arg(getShortFileName(path)));
        return ReadFailed;
    }
    if (!oxScene)
        return ReadFailed;
    auto node = std::make_unique<OxNode>(shape->getName());
    node->setLabel(shape->getLabel());
    auto* object = new OxObject(shape->getName());
    object->addShape(shape.release());
    node->setObject(object);
    OxUndoStackHold hold;
    oxScene->addNode(node.release());
    hold.accept(tr("Import %1").arg(getShortFileName(path)));
    return ReadOk;
}
