/*
 * Declares a property that owns one reference to its texture, taken and released in a single
 * private method.
 */
#pragma once

#include "oxproperty.h"

class OxTexture;

// A property whose value is a texture (held by reference).
class OXCORE_EXPORT OxImageProperty : public OxProperty {
    Q_OBJECT
public:
    explicit OxImageProperty(const QString& name = QString(), bool isUserProperty = false);
    ~OxImageProperty() override;

    QString getWidgetClass() const override;
    // The caller gets a plain pointer with no reference added for it.
    Q_INVOKABLE OxTexture* getValue() const { return m_texture; }
    Q_INVOKABLE void setValue(OxTexture* texture);

    void getAttributes(OxPropertySettings* settings) const override;
    void setAttributes(const OxPropertySettings* settings) override;
    QVariant getUndoState() const override;
    void setUndoState(const QVariant& state) override;
    // Stands for save, loadSection and setPointer, which are defined in the source file.
    OX_SAVES_SECTIONS_AND_POINTERS

    enum ImageSection : short { SectionTexture = 42 };

private:
    // Swaps the counted reference without a signal or undo record; callers add those.
    void assign(OxTexture* texture);
    OxTexture* m_texture = nullptr;
};
