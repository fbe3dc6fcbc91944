#pragma once

#include "oxbase.h"

#include <QStringList>

// One category of a garment's styles (a sleeve length, a collar ...): the
// style names in order and which of them is current.
class OptStyleCategory : public OxBase {
    Q_OBJECT
public:
    OptStyleCategory();

    void addStyle(const QString& name);
    int getNumStyles() const { return m_styles.size(); }
    // The name at `index`, or empty when there is none.
    QString getStyle(int index) const;
    int getCurrentIndex() const { return m_current; }

    OX_SAVES_SECTIONS

    enum StyleCategorySection : short { SectionStyles = 15822, SectionCurrentStyle = 15823 };

Q_SIGNALS:
    void currentStyleChanged();

public Q_SLOTS:
    // Indexes out of range and the current one are ignored. With `doUpdate`
    // the switch is one undo step "Style Switch" and currentStyleChanged is
    // emitted; without, the index changes silently.
    void setCurrentStyle(int index, bool doUpdate);
    void setCurrentStyle(int index);
    // The current style's name, or empty when the index is out of range.
    QString getCurrentStyle() const;

private:
    QStringList m_styles;
    int m_current = 0;
};
