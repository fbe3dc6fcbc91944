#pragma once

#include "oxbrickparam.h"

#include <QPointer>

class OxProperty;

// An input whose value, when nothing is linked to it, comes from properties of
// the brick (one for most types, three for a point or vector). A colour may
// carry a texture map named by a map variable; it then reaches the code as
// two arguments, the colour and the map's file name.
class OXCORE_EXPORT OxPropertyParam : public OxBrickParam {
    Q_OBJECT
public:
    explicit OxPropertyParam(int type = Float, const QString& argName = QString(), const QString& label = QString());

    // The properties belong to the brick; the parameter only refers to them.
    void addParamProperty(OxProperty* property);
    // Takes `property` in place of the one at `index`, keeping the
    // parameter's name and map variable; the brick swaps them on the element.
    void replaceParamProperty(int index, OxProperty* property);
    Q_INVOKABLE OxProperty* getParamProperty(int index = 0) const;
    Q_INVOKABLE int getNumParamProperties() const { return m_properties.size(); }

    Q_INVOKABLE QString getMapVariable() const { return m_mapVariable; }
    void setMapVariable(const QString& name) { m_mapVariable = name; }
    Q_INVOKABLE bool hasMapArgument() const { return !m_mapVariable.isEmpty(); }
    // The file name of the texture mapped onto the first property; empty without one.
    Q_INVOKABLE QString getMapFileName() const;

    QString valueExpression() const override;

    void save(OxOutFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    enum PropertyParamSection : short { SectionProperties = 22, SectionMapVariable = 23 };

private:
    QList<QPointer<OxProperty>> m_properties;
    QString m_mapVariable;
};
