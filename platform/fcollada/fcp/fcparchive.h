#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fcollada_export.h"
#include "fuplugin.h"

class FCDocument;
class FCDEntity;
class FCDEntityReference;

// A plug-in that reads documents from files or memory and writes them to
// files, chosen by the kit for the file extensions it lists.
class FCOLLADA_EXPORT FCPArchive : public FUPlugin {
    FU_DECLARE_OBJECT_TYPE(FCPArchive)
public:
    virtual bool IsImportSupported() const = 0;
    virtual bool IsExportSupported() const = 0;
    // Whether single entities can be exported one by one (StartExport ... EndExport).
    virtual bool IsPartialExportSupported() const = 0;

    // The archive's list of extensions: the ones it was made with can never
    // be removed; added ones can.
    virtual bool IsExtensionSupported(const char* extension) const;
    virtual int GetSupportedExtensionsCount() const { return int(m_extensions.size()); }
    // "" for an index out of range.
    virtual const char* GetSupportedExtensionAt(int index) const;
    virtual bool AddExtension(const char* extension);
    virtual bool RemoveExtension(const char* extension);

    virtual bool ImportFile(const char* fileUri, FCDocument* document) = 0;
    virtual bool ImportFileFromMemory(const char* fileUri, FCDocument* document, const void* contents, size_t length) = 0;
    virtual bool ExportFile(const char* fileUri, FCDocument* document) = 0;

    // Partial export; an archive that offers none keeps these, which report
    // an assertion failure and return false.
    virtual bool StartExport(const char* fileUri);
    virtual bool ExportObject(FCDEntity* entity);
    virtual bool ExportReference(FCDEntityReference* reference);
    virtual bool EndExport(std::vector<uint8_t>& contents);
    virtual bool EndExport(const char* fileUri);

protected:
    explicit FCPArchive(std::vector<std::string> fixedExtensions = {});

private:
    size_t m_fixedExtensions;
    std::vector<std::string> m_extensions;
};
