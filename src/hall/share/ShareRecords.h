#pragma once

#include "data/records/JsonFields.h"
#include "platform/Plugins.h"

/// The words and the picture of a post.
struct FeedTexts {
    std::string name;
    std::string caption;
    std::string desc;
    std::string link;
    std::string pic;
    /// An amount to show.
    std::string count;
};

/// A request to share something.
struct ShareCommonParam : FeedTexts {
    /// Hears the network's result; 0 is success.
    platform::SocialPlugin::Callback callback;
};

/// The post that the server offers with an award.
struct CommonAwardFeedParam : FeedTexts, JsonInterface {
    bool decode(const engine::Json& json) override {
        return JsonFields(json)
            .text("name", name)
            .text("caption", caption)
            .text("desc", desc)
            .text("link", link)
            .text("pic", pic)
            .text("count", count)
            .isObject();
    }
    bool encode(engine::JsonText&) const override { return false; }
};
