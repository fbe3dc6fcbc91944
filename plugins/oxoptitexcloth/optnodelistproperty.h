#pragma once

#include "oxproperty.h"

#include <QList>
#include <QPointer>

class OxNode;

// A garment's collision list: the nodes it collides with, or every node with
// geometry while `everything` is set (the start). Edits inside an undo hold
// record themselves; a listed node deleted from the scene leaves the list.
class OptNodeListProperty : public OxProperty {
    Q_OBJECT
public:
    OptNodeListProperty();
    explicit OptNodeListProperty(const QString& name);

    // Appends the listed nodes, or with `everything` each scene node, in
    // scene order, whose object's current shape has a geometry.
    void getNodes(QList<OxNode*>& out) const;
    // The listed nodes still alive (a node deleted outside the scene drops out).
    QList<OxNode*> getStoredNodes() const;
    void setNodeList(const QList<OxNode*>& nodes);
    void setEverything(bool everything);
    bool isEverything() const { return m_everything; }
    // Puts back or takes out one node without recording (the undo items).
    void restoreNode(OxNode* node);
    void forgetNode(OxNode* node);

    QString getWidgetClass() const override;
    bool isNumeric() const override { return false; }
    void copyValueFrom(const OxProperty* other) override;

    OX_SAVES_SECTIONS_AND_POINTERS

    enum NodeListSection : short { SectionNodes = 513, SectionEverything = 514 };

Q_SIGNALS:
    void listAboutToChange();
    void listChanged();

public Q_SLOTS:
    void nodeRemoved(OxNode* node);

private:
    void watchScene();

    QList<QPointer<OxNode>> m_nodes;
    bool m_everything = true;
};
