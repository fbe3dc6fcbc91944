#pragma once

#include "oxpolymesh.h"

#include <vector>

// A polygon mesh with levels of detail: numbered, named facet sets over one
// vertex array, each with its own triangles, quads, polygons, normals, face
// groups and UV sets. The active set's facets and UV sets are the mesh's own,
// so whatever reads an OxPolyMesh sees the active level; the other sets wait
// aside and are exchanged, never copied, on a switch.
class OXCORE_EXPORT OxMRMMesh : public OxPolyMesh {
    Q_OBJECT
public:
    OxMRMMesh();
    ~OxMRMMesh() override;

    // A new mesh (the caller owns it) whose one set, "Base", holds a copy of
    // the poly mesh's vertices, UV sets and facets.
    static OxMRMMesh* fromPolyMesh(const OxPolyMesh& mesh);

    // A deep copy with every facet set.
    OxVertexMesh* clone() const override;

    Q_INVOKABLE int getNumFacetSets() const { return int(m_sets.size()); }
    // Empty for an unknown index.
    Q_INVOKABLE QString getFacetSetName(int index) const;
    // The first set of that name, or -1.
    Q_INVOKABLE int findFacetSet(const QString& name) const;
    Q_INVOKABLE int getActiveFacetSetId() const { return m_active; }
    // False, and nothing changes, for an unknown set. A switch announces one
    // geometryChanged (at the build's finishEdit when made during a build).
    Q_INVOKABLE bool setActiveFacetSet(int index);
    Q_INVOKABLE bool setActiveFacetSet(const QString& name);
    // The UV sets of one facet set; those of the active set are getUVSet's.
    Q_INVOKABLE int getFacetSetNumUVSets(int index) const;
    Q_INVOKABLE OxMap* getFacetSetUVSet(int index, int uvSet) const;

    // Appends an empty set and returns its index. The faces built next go to
    // it until the build's finishEdit: beginEdit(true) clears only that set,
    // setUVList sets its UVs, finishFace adds to it. The active set stays
    // unless setActiveFacetSet is called, which may happen during the build.
    Q_INVOKABLE int createFacetSet(const QString& name);

    // beginEdit(true) clears the facets of the set the build goes to: a set
    // created during the build, else the active set.
    void beginEdit(bool clear = false) override;
    void finishEdit() override;

    OX_SAVES_SECTIONS
    int finishLoad(OxInFile* file) override;

    enum MRMSection : short { SectionFacetSets = 350, SectionFacetSetData = 351 };

    static const QString kBaseSetName;

Q_SIGNALS:
    void facetSetsChanged();
    void activeFacetSetChanged(int index);

private:
    struct FacetSet {
        QString name;
        FacetStore facets;
        QList<OxMap*> uvSets;
    };
    // Makes set `index` the one whose facets and UV sets the mesh holds.
    void hold(int index);
    const FacetSet* facetSet(int index) const;

    std::vector<FacetSet> m_sets;
    int m_active = 0;
    // The set held as the mesh's own: the active one, or a build's target.
    int m_held = 0;
    int m_target = -1;
    // The facets beginEdit(true) took from the active set, given back when the
    // build turns out to be for a new set.
    FacetStore m_cleared;
    bool m_hasCleared = false;
    std::vector<bool> m_loaded;
};
