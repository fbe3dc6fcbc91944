#pragma once

#include "oxbase.h"
#include "oxnode.h"

#include <QPointer>
#include <QVector>

// An inverse-kinematics chain of a figure: its links (bones with weights) and
// the goal the last link reaches for. Kept for the solver and exporters.
class OXCORE_EXPORT OxPoserIKChain : public OxBase {
    Q_OBJECT
public:
    explicit OxPoserIKChain(const QString& name = QString());

    Q_INVOKABLE QString getLabel() const { return m_label.isEmpty() ? getName() : m_label; }
    Q_INVOKABLE void setLabel(const QString& label) { m_label = label; }
    Q_INVOKABLE bool isActive() const { return m_active; }
    Q_INVOKABLE void setActive(bool active) { m_active = active; }
    Q_INVOKABLE OxNode* getGoal() const { return m_goal; }
    Q_INVOKABLE void setGoal(OxNode* goal) { m_goal = goal; }
    // Inserts at `index` (-1 appends); returns the index.
    Q_INVOKABLE int addLink(OxNode* node, float weight = 1.0f, int index = -1);
    Q_INVOKABLE int getNumLinks() const { return m_links.size(); }
    Q_INVOKABLE OxNode* getLink(int index) const { return m_links.value(index).node; }
    Q_INVOKABLE float getLinkWeight(int index) const { return m_links.value(index).weight; }
    Q_INVOKABLE void setLinkWeight(int index, float weight);

    OX_SAVES_SECTIONS_AND_POINTERS

    enum ChainSection : short { SectionChain = 810, SectionGoal = 811, SectionLinks = 812 };

private:
    struct Link {
        QPointer<OxNode> node;
        float weight = 1.0f;
    };
    QString m_label;
    bool m_active = true;
    QPointer<OxNode> m_goal;
    QVector<Link> m_links;
};
