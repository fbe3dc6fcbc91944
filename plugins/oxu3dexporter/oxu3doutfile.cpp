/*
 * Adds the queued late declarations behind the direct ones, then writes to a QSaveFile that is
 * committed only if writeTo() returned 0.
 */
#include "oxu3doutfile.h"

#include "oxu3dio.h"

OxU3DOutFile::OxU3DOutFile()
{
    header().addMetaData("CreatedBy", "Nuvora U3D Exporter");
}

OxU3DOutFile::~OxU3DOutFile() = default;

void OxU3DOutFile::addLateDeclaration(std::unique_ptr<U3DBlock> block)
{
    m_lateDeclarations.push_back(std::move(block));
}

int OxU3DOutFile::writeFile(const QString& fileName)
{
    for (std::unique_ptr<U3DBlock>& block : m_lateDeclarations)
        addDeclaration(std::move(block));
    // The pointers are null after the move and must not be added by a second call.
    m_lateDeclarations.clear();
    OxU3DIO io(fileName);
    if (!io.isOpen())
        return ioFailure;
    const int result = writeTo(&io);
    if (result != 0)
        return result;
    return io.commit() ? 0 : ioFailure;
}
