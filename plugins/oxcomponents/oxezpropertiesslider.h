#pragma once

#include <QWidget>
#include <memory>

class OxEzCompressedSlider;
class OxEzPropertyEditor;
class OxFloatProperty;
class OxFloatPropertyWgt;
class QLabel;

// A morph property in the list view: a fixed-width name and a compressed
// slider. Resting the mouse on the name previews the morph at full
// strength; double-clicking it opens the property's options dialog.
class OxEzPropertiesSlider : public QWidget {
    Q_OBJECT
public:
    OxEzPropertiesSlider(OxFloatProperty* property, QWidget* parent, QWidget* owner);
    ~OxEzPropertiesSlider() override;

    OxFloatProperty* getProperty() const;
    QWidget* getOwner() const { return m_owner; }
    QLabel* getLabel() const { return m_label; }
    OxEzCompressedSlider* getSlider() const { return m_slider; }
    bool isPreviewing() const;
    void startPreview();
    void cancelPreview();
    void setLabelFixedWidth(int width);
    // Width of the property's label text in the label's font.
    int labelTextWidth() const;

public Q_SLOTS:
    void editStart();
    void editEnd();
    void editCancelled();
    void sliderValueChanged(float value);
    void currentValueChanged();
    void updateInternalSlider();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString propertyLabel() const;

    QWidget* m_owner;
    OxFloatPropertyWgt* m_propertyWgt;
    QLabel* m_label;
    OxEzCompressedSlider* m_slider;
    std::unique_ptr<OxEzPropertyEditor> m_editor;
    bool m_mouseOverLabel = false;
};
