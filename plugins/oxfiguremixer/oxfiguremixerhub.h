#pragma once

#include "oxelementdata.h"

#include <QString>
#include <memory>

class OxBone;
class OxERCLink;
class OxFloatProperty;
class OxModifier;
class OxMorph;
class OxNode;
class OxNumericProperty;
class OxObject;
class OxProperty;
class OxSkeleton;
class OxWarpenModifier;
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
    // True for a float property that is one of the figure controls.
    bool isFigureControl(OxProperty* property) const;
    // Puts an unnamed copy of `link` first on `property`, unless a link from
    // the same driver is on it already.
    void copyLinkUnlessPresent(OxNumericProperty* property, OxERCLink* link);
    // While disarmed, requests for an update post nothing: adding a figure
    // disarms the hub for the changes it makes itself.
    void setUpdateArmed(bool armed);
    bool isUpdateArmed() const;

    // Blends the figure's bone into the base's bone of the same name: its
    // deformer nodes, morphs, deformer modifiers, joint weight maps and
    // rigging and its mesh, each weighted by the figure's control.
    static void addBlendBone(OxSkeleton* base, OxBone* figureBone, OxBone* baseBone, OxFloatProperty* control,
                             OxFigureMixerHub* hub);
    // Merges the mix morph `source` into the object's plain morph `name`
    // (made, first or appended, when the object has none): its deltas at the
    // weight its figure has now, its dial's value and its other links. The
    // source is marked "__del_me"; null when nothing was merged.
    OxMorph* mergeMixMorph(OxMorph* source, OxObject* object, const QString& name, bool append);
    // A link driven by a mix morph's channel is driven by the plain morph
    // that the mix morph merges into.
    void retargetMixMorphLink(OxERCLink* link, bool append);

    // The freeze of one bone: its private properties baked, the links of its
    // properties folded to plain ones, the modifiers of its object frozen.
    virtual void freezeBone(OxBone* bone);
    // Freezes one modifier of `object`: a mix morph is merged into its plain
    // morph (appended when `jointSeen`), a mix deformer modifier takes its
    // plain name, a Poser joint is baked; others stay as they are.
    void freezeModifier(OxModifier* modifier, OxObject* object, bool jointSeen);
    void freezeWarpenModifier(OxWarpenModifier* modifier, OxObject* object, const QString& originalName);
    // Removes the modifiers and node properties the mix marked "__del_me".
    void removeDeletedItems(OxNode* node);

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
    // Binds the unbound mix morphs of the node's object that have deltas to
    // `control`, each replaced by an empty unbound copy.
    void bindMixMorphs(OxNode* node, OxObject* object, OxFloatProperty* control);
    // True when a figure control drives the morph's channel.
    bool isBound(const OxMorph* morph) const;
    // The figure control a mix name starts with and the name without the
    // mix prefixes; the control is null when the name is no mix name.
    OxFloatProperty* parseMixName(const QString& mixName, QString* originalName) const;
    // Folds a delta-add link on a bone property, driven by `driver` (a mix
    // morph's channel or an interposed property) before it was re-pointed,
    // into a plain link weighted by the figure control.
    void foldLink(OxERCLink* link, OxNumericProperty* driver, OxFloatProperty* control);
    // Turns the figure controls into plain fixed user properties of the base.
    void releaseControls();

    struct Private;
    std::unique_ptr<Private> d;
};
