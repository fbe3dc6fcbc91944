#pragma once

#include <QDialog>

class OxIntSlider;
class QGroupBox;

// A small modal dialog with one whole-number slider, Cancel and Accept: the
// album's preferences (icon size, number of renders, largest render).
class LuIntSliderDlg : public QDialog {
    Q_OBJECT
public:
    LuIntSliderDlg(QWidget* parent, int minimum, int maximum, int sensitivity, Qt::WindowFlags flags = Qt::WindowFlags());

    // The window's title; `label` names and labels the slider.
    void setTitles(const QString& title, const QString& label);
    void setValue(int value);
    int getValue() const;
    void setWhatsThisText(QString text);
    void setSliderRange(int minimum, int maximum, int sensitivity, int value);
    OxIntSlider* getSlider() const { return slider; }

private:
    void buildSliderLayout();
    OxIntSlider* createSlider();
    QGroupBox* createButtonBox();

    int minValue = 0;
    int maxValue = 100;
    int sensitivity = 1;
    OxIntSlider* slider = nullptr;
};
