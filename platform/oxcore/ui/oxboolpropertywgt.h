#pragma once

#include "oxbasicpropertywgt.h"

class QCheckBox;

// The row of an on/off property (OxBoolProperty): a check box; each click is one edit.
class OXCORE_EXPORT OxBoolPropertyWgt : public OxBasicPropertyWgt {
    Q_OBJECT
public:
    explicit OxBoolPropertyWgt(QWidget* parent = nullptr, const QString& name = QString());
    QCheckBox* getCheckBox() const { return m_checkBox; }

protected:
    void updateFromProperties() override;

private:
    QCheckBox* m_checkBox;
};
