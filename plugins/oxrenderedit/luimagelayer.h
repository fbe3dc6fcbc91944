#pragma once

#include "luhistogram.h"

#include <QImage>

#include <memory>

class LuImageFilter;

// One picture source of the render editor: the picture as it was put in,
// the user's adjustments for it and the processed picture they produce,
// recomputed on demand after a change.
class LuImageLayer {
public:
    explicit LuImageLayer(const QImage* image = nullptr);
    ~LuImageLayer();
    LuImageLayer(const LuImageLayer&) = delete;
    LuImageLayer& operator=(const LuImageLayer&) = delete;

    // Resets every setting and takes a copy of `image`; nothing for null.
    void setImage(const QImage* image);
    // The processed picture, recomputed first when a setting changed.
    QImage* process();
    // For a change inside the layer's filter.
    void markChanged();
    void refreshHistograms();

    void resetLevels();
    void resetColor();
    void resetBrightness();
    void resetOrientation();
    void resetFilter();
    void resetAll();

    void setLevelType(int type);
    void setLevelMin(float minimum);
    void setLevelMax(float maximum);
    void setLevelMid(float midpoint);
    void setLevels(int type, float minimum, float midpoint, float maximum);
    void setColorType(int type);
    void setColorValues(float v0, float v1, float v2);
    void setColor(int type, float v0, float v1, float v2);
    void setBrightValues(float v0, float v1, float v2);
    void setFlipDir(int flip);
    void setRotStep(int step);
    void setOrientation(int flip, int step);
    void setFilter(LuImageFilter* filter, int position);

    int getChangeCount() const { return m_changeCount; }
    int getLevelType() const { return m_levelType; }
    float getLevelMin() const { return m_levelMin; }
    float getLevelMax() const { return m_levelMax; }
    float getLevelMid() const { return m_levelMid; }
    int getColorType() const { return m_colorType; }
    float getColorValue(int i) const { return m_colorValue[i]; }
    float getBrightValue(int i) const { return m_brightValue[i]; }
    int getFlipDir() const { return m_flipDir; }
    int getRotStep() const { return m_rotStep; }
    LuImageFilter* getFilter() const { return m_filter; }
    int getFilterPos() const { return m_filterPos; }
    QImage* getSourceImage() const { return m_sourceImage.get(); }
    QImage* getResultImage() const { return m_resultImage.get(); }
    // The histogram the levels page draws.
    LuHistogram* getHistogram() const { return m_histograms[2].get(); }

    // Gives the processed picture the alpha of the source, pixel by pixel.
    void restoreAlpha();

private:
    // Stores one setting and marks the picture for recomputing.
    template <typename T> void change(T& setting, T value)
    {
        setting = value;
        ++m_changeCount;
    }
    void changeValues(float (&setting)[3], float v0, float v1, float v2);
    void useArgbPixels();
    void colorStep();
    void brightnessStep();
    void filterStep();
    void levelsStep();
    void orientationStep();

    int m_changeCount = 0;
    int m_levelType = 8;
    float m_levelMin = 0.0f;
    float m_levelMax = 1.0f;
    float m_levelMid = 0.5f;
    // Of the source; remapped by the levels; the one drawn.
    std::unique_ptr<LuHistogram> m_histograms[3];
    int m_colorType = 0;
    float m_colorValue[3] = {1.0f, 1.0f, 1.0f};
    float m_brightValue[3] = {1.0f, 1.0f, 1.0f};
    int m_flipDir = 0;
    int m_rotStep = 0;
    LuImageFilter* m_filter = nullptr; // from the layer's filter set, not owned
    int m_filterPos = -1;
    std::unique_ptr<QImage> m_sourceImage;
    std::unique_ptr<QImage> m_resultImage;
};
