#pragma once

#include "cbvhmapping.h"
#include "cbvhoperation.h"
#include "oxexporter.h"
#include "oxtime.h"

class OxProgressHold;
class OxSaveFileWriter;
class QIODevice;

// Writes the animation of the selected figure as a BVH file: a hierarchy of
// its bones and one motion line per frame of the animation range.
class CBvhOut : public OxExporter {
    Q_OBJECT
public:
    Q_INVOKABLE explicit CBvhOut(QObject* parent = nullptr);
    ~CBvhOut() override;

    QString getDescription() override { return QStringLiteral("BioVision Files"); }
    bool canExport(OxScene*) override { return true; }
    // WriteOk, WriteCancelled when the user gave up, CannotCreate when the
    // file cannot be written, else WriteFailed (`options` is not read).
    unsigned write(const QString& fileName, const OxFileIOSettings* options) override;

    enum : unsigned { CannotCreate = 512 };

    // With the "Second Life" option a reference frame precedes the frames.
    void setSecondLife(bool on) { m_secondLife = on; }

    int frameCount = 0;
    int framesWritten = 0;
    float frameTime = 0.0f;
    int savedTime = 0;

private:
    unsigned runExport(const QString& fileName);
    // The export dialog; false when it is cancelled.
    bool confirmBones();
    void computeFrameCount();
    // Shows why the file cannot be written.
    static unsigned refuseFile(const OxSaveFileWriter& file);
    void writeBvhHierarchy(QIODevice& out);
    // Stops early once `progress` is cancelled.
    void writeBvhMotion(QIODevice& out, const OxProgressHold& progress);
    void writeReferenceFrame(QIODevice& out, OxTime time) const;

    CBvhOperation m_operation;
    CBvhMapping m_mapping;
    bool m_secondLife = false;
};
