#pragma once

#include "oxexporter.h"

#include <QList>
#include <QObjectList>
#include <memory>

class OxModifier;
class OxMorph;

using OxModifierList = QList<OxModifier*>;
using OxMorphList = QList<OxMorph*>;

// Writes the scene as a COLLADA 1.4.1 document (.dae) through the document
// library, for the application itself (profile OXACollada, with the "OXA"
// extras) or for other programs (GenericCollada).
class OxOXACOLLADAExporter : public OxExporter {
    Q_OBJECT
public:
    enum ExportProfiles { OXACollada = 0, GenericCollada = 1 };
    Q_ENUM(ExportProfiles)

    // The state of one export; the helpers of each export pass work on it.
    struct Private;

    OxOXACOLLADAExporter();
    ~OxOXACOLLADAExporter() override;

    // A new options frame on every call (the caller owns it).
    OxFileIOFrame* getOptionsFrame() override;
    void getDefaultOptions(OxFileIOSettings& options) override;
    QString getDescription() override;
    bool canExport(OxScene* scene) override;
    // 0 when the file was written, OxExporter::WriteFailed otherwise.
    unsigned write(const QString& filename, const OxFileIOSettings* options) override;

    // The scene time the export samples: the current time, or 0 when the export is animated.
    int getExportTime() const;
    Private& state() { return *d; }

public Q_SLOTS:
    // The modifiers to bake into meshes and the morphs to export, replacing
    // the earlier choice; other objects of a list are dropped.
    void setBakeList(OxModifierList list);
    void setMorphList(OxMorphList list);
    void setBakeList(QObjectList list);
    void setMorphList(QObjectList list);
    // Every modifier (every morph) of the scene's objects, each once, in no promised order.
    QObjectList getAllSceneModifiers();
    QObjectList getAllSceneMorphs();

private:
    std::unique_ptr<Private> d;
};
