#pragma once

class QDragEnterEvent;
class QDropEvent;
class QWidget;

// Accepts a drag of album thumbnails and refuses any other.
void luAcceptThumbnailDrag(QDragEnterEvent* event);
// The widget a drop started from, null from another program.
QWidget* luDropSource(const QDropEvent* event);
