#pragma once

#include "fcdcontroller.h"
#include "icio.h"
#include "tdocumententity.h"

#include <memory>

class TMorphObject;

// One morph controller of the document's controller library. Complete
// targets live in the kit morph; sparse targets, which hold only the moved
// vertices, live in the controller's "OXA" technique. Operations that need
// the kit controller give CIO_E_FAILED before Create or Attach.
class TMorph : public TDocumentEntity<ICioMorph, FCDController, CioQueryTable::Class::Morph, ICioMorph, ICioDom> {
public:
    // document: not counted; Create needs one.
    TMorph(const char* id, ICioDocument* document);
    ~TMorph() override;

    // Ids and methods equal, bases equal, and each attached target equal with
    // an equal weight.
    bool IsEqual(ICioDom* other) override;
    // Adds a kit morph controller under a unique id made from the given one.
    unsigned long Create() override;
    // Binds a loaded kit morph controller, finds its base and targets and
    // takes its sparse targets.
    unsigned long Attach(void* native) override;

    unsigned long SetMethod(int method) override;
    // A null base clears the kit base target too.
    unsigned long SetBase(ICioGeometry* base) override;
    unsigned long AddTarget(ICioGeometry* geometry, float weight) override;
    unsigned long AddSparseTarget(ICioGeometry* geometry, const char* indicesName, ICioIntSource** indices, float weight,
                                  int vertexCount) override;
    unsigned long SetTargetWeight(int index, float weight) override;
    bool GetTargetWeightAnimation(int index, ICioAnimatedParameter** parameter) override;
    unsigned long SetSparseTargetWeight(int index, float weight) override;
    int GetMethod() override;
    ICioGeometry* GetBase() override;
    // The targets found by Attach; those added since count in the kit morph only.
    int GetTargetCount() override;
    ICioGeometry* GetTarget(int index) override;
    float GetTargetWeight(int index) override;
    int GetSparseTargetCount() override;
    ICioGeometry* GetSparseTarget(int index) override;
    ICioIntSource* GetSparseTargetIndices(int index) override;
    float GetSparseTargetWeight(int index) override;
    int GetSparseTargetVertexCount(int index) override;
    bool IsOverSkin() override;

private:
    // Puts new, empty sparse data in the controller's "OXA" technique.
    void makeSparseData();

    struct Record;
    std::unique_ptr<Record> m_record;
};
