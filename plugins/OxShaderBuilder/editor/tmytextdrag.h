#pragma once

#include <QDrag>
#include <QPointer>

class Ox3DViewport;
class OxMaterial;
class TShaderView;
class VDShaderDef;

// The drag of a shader out of the gallery, carrying its caption as text.
// While it lives it watches the active 3-D viewport: a definition that fits
// a surface highlights the material under the pointer, and a drop applies
// it to that one material.
class TMyTextDrag : public QDrag {
    Q_OBJECT
public:
    TMyTextDrag(const QString& text, TShaderView* owner, VDShaderDef* def, QWidget* dragSource);
    ~TMyTextDrag() override;

    // The highlight colour of the material a drop would reach.
    static QColor highlightColor();

public Q_SLOTS:
    void viewportDestroyed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the dragged definition may be dropped on a surface.
    bool fitsSurfaces() const;
    void stopHighlight();
    void dropOn(OxMaterial* material);

    Ox3DViewport* m_viewport = nullptr;
    bool m_viewportAcceptedDrops = false;
    TShaderView* m_owner;
    const OxMaterial* m_highlighted = nullptr;
    VDShaderDef* m_definition;
};
