#pragma once

#include "oxfloatproperty.h"
#include "oxnode.h"
#include "oxnodereference.h"

// A float property that also names a node: a strength with a target (point
// at, conform to). Without a node the property has no effect unless it need
// not have one.
class OXCORE_EXPORT OxNumericNodeProperty : public OxFloatProperty {
    Q_OBJECT
public:
    explicit OxNumericNodeProperty(const QString& name = QString(), bool canAnimate = false, bool isUserProperty = false);

    QString getWidgetClass() const override;
    Q_INVOKABLE OxNode* getNode() const { return m_node.get(); }
    Q_INVOKABLE bool setNode(OxNode* node);
    Q_INVOKABLE bool getMustHaveNode() const { return m_mustHaveNode; }
    Q_INVOKABLE void setMustHaveNode(bool must) { m_mustHaveNode = must; }
    Q_INVOKABLE QString getNodeClass() const { return m_node.getNodeClass(); }
    Q_INVOKABLE void setNodeClass(const QString& className) { m_node.setNodeClass(className); }

    QVariant getUndoState() const override;
    void setUndoState(const QVariant& state) override;
    OX_SAVES_SECTIONS_AND_POINTERS

    enum NumericNodeSection : short { SectionNode = 44 };

Q_SIGNALS:
    void nodeChanged(OxNode* node);

private:
    OxNodeReference m_node;
    bool m_mustHaveNode = false;
};
