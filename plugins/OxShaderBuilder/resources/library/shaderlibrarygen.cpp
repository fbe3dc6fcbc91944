// Writes the built-in library of the shader builder: the user blocks and the
// example definitions with their previews, one file per resource key, into
// the folder given on the command line. The build embeds them in the plug-in.
#include "libraryblocks.h"
#include "libraryexamples.h"
#include "librarynetwork.h"
#include "vddisplacementdef.h"
#include "vdimagerdef.h"
#include "vdlightdef.h"
#include "vdmaterialdef.h"
#include "vdvolumedef.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QtEndian>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

// Picks the class from the example's type; a type without a case of its own becomes a material.
// The example's name serves as both of the first two constructor arguments.
std::unique_ptr<VDShaderDef> newDefinition(const LibraryExample& example)
{
    const QString name = QLatin1String(example.name);
    switch (example.type) {
    case VDShaderDef::Light:
        return std::make_unique<VDLightDef>(name, name, QString());
    case VDShaderDef::Displacement:
        return std::make_unique<VDDisplacementDef>(name, name, QString());
    case VDShaderDef::Volume:
        return std::make_unique<VDVolumeDef>(name, name, QString());
    case VDShaderDef::Imager:
        return std::make_unique<VDImagerDef>(name, name, QString());
    default:
        return std::make_unique<VDMaterialDef>(name, name, QString());
    }
}

// The definition file's bytes with the example's file version in front.
QByteArray definitionBytes(const LibraryExample& example)
{
    std::unique_ptr<VDShaderDef> definition = newDefinition(example);
    definition->lightType = example.lightType;
    // The default blocks go in before the example builds its network, so build works on a
    // definition that already holds them.
    definition->createDefaultBlocks();
    LibraryNetwork network(*definition);
    example.build(network);
    // The preview is optional; without one the thumbnail stays as the definition has it.
    if (example.preview)
        definition->thumbnail = drawPreview(example.preview);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!definition->writeTo(&buffer))
        throw std::runtime_error("a block cannot be written");
    // Overwrites the first bytes of the finished file in place, so the length stays the same. It
    // has to follow writeTo, which fills those bytes.
    qToLittleEndian(example.fileVersion, bytes.data());
    return bytes;
}

// QSaveFile writes to a temporary file and replaces the target only on commit. After a failed open
// or a short write the chain stops before commit, and an older file at this path survives.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

// Exits with 0 on success, 1 when something cannot be built or written and 2 on wrong usage, so a
// build step can tell. It stops at the first failure and leaves the files already written in
// place.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: shaderlibrarygen OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    // Creates missing parent folders too and accepts a folder that already exists.
    QDir().mkpath(output.path());
    if (!writeLibraryBlocks(output.path())) {
        std::fprintf(stderr, "shaderlibrarygen: cannot write the blocks into %s\n", argv[1]);
        return 1;
    }
    for (const LibraryExample& example : libraryExamples()) {
        const QString path = output.filePath(QLatin1String(example.key) + QStringLiteral(".oxs"));
        // definitionBytes reports a failed write by throwing, while writeFile returns false; both
        // end in a message and exit code 1. The handler names the example by its key.
        try {
            if (!writeFile(path, definitionBytes(example))) {
                std::fprintf(stderr, "shaderlibrarygen: cannot write %s\n", qPrintable(path));
                return 1;
            }
        } catch (const std::exception& error) {
            std::fprintf(stderr, "shaderlibrarygen: %s: %s\n", example.key, error.what());
            return 1;
        }
    }
    return 0;
}
