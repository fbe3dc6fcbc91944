#pragma once

#include "oxcore_export.h"
#include "oxnode.h"

#include <QPointer>
#include <QString>

#include <functional>

class OxBase;
class OxInFile;
class OxOutFile;

// The node a property refers to, limited to nodes of one class when one is
// named. Saved in a section of its own: the class name, what the owner adds,
// then the reference.
class OXCORE_EXPORT OxNodeReference {
public:
    OxNode* get() const { return m_node; }
    void set(OxNode* node) { m_node = node; }
    QString getNodeClass() const { return m_nodeClass; }
    void setNodeClass(const QString& className) { m_nodeClass = className; }
    // Null fits; a node fits when it is of the named class or no class is named.
    bool fits(const OxNode* node) const { return !node || m_nodeClass.isEmpty() || node->inherits(m_nodeClass); }

    void save(OxOutFile* file, short section, const std::function<void()>& writeOwnFields = {}) const;
    void load(OxInFile* file, const std::function<void()>& readOwnFields = {});
    // Takes the loaded node when the pointer is of `section`; false when it is another section's.
    bool setPointer(short id, short section, OxBase* object);

private:
    QPointer<OxNode> m_node;
    QString m_nodeClass;
};
