#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class OxNode;

// The geometry files of one Poser read that were not found, with the morph
// targets that could not be read without them, so that the read can say
// what it left out.
class OxPz3MissingGeometry {
public:
    // Notes that `node`'s geometry file `file` (as written) was not found;
    // `owner` names the node in the message ("prop 'Chair'"). A file noted for
    // the node already (in any case) is not noted again.
    void add(const OxNode* node, const QString& file, const QString& owner);
    // Counts a morph target of `node` left out for want of its geometry;
    // nothing when `node`'s geometry is not missing.
    void countMorph(const OxNode* node);
    // One message per missing file, in the order met.
    QStringList messages() const;
    void clear();

private:
    struct Entry {
        const OxNode* node;
        QString file;
        QString owner;
        int morphs;
    };
    std::vector<Entry> m_entries;
};
