#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// One group of a channels block's groups: its parameters in file order and
// its sub-groups.
struct OxPz3GroupNode {
    bool collapsed = false;
    QString name;
    QStringList parameters;
    OxPz3GroupNode* parent = nullptr;
    std::vector<std::unique_ptr<OxPz3GroupNode>> children;
};

// The parameter groups one channels block lays out, read before the
// properties they name are moved into them.
class OxPz3GroupTree {
public:
    // A new group inside the current one (at the top level when there is
    // none); it becomes current.
    void addGroup(const QString& name);
    // The current group's parent becomes current.
    void leaveGroup();
    OxPz3GroupNode* current() const { return m_current; }
    const std::vector<std::unique_ptr<OxPz3GroupNode>>& topLevel() const { return m_topLevel; }

private:
    std::vector<std::unique_ptr<OxPz3GroupNode>> m_topLevel;
    OxPz3GroupNode* m_current = nullptr;
};
