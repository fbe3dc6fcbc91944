#pragma once

#include "oxpane.h"

class OxEzPropertiesWgt;

// The "Shape" pane: the morphs of the primary selection as pages of
// thumbnails or sliders, with the element's shape mixers.
class OxEzPropertiesPane : public OxPane {
    Q_OBJECT
public:
    OxEzPropertiesPane();

    OxEzPropertiesWgt* getBody() const { return body; }

private:
    OxEzPropertiesWgt* body;
};
