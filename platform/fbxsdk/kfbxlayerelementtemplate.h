#pragma once

#include "kfbxlayerelement.h"

// A layer element with direct values of type T.
template <class T> class KFbxLayerElementTemplate : public KFbxLayerElement {
public:
    KFbxLayerElementArray<T>& getDirectArray() { return direct; }
    const KFbxLayerElementArray<T>& getDirectArray() const { return direct; }

protected:
    using KFbxLayerElement::KFbxLayerElement;

private:
    KFbxLayerElementArray<T> direct;
};
