#pragma once

#include <QScrollArea>
#include <memory>

class OxEnumSlider;
class OxFloatSlider;
class OxIntSlider;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
struct OxBakerOptions;

// The "Shader Baker" tab of the material pane: the texture baker's options
// (what to bake, image size and type, output folder, bake mode and the
// render settings of the bake), written at once into the texture-baker
// manager; configuration files; and the Bake button's manual bake.
class OxShaderBakerTap : public QScrollArea {
    Q_OBJECT
public:
    explicit OxShaderBakerTap(QWidget* parent = nullptr, const QString& name = QString());
    ~OxShaderBakerTap() override;

    // The values of the enum sliders by index.
    static const QList<int>& bucketSizes();
    static const QList<int>& pixelSamples();
    static const QList<int>& shadowSampleCounts();

Q_SIGNALS:
    void settingChanged();

public Q_SLOTS:
    // Fills the controls from the tab's options.
    void initOptions();
    // Writes the controls into the tab's options and hands them to the manager.
    void updateBakerOptions();
    // Starts a manual bake of the texture baker.
    void bake();

private Q_SLOTS:
    void autoApplyToSufaceChanged(bool value);
    void selectFilePath();
    void save();
    void load();

    // As wide as the options' layout needs, so that the tab's labels show
    // whole: the tab scrolls up and down only.
    QSize minimumSizeHint() const override;

protected:
    bool viewportEvent(QEvent* event) override;

private:
    void buildLayout();
    // Puts `slider` on the highest index whose value is at most `value`;
    // leaves it when every value is larger.
    static void showValue(OxEnumSlider* slider, const QList<int>& values, int value);

    QWidget* m_content;
    QCheckBox* m_illumination;
    QCheckBox* m_shaders;
    QCheckBox* m_autoApply;
    QLineEdit* m_resolution;
    QLineEdit* m_folder;
    QPushButton* m_bakeButton;
    QPushButton* m_saveButton;
    QPushButton* m_loadButton;
    QComboBox* m_imageType;
    QComboBox* m_bucketOrder;
    QComboBox* m_bakeMode;
    OxIntSlider* m_rayDepth;
    OxEnumSlider* m_bucketSize;
    OxEnumSlider* m_shadowSamples;
    OxEnumSlider* m_pixelSamplesX;
    OxEnumSlider* m_pixelSamplesY;
    OxFloatSlider* m_shadingRate;
    std::unique_ptr<OxBakerOptions> m_options;
    bool m_updating = false;
};
