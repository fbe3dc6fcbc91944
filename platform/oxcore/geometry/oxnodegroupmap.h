#pragma once

#include "oxgroupmap.h"

// One group name for every facet (a node's name, say).
class OXCORE_EXPORT OxNodeGroupMap : public OxGroupMap {
public:
    explicit OxNodeGroupMap(const QString& name) : m_name(name) {}

    QString getTriGroup(int) const override { return m_name; }
    QString getQuadGroup(int) const override { return m_name; }
    QString getPolyGroup(int) const override { return m_name; }
    QString getPatchGroup(int) const override { return m_name; }

private:
    QString m_name;
};
