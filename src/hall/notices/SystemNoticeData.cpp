/*
 * Fills a notice from one JSON object of the server's reply.
 */
#include "hall/notices/SystemNoticeData.h"

#include "data/records/JsonFields.h"

bool SystemNoticeData::decode(const engine::Json& json) {
    // The result of this nested read is not used: whether the notice decodes depends on the outer
    // object alone, so the blind figures do not decide it.
    JsonFields(json["blind_info"])
        .integer64("can", blind.can)
        .integer64("small", blind.small)
        .integer64("big", blind.big)
        .integer64("need", blind.need);
    return JsonFields(json)
        .integer("dataid", id)
        .integer("noticeType", kind)
        .text("title", title)
        .text("desc", text)
        .integer("m_picType", pictureType)
        .text("new_imgurl", pictureUrl)
        .text("imgurl", olderPictureUrl)
        .integer("btn", action)
        .text("btndesc", buttonText)
        .integer("btn2", tab)
        .text("just_url", pageUrl)
        .isObject();
}
