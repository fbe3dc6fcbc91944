/*
 * Presents one morph to a host: its texts, its value control and its deltas. The counts are taken
 * at construction, and the deltas are then fetched one by one with an index below getNumDeltas.
 */
#include "oxzrmorph.h"

#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxzrcontrolinfo.h"
#include "oxzrinterfacename.h"
#include "oxzrtext.h"
#include "oxzrvector.h"

OxZRMorph::OxZRMorph(OxMorph* morph)
    : OxZRElement(morph), m_morph(morph), m_label(morph->getLabel()), m_name(morph->getName().toUtf8()),
      m_numVertices(morph->getDeltas() ? morph->getDeltas()->getVertCount() : 0),
      m_numDeltas(morph->getDeltas() ? morph->getDeltas()->getNumDeltas() : 0)
{
}

OxZRText OxZRMorph::getLabel()
{
    return oxZRText(m_label);
}

const char* OxZRMorph::getName()
{
    return m_name.constData();
}

bool OxZRMorph::getValueInfo(OxZRControlInfo* out)
{
    return oxZRFillControlInfo(*m_morph->getValueChannel(), out);
}

int OxZRMorph::getNumVertices()
{
    return m_numVertices;
}

int OxZRMorph::getNumDeltas()
{
    return m_numDeltas;
}

void OxZRMorph::getDelta(int index, int* vertex, float delta[3])
{
    // A morph without deltas counts 0, so every index ends here, with -1 as the vertex and delta
    // left unwritten.
    if (index < 0 || index >= m_numDeltas) {
        *vertex = -1;
        return;
    }
    // The index counts deltas, not vertices: delta 0 may belong to vertex 250.
    const OxMorphDeltas* deltas = m_morph->getDeltas();
    *vertex = deltas->getDeltaIndex(index);
    oxZRWriteVector(deltas->getDeltaVec(index), delta);
}

void OxZRMorph::queryInterface(const char* name, void** out)
{
    if (oxZRAsksFor(name, "IOxZRMorph"))
        *out = static_cast<IOxZRMorph*>(this);
    else
        OxZRElement::queryInterface(name, out);
}
