#include "gtk/page_scheme.h"

#include <string>

#include "scheme/page_request.h"
#include "settings.h"

namespace tovrika::host {

namespace {

struct PageAssets {
  std::span<const EmbeddedAsset> assets;
};

void answerRequest(WebKitURISchemeRequest* request, gpointer data) {
  const auto* page = static_cast<const PageAssets*>(data);
  auto response = respondToPageRequest(webkit_uri_scheme_request_get_uri(request), page->assets);

  // The stream owns the body from here on.
  auto* body = new std::string(std::move(response.body));
  const auto size = body->size();
  GBytes* bytes = g_bytes_new_with_free_func(
      body->data(), size, [](gpointer owned) { delete static_cast<std::string*>(owned); }, body);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  g_bytes_unref(bytes);

  WebKitURISchemeResponse* answer =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(size));
  webkit_uri_scheme_response_set_status(answer, static_cast<guint>(response.status),
                                        std::string(response.reason).c_str());
  webkit_uri_scheme_response_set_content_type(answer, response.contentType.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : response.headers) {
    soup_message_headers_append(headers, std::string(name).c_str(), value.c_str());
  }
  webkit_uri_scheme_response_set_http_headers(answer, headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, answer);
  g_object_unref(answer);
  g_object_unref(stream);
}

}  // namespace

void servePage(WebKitWebContext* context, std::span<const EmbeddedAsset> assets) {
  const std::string scheme(kScheme);
  webkit_web_context_register_uri_scheme(
      context, scheme.c_str(), answerRequest, new PageAssets{assets},
      [](gpointer data) { delete static_cast<PageAssets*>(data); });
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace tovrika::host
