#pragma once

#include <QScrollArea>

class CSimParams;
class OptClothNodeData;
class OptClothPane;
class OxFloatSlider;
class OxIntSlider;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The cloth pane's preferences: per-garment settings of the cloth items the
// pane's actions affect, and the simulation settings of every cloth item and
// of the drape, which are also kept in the application settings.
class OptPreferencesTab : public QScrollArea {
    Q_OBJECT
public:
    explicit OptPreferencesTab(OptClothPane* pane);

    bool isSequentialDrape() const;
    int getIterations() const;
    // Stores the animation sub-frames in `subFrames`; false without the slider.
    bool getSubFrames(int& subFrames) const;
    // The simulation settings into every cloth item.
    void applyGlobalSettings();

public Q_SLOTS:
    void refreshSelected();
    void drapeModeChanged(int mode);
    void sequentialModeChanged(bool on);
    void concurrentModeChanged(bool on);
    void selfIntersectionChanged(bool on);
    void faceBodyIntersectionChanged(bool on);
    void collisionChanged();
    void pressureChanged();
    void timeStepChanged();
    void iterationsChanged();
    void solverChanged();
    void SubFramesChanged();
    void AnimCachePathChanged();
    void AnimCacheBrowseBtnClicked();
    void setGlobalDefaults();
    void setPerNodeDefaults();

private:
    void buildGarmentSettings(QWidget* contents);
    void buildSimulationSettings(QWidget* contents);
    void setPerNodeEnabled(bool on);
    void blockPerNodeSignals(bool block);
    // Sets or clears the pressure flag in the garment model's panels' and stitches' sets.
    void setPressureFlag(OptClothNodeData* garment, bool on);
    void applyCachePath(const QString& folder);
    // The garment parameter sets of the affected items (`everyItem`: of every
    // cloth item in the scene), items without one left out.
    QList<CSimParams*> garmentParams(bool everyItem) const;
    QList<OptClothNodeData*> affectedItems(bool everyItem) const;
    void setFlag(unsigned flag, bool on);
    // Give every garment the slider's value without storing it as a preference.
    void applyTimeStep();
    void applyIterations();

    OptClothPane* m_pane;
    QCheckBox* m_selfIntersection = nullptr;
    QCheckBox* m_faceBodyIntersection = nullptr;
    QRadioButton* m_hybrid = nullptr;
    QRadioButton* m_implicit = nullptr;
    QRadioButton* m_explicit = nullptr;
    QRadioButton* m_sequential = nullptr;
    QRadioButton* m_concurrent = nullptr;
    OxFloatSlider* m_collisionTolerance = nullptr;
    OxFloatSlider* m_pressure = nullptr;
    OxFloatSlider* m_timeStep = nullptr;
    OxIntSlider* m_iterations = nullptr;
    OxIntSlider* m_subFrames = nullptr;
    QLineEdit* m_cacheFolder = nullptr;
    QPushButton* m_cacheBrowse = nullptr;
    QGroupBox* m_garmentGroup = nullptr;
    QWidget* m_cacheGroup = nullptr;
    QWidget* m_singleFrameGroup = nullptr;
    QWidget* m_animatedGroup = nullptr;
};
