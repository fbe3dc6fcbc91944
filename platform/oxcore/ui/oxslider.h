#pragma once

#include "oxcore_export.h"

#include <QWidget>

class QLineEdit;

// Declares a slider's overrides of the value hooks of OxSlider below, for the
// subclasses that keep a value of their own (in a plain section, not among
// slots).
#define OX_SLIDER_VALUE_HOOKS                                                                                                    \
    QString valueText() const override;                                                                                          \
    double valueFraction() const override;                                                                                       \
    void beginDrag() override;                                                                                                   \
    void dragBy(int pixels) override;                                                                                            \
    void cancelDrag() override;                                                                                                  \
    bool setValueFromText(const QString& text) override;

// Base of the value sliders: an optional label on the left and a track that
// shows the value as text and, with a range, as a filled part. Dragging on
// the track changes the value (Escape during a drag takes it back); a click
// on the text opens an edit field when the text is editable. Subclasses keep
// the value; the geometry comes from the calc* operations.
class OXCORE_EXPORT OxSlider : public QWidget {
    Q_OBJECT
public:
    explicit OxSlider(QWidget* parent = nullptr, const QString& name = QString());
    ~OxSlider() override;

    QString getLabel() const { return m_label; }
    // The value as the slider writes it.
    QString getValueText() const { return valueText(); }
    bool showingLabel() const { return m_showLabel; }
    void setShowLabel(bool show);
    bool isTextVisible() const { return m_textVisible; }
    void setTextVisible(bool visible);
    bool isTextEditable() const { return m_textEditable; }
    void setTextEditable(bool editable);
    bool isEditingText() const { return m_editor != nullptr; }
    bool isDragging() const { return m_dragging; }
    // Recomputes the regions after a change of size, label or value text.
    void updateRect();

    QRect sliderRect() const { return m_sliderRect; }
    QRect textRect() const { return m_textRect; }
    QRect labelRect() const { return m_labelRect; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    virtual void setLabel(const QString& label);

Q_SIGNALS:
    void editStart();
    void editEnd();
    void editCancelled();

protected:
    virtual QSize calcMinSize() const;
    virtual QRect calcSliderRect() const;
    virtual QRect calcTextRect() const;
    virtual QRect calcEditRect() const;
    virtual QRect calcLabelRect() const;

    // The value as shown.
    virtual QString valueText() const = 0;
    // How much of the track is filled, 0 to 1; negative for none.
    virtual double valueFraction() const = 0;
    // A drag starts, moves `pixels` right of where it started, is taken back.
    virtual void beginDrag() = 0;
    virtual void dragBy(int pixels) = 0;
    virtual void cancelDrag() = 0;
    // Sets the value from typed text; false when the text is no value.
    virtual bool setValueFromText(const QString& text) = 0;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private Q_SLOTS:
    void finishTextEdit();

private:
    void openEditor();
    QString m_label;
    bool m_showLabel = false;
    bool m_textVisible = true;
    bool m_textEditable = true;
    bool m_pressed = false;
    bool m_dragging = false;
    int m_pressX = 0;
    QRect m_sliderRect;
    QRect m_textRect;
    QRect m_editRect;
    QRect m_labelRect;
    QLineEdit* m_editor = nullptr;
};
