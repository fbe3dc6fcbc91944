#pragma once

#include "oxcore_export.h"

#include <QList>
#include <QPointer>
#include <QPushButton>

class OxNode;

// A button showing the current node; pressing it opens a menu of nodes to
// choose from: the list set with setNodeList, else every node of the scene.
// Owners may set the list when aboutToShowMenu() is emitted.
class OXCORE_EXPORT OxNodeMenu : public QPushButton {
    Q_OBJECT
public:
    // With `allowNone` the menu starts with a "None" entry that clears the choice.
    OxNodeMenu(QWidget* parent = nullptr, const QString& name = QString(), bool allowNone = true);
    ~OxNodeMenu() override;

    OxNode* getCurrent() const;
    // Shows `node` as the current one (null for none) without emitting selectionChanged.
    void selectNode(OxNode* node);
    void setNodeList(const QList<OxNode*>& nodes);
    // The nodes the menu offers now.
    QList<OxNode*> getNodeList() const;
    // The menu that offers them, filled afresh; the caller owns it.
    QMenu* buildMenu();

Q_SIGNALS:
    void aboutToShowMenu();
    // The user chose a node (null for "None").
    void selectionChanged(OxNode* node);

private:
    void showMenu();
    void choose(OxNode* node);

    QList<QPointer<OxNode>> m_nodes;
    bool m_hasList = false;
    bool m_allowNone;
    QPointer<OxNode> m_current;
};
