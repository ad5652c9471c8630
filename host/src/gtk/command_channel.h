#pragma once

#include <webkit2/webkit2.h>

#include <string>

namespace tovrika::host {

// Gives the page in this web view its bridge: the script that offers invoke(), and the
// channel that checks each message (own page, this run's key, known command, text arguments),
// runs the command away from the window's thread and answers the page's promise.
void openCommandChannel(WebKitWebView* view, WebKitUserContentManager* content,
                        const std::string& key);

}  // namespace tovrika::host
