#include "ui/widgets/RenderTextureEx.h"

#include "engine/storage/Files.h"

using namespace engine;

void RenderTextureEx::saveToFile(const std::string& name, Format format, SaveCallback callback) {
    scheduler().timers().once(0, [self = RefPtr(this), name, format, callback = std::move(callback)] {
        const std::filesystem::path folder = files().dataFolder();
        const bool saved = !folder.empty() && self->save(folder / name, format);
        notify(callback, !saved, folder / name);
    });
}
