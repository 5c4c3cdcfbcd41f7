#pragma once

struct SystemNoticeData;

/// Opens what the notice's button leads to. False when its number is not one of an action.
bool followNotice(const SystemNoticeData& notice);
