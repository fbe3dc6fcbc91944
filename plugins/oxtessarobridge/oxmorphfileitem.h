#pragma once

#include "oxq3listitem.h"
#include "oxquillen.h"

// A morph source read from a geometry file: a top-level row of the morph
// source list that owns its option set and, under it, its option rows.
class OxMorphFileItem : public OxQ3ListItem {
public:
    enum { Rtti = 52429 };

    OxMorphFileItem(QTreeWidget* list, const QString& path);

    OxQuillen* options() { return &m_options; }
    const OxQuillen* options() const { return &m_options; }

protected:
    OxMorphFileItem(QTreeWidget* list, const QString& path, int type);

private:
    OxQuillen m_options;
};
