#pragma once

#include <QImage>
#include <QLabel>

// Paints a stored picture from its top left corner; callers size the widget
// to the picture and update it.
class LuImageWgt : public QLabel {
    Q_OBJECT
public:
    explicit LuImageWgt(QWidget* parent = nullptr, const QString& name = QString());

    void setImage(const QImage& image) { m_image = image; }
    const QImage& getImage() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};
