#pragma once

#include "oxcore_export.h"

#include <QSlider>
#include <QVector>

// The timeline's frame slider: a horizontal slider over the scene's frames
// that also marks the frames holding keys.
class OXCORE_EXPORT OxTimeSlider : public QSlider {
    Q_OBJECT
public:
    explicit OxTimeSlider(QWidget* parent = nullptr);

    // Frames, in any order, that get a key mark.
    void setKeyFrames(const QVector<int>& frames);
    const QVector<int>& getKeyFrames() const { return m_keyFrames; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVector<int> m_keyFrames;
};
