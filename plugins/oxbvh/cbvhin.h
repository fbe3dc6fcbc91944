#pragma once

#include "cbvhmapping.h"
#include "cbvhmotion.h"
#include "cbvhoperation.h"
#include "cbvhreader.h"
#include "oximporter.h"

class OxSkeleton;

// Imports BVH motion onto a figure: the file's joints are matched to the
// figure's bones, the figure is brought into the file's rest pose and every
// motion line becomes keys, one frame each, from the scene's current time.
class CBvhIn : public OxImporter {
    Q_OBJECT
public:
    Q_INVOKABLE explicit CBvhIn(QObject* parent = nullptr);
    ~CBvhIn() override;

    bool acceptsFile(const QString& path) override;
    int getExtensionCount() override { return 1; }
    QString getExtension(int) override { return QStringLiteral("bvh"); }
    QString getFilterDescription() override { return QStringLiteral("BioVision Files"); }
    // 1 when the file was imported, 0 when not (`options` is not read).
    Q_INVOKABLE int importFile(const QString& fileName, const OxFileIOSettings& options);
    // The core's form: ReadOk, ReadCancelled when the user gave up, CannotOpen, else ReadFailed.
    unsigned read(const QString& path, const OxFileIOSettings& options) override;
    // Motion laid onto a figure already in the scene: the core makes the read one undo step.
    bool needsUndoStep() const override { return true; }

private:
    enum class Outcome { Imported, Cancelled, CannotOpen, Failed };
    Outcome runImport(const QString& fileName);
    // The figure the motion goes on; null, with `outcome` set, when there is none.
    OxSkeleton* chooseSkeleton(Outcome& outcome) const;
    // The mapping is shown once the header is read; false when it is rejected.
    bool confirmMapping();
    // Readies the scene; false when no scale for the root's translation was found.
    bool prepareForMotion();
    // Shows why the file cannot be imported and ends the import.
    Outcome refuse(const QString& reason);
    // The frames to read: those the header declares, at most those present.
    void takeFrameCount(const QString& fileName, qint64 motionStart);
    // The import's one warning: joints that drive nothing, a missing scale, damage read around.
    void noteMapping(bool scaleFound);
    void noteDamage();

    CBvhOperation m_operation;
    CBvhReader m_reader;
    CBvhMapping m_mapping;
    CBvhMotion m_motion;
    Outcome m_lastOutcome = Outcome::Failed;
    QStringList m_notes;
};
