#pragma once

#include "oxtarray.h"

#include <QList>
#include <QString>
#include <memory>

class OxElement;
class OxLight;
class OxNode;
class OxRenderHandler;
class OxRenderSettings;
class OxRenderer;

// The per-renderer record the script-callable slots act on.
struct OxScriptedRendererPrivate {
    OxScriptedRendererPrivate();
    ~OxScriptedRendererPrivate();

    OxRenderer* delightRenderer = nullptr;
    bool rendering = false;
    // Each pre-process hook sets it before running its script.
    bool continueAfterPreProcess = false;
    OxTArray<void*> lightHandles{8};
    OxNode* currentNode = nullptr;
    QString renderScript;
    QString displacementPreProcessScript;
    QString surfacePreProcessScript;
    QString lightPreProcessScript;
    std::unique_ptr<OxRenderSettings> renderSettings;
    OxRenderHandler* handler = nullptr;
    QList<OxNode*> nodes;
    QList<OxLight*> lights;
    // Render scripts add their options to it; the options frame shows them.
    std::unique_ptr<OxElement> propertyHolder;
    bool shadowPassPrepared = false;
};
