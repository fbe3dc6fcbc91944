#pragma once

#include "oxaction.h"
#include "oxpropertiespanefinder.h"

// Marks or unmarks the properties selected in the "Parameters" pane's lists
// as local or figure favourites, then has the pane rebuild.
class OxFavoritesPropAction : public OxAction {
    Q_OBJECT
public:
    enum Favorite { Local, Figure };
    OxFavoritesPropAction(const QString& text, const QString& description, Favorite favorite, bool on);

public Q_SLOTS:
    QString getActionGroup() const override;
    void executeAction() override;

private:
    Favorite m_favorite;
    bool m_on;
    OxPropertiesPaneFinder m_finder;
};
