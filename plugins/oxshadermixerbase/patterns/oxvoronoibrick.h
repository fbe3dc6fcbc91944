#pragma once

#include "oxdescribedbrick.h"

#include <memory>

class OxBoolProperty;
class OxEnumProperty;

// The "Voronoi" brick: the distances to the nearest feature points of a
// jittered cell grid and their positions, under one of five metrics. Any
// number of output pairs each give the entry of the order they choose.
class OxVoronoiBrick : public OxDescribedBrick {
    Q_OBJECT
public:
    OxVoronoiBrick();
    ~OxVoronoiBrick() override;

    void startLoad(OxInFile* file) override;
    bool loadSection(OxInFile* file, short id) override;
    void setPointer(const OxInFile* file, short id, short index, OxBase* object) override;
    void postLoadFile(OxInFile* file) override;
    void save(OxOutFile* file) override;
    OxShaderString* getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const override;
    int getNumInputs() const;
    OxEnumProperty* getDistanceTypeProperty() const;
    OxBoolProperty* getNormalizeProperty() const;

    enum VoronoiSection : short { SectionMembers = 48, SectionInputs = 49 };
    enum DistanceType { Euclidean, EuclideanSquared, Biased, Manhattan, SuperQuadratic };

public Q_SLOTS:
    OxElement* setAttributes(const OxSettings* settings) override;
    void getAttributes(OxSettings* settings) override;
    virtual void addInput(const QString& label);
    virtual void removeLastInput();
    QStringList getBrickActionList() const override;
    bool writeConnectionsAsIndexes() const override;

private:
    struct Members;
    void watch(OxProperty* property);
    std::unique_ptr<Members> m;
};
