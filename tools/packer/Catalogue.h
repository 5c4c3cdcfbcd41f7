#pragma once

#include "packer/Job.h"
#include "packer/Picture.h"

namespace packer {

/// All the pictures and bitmap fonts of the art sources.
class Catalogue {
public:
    Catalogue(const std::filesystem::path& templateFolder, const Scope& shared);

    /// Takes in one expanded source.
    void add(const Value& source);
    /// The jobs refer to this catalogue.
    void addJobs(Jobs& jobs) const;
    /// A PNG of the pictures whose names hold one of the words, with their names.
    std::string preview(const std::vector<std::string>& words) const;

private:
    void addPicture(const std::string& sheet, const std::string& name, const Value& entry);
    void addFont(const std::string& name, const Value& font);

    const Templates m_templates;
    const Scope& m_shared;
    /// Loose pictures are under the empty name.
    std::map<std::string, std::vector<Picture>> m_bySheet;
    std::map<std::string, std::string> m_origins;
    Jobs m_fontFiles;
};

} // namespace packer
