#pragma once

#include "math/oxvariableinputsbrick.h"

#include <memory>

class OxBoolProperty;
class OxEnumProperty;

// The "Voronoi" brick: the distances to the nearest feature points of a
// jittered cell grid and their positions, under one of five metrics. Any
// number of output pairs each give the entry of the order they choose.
class OxVoronoiBrick : public OxVariableInputsBrick {
    Q_OBJECT
public:
    OxVoronoiBrick();
    ~OxVoronoiBrick() override;

    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
    int getNumInputs() const override;
    OxEnumProperty* getDistanceTypeProperty() const;
    OxBoolProperty* getNormalizeProperty() const;

    enum VoronoiSection : short { SectionMembers = 48, SectionInputs = 49 };
    enum DistanceType { Euclidean, EuclideanSquared, Biased, Manhattan, SuperQuadratic };

public Q_SLOTS:
    void addInput(const QString& label) override;
    void removeLastInput() override;

private:
    QStringList inputLabels() const override;
    void adoptRecordPointer(short index, OxBase* object) override;
    struct Members;
    void watch(OxProperty* property);
    std::unique_ptr<Members> m;
};
