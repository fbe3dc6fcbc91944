/*
 * Turns an OBJ file, or OBJ lines inside an open stream, into one shape: OxObjReader parses the
 * text into an OxObjGeometry, OxObjSceneBuilder builds the shape from it, and for a file the
 * material libraries it names are then applied to that shape. Both entry points null the caller's
 * shape pointer first, so a failed read leaves nothing to free. Each read makes its own reader and
 * geometry. Every use of oxApp is guarded, as it may be null.
 */
#include "oxobjimporter.h"

#include <QFileInfo>
#include <memory>
#include <optional>

#include "oxapp.h"
#include "oxfileiokeys.h"
#include "oxfileiosettings.h"
#include "oxlossreport.h"
#include "oxpolyshape.h"
#include "oxprogresshold.h"
#include "oxtextinputfile.h"

#include "oxmtlreader.h"
#include "oxobjimportframe.h"
#include "oxobjimportkeys.h"
#include "oxobjreadcode.h"
#include "oxobjreader.h"
#include "oxobjscenebuilder.h"

namespace {
const char kObjExtension[] = "obj";
const char kCompressedExtension[] = "obz";
} // namespace

OxObjImporter::OxObjImporter() = default;

OxObjImporter::~OxObjImporter() = default;

OxFileIOFrame* OxObjImporter::getOptionsFrame()
{
    return new OxObjImportFrame;
}

void OxObjImporter::getDefaultOptions(OxFileIOSettings& options)
{
    using namespace OxFileIOKeys;
    using namespace OxObjImportKeys;
    options.setStringValue(QLatin1String(Preset), QLatin1String(DefaultPreset));
    options.setStringValue(QLatin1String(LatAxis), QStringLiteral("X"));
    options.setStringValue(QLatin1String(VertAxis), QStringLiteral("Y"));
    options.setStringValue(QLatin1String(DepthAxis), QStringLiteral("Z"));
    options.setBoolValue(QLatin1String(InvertLat), false);
    options.setBoolValue(QLatin1String(InvertVert), false);
    options.setBoolValue(QLatin1String(InvertDepth), false);
    options.setFloatValue(QLatin1String(Scale), DefaultScale);
    options.setBoolValue(QLatin1String(IncludeG), true);
    options.setBoolValue(QLatin1String(IncludeVT), true);
    options.setBoolValue(QLatin1String(IncludeUsemtl), true);
    options.setBoolValue(QLatin1String(IncludeMtllib), true);
}

bool OxObjImporter::acceptsFile(const QString& path)
{
    const QString extension = getFileExtension(path);
    return extension == QLatin1String(kObjExtension) || extension == QLatin1String(kCompressedExtension);
}

int OxObjImporter::getExtensionCount()
{
    // Must match the cases of getExtension, which answers the indices 0 and 1.
    return 2;
}

QString OxObjImporter::getExtension(int index)
{
    switch (index) {
    case 0:
        return QLatin1String(kObjExtension);
    case 1:
        return QLatin1String(kCompressedExtension);
    default:
        return QString();
    }
}

QString OxObjImporter::getFilterDescription()
{
    return QStringLiteral("Wavefront Object");
}

// Turns the four reading switches into reader options. A key the settings lack counts as true, the
// same value getDefaultOptions gives it.
OxObjReadOptions OxObjImporter::readOptions(const OxFileIOSettings& options)
{
    using namespace OxObjImportKeys;
    OxObjReadOptions read;
    read.includeGroups = options.getBoolValue(QLatin1String(IncludeG), true);
    read.includeUVs = options.getBoolValue(QLatin1String(IncludeVT), true);
    read.includeSurfaces = options.getBoolValue(QLatin1String(IncludeUsemtl), true);
    read.includeMaterialLibrary = options.getBoolValue(QLatin1String(IncludeMtllib), true);
    return read;
}

unsigned OxObjImporter::readGeometry(const QString& path, OxShape** shape, const OxFileIOSettings& options)
{
    *shape = nullptr;
    if (oxApp)
        oxApp->statusLine(tr("Reading %1").arg(getShortFileName(path)), true);
    // Lives until the function returns, so it spans the read and the material libraries, which
    // note what they leave out through the static OxLossReport::add.
    const OxLossReport losses(path);
    OxObjReader reader(readOptions(options));
    // The read counts its own steps, unless it runs inside work that counts
    // steps of its own (morphs loaded from files), which it only lets cancel it.
    const int steps = 1000;
    std::optional<OxProgressHold> progress;
    // A progress that is active but has zero steps is not counting, so this read may still show
    // its own.
    if (oxApp && (!oxApp->progressIsActive() || oxApp->getProgressSteps() == 0))
        progress.emplace(tr("Reading %1").arg(getShortFileName(path)), steps, true, false);
    // Maps the reader's count onto 0 to 1000: 3,000,000 of 4,000,000 gives 750. The product is
    // formed in 64 bits, as 1000 times 3,000,000 no longer fits an int. The handler returns false
    // once the user has cancelled, even when this read shows no progress of its own.
    reader.setStepHandler([&progress](int done, int total) {
        if (progress)
            oxApp->setProgress(int(qint64(steps) * done / total));
        return !(oxApp && oxApp->progressIsCancelled());
    });
    OxObjGeometry geometry;
    unsigned result = ObjReadFailed;
    // The read, which makes no objects of the window's, runs beside it: the
    // window repaints and takes its Cancel meanwhile.
    const auto read = [&] { result = reader.readObjFile(path, geometry); };
    // The lambda writes result and geometry by reference and both are used right below, so this
    // relies on runResponsively returning only after the read has ended.
    if (oxApp)
        oxApp->runResponsively(read);
    else
        read();
    // These two outcomes come back as a bare code: no error text is given here, and the shape is
    // still null.
    if (result == ObjCannotOpen || result == ObjReadCancelled)
        return result;
    if (result != ObjReadOk) {
        error(reader.errorMessage());
        return result;
    }
    // A read can succeed without finding a vertex, for example in a text file that has no "v"
    // line. That counts as a failed import, and no shape is built.
    if (geometry.vertices.empty()) {
        error(tr("%1 is not an OBJ file: no vertex found").arg(getShortFileName(path)));
        return ObjReadFailed;
    }
    reportWarnings(reader);
    const QString base = getBaseFileName(path);
    // The unique_ptr owns the shape while the libraries are read, and release() hands it to the
    // caller at the end. A library failure does not discard it: the caller then gets both the
    // shape and a non-zero code.
    std::unique_ptr<OxPolyShape> built(OxObjSceneBuilder(options).buildShape(std::move(geometry), base));
    built->setLabel(base);
    // A file chair.obj with 1200 vertices is labelled "chair" and named "chair_1200".
    built->setName(QStringLiteral("%1_%2").arg(base).arg(built->getPolyMesh()->getNumVertices()));
    const unsigned libraryResult =
        geometry.materialLibrary.isEmpty() ? unsigned(ObjReadOk) : readMaterialLibrary(*built, path, geometry.materialLibrary);
    *shape = built.release();
    return libraryResult;
}

unsigned OxObjImporter::readObjStream(OxTextInputFile& file, OxShape** shape, int* lineCounter, const OxFileIOSettings& options)
{
    *shape = nullptr;
    if (oxApp)
        oxApp->statusLine(tr("Reading %1").arg(getShortFileName(file.name())), true);
    const OxLossReport losses(file.name());
    OxObjReader reader(readOptions(options));
    OxObjGeometry geometry;
    // Every failure becomes ObjReadFailed here, whereas readGeometry passes the reader's own code
    // on. The reader gets no step handler, and a geometry without vertices is not refused.
    if (reader.readObjStream(file, geometry, lineCounter) != ObjReadOk) {
        error(reader.errorMessage());
        return ObjReadFailed;
    }
    reportWarnings(reader);
    *shape = OxObjSceneBuilder(options).buildShape(std::move(geometry), getBaseFileName(file.name()));
    return ObjReadOk;
}

void OxObjImporter::reportWarnings(const OxObjReader& reader)
{
    // The const local keeps the range-for from detaching Qt's implicitly shared list.
    const QStringList warnings = reader.warnings();
    for (const QString& warning : warnings)
        OxLossReport::add(warning + QLatin1Char('.'));
}

unsigned OxObjImporter::readMaterialLibrary(OxShape& shape, const QString& objPath, const QString& statement)
{
    QStringList missing;
    for (const QString& library : OxObjReader::materialLibraryNames(objPath, statement)) {
        // A library is a file beside the OBJ file or below its folder.
        if (QFileInfo(library).isRelative() && leadsOutOfFolder(library)) {
            OxLossReport::add(tr("The material library %1 leads out of the folder of %2 and is not read.")
                                  .arg(library, getShortFileName(objPath)));
            continue;
        }
        const QString path = OxObjReader::findMaterialLibrary(objPath, library);
        // A library that is not found is only a loss: the loop goes on, and the missing names
        // share one message at the end.
        if (path.isEmpty()) {
            missing << library;
            continue;
        }
        if (oxApp)
            oxApp->statusLine(tr("Reading %1").arg(getShortFileName(path)), true);
        OxMtlReader reader;
        OxMtlLibrary materials;
        const unsigned result = reader.readMaterialLibrary(path, materials);
        // A library that was found but cannot be read ends the loop with the reader's code.
        // Materials of the libraries before it stay applied to the shape.
        if (result != ObjReadOk) {
            error(reader.errorMessage());
            return result;
        }
        OxObjSceneBuilder::applyMaterialLibrary(shape, materials, getFilePath(path));
    }
    if (!missing.isEmpty())
        OxLossReport::add(tr("Could not find material file(s): %1.").arg(missing.join(QStringLiteral(", "))));
    return ObjReadOk;
}
