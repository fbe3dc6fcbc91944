#pragma once

#include "oxoptionsframe.h"

class OxEnumSlider;
class OxFloatSlider;
class OxIntSlider;
class OxRenderOptions;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// The "3Delight" page of the render options: the core render options
// (samples, filter, exposure, shading rate, ray depth, shadow samples) and
// the renderer's own bucket and RIB-export settings.
class OxDelightOptionsFrame : public OxOptionsFrame {
    Q_OBJECT
public:
    // The event type that refreshes the frame from the stored options.
    static constexpr int RefreshEventType = 1018;

    explicit OxDelightOptionsFrame(QWidget* parent = nullptr);

    void applyChanges() override;
    void resetOptions() override;
    using OxOptionsFrame::restoreOptions;
    // Shows `defaults` and resets the renderer's own settings to theirs.
    void restoreOptions(const OxRenderOptions* defaults);
    bool event(QEvent* e) override;

    // The bucket sizes the slider offers, by index.
    static QList<int> bucketSizes();

public Q_SLOTS:
    void updateOptions();
    void updateRIB(bool onOff);
    void pickRIB();

private:
    void showRenderOptions(const OxRenderOptions& options);
    void showDelightOptions();

    QComboBox* m_bucketOrder;
    OxEnumSlider* m_bucketSize;
    OxIntSlider* m_imageWidth;
    OxIntSlider* m_imageHeight;
    OxIntSlider* m_rayTraceDepth;
    OxIntSlider* m_xSamples;
    OxIntSlider* m_ySamples;
    OxIntSlider* m_shadowSamples;
    OxFloatSlider* m_gain;
    OxFloatSlider* m_gamma;
    OxFloatSlider* m_shadingRate;
    QComboBox* m_pixelFilter;
    OxFloatSlider* m_xFilterWidth;
    OxFloatSlider* m_yFilterWidth;
    QGroupBox* m_ribGroup;
    QLineEdit* m_ribName;
    QPushButton* m_ribPick;
    QCheckBox* m_keepShadows;
    QCheckBox* m_collectAll;
    QString m_ribPath;
    bool m_refreshPending = false;
};
