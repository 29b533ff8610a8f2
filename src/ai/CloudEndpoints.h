#pragma once
// Where the cloud clients send requests (and with them the user's key), and how long they
// wait. The production values are constants; nothing at run time (no setting, no
// environment variable, no flag) can change them. Tests build their own value pointing at a
// loopback server.
#include <QUrl>

namespace kest {

struct CloudEndpoints {
    QUrl anthropicBase; // ends in "/v1/"
    QUrl openaiBase;    // ends in "/v1/"
    int chatTimeoutMs = 600 * 1000;  // chat and JSON requests: the longest wait for more data
    int modelsTimeoutMs = 20 * 1000; // model lists

    static CloudEndpoints production();
};

} // namespace kest
