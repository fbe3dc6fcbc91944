#pragma once

#include "oxaction.h"
#include "oxcore_export.h"

#include <QList>

class OxNode;

// An action on a part of the scene chosen by the selection; enabled while
// that part is not empty. Each run is one undo step named after the action.
class OXCORE_EXPORT OxSceneScopeAction : public OxAction {
    Q_OBJECT
public:
    enum Scope {
        // The figure of the primary selection: its root and all its bones.
        Figure,
        // The selected nodes.
        Selection,
        // The figure when the primary selection is part of one, else the selected nodes.
        FigureOrSelection
    };

    OxSceneScopeAction(const QString& text, const QString& description, Scope scope);

    Scope getScope() const { return m_scope; }
    // The nodes the action works on now; a figure's root comes before its bones.
    QList<OxNode*> scopeNodes() const;

public Q_SLOTS:
    void init() override;
    void executeAction() override;

protected:
    // Runs before the undo step opens (questions belong here); false stops the run.
    virtual bool prepare(const QList<OxNode*>& nodes);
    virtual void actOn(const QList<OxNode*>& nodes) = 0;

private Q_SLOTS:
    void updateEnabled();

private:
    Scope m_scope;
};
