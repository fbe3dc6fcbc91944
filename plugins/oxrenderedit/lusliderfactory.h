#pragma once

class LuFloatSlider;
class OxFloatSlider;
class QWidget;

// The editor's percentage sliders: editable text, clamped to min..max.
OxFloatSlider* createFloatSlider(QWidget* parent, float min, float max, float value);
LuFloatSlider* createLuFloatSlider(QWidget* parent, float min, float max, float value);
