/*
 * Builds a preset options frame's vertical layout and fixes its opening size.
 */
#include "oxpresetframelayout.h"

#include <QVBoxLayout>
#include <QWidget>

QVBoxLayout* OxPresetFrameLayout::create(QWidget* frame)
{
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    return layout;
}

void OxPresetFrameLayout::fitAtLeast(QWidget* frame, const QSize& smallest)
{
    // A hint of 300x500 with `smallest` 400x200 gives 400x500, so the frame's contents must be in
    // place first.
    frame->setMinimumSize(frame->minimumSizeHint().expandedTo(smallest));
    frame->resize(frame->minimumSize());
}
