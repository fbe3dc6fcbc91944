#pragma once

#include "oxnumericnodeproperty.h"
#include "oxskeletonproperty.h"

#include <QPointer>

// The "Fit to" choice on a rigged item: mirrors the bind skeleton's own follow
// control both ways, so that the user picks the figure to follow on the item.
class OxDecoyFitToProperty : public OxSkeletonProperty {
    Q_OBJECT
public:
    Q_INVOKABLE OxDecoyFitToProperty();

    OxNumericNodeProperty* getConnectedProperty() const { return m_connected; }
    void setConnectedProperty(OxNumericNodeProperty* property);

    // Removes the "Fit to" property from `node`, as one undoable change that
    // brings it back connected to the follow control of `bindSkeleton`.
    static void removeFrom(OxNode* node, OxSkeleton* bindSkeleton);

    OX_SAVES_SECTIONS_AND_POINTERS
    void postLoadFile(OxInFile* file) override;

    enum DecoySection : short { SectionConnected = 80 };

private Q_SLOTS:
    void skelChanged();
    void skelChangedByConnected();

private:
    void excludeConnectedOwner();

    QPointer<OxNumericNodeProperty> m_connected;
};
