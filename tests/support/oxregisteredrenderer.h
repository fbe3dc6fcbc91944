#pragma once

#include "oxapp.h"
#include "oxrendermgr.h"

#include <QString>

namespace oxtest {

// The one `Renderer` of the test program, added to the render manager the
// first time it is asked for; the manager keeps it.
template <class Renderer> Renderer& registeredRenderer()
{
    static Renderer* renderer = [] {
        auto* made = new Renderer;
        oxApp->getRenderMgr()->addRenderer(made);
        return made;
    }();
    return *renderer;
}

// That renderer made the active renderer, chosen by its class name.
template <class Renderer> Renderer& activeRegisteredRenderer()
{
    Renderer& renderer = registeredRenderer<Renderer>();
    oxApp->getRenderMgr()->setActiveRenderer(QString::fromLatin1(renderer.metaObject()->className()));
    return renderer;
}

} // namespace oxtest
