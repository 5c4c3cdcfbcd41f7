#pragma once

/// A client writes to each of its lines at least this often: a heartbeat when it has nothing else to say. The server
/// takes a line that stays silent much longer as lost.
inline constexpr int kHeartbeatSeconds = 3;
