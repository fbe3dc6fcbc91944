#pragma once

#include "oxpropertyparam.h"

#include <QStringList>

// An input chosen from a list: its property holds the item, and each item
// stands for a piece of code (a value of the parameter's type).
class OXCORE_EXPORT OxEnumParam : public OxPropertyParam {
    Q_OBJECT
public:
    explicit OxEnumParam(int type = Float, const QString& argName = QString(), const QString& label = QString(),
                         const QStringList& values = QStringList());

    Q_INVOKABLE QStringList getValues() const { return m_values; }
    QString valueExpression() const override;

    void save(OxOutFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    enum EnumParamSection : short { SectionValues = 25 };

private:
    QStringList m_values;
};
