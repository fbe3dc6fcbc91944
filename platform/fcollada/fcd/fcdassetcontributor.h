/*
 * Holds five independent texts about one contributor, all empty at first. The setters go through
 * SetField, and IsEmpty looks at all the texts together.
 */
#pragma once

#include <string>

#include "fcdobject.h"
#include "fcollada_export.h"

// One contributor of an asset: who made the document with what.
class FCOLLADA_EXPORT FCDAssetContributor : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDAssetContributor)
public:
    explicit FCDAssetContributor(FCDocument* document) : FCDObject(document) {}

    const std::string& GetAuthor() const { return m_author; }
    void SetAuthor(const std::string& text) { SetField(m_author, text); }
    const std::string& GetAuthoringTool() const { return m_authoringTool; }
    void SetAuthoringTool(const std::string& text) { SetField(m_authoringTool, text); }
    const std::string& GetComments() const { return m_comments; }
    void SetComments(const std::string& text) { SetField(m_comments, text); }
    const std::string& GetCopyright() const { return m_copyright; }
    void SetCopyright(const std::string& text) { SetField(m_copyright, text); }
    // The source document's URI text.
    const std::string& GetSourceData() const { return m_sourceData; }
    // The text is stored as given; it is neither parsed nor resolved here.
    void SetSourceData(const std::string& text) { SetField(m_sourceData, text); }

    // True when every field is empty.
    bool IsEmpty() const;

private:
    // A text added here must also join the test in IsEmpty, or a contributor holding just that
    // text would count as empty.
    std::string m_author, m_authoringTool, m_comments, m_copyright, m_sourceData;
};
