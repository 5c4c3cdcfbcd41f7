/*
 * Lets players change their name, sex and picture, and serves the dashboard, prize contacts and
 * system notices. An uploaded photo is stored in the player's Photo area as Base64 and published
 * by servePhoto, which also sets headUrl. addProfileCalls publishes the stored photos again at
 * startup, before it registers the calls. A photo lasts until another upload replaces it or
 * editProfile picks a built-in head.
 */
#include "app/cipher/BaseTool.h"
#include "server/World.h"
#include "server/api/Areas.h"
#include "server/api/NumberText.h"
#include "server/api/Prizes.h"
#include "server/api/TimeText.h"

namespace server {
namespace {

struct Photo {
    static constexpr auto kName = "photo";

    std::string pngInBase64;

    static void fields(auto& m, auto& io) { io("png", m.pngInBase64); }
};

// Publishes the stored photo, so the Photo area must be filled first. The name depends on the
// player's id alone, so a new upload reuses it. Text that can't be decoded is served as an empty
// picture.
void servePhoto(Api& api, Player& player) {
    const std::string name = fmt::format("head_{}.png", player.id);
    api.addPicture(name, BaseTool::Base64Decode(player.areas.get<Photo>().pngInBase64).value_or(""));
    player.headUrl = api.world().pictureUrl(name);
}

/// This call carries no token, so the account stands in for it.
Reply uploadPhoto(OpenCall& call) {
    constexpr std::size_t kMostBytes = 1 << 20;
    Player* player = call.world.players.find(call.request["user_id"].asInt().value_or(0));
    // A request without user_account yields no string, which doesn't equal any account, so it is
    // refused.
    if (!player || player->type != Player::kGuest || call.request["user_account"].asString() != player->account)
        return Reply::refused("Unknown account.");
    // A PNG begins with these four bytes; the rest of the picture isn't examined. The limit is
    // 1,048,576 bytes.
    if (!call.body.starts_with("\x89PNG") || call.body.size() > kMostBytes)
        return Reply::refused("The picture can't be used.");
    player->areas.get<Photo>().pngInBase64 = BaseTool::Base64Encode(call.body);
    player->imageId = Player::kOwnPicture;
    servePhoto(call.world.api, *player);
    return JsonText(player->headUrl);
}

// All checks come before the first change, so a refused edit leaves the profile as it was. Without
// a sex in the request the current one is kept, and image 0 keeps the picture.
Reply editProfile(Call& call) {
    Player& player = call.player;
    const std::string name = call.text("name");
    const std::int64_t sex = call.number("sex", player.sex);
    const std::int64_t image = call.number("image");
    // The search finds nothing in an empty name or one made of spaces, so both are refused. The
    // length is counted in bytes, so letters outside ASCII use up more of it.
    if (name.find_first_not_of(' ') == std::string::npos || name.size() > Player::kLongestName)
        return Reply::refused("That name can't be used.");
    if (sex < 0 || sex > 1 || image < 0 || image > Player::kChoosableHeads)
        return Reply::refused("That choice doesn't exist.");
    player.name = name;
    player.sex = static_cast<int>(sex);
    // Choosing a built-in head drops the photo and its address. Otherwise the photo would still
    // take up room in the player's data.
    if (image > 0) {
        player.imageId = static_cast<int>(image);
        player.headUrl.clear();
        player.areas.get<Photo>() = {};
    }
    return JsonText("");
}

Reply dashboard(Call& call) {
    const Player& player = call.player;
    const Progress& progress = call.world.progress;
    JsonText lines = JsonText::array();
    // The card's closed news box shows only the first line, cut after some fourteen letters, so it is a headline.
    if (const int rounds = player.wins + player.losses; rounds > 0)
        lines.push(fmt::format("Won {} of {}", grouped(player.wins), grouped(rounds)));
    else
        lines.push("Welcome!").push("Tap Play Now for your first round, and we'll find you a table.");
    if (player.biggestPot > 0)
        lines.push(fmt::format("Your biggest win is {} chips.", grouped(player.biggestPot)));
    // Left out when no experience is missing. With 950 experience and the next level at 1000, it
    // asks for 50 more.
    if (const std::int64_t missing = progress.nextLevelAt(player.experience) - player.experience; missing > 0)
        lines.push(fmt::format("{} more experience takes you to level {}.", grouped(missing),
                               progress.levelAt(player.experience) + 1));
    return lines.push(fmt::format("You joined on {}.", timeText(player.registerTime)));
}

Reply savePrizeContact(Call& call) {
    const PrizeContact contact{call.text("tel"), call.text("email")};
    if (call.text("act") != "save" || contact.tel.empty() || contact.email.empty())
        return Reply::refused("bad contact");
    // Saving again for the same prize replaces the earlier contact.
    call.player.areas.get<PrizeContacts>().byPrize[std::to_string(call.number("id"))] = contact;
    return JsonText("");
}

/// Whether the player's chips suit that room, in the form that a notice carries.
JsonText blindInfo(const Room& room, const Player& player) {
    // Marks the fields that don't apply. For a room with blind 10, min 200 and max 2000, 150 chips
    // give small 10 and need 50, 500 chips give can 10, and 3000 chips give big 10; the other
    // fields are -1.
    constexpr std::int64_t kNone = -1;
    const bool tooFew = player.chips < room.min;
    // A max of 0 means the room has no upper limit.
    const bool tooMany = room.max > 0 && player.chips > room.max;
    return JsonText::object({{"can", tooFew || tooMany ? kNone : room.blind},
                             {"small", tooFew ? room.blind : kNone},
                             {"big", tooMany ? room.blind : kNone},
                             {"need", tooFew ? room.min - player.chips : kNone}});
}

Reply notices(Call& call) {
    JsonText list = JsonText::array();
    for (const Json& notice : call.world.content["notices"].items()) {
        JsonText card = notice;
        // None of the built-in pictures shows what some notices are about; those come from the server.
        if (const auto picture = notice["picture"].asString())
            card.add("new_imgurl", call.world.pictureUrl(*picture));
        // A notice without a blind looks up 0; if no room is found, the card goes out without
        // blind_info.
        if (const Room* room = call.world.findRoom(notice["blind"].asInt64().value_or(0)))
            card.add("blind_info", blindInfo(*room, call.player));
        list.push(card);
    }
    return list;
}

} // namespace

// Players who registered with a picture address also have kOwnPicture but no stored photo. The
// loop passes them over, so their headUrl stays as it was.
void addProfileCalls(Api& api) {
    // The port, and with it a photo's address, can differ from one run to the next.
    for (Player& player : api.world().players.allToChange())
        if (player.imageId == Player::kOwnPicture && !player.areas.get<Photo>().pngInBase64.empty())
            servePhoto(api, player);
    api.addOpen("Userinfo.uploadImg", uploadPhoto);
    api.add("Userinfo.edituserinfo", editProfile);
    api.add("Dashboard.getdashboard", dashboard);
    api.add("Activitycenter.cardgoods", savePrizeContact);
    api.add("Systemnotice.getsysnotice", notices);
}

} // namespace server
