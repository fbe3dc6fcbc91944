#pragma once

#include "oxbasicpropertywgt.h"

#include <QPointer>

class OxNode;
class QCheckBox;

// The row of a property that names a node (OxNumericNodeProperty, such as a
// figure's "Conform To"): a check box bearing the node's label, ticked while
// the property holds the node. Unticking releases the node; ticking again
// takes back the node released last. Each click is one edit.
class OXCORE_EXPORT OxNumericNodePropertyWgt : public OxBasicPropertyWgt {
    Q_OBJECT
public:
    explicit OxNumericNodePropertyWgt(QWidget* parent = nullptr, const QString& name = QString());
    QCheckBox* getCheckBox() const { return m_checkBox; }

protected:
    void updateFromProperties() override;

private:
    QCheckBox* m_checkBox;
    QPointer<OxNode> m_released;
};
