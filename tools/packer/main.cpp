/*
 * Turns a folder of sources into the game's packed files. `Sources` loads the shared definitions
 * first, and `forEach` expands each JSON source against them. The add functions append jobs to one
 * list, each an output name with its contents or the way to make them, and `runJobs` gets the
 * complete list only when `--out` is given. A preview needs no output folder and is written before
 * jobs are collected. A fault at any stage is thrown up to `main`, which prints it and returns 1.
 */
#include "engine/core/FileIo.h"
#include "engine/core/Options.h"
#include "engine/storage/ResEncryption.h"
#include "packer/Catalogue.h"
#include "packer/Sound.h"

#include <fmt/core.h>

namespace fs = std::filesystem;
using namespace packer;

namespace {

/// The source folder, and the definitions that all its files share.
class Sources {
public:
    // The shared files are read as written, not through `forEach`, because expansion needs the
    // scope that is being filled here.
    explicit Sources(fs::path root) : m_root(std::move(root)) {
        for (const fs::path& name : list("shared", ".json"))
            for (const Value file = Value::read(m_root / "shared" / name); const auto& [key, value] : file.members)
                m_shared.names.insert(key, value);
    }

    const fs::path& root() const { return m_root; }
    const Scope& shared() const { return m_shared; }

    /// The files below a folder, relative to it and in order. The empty ending takes all.
    std::vector<fs::path> list(const std::string& folder, const std::string& ending) const {
        // A folder that doesn't exist gives an empty list, so a source tree may leave out a whole
        // kind of source.
        std::vector<fs::path> names;
        if (fs::exists(m_root / folder))
            for (const auto& file : fs::recursive_directory_iterator(m_root / folder))
                if (file.is_regular_file() && file.path().string().ends_with(ending))
                    names.push_back(file.path().lexically_relative(m_root / folder));
        // Directory iteration has no fixed order. Sorting keeps the order of the jobs, and of the
        // merged language entries, the same from one machine to the next.
        std::ranges::sort(names);
        return names;
    }

    /// Passes each JSON source of the folder, expanded, with its name less the ending.
    void forEach(const std::string& folder, const std::function<void(std::string, const Value&)>& take) const {
        // Subfolders stay in the name and only the last ending goes: `layouts/shop/buy.json` is
        // passed on as `shop/buy`, which `addDescriptions` packs as `shop/buy.csb`.
        for (fs::path name : list(folder, ".json")) {
            const Value source = expand(Value::read(m_root / folder / name), m_shared);
            take(name.replace_extension(), source);
        }
    }

private:
    fs::path m_root;
    Scope m_shared;
};

void addDescriptions(Jobs& jobs, const Sources& sources) {
    // The contents are plain JSON in spite of the `.csb` ending; only the armatures below go
    // through `encodeJson`.
    sources.forEach("layouts", [&](const std::string& name, const Value& layout) {
        jobs.push_back(Job::ready(name + ".csb", layout.toJson()));
    });
    sources.forEach("armatures", [&](const std::string& name, const Value& armature) {
        jobs.push_back(Job::ready("armature/" + name + ".tfjz", engine::ResEncryption::encodeJson(armature.toJson())));
    });
    sources.forEach("particles", [&](const std::string& name, const Value& particles) {
        jobs.push_back(Job::ready(name + ".plist", particles.toPropertyList()));
    });
}

void addSounds(Jobs& jobs, const Sources& sources) {
    sources.forEach("sounds", [&](const std::string&, const Value& sounds) {
        // The output name is the member's key, and the source's file name plays no part. The
        // lambda keeps its own copy of the recipe, since `sounds` is gone by the time the job
        // runs.
        for (const auto& [name, recipe] : sounds.members)
            jobs.push_back({name, recipe.toJson(), [recipe = recipe] { return makeSound(recipe); }});
    });
}

void addLanguage(Jobs& jobs, const Sources& sources) {
    // Both sections exist from the start, so the check below turns away a misspelt section, and
    // both lists are packed even when there are no language sources.
    std::map<std::string, Value> lists{{"texts", Value::object()}, {"sizes", Value::object()}};
    sources.forEach("language", [&](const std::string&, const Value& source) {
        for (const auto& [section, groups] : source.members) {
            if (!lists.contains(section))
                groups.fail("expected \"texts\" or \"sizes\"");
            for (const auto& [groupName, entries] : groups.members) {
                // Continues the group as earlier files left it: `shop` with `buy` in one file and
                // `shop` with `sell` in another become one group with both. The work is done on a
                // copy because `operator[]` gives only const access. `insert` makes a name that
                // comes twice in a group an error, where `set` would let the later one win.
                Value group = Value::object(lists[section][groupName].members);
                for (const auto& [name, entry] : entries.members)
                    group.insert(name, entry);
                lists[section].set(groupName, std::move(group));
            }
        }
    });
    jobs.push_back(Job::ready("Language/Language_data.plist", lists["texts"].toPropertyList()));
    jobs.push_back(Job::ready("Language/Label_Size.plist", lists["sizes"].toPropertyList()));
}

void addCopies(Jobs& jobs, const Sources& sources, const fs::path& keys) {
    sources.forEach("fonts", [&](const std::string&, const Value& faces) {
        // The path is used as the source gives it, not joined to the source folder as the config
        // files' paths are.
        for (const auto& [name, path] : faces.members)
            jobs.push_back(Job::ready(name, readSource(path.asText())));
    });
    for (const fs::path& name : sources.list("config", ""))
        jobs.push_back(Job::ready("config" / name, readSource(sources.root() / "config" / name)));
    if (!keys.empty())
        jobs.push_back(Job::ready("config/keys.json", readSource(keys)));
}

} // namespace

int main(int argc, char** argv) try {
    fs::path source, out, keys, preview;
    std::vector<std::string> words{""};
    engine::Options options("Builds the game's assets from their sources.");
    options.add_option("source", source, "The sources")->required()->check(CLI::ExistingDirectory);
    options.add_option("--out", out, "The folder to pack into");
    options.add_option("--keys", keys, "The file to pack as config/keys.json");
    options.add_option("--preview", preview, "A PNG to draw the catalogue's pictures on");
    options.add_option("--match", words,
                       "Preview only pictures with one of these words in their name or source's name");
    // On bad arguments or `--help` the macro itself returns from `main`, so nothing below it runs.
    CLI11_PARSE(options, argc, argv);

    const Sources sources(source);
    Catalogue catalogue(source / "art/templates", sources.shared());
    sources.forEach("art", [&](const std::string&, const Value& art) { catalogue.add(art); });
    if (!preview.empty() && !engine::writeFileAtomically(preview, catalogue.preview(words)))
        throw std::runtime_error("can't write " + preview.string());
    if (!out.empty()) {
        Jobs jobs;
        catalogue.addJobs(jobs);
        addSounds(jobs, sources);
        addDescriptions(jobs, sources);
        addLanguage(jobs, sources);
        addCopies(jobs, sources, keys);
        fmt::print("Packed {} of {} files.\n", runJobs(jobs, out), jobs.size());
    }
    return 0;
} catch (const std::exception& error) {
    // This handler belongs to the whole function, so the locals of `main` are already destroyed
    // here and only the error can be used.
    fmt::print(stderr, "tamo-packer: {}\n", error.what());
    return 1;
}
