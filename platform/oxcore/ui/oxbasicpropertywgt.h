#pragma once

#include "oxpropertywgt.h"

class QHBoxLayout;
class QLabel;

// A property row: the first property's label, indented by the level, and
// the value control a subclass sets with setControl. Alone it shows only the
// label (for properties without an editor of their own).
class OXCORE_EXPORT OxBasicPropertyWgt : public OxPropertyWgt {
    Q_OBJECT
public:
    explicit OxBasicPropertyWgt(QWidget* parent = nullptr, const QString& name = QString());
    ~OxBasicPropertyWgt() override;

    bool hasValueControl() const override;
    void setLevel(int level) override;
    QLabel* getLabel() const { return m_label; }
    QWidget* getControl() const { return m_control; }

protected:
    // Puts `control` right of the label; the widget owns it.
    void setControl(QWidget* control);
    void updateFromProperties() override;

private:
    QHBoxLayout* m_layout;
    QLabel* m_label;
    QWidget* m_control = nullptr;
};
