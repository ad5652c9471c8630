/*
 * Serves the embedded page to WebKit under the program's own scheme. servePage registers
 * answerRequest on a web context with a heap-held PageAssets, which the context deletes through
 * the destroy callback it is given. For each request, answerRequest runs serve through atBorder.
 * serve asks respondToPageRequest for a PageResponse and turns it into a WebKitURISchemeResponse
 * with its status, content type and headers. If the request has not been finished yet when the
 * failure handler runs, the handler finishes it with a G_IO_ERROR that carries the failure
 * sentence.
 */
#include "gtk/page_scheme.h"

#include <memory>
#include <string>
#include <vector>

#include "border.h"
#include "scheme/page_request.h"
#include "settings.h"

namespace tovrika::host {

namespace {

struct PageAssets {
  std::span<const EmbeddedAsset> assets;
};

// Everything that can fail is done before the first GLib object is made, so a failure leaves
// nothing half-built and the request not yet finished.
void serve(WebKitURISchemeRequest* request, const PageAssets& page, bool& finished) {
  auto response = respondToPageRequest(webkit_uri_scheme_request_get_uri(request), page.assets);
  // reason is a string_view, so it is copied here to give set_status a NUL-terminated string.
  const std::string reason(response.reason);
  // Only the names are copied; the values are pointers into response.headers, which stay valid
  // because response outlives this function and its headers vector is never changed after this.
  std::vector<std::pair<std::string, const std::string*>> headers;
  headers.reserve(response.headers.size());
  for (const auto& [name, value] : response.headers) headers.emplace_back(name, &value);
  // The body is moved to the heap so the GBytes can own it without a copy.
  auto body = std::make_unique<std::string>(std::move(response.body));

  // The stream owns the body from here on.
  const auto size = body->size();
  // Once released, the string belongs to the GBytes, and the free function deletes it when the
  // last reference goes.
  std::string* owned = body.release();
  GBytes* bytes = g_bytes_new_with_free_func(
      owned->data(), size, [](gpointer data) { delete static_cast<std::string*>(data); }, owned);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  g_bytes_unref(bytes);

  WebKitURISchemeResponse* answer =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(size));
  webkit_uri_scheme_response_set_status(answer, static_cast<guint>(response.status),
                                        reason.c_str());
  webkit_uri_scheme_response_set_content_type(answer, response.contentType.c_str());
  SoupMessageHeaders* soupHeaders = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  for (const auto& [name, value] : headers) {
    soup_message_headers_append(soupHeaders, name.c_str(), value->c_str());
  }
  webkit_uri_scheme_response_set_http_headers(answer, soupHeaders);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, answer);
  // This is set right after the finish, so the failure handler never finishes the same request a
  // second time.
  finished = true;
  g_object_unref(answer);
  g_object_unref(stream);
}

void answerRequest(WebKitURISchemeRequest* request, gpointer data) {
  bool finished = false;
  atBorder(
      "serving the page", [&] { serve(request, *static_cast<const PageAssets*>(data), finished); },
      [&](const std::string& why) {
        if (finished) return;
        GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_FAILED, why.c_str());
        webkit_uri_scheme_request_finish_error(request, error);
        g_error_free(error);
      });
}

}  // namespace

// The PageAssets only holds the span, so the assets themselves must outlive the context.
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
