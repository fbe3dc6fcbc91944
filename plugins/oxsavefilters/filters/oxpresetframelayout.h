#pragma once

class QSize;
class QVBoxLayout;
class QWidget;

// The layout every preset options frame shares: its groups stacked with a
// margin and spacing of 5, and a smallest size the frame opens at.
class OxPresetFrameLayout {
public:
    static QVBoxLayout* create(QWidget* frame);
    // Makes the larger of `smallest` and the frame's minimum size hint, in
    // each dimension, the frame's minimum and current size.
    static void fitAtLeast(QWidget* frame, const QSize& smallest);
};
