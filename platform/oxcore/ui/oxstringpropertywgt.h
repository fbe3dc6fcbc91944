#pragma once

#include "oxbasicpropertywgt.h"

class QLineEdit;

// The row of a text property (OxStringProperty); a finished entry is one edit.
class OXCORE_EXPORT OxStringPropertyWgt : public OxBasicPropertyWgt {
    Q_OBJECT
public:
    explicit OxStringPropertyWgt(QWidget* parent = nullptr, const QString& name = QString());
    QLineEdit* getLineEdit() const { return m_edit; }

protected:
    void updateFromProperties() override;

private:
    QLineEdit* m_edit;
};
