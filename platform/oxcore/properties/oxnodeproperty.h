#pragma once

#include "oxnode.h"
#include "oxnodereference.h"
#include "oxproperty.h"

#include <QPointer>

// A property whose value is a node of the scene (or null), optionally limited
// to nodes of one class.
class OXCORE_EXPORT OxNodeProperty : public OxProperty {
    Q_OBJECT
public:
    explicit OxNodeProperty(const QString& name = QString(), bool isUserProperty = false);

    QString getWidgetClass() const override;
    Q_INVOKABLE OxNode* getValue() const { return m_node.get(); }
    // Refused (false) for a node not of the required class.
    Q_INVOKABLE bool setValue(OxNode* node);
    // The node the property is reset to (null for none); refused as setValue refuses.
    Q_INVOKABLE OxNode* getDefaultValue() const { return m_default.get(); }
    Q_INVOKABLE bool setDefaultValue(OxNode* node);
    Q_INVOKABLE QString getNodeClass() const { return m_node.getNodeClass(); }
    Q_INVOKABLE void setNodeClass(const QString& className) { m_node.setNodeClass(className); }
    // Nodes the value may not take (the owner itself, typically).
    void exclude(OxNode* node) { m_excluded = node; }

    QVariant getUndoState() const override;
    void setUndoState(const QVariant& state) override;
    OX_SAVES_SECTIONS_AND_POINTERS

    // The default node has a section of its own, written only when there is one.
    enum NodeSection : short { SectionNode = 43, SectionDefaultNode = 45 };

private:
    bool accepts(const OxNode* node) const;

    OxNodeReference m_node;
    OxNodeReference m_default;
    QPointer<OxNode> m_excluded;
};
