#pragma once

#include "oxintproperty.h"

#include <QColor>

// A colour, stored as its 32-bit ARGB value; keys blend per channel.
class OXCORE_EXPORT OxColorProperty : public OxIntProperty {
    Q_OBJECT
public:
    explicit OxColorProperty(const QString& name = QString(), bool canAnimate = false, bool isUserProperty = false,
                             QRgb value = 0xFFFFFFFF);

    QString getWidgetClass() const override;
    Q_INVOKABLE QColor getColorValue() const { return QColor::fromRgba(getRgbaValue()); }
    QColor getColorValue(OxTime time) const { return QColor::fromRgba(QRgb(quint32(getDoubleValue(time)))); }
    QRgb getRgbaValue() const { return QRgb(quint32(getDoubleValue())); }
    // An invalid colour leaves the value as it is (a colour dialog then picks
    // its own start colour).
    Q_INVOKABLE void setColorValue(const QColor& color);
    // Places a key at `time`.
    Q_INVOKABLE void setColorValue(OxTime time, const QColor& color);
    void setDefaultValue(QRgb argb) { setDefaultDoubleValue(argb); }
    QColor getDefaultColor() const { return QColor::fromRgba(QRgb(quint32(getDefaultDoubleValue()))); }

protected:
    double restrict(double value) const override;
    double blend(double a, double b, double t) const override;
};
