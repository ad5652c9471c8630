#include "gtk/command_channel.h"

#include <memory>
#include <string_view>

#include "border.h"
#include "bridge/bridge_script.h"
#include "bridge/messages.h"
#include "settings.h"

namespace tovrika::host {

namespace {

// The page's promise is owed an answer whatever happens; this one needs nothing made, for when
// even the sentence about a failure could not be.
constexpr const char* kNoAnswer = R"({"ok":false,"error":"The host could not answer."})";

struct Channel {
  WebKitWebView* view;  // not owned: the channel lives as long as the content manager
  std::string key;
};

// One command on its way: it runs on a worker thread, the answer goes back on the main thread.
struct PendingCall {
  AcceptedCall call;
  WebKitScriptMessageReply* reply;
  JSCContext* context;
  std::string answer;  // stays empty when not even a failure could be put into words

  PendingCall(AcceptedCall accepted, WebKitScriptMessageReply* r, JSCContext* c)
      : call(std::move(accepted)),
        reply(webkit_script_message_reply_ref(r)),
        context(JSC_CONTEXT(g_object_ref(c))) {}
  ~PendingCall() {
    webkit_script_message_reply_unref(reply);
    g_object_unref(context);
  }
  PendingCall(const PendingCall&) = delete;
  PendingCall& operator=(const PendingCall&) = delete;
};

void answer(WebKitScriptMessageReply* reply, JSCContext* context, const char* text) {
  JSCValue* value = jsc_value_new_string(context, text);
  webkit_script_message_reply_return_value(reply, value);
  g_object_unref(value);
}

std::string failedReply(const std::string& why) {
  return replyMessage(Failure{"The host could not answer: " + why + "."});
}

void answerFailure(WebKitScriptMessageReply* reply, JSCContext* context, const std::string& why) {
  std::string text;
  atBorder("answering the page", [&] { text = failedReply(why); });
  answer(reply, context, text.empty() ? kNoAnswer : text.c_str());
}

void runInThread(GTask* task, gpointer, gpointer data, GCancellable*) {
  auto* pending = static_cast<PendingCall*>(data);
  atBorder(
      "running a command", [&] { pending->answer = replyMessage(pending->call.run()); },
      [&](const std::string& why) { pending->answer = failedReply(why); });
  g_task_return_boolean(task, TRUE);
}

void finished(GObject*, GAsyncResult* result, gpointer) {
  atBorder("answering the page", [&] {
    auto* pending = static_cast<PendingCall*>(g_task_get_task_data(G_TASK(result)));
    answer(pending->reply, pending->context,
           pending->answer.empty() ? kNoAnswer : pending->answer.c_str());
  });
}

// Answers the message, at once when it is refused, else once its command has run. Each way
// ends in answering or in handing the reply on, so nothing after it can fail and answer twice.
void receive(const Channel& channel, JSCValue* message, WebKitScriptMessageReply* reply,
             JSCContext* context) {
  const std::unique_ptr<char, decltype(&g_free)> text(
      jsc_value_is_string(message) ? jsc_value_to_string(message) : nullptr, g_free);
  const char* address = webkit_web_view_get_uri(channel.view);
  auto call = acceptMessage(text != nullptr ? std::string_view(text.get()) : std::string_view(),
                            channel.key, address != nullptr ? address : "", hostCommands());
  if (!call.ok()) {
    answer(reply, context, replyMessage(Failure{call.error()}).c_str());
    return;
  }
  auto pending = std::make_unique<PendingCall>(std::move(call).value(), reply, context);
  GTask* task = g_task_new(nullptr, nullptr, finished, nullptr);
  g_task_set_task_data(task, pending.release(),
                       [](gpointer owned) { delete static_cast<PendingCall*>(owned); });
  g_task_run_in_thread(task, runInThread);
  g_object_unref(task);
}

gboolean received(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                  gpointer data) {
  JSCContext* context = jsc_value_get_context(message);
  atBorder(
      "reading a message from the page",
      [&] { receive(*static_cast<const Channel*>(data), message, reply, context); },
      [&](const std::string& why) { answerFailure(reply, context, why); });
  return TRUE;
}

}  // namespace

void openCommandChannel(WebKitWebView* view, WebKitUserContentManager* content,
                        const std::string& key) {
  const std::string channelName(kChannelName);
  webkit_user_content_manager_register_script_message_handler_with_reply(
      content, channelName.c_str(), nullptr);
  const std::string signal = "script-message-with-reply-received::" + channelName;
  g_signal_connect_data(
      content, signal.c_str(), G_CALLBACK(received), new Channel{view, key},
      [](gpointer owned, GClosure*) { delete static_cast<Channel*>(owned); }, GConnectFlags{});

  const std::string ownPages = std::string(kPageOrigin) + "/*";
  const char* const allowed[] = {ownPages.c_str(), nullptr};
  const auto script = bridgeScript(key);
  WebKitUserScript* bridge =
      webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allowed, nullptr);
  webkit_user_content_manager_add_script(content, bridge);
  webkit_user_script_unref(bridge);
}

}  // namespace tovrika::host
