#include "fcparchive.h"

#include "fuerror.h"

FU_IMPLEMENT_OBJECT_TYPE(FCPArchive, FUPlugin)

bool FCPArchive::StartExport(const char*)
{
    FUFail(return false);
}

bool FCPArchive::ExportObject(FCDEntity*)
{
    FUFail(return false);
}

bool FCPArchive::ExportReference(FCDEntityReference*)
{
    FUFail(return false);
}

bool FCPArchive::EndExport(std::vector<uint8_t>&)
{
    FUFail(return false);
}

bool FCPArchive::EndExport(const char*)
{
    FUFail(return false);
}
