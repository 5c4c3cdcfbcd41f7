/*
 * Shows a figure described by JSON, of which one movement at a time is built into nodes. `init`
 * fetches the data through a shared cache, `pose` builds the figure and its timeline for a
 * movement, and `play` runs that timeline. Until a movement has been posed there is no timeline,
 * so `stop` and `goToFrame` check for it.
 */
#include "engine/armature/Armature.h"

#include "engine/core/Problems.h"
#include "engine/layout/AssetJson.h"
#include "engine/layout/LayoutFile.h"
#include "engine/storage/Loader.h"

namespace engine {

struct ArmatureData {
    std::string file;
    Json json;
};

bool Armature::init(const std::string& name) {
    m_armatureName = name;
    m_data = shared<AssetCache<ArmatureData>>().get("armature/" + name + ".tfjz");
    if (!m_data)
        return false;
    setSize(sizeOf(m_data->json["size"]));
    if (const auto movements = m_data->json["movements"].members(); !movements.empty())
        pose(movements.front().first);
    return true;
}

// The result is cached under `file`. As `init` looks up the whole path with folder and ending,
// `file` has to be given in that form.
void Armature::preload(const std::string& file, std::function<void(bool)> done) {
    const auto json = std::make_shared<Json>();
    loader().run([=] { *json = files().readJson(file); },
                 [=] { done(shared<AssetCache<ArmatureData>>().put(file, *json) != nullptr); });
}

void Armature::play(const std::string& movement, std::optional<bool> loop) {
    const Json json = m_data ? m_data->json["movements"][movement] : Json();
    if (!json)
        return reportProblem("no movement \"" + movement + "\" in the armature \"" + m_armatureName + '"');
    // The same movement again keeps its nodes and only runs from frame 0 once more.
    if (movement != m_movement)
        pose(movement);
    m_timeline->play(0, numberOf(json["frames"]), loop.value_or(flagOf(json["loop"])));
}

bool Armature::hasMovement(const std::string& movement) const {
    return m_data && m_data->json["movements"][movement];
}

void Armature::stop() {
    if (m_timeline)
        m_timeline->stop();
}

void Armature::goToFrame(float frame) {
    stop();
    if (m_timeline)
        m_timeline->goToFrame(frame);
}

void Armature::pose(const std::string& movement) {
    const Json json = m_data->json["movements"][movement];
    m_movement = movement;
    // The old timeline is a child of the old figure and leaves with it; both pointers are replaced
    // below.
    if (m_figure)
        m_figure->removeFromParent();
    m_figure = addPart(create<Node>(), {.at = size().center(), .name = m_data->file});
    m_figure->setCascadeColor(true);
    addLayoutNodes(*m_figure, m_data->json["children"], m_data->file);
    addLayoutNodes(*m_figure, json["children"], m_data->file);
    m_timeline = m_figure->add(create<Timeline>(m_figure, json["tracks"]));
    m_timeline->setOnComplete([this] { notify(m_onComplete); });
    m_timeline->goToFrame(0);
}

// Makes the copy from the name alone, so the present movement, frame and completion handler are
// not handed on here.
Node* Armature::cloneAlone() const {
    return m_data ? create<Armature>(m_armatureName) : create<Armature>();
}

} // namespace engine
