#pragma once

class OptClothPane;
class QWidget;

// The main window's cloth pane, or null without a window or pane.
OptClothPane* findClothPane();
// The pane's garment, panel and physics tabs, or null.
QWidget* findClothGarmentTab();
QWidget* findClothPanelTab();
QWidget* findClothPhysicsTab();
