#pragma once

#include "oxbase.h"
#include "oxpnt2.h"

#include <QVector>

// A set of values per map index: texture coordinates (type Pnt2Map) or
// integers; facet corners refer to them by index.
class OXCORE_EXPORT OxMap : public OxBase {
    Q_OBJECT
public:
    enum MapType { IntMap = 0, Pnt2Map = 1 };
    Q_ENUM(MapType)

    explicit OxMap(int type = Pnt2Map, const QString& label = QString());

    Q_INVOKABLE int getType() const { return m_type; }
    Q_INVOKABLE QString getLabel() const { return m_label; }
    Q_INVOKABLE void setLabel(const QString& label) { m_label = label; }
    Q_INVOKABLE int getNumValues() const;
    Q_INVOKABLE void setNumValues(int count);
    OxPnt2* getPnt2ArrayPtr() { return m_points.data(); }
    const OxPnt2* getPnt2ArrayPtr() const { return m_points.data(); }
    OxPnt2 getPnt2Value(int index) const { return m_points.value(index); }
    int appendPnt2Value(const OxPnt2& value);
    int* getIntArrayPtr() { return m_ints.data(); }
    int getIntValue(int index) const { return m_ints.value(index); }
    int appendIntValue(int value);
    bool operator==(const OxMap& other) const;
    // A copy of the same class, values and label; the caller owns it.
    virtual OxMap* clone() const;

    OX_SAVES_SECTIONS

    enum MapSection : short { SectionMap = 300 };

protected:
    void copyValuesTo(OxMap& copy) const;

private:
    int m_type;
    QString m_label;
    QVector<OxPnt2> m_points;
    QVector<int> m_ints;
};
