#pragma once

#include "oxbasicdialog.h"

#include <QPointer>

class OxFloatSlider;
class OxStrinderLayer;
class OxStrinderPose;

// Scales a pose dot's picture with one percentage slider, live; Cancel puts
// the opening scale back. Scales are stored without sign.
class OxFloatValueDlg : public OxBasicDialog {
    Q_OBJECT
public:
    OxFloatValueDlg(OxStrinderPose* pose, OxStrinderLayer* layer, QWidget* parent, const QString& name);

    OxFloatSlider* getSlider() const { return m_slider; }

public Q_SLOTS:
    void refreshLayer(float val);
    void accept() override;
    void reject() override;

private:
    void setScale(double scale);

    QPointer<OxStrinderPose> m_pose;
    QPointer<OxStrinderLayer> m_layer;
    OxFloatSlider* m_slider;
    double m_openingScale;
};
