#pragma once

#include "oxdividerbar.h"

#include <QWidget>

class QResizeEvent;

// Two widgets with a draggable bar between them: Qt::Vertical puts the first
// on the left and the second on the right, Qt::Horizontal the first on top.
// The split is kept as a fraction of the length along the split axis,
// bounded by the two widgets' minimum sizes. A click on the bar's toggle
// hides one of the two (the second unless setToggleOptions says otherwise).
// Resize mode 0 keeps the second widget's length on resize, 1 the first's,
// 2 the fraction.
class OxDynamicDivider : public QWidget {
    Q_OBJECT
public:
    OxDynamicDivider(QWidget* first, QWidget* second, QWidget* parent, Qt::Orientation orientation, const QString& name,
                     OxDividerBar::BarStyle style);
    // The shader builder's form: the bar is always sunken.
    OxDynamicDivider(QWidget* first, QWidget* second, QWidget* parent, Qt::Orientation orientation, const QString& name);

    void setToggleOptions(bool enableToggle, bool toggleSecond);
    void setResizeMode(int mode);
    // Pixels around the two widgets; call updateLayout() afterwards.
    void setMargin(int margin);
    OxDividerBar* getDividerBar() const { return m_bar; }
    // Bounds the split and places the widgets and the bar.
    void updateLayout();

    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void toggleWidget();
    void moveDivider(int distance);
    bool isToggled() const { return m_toggled; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool isSideBySide() const;
    int along(const QSize& size) const;
    int across(const QSize& size) const;
    // A rectangle given along and across the split axis.
    QRect placed(int alongPos, int acrossPos, int alongLength, int acrossLength) const;
    void clampDividerPosition();

    QWidget* m_first;
    QWidget* m_second;
    OxDividerBar* m_bar = nullptr;
    bool m_toggleSecond = true;
    bool m_toggled = false;
    int m_margin;
    int m_spacing;
    double m_position = 0.5;
    int m_resizeMode = 2;
};
