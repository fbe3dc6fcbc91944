/*
 * Helpers for interface tests: one measures how much of an image has a given colour, the others
 * send made-up mouse and key events to a widget. Clicks and slider drags are both built from
 * sendMouse(), which delivers at once, so a test can check the outcome right after the call.
 */
#pragma once

#include "oxslider.h"
#include "oxtesthelpers.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QWidget>

namespace oxtest {

// The share of an image's pixels in `colour`, within `tolerance` per channel.
inline double colourShare(const QImage& image, const QColor& colour, int tolerance = 2)
{
    // An image without pixels would otherwise lead to zero divided by zero below.
    if (image.isNull())
        return 0.0;
    qint64 matching = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The bounds are inclusive and alpha is ignored: with a tolerance of 2, a red of 100
            // matches 98 to 102.
            if (qAbs(pixel.red() - colour.red()) <= tolerance && qAbs(pixel.green() - colour.green()) <= tolerance &&
                qAbs(pixel.blue() - colour.blue()) <= tolerance)
                ++matching;
        }
    // Widened before multiplying, so that the pixel count of a large image does not overflow an
    // int.
    return double(matching) / double(qint64(image.width()) * image.height());
}

// Delivers a mouse event straight to `widget` (shown or not); a move keeps `button` held.
inline void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& position, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Qt reports the buttons as they are after the event, so a release has none held, and a move
    // names no button as its cause.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(position), QPointF(widget->mapToGlobal(position)),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, modifiers);
    QCoreApplication::sendEvent(widget, &event);
}

inline void clickMouse(QWidget* widget, const QPoint& position)
{
    sendMouse(widget, QEvent::MouseButtonPress, position);
    sendMouse(widget, QEvent::MouseButtonRelease, position);
}

// Drags from the middle of the slider's track by `pixels`.
inline void dragSlider(OxSlider& slider, int pixels, bool cancel = false)
{
    // Taken once, before the press, so the move and the release stay relative to the same point
    // even if the track changes.
    const QPoint start = slider.sliderRect().center();
    oxtest::sendMouse(&slider, QEvent::MouseButtonPress, start);
    oxtest::sendMouse(&slider, QEvent::MouseMove, start + QPoint(pixels, 0));
    // Escape arrives while the button is still down; the release is sent all the same, as a real
    // mouse would do.
    if (cancel) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&slider, &escape);
    }
    oxtest::sendMouse(&slider, QEvent::MouseButtonRelease, start + QPoint(pixels, 0));
}

} // namespace oxtest
