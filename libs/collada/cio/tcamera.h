#pragma once

#include "fcdcamera.h"
#include "icio.h"
#include "tdocumententity.h"

#include <memory>

// One camera of the document's camera library. Value operations need the kit
// camera bound by Create or Attach; unbound, setters give CIO_E_FAILED and
// getters zero.
class TCamera : public TDocumentEntity<ICioCamera, FCDCamera, CioQueryTable::Class::Camera, ICioCamera, ICioDom> {
public:
    // document: not counted; without one the name is dropped.
    TCamera(const char* name, ICioDocument* document);
    ~TCamera() override;

    // Projection and values exactly, the id byte for byte.
    bool IsEqual(ICioDom* other) override;
    // Adds the kit camera under a unique id made from the name, followed by "-camera".
    unsigned long Create() override;
    // Binds a loaded kit camera; the name becomes its id.
    unsigned long Attach(void* native) override;

    // A projection other than 1 and 2 gives CIO_E_NULL_POINTER.
    unsigned long SetProjection(int projection) override;
    unsigned long SetAspectRatio(float ratio) override;
    unsigned long SetNearZ(float z) override;
    unsigned long SetFarZ(float z) override;
    // The view setters mark the view given; with both views the kit derives the aspect ratio.
    unsigned long SetXFov(float value) override;
    unsigned long SetYFov(float value) override;
    unsigned long SetXMag(float value) override;
    unsigned long SetYMag(float value) override;
    int GetProjection() override;
    float GetAspectRatio() override;
    float GetNearZ() override;
    float GetFarZ() override;
    float GetXFov() override;
    float GetYFov() override;
    float GetXMag() override;
    float GetYMag() override;
    bool HasXView() override;
    bool HasYView() override;

private:
    struct Record;
    std::unique_ptr<Record> m_record;
};
