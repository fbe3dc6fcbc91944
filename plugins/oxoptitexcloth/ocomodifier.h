#pragma once

#include "oxmodifier.h"

#include <QVector>

struct CVertex3d;
class OCO;

// The garment's bridge back from the cloth engine: while enabled, evaluating
// the garment's geometry puts the engine's (world-space) positions into it,
// carried into the node's space so that the evaluation's world transform
// brings them back. Holds the positions of a loaded drape until the garment's
// engine mesh exists again.
class OCOModifier : public OxModifier {
    Q_OBJECT
public:
    OCOModifier();

    bool isEnabled() const { return m_enabled; }
    bool isForced() const { return m_forced; }
    bool hasDrape() const { return m_hasDrape; }

    unsigned int apply(OxVertexMesh& mesh, const OxNode& node, OxTime time) const override;

    // The engine mesh's vertex array (not owned; null for none).
    void setEngineVertices(CVertex3d* vertices, int count);
    const CVertex3d* getEngineVertices() const { return m_engineVertices; }
    // Puts the loaded positions into the engine vertices, as many as both hold.
    void restoreSavedVertices();
    const QVector<float>& getSavedPositions() const { return m_savedPositions; }

    OX_SAVES_SECTIONS
    void postLoadFile(OxInFile* file) override;

    enum OCOModifierSection : short { SectionPositions = 15816, SectionHasDrape = 15827 };

Q_SIGNALS:
    void drapeCleared();

public Q_SLOTS:
    void enable();
    void disable();
    void forceEnable();

private:
    // The garment node whose object holds this modifier, or null.
    OCO* getGarment() const;
    void placeAddedVertices(OxVertexMesh& mesh, const OxNode& node) const;

    bool m_enabled = false;
    // Evaluation is const; these follow what it did.
    mutable bool m_forced = false;
    mutable bool m_hasDrape = false;
    CVertex3d* m_engineVertices = nullptr;
    int m_engineVertexCount = 0;
    QVector<float> m_savedPositions;
};
