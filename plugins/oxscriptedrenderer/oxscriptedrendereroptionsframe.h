#pragma once

#include "oxoptionsframe.h"

#include <memory>

class OxScriptedRenderer;

// The scripted renderer's option page: the render script to render with (a
// typed file or one chosen with the folder button), then the options a render
// script added to the renderer's property holder, in one scrolling property
// list that follows the holder's property tree, or one line saying where they
// will appear while there are none. Edits change the renderer at once.
class OxScriptedRendererOptionsFrame : public OxOptionsFrame {
    Q_OBJECT
public:
    explicit OxScriptedRendererOptionsFrame(OxScriptedRenderer* renderer);
    ~OxScriptedRendererOptionsFrame() override;

    void applyChanges() override;
    // Float and int options return to their defaults; the others keep their values.
    void resetOptions() override;

public Q_SLOTS:
    // Rebuilds the list from the property tree, except while the application closes.
    void refresh();

private Q_SLOTS:
    void chooseRenderScript();

private:
    void fill();

    struct Private;
    std::unique_ptr<Private> d;
};
