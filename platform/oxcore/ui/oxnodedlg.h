#pragma once

#include "oxbasicdialog.h"

#include <QList>
#include <functional>

class OxNode;
class QTreeWidget;
class QTreeWidgetItem;

// Asks for one or several nodes of the scene, shown as its hierarchy. Only
// nodes of class `className` (or a subclass) that pass the filter can be
// chosen; their ancestors are shown to place them. Runs through the
// question seam like every basic dialog.
class OXCORE_EXPORT OxNodeDlg : public OxBasicDialog {
    Q_OBJECT
public:
    enum SelectionMode { SingleSelection = 1, MultiSelection = 2 };
    using NodeFilter = std::function<bool(const OxNode*)>;

    // `node` starts chosen; with `includeHidden` hidden nodes are offered too.
    OxNodeDlg(QWidget* parent, OxNode* node, const QString& className = QStringLiteral("OxNode"), bool includeHidden = false,
              int selectionMode = SingleSelection, const NodeFilter& filter = NodeFilter());
    ~OxNodeDlg() override;

    // True when the scene has no node that could be chosen.
    bool isEmpty() const;
    // The chosen node (the first one when several are); null for none.
    OxNode* getNode() const;
    QList<OxNode*> getSelectedNodes() const;
    // Chooses `node` (adding it to the choice in multi-selection mode); null clears the choice.
    void selectNode(OxNode* node);

private:
    // Adds an item for `node` under `parent` when it or a descendant can be chosen.
    QTreeWidgetItem* addNodeItem(OxNode* node, QTreeWidgetItem* parent);

    QTreeWidget* m_tree;
    QString m_className;
    bool m_includeHidden;
    NodeFilter m_filter;
    int m_choices = 0;
};
