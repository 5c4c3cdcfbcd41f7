#pragma once

#include "app/Tr.h"
#include "engine/core/Json.h"
#include "engine/core/Shared.h"

#include <map>

/// The texts of the configured language by key ("group.name"), with its fonts and number marks. A text asked for
/// without a fallback is required: a missing one is reported, and empty.
class Language {
public:
    using Fallback = std::optional<std::string>;

    static Language& instance() { return engine::shared<Language>(); }

    std::string getStringByKey(const std::string& key, const Fallback& fallback = {}) const;
    /// These fill {0}, {1} and so on. A fallback is returned as it is.
    std::string getStringWithPara(const std::string& key, const std::string& param,
                                  const Fallback& fallback = {}) const;
    std::string getStringWithPara(const std::string& key, std::int64_t param, const Fallback& fallback = {}) const;
    std::string getStringWithPara(const std::string& key, const std::vector<std::string>& params,
                                  const Fallback& fallback = {}) const;
    /// The fallback is for a missing group; a missing name is 0.
    int getIntByKey(const std::string& key, int fallback = 0) const;
    /// Appends the entry's texts, and returns the new size of `out`.
    std::size_t getVectorByKey(const std::string& key, std::vector<std::string>& out) const;
    int getLabelSize(const std::string& key, int fallback) const;

    std::string getLocalFont() const;
    std::string getLocalBoldFont() const { return "fonts/tahomabd.ttf"; }
    std::string getAlphaFont() const { return "fonts/Helvetica.ttf"; }
    std::string getAlphaBoldFont() const;
    /// Estimates, for shortening a text without measuring it.
    int getLocalFontSingleWordWidth(int fontSize) const;
    int getLocalFontCapitalWordWidth(int fontSize) const;
    std::string getCurrentPointDot() const;
    std::string getCurrentSpliteDot() const;

    /// Fills the first placeholder of that number; a text without one gets the parameter at its end.
    static void findAndReplacePara(std::string& text, const std::string& param, std::size_t number);
    static void converSpaceToBreak(std::string& text);

    /// Fetches the dirty words from the server. A failure keeps those known.
    void applyDirtyWord();
    /// Masks the dirty words.
    std::string dealWithChatContent(const std::string& text) const;

private:
    /// A property list of groups of entries, read when first needed.
    class Dictionary {
    public:
        explicit Dictionary(std::string file) : m_file(std::move(file)) {}
        /// Nothing when the key names no group; an absent value when the group lacks the name.
        std::optional<engine::Json> find(std::string_view key) const;

    private:
        using Group = std::map<std::string, engine::Json, std::less<>>;

        std::string m_file;
        mutable std::optional<std::map<std::string, Group, std::less<>>> m_groups;
    };

    Dictionary m_texts{"Language/Language_data.plist"};
    Dictionary m_labelSizes{"Language/Label_Size.plist"};
    std::vector<std::string> m_dirtyWords;
};
