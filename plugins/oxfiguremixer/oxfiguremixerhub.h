#pragma once

#include "oxelementdata.h"

#include <QString>
#include <memory>

class OxFloatProperty;
class OxModifier;
class OxProperty;
class QEvent;

// The element data on a mix base's skeleton that ties the mix together: the
// ordered figure controls, kept summing to one; the one deferred update at a
// time that changes of the mixed figure ask for, with the question of which
// figure of the mix the change belongs to; the control list in the scene file.
class OxFigureMixerHub : public OxElementData {
    Q_OBJECT
public:
    // The name base preparation gives a hub and every lookup uses.
    static constexpr const char* kDataName = "OxFigureMixerControlData";
    // The event the deferred update posts to the hub.
    static constexpr int kUpdateEvent = 1027;

    explicit OxFigureMixerHub(const QString& name = QStringLiteral("FigureHub"));
    ~OxFigureMixerHub() override;

    int getNumControls() const;
    OxFloatProperty* getControl(int index) const;
    // Registers a figure control; the hub follows its value and its deletion.
    void addControl(OxFloatProperty* control);

    // Binds the mix morphs that changed to the target figure; run by the
    // deferred update.
    virtual void updateMixedFigure();

    OX_SAVES_SECTIONS_AND_POINTERS

    enum HubSection : short { SectionControls = 128 };

public Q_SLOTS:
    // Rescales the other controls so that all of them sum to one.
    virtual void updateProperties();
    virtual void propertyDeleted(OxProperty* prop);
    // Asks for the deferred update; a burst of requests posts one event.
    virtual void needUpdate();
    virtual void setFigureToUpdate(int i);
    virtual int getFigureToUpdate() const;
    bool event(QEvent* e) override;
    virtual void sceneLoadStart();
    virtual void sceneLoadEnd();
    virtual void setControlsEqual();
    virtual void freezeFigure(QString figName);
    // The name a mix modifier had before it entered the mix.
    virtual QString getOriginalModifierName(OxModifier* mod);
    // The figure control a mix name was made from; null when none.
    virtual OxFloatProperty* getFigureControl(QString internalPropName);

private Q_SLOTS:
    void skelRemoved();
    void skelAdded();

private:
    void postUpdate();
    bool hasValidTarget() const;
    // The figure control a mix name starts with and the name without the
    // mix prefixes; the control is null when the name is no mix name.
    OxFloatProperty* parseMixName(const QString& mixName, QString* originalName) const;

    struct Private;
    std::unique_ptr<Private> d;
};
