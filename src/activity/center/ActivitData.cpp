/*
 * Decodes the server's activities from JSON. ActivitData reads a form with mostly one-letter keys
 * and hands nested objects to ActivityAchieveData and ActivityCustomData; the a_*_def records read
 * a second form with long keys, nested from a_def down to a_a_def. Each decode here returns true
 * whatever it finds, so a caller cannot tell a poor answer from a good one by the result. Nested
 * objects are decoded only if they are present as objects.
 */
#include "activity/center/ActivitData.h"

#include "app/StringUtils.h"
#include "data/records/JsonFields.h"

using namespace engine;

bool ActivityAchieveData::decode(const Json& json) {
    JsonFields(json).text("st", st).text("et", et).integer("lv", level).integer("id", id).integer("type", type);
    // The blinds arrive as texts and are kept as numbers, "200" as 200. An entry that is no text
    // is dropped, and the rest keep their order.
    for (const Json& item : json["blind"].items())
        if (const auto text = item.asString())
            blinds.push_back(convertStrToInt(*text));
    return true;
}

bool ActivityCustomData::decode(const Json& json) {
    JsonFields(json).text("title", title).text("con", con).text("tipsBtnDesc", tipsBtnDesc).text("tipsBtn", tipsBtn);
    return true;
}

bool ActivitData::decode(const Json& json) {
    JsonFields fields(json);
    // Two keys can give the count type; "type" is read after "b" and so has the last word.
    fields.integer("a", id).integer("b", countType).integer("type", countType);
    // An array replaces the windows held so far, even with an empty list; anything else leaves
    // them alone. An entry with st 930 and et 2200 runs from 9:30 to 22:00, and one that lacks
    // either end is dropped.
    if (const Json windows = json["d"]["specify"]; windows.isArray()) {
        dailyWindows.clear();
        for (const Json& window : windows.items()) {
            const auto start = window["st"].asInt();
            const auto end = window["et"].asInt();
            if (start && end)
                dailyWindows.push_back({*start, *end});
        }
    }
    // A target of 0 is stored but counts as no target, so hasTarget tells the two apart for
    // whoever shows progress.
    if (const auto count = json["c"].asInt()) {
        target = *count;
        hasTarget = target != 0;
    }
    // The object "d" has three uses: the daily windows above, the deeds here and the web address
    // below.
    if (json["d"].isObject())
        achieve.decode(json["d"]);
    JsonFields(json["d"]).text("just_url", webUrl);
    // As with the count type, "title" is read after "f" into the same field.
    fields.text("e", pictureUrl).text("f", title).text("title", title).text("g", date).text("h", description);
    fields.integer("i", action).integer("j", actionParam).integer("k", isNew).text("l", buttonTitle);
    fields.integer("m", progress).integer("n", status);
    // Exactly 1 turns the list on; a missing key or another number turns it off.
    showsRankList = json["q"].asInt().value_or(0) == 1;
    rankType = json["r"].asInt().value_or(0);
    rankButtonTitle = json["s"].asString().value_or("");
    if (json["w"].isObject())
        custom.decode(json["w"]);
    // Unlike "q", a missing key leaves the present value as it is.
    if (const auto scoreButton = json["score_btn"].asInt())
        showsScoreDetail = *scoreButton == 1;
    fields.text("scorebtn_desc", scoreButtonTitle);
    // A row needs both its blind and its score, since the two are shown side by side; half a row
    // is skipped.
    for (const Json& row : json["score_desc"].items()) {
        const auto blind = row["blind"].asString();
        const auto score = row["score"].asString();
        if (blind && score)
            scoreRows.push_back({*blind, *score});
    }
    // can and small are what makeGoAppointRoomAction hands on. Their default of -1, and not 0, is
    // what it takes for an unset blind.
    JsonFields(json["phbtz"])
        .integer64("can", appointed.can)
        .integer64("big", appointed.big)
        .integer64("small", appointed.small)
        .integer64("need", appointed.need);
    return true;
}

bool a_a_def::decode(const Json& json) {
    JsonFields(json)
        .integer("a_a_id", a_a_id)
        .integer("a_a_type", a_a_type)
        .integer("a_a_para1", a_a_para1)
        .integer("a_a_para2", a_a_para2)
        .integer("a_a_para3", a_a_para3)
        .text("a_a_name", a_a_name);
    return true;
}

bool a_t_def::decode(const Json& json) {
    JsonFields(json)
        .text("t_st", t_st)
        .text("t_et", t_et)
        .text("t_seg_s", t_seg_s)
        .text("t_seg_e", t_seg_e)
        .integer("t_sch", t_sch)
        .integer("t_d", t_d);
    return true;
}

bool a_c_def::decode(const Json& json) {
    JsonFields(json)
        .integer("a_c_id", a_c_id)
        .integer("a_c_type", a_c_type)
        .integer("a_c_total", a_c_total)
        .integer("a_c_pro", a_c_pro)
        .integer("a_c_needPro", a_c_needPro)
        .integer("a_c_status", a_c_status)
        .text("a_c_dsp", a_c_dsp);
    // Both parts have the same shape, and each is tested by itself, so one may be there without
    // the other.
    if (json["a_on_a"].isObject())
        a_on_a.decode(json["a_on_a"]);
    if (json["a_cp_a"].isObject())
        a_cp_a.decode(json["a_cp_a"]);
    return true;
}

bool a_def::decode(const Json& json) {
    JsonFields(json)
        .integer("a_id", a_id)
        .integer("a_new", a_new)
        .integer("a_stype", a_stype)
        .integer("a_strategy", a_strategy)
        .integer("a_type", a_type)
        .integer("a_needPro", a_needPro)
        .integer("a_percents", a_percents)
        .integer("a_status", a_status)
        .integer("a_img", a_img)
        .text("a_name", a_name)
        .text("a_desp", a_desp)
        .text("a_title", a_title)
        .text("a_pro", a_pro)
        // "a_icon" is left unread: nothing shows it.
        .records("a_actions", a_actions)
        .records("a_contents", a_contents);
    // The time part keeps its defaults when "a_time" is missing or is no object.
    if (json["a_time"].isObject())
        a_time.decode(json["a_time"]);
    return true;
}
