#pragma once

#include <QList>

class OxNode;

// What a drape takes from the cloth pane's tabs: the preferences tab's
// global settings and sub-frames, the physics tab's gravity and wind, the
// garment tab's layer order. The pane implements it; without a pane the
// driver uses its defaults (nothing applied, one sub-frame, no order).
class OptDrapeSettings {
public:
    virtual ~OptDrapeSettings() = default;
    virtual void applyGlobalSettings(const QList<OxNode*>& garments) = 0;
    virtual void applyGravity(const QList<OxNode*>& garments) = 0;
    virtual unsigned int getSubFrames() const = 0;
    // The garments' drape order, top of the garment tab's list first.
    virtual void getLayerOrder(QList<OxNode*>& order) const = 0;
    // Writes the scene's current wind into the garment's parameters.
    virtual void applyWind(OxNode* garment) = 0;
};
