/*
 * Forwards buckets and the final close through function pointers that open resolves from a module,
 * so an object is ready for use only when it comes from open.
 */
#pragma once

#include "dldisplay.h"
#include "dldriver.h"

// A display served by a driver module loaded by path.
class DlDriverDisplay : public DlDisplay {
public:
    static std::unique_ptr<DlDisplay> open(const std::string& path, const DlDisplayRequest& request, const DlFrameInfo& frame,
                                           std::string* error);
    bool writeBucket(int x, int y, int w, int h, const float* rgba, const float* depth) override;
    bool close(std::string* error) override;

private:
    void* m_handle = nullptr;
    DlDriverBucketFunc m_bucket = nullptr;
    DlDriverCloseFunc m_close = nullptr;
};
