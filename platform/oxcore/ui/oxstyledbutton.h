#pragma once

#include "oxcore_export.h"

#include <QPushButton>

// A push button that the application style knows by its object name, for
// small handles and buttons drawn in the style's own look.
class OXCORE_EXPORT OxStyledButton : public QPushButton {
    Q_OBJECT
public:
    explicit OxStyledButton(QWidget* parent = nullptr, const QString& name = QString());
    ~OxStyledButton() override;

    // How the text sits on the button: Qt alignment flags (centred unless set).
    void setButtonTextFormat(int alignment);
    int getButtonTextFormat() const { return m_textFormat; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_textFormat = Qt::AlignCenter;
};
