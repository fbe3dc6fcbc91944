#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <memory>

class OxEzIconGridWgt;
class OxEzPropertyEditor;
class OxFloatProperty;
class OxFloatSlider;
class QFrame;
class QLabel;

// A morph property in the image view: a thumbnail with the value (as a
// percentage, or in degrees for an angle), the name below with a slider over it while the mouse rests
// there, a full-strength preview while the mouse rests on the thumbnail.
// It can be dragged onto a mixer's drop target, and the image grid's mixing
// handle raises its morph as the handle comes near.
class OxEzPropertiesControl : public QWidget {
    Q_OBJECT
public:
    OxEzPropertiesControl(OxFloatProperty* property, QWidget* parent, OxEzIconGridWgt* grid);
    ~OxEzPropertiesControl() override;

    OxFloatProperty* getProperty() const;
    OxEzIconGridWgt* getGrid() const { return m_grid; }
    void setImage(const QImage& image);
    QImage getImage() const { return m_image; }
    bool hasImage() const { return m_hasImage; }
    // The size in which thumbnails are rendered.
    QSize getImageSize() const;
    QString getValueText() const;
    // The value as the thumbnail shows it: an angle in degrees, a translation
    // in scene units, any other value (a morph's strength) as a percentage.
    static QString valueText(const OxFloatProperty* property);
    OxFloatSlider* getSlider() const { return m_slider; }

    bool isPreviewing() const;
    void startPreview();
    void cancelPreview();

    // The mixing handle's operations: the start value is noted, then the
    // morph rises linearly by up to 1 as the handle's corner (x, y) nears the
    // control's own corner, within the control's size.
    void beginMix();
    void mix(int x, int y);
    void endMix() {}
    bool hasChanged() const;

    void setHighlighted(bool on);

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

public Q_SLOTS:
    void currentValueChanged();
    void editStart();
    void editEnd();
    void editCancelled();
    void sliderValueChanged(float value);
    void updateInternalSlider();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    OxEzIconGridWgt* m_grid;
    QFrame* m_imageFrame;
    QFrame* m_labelFrame;
    QLabel* m_nameLabel;
    QLabel* m_valueLabel;
    OxFloatSlider* m_slider;
    std::unique_ptr<OxEzPropertyEditor> m_editor;
    float m_mixStart = 0.0f;
    bool m_hasImage = false;
    QImage m_image;
    bool m_mouseOverImage = false;
    bool m_pressed = false;
    QPoint m_pressPos;
};
