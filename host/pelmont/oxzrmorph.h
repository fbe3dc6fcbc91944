/*
 * Declares the morph wrapper, an element wrapper that keeps its texts and counts from
 * construction.
 */
#pragma once

#include "oxzrelement.h"
#include <QByteArray>
#include <QString>

class OxMorph;

// A morph target: its value channel and its deltas.
class OxZRMorph : public IOxZRMorph, public OxZRElement {
public:
    explicit OxZRMorph(OxMorph* morph);

    OxZRText getLabel() override;
    const char* getName() override;
    bool getValueInfo(OxZRControlInfo* out) override;
    int getNumVertices() override;
    int getNumDeltas() override;
    void getDelta(int index, int* vertex, float delta[3]) override;
    void queryInterface(const char* name, void** out) override;

private:
    OxMorph* m_morph;
    QString m_label;
    // Holds the UTF-8 bytes behind the pointer that getName returns.
    QByteArray m_name;
    // This and m_numDeltas are 0 when the morph has no deltas object.
    int m_numVertices;
    int m_numDeltas;
};
