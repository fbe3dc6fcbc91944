#pragma once

#include "oxcore_export.h"
#include "oxtextstyle.h"

#include <QIcon>
#include <QPalette>
#include <QProxyStyle>

// The application style: Qt's Fusion look plus the custom pixel metrics
// (PM_CustomBase + n), style hints, primitives, controls and standard
// pixmaps (SP_CustomBase + n) that panes, views and plug-ins ask for.
class OXCORE_EXPORT OxStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Custom pixel metrics the core itself relies on, as offsets from PM_CustomBase.
    enum CustomMetric {
        MarginMetric = 0,         // standard margin and spacing
        SliderHandleMetric = 9,   // width of a slider's grip
        RowHeightMetric = 10,     // height of a header or of one row
        PaneTitleMetric = 11,     // height of a pane's caption
        DividerMetric = 17,       // thickness of a divider bar
        TitleBarMetric = 19,      // height of a view's title bar
        DotMetric = 0x41,         // diameter of a control dot
        MarkerMetric = 0x42,      // side of a control marker
        ToolButtonMetric = 42,    // height of a view tool-bar button
        OptionsButtonMetric = 61, // side of a pane's options button
        MenuButtonMetric = 62,    // extra width of a menu button
        FrameWidthMetric = 64     // line width of list frames (0: no frame)
    };
    // Custom standard pixmaps the core itself asks for, as offsets from SP_CustomBase.
    enum CustomPixmap {
        MoveUpPixmap = 0x11,  // moves a list entry up
        MoveDownPixmap = 0x80 // moves a list entry down (0x12 is the folder button's picture)
    };
    // Custom style hints answered apart from the generic 0, as offsets from SH_CustomBase.
    enum CustomHint {
        MaskOptionsButtonHint = 3 // non-zero: a brick's options button is masked to its round shape
    };
    // Custom primitive elements drawn apart from the generic ones, as offsets from PE_CustomBase.
    enum CustomElement {
        BrickTabBarElement = 42,       // background of a brick's title tab row
        OptionsButtonMaskElement = 44, // the shape (black) a brick's options button is masked to
        DotElement = 0x3E,             // a layer's dot: selected, active or plain
        MarkerElement = 0x3F           // a layer's control marker
    };
    // Custom controls drawn apart from the generic panel, as offsets from CE_CustomBase.
    enum CustomControl {
        OptionsButtonControl = 0, // face of a brick's options button
        BrickTitleBarControl = 1  // a brick's title bar with its close box at the right
    };

    OxStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr, const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QPixmap standardPixmap(StandardPixmap pixmap, const QStyleOption* option = nullptr,
                           const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr, const QWidget* widget = nullptr) const override;

    // Custom text elements: the caption of an icon in a gallery view.
    enum CustomText { IconCaptionText = 0xF0000005 };
    // The pen colour and font of a custom text element for `option` (from the
    // widget that draws it); the option's text colour and the widget's font
    // for any other element.
    OxTextStyle textStyle(quint32 element, const QStyleOption* option, const QWidget* widget = nullptr) const;
    // The palette of the application's colours.
    QPalette getColors() const;
    // Icon of a standard pixmap of the application's style (custom ones included).
    static QIcon icon(int standardPixmap);
    // Icon shown for an action class in menus and tool bars: the icon theme's
    // icon listed for the class, else the generated one.
    static QIcon actionIcon(const QString& actionClassName);
    // The generated icon of an action class: a coloured disc with a short mark.
    static QIcon generatedActionIcon(const QString& actionClassName);
    // The custom standard pixmaps (offsets from SP_CustomBase) asked for so
    // far that the icon theme has no picture for, and so were generated.
    static QList<uint> generatedPixmaps();

    // The value of custom metric PM_CustomBase + `offset`.
    static int customMetric(int offset);

private:
    void drawOptionsButton(const QStyleOption* option, QPainter* painter) const;
    void drawBrickTitleBar(const QStyleOption* option, QPainter* painter) const;
};
