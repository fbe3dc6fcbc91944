#pragma once

#include "oxu3dresourcecache.h"
#include "u3dfile.h"

#include <QString>

#include <memory>
#include <vector>

// The exporter's output file: the options the encoders read and the
// declarations that must follow every directly added one.
class OxU3DOutFile : public U3DFile {
public:
    OxU3DOutFile();
    ~OxU3DOutFile() override;

    // 0, or U3DFile::ioFailure when the file could not be opened or written;
    // a failed write leaves no file behind.
    virtual int writeFile(const QString& fileName);

    void addLateDeclaration(std::unique_ptr<U3DBlock> block);

    bool resampleMaps() const { return m_resampleMaps; }
    void setResampleMaps(bool on) { m_resampleMaps = on; }
    int maximumImageSize() const { return m_maximumImageSize; }
    void setMaximumImageSize(int size) { m_maximumImageSize = size; }
    bool exportLights() const { return m_exportLights; }
    void setExportLights(bool on) { m_exportLights = on; }
    bool exportCameras() const { return m_exportCameras; }
    void setExportCameras(bool on) { m_exportCameras = on; }
    OxU3DResourceCache& resources() { return m_resources; }

private:
    bool m_resampleMaps = false;
    int m_maximumImageSize = 1024;
    OxU3DResourceCache m_resources;
    std::vector<std::unique_ptr<U3DBlock>> m_lateDeclarations;
    bool m_exportLights = false;
    bool m_exportCameras = false;
};
