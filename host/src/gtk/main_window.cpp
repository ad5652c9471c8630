#include "gtk/main_window.h"

#include <string>

#include "border.h"
#include "gtk/command_channel.h"
#include "gtk/page_scheme.h"
#include "navigation.h"
#include "settings.h"

namespace tovrika::host {

namespace {

void openOutside(WebKitWebView* view, const char* address) {
  GtkWidget* window = gtk_widget_get_toplevel(GTK_WIDGET(view));
  // Best effort: with no browser or mail program there is nothing more to do.
  gtk_show_uri_on_window(GTK_IS_WINDOW(window) ? GTK_WINDOW(window) : nullptr, address,
                         GDK_CURRENT_TIME, nullptr);
}

gboolean decide(WebKitWebView* view, WebKitPolicyDecision* decision,
                WebKitPolicyDecisionType type) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;  // WebKit's default
  auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(navigation);
  const char* address = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const bool newWindow = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
  switch (chooseNavigation(address != nullptr ? address : "", newWindow)) {
    case NavigationChoice::Load:
      webkit_policy_decision_use(decision);
      break;
    case NavigationChoice::OpenOutside:
      openOutside(view, address);
      webkit_policy_decision_ignore(decision);
      break;
    case NavigationChoice::Refuse:
      webkit_policy_decision_ignore(decision);
      break;
  }
  return TRUE;
}

// A decision that failed halfway keeps the window where it is: WebKit's default would go.
gboolean decidePolicy(WebKitWebView* view, WebKitPolicyDecision* decision,
                      WebKitPolicyDecisionType type, gpointer) {
  constexpr std::string_view kWhere = "deciding where the page may go";
  gboolean handled = FALSE;
  atBorder(
      kWhere, [&] { handled = decide(view, decision, type); },
      [&](const std::string& why) {
        reportOnStandardError(kWhere, why);
        webkit_policy_decision_ignore(decision);
        handled = TRUE;
      });
  return handled;
}

// A crashed page process leaves a blank window; the plan is safe in local storage, so load the
// page again.
void webProcessEnded(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer) {
  atBorder("loading the page again", [&] {
    if (reason == WEBKIT_WEB_PROCESS_CRASHED ||
        reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT) {
      webkit_web_view_load_uri(view, std::string(kStartAddress).c_str());
    }
  });
}

// Closing the window must not lose the page's last change, which it saves a fraction of a second
// after the change. WebKit tells the page it is going away only as it tears it down, too late
// for what the page writes then to be kept. So closing first tells the page itself, with the
// event a browser sends a page that is leaving (the page saves on it), and waits for that to
// finish; only then is the page asked to close, and it closes the window through the view's
// "close" signal. A page that does not answer, or a second request to close, closes the window
// at once.
constexpr const char* kPageLeaving =
    "window.dispatchEvent(new PageTransitionEvent('pagehide', {persisted: false}));";

void pageHasSaved(GObject* source, GAsyncResult* result, gpointer) {
  atBorder("closing the page", [&] {
    auto* view = WEBKIT_WEB_VIEW(source);
    JSCValue* value = webkit_web_view_evaluate_javascript_finish(view, result, nullptr);
    if (value != nullptr) g_object_unref(value);
    webkit_web_view_try_close(view);
  });
}

// A failure here lets the window close at once, as for a page that does not answer.
gboolean deleteRequested(GtkWidget* window, GdkEvent*, gpointer) {
  gboolean waiting = FALSE;
  atBorder("closing the window", [&] {
    WebKitWebView* view = mainWebView(window);
    if (g_object_get_data(G_OBJECT(window), "tovrika-closing") != nullptr ||
        !webkit_web_view_get_is_web_process_responsive(view)) {
      return;
    }
    g_object_set_data(G_OBJECT(window), "tovrika-closing", GINT_TO_POINTER(1));
    gtk_widget_hide(window);
    webkit_web_view_evaluate_javascript(view, kPageLeaving, -1, nullptr, nullptr, nullptr,
                                        pageHasSaved, nullptr);
    waiting = TRUE;
  });
  return waiting;
}

// The window's title is the page's ("Home · Tovrika"), so the title bar and the task switcher
// say which page is open; a page without a title leaves the product's name.
void pageTitleChanged(WebKitWebView* view, GParamSpec*, gpointer data) {
  atBorder("showing the page's title", [&] {
    const char* title = webkit_web_view_get_title(view);
    gtk_window_set_title(GTK_WINDOW(data), title != nullptr && title[0] != '\0'
                                               ? title
                                               : std::string(kWindowTitle).c_str());
  });
}

void destroyWindow(GtkWidget* window) {
  if (g_object_get_data(G_OBJECT(window), "tovrika-destroyed") != nullptr) return;
  g_object_set_data(G_OBJECT(window), "tovrika-destroyed", GINT_TO_POINTER(1));
  gtk_widget_destroy(window);
}

void storageReached(GObject* source, GAsyncResult* result, gpointer data) {
  atBorder("closing the window", [&] {
    GList* found = webkit_website_data_manager_fetch_finish(WEBKIT_WEBSITE_DATA_MANAGER(source),
                                                            result, nullptr);
    g_list_free_full(found, reinterpret_cast<GDestroyNotify>(webkit_website_data_unref));
    destroyWindow(GTK_WIDGET(data));
  });
  g_object_unref(data);
}

// The page's storage lives in WebKit's storage process, which stops with the program: what the
// page wrote as it left may still be on its way there. Asking that process about local storage
// comes after it, so the window goes only once the answer is back (or after two seconds, for a
// storage process that does not answer). The window is hidden meanwhile.
void closeRequested(WebKitWebView* view, gpointer) {
  atBorder("closing the window", [&] {
    GtkWidget* window = gtk_widget_get_toplevel(GTK_WIDGET(view));
    gtk_widget_hide(window);
    webkit_website_data_manager_fetch(webkit_web_view_get_website_data_manager(view),
                                      WEBKIT_WEBSITE_DATA_LOCAL_STORAGE, nullptr, storageReached,
                                      g_object_ref(window));
    g_timeout_add_seconds(
        2,
        [](gpointer data) -> gboolean {
          atBorder("closing the window", [&] { destroyWindow(GTK_WIDGET(data)); });
          g_object_unref(data);
          return G_SOURCE_REMOVE;
        },
        g_object_ref(window));
  });
}

WebKitWebView* createWebView(const MainWindowOptions& options) {
  WebKitWebsiteDataManager* data =
      webkit_website_data_manager_new("base-data-directory", options.dataFolder.c_str(),
                                      "base-cache-directory", options.cacheFolder.c_str(), nullptr);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data);
  g_object_unref(data);
  servePage(context, options.assets);
  webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);

  WebKitUserContentManager* content = webkit_user_content_manager_new();
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                            "user-content-manager", content, nullptr));
  openCommandChannel(view, content, options.bridgeKey);
  g_object_unref(content);
  g_object_unref(context);  // the view keeps it

  g_signal_connect(view, "decide-policy", G_CALLBACK(decidePolicy), nullptr);
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(webProcessEnded), nullptr);
  g_signal_connect(view, "close", G_CALLBACK(closeRequested), nullptr);
  return view;
}

}  // namespace

GtkWidget* createMainWindow(GtkApplication* application, const MainWindowOptions& options) {
  GtkWidget* window = application != nullptr ? gtk_application_window_new(application)
                                             : gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_widget_set_name(window, std::string(kWindowLabel).c_str());
  gtk_window_set_title(GTK_WINDOW(window), std::string(kWindowTitle).c_str());
  gtk_window_set_default_size(GTK_WINDOW(window), kWindowWidth, kWindowHeight);
  GdkGeometry smallest{};
  smallest.min_width = kWindowMinWidth;
  smallest.min_height = kWindowMinHeight;
  gtk_window_set_geometry_hints(GTK_WINDOW(window), nullptr, &smallest, GDK_HINT_MIN_SIZE);

  WebKitWebView* view = createWebView(options);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  g_object_set_data(G_OBJECT(window), "tovrika-web-view", view);
  g_signal_connect(window, "delete-event", G_CALLBACK(deleteRequested), nullptr);
  g_signal_connect(view, "notify::title", G_CALLBACK(pageTitleChanged), window);
  webkit_web_view_load_uri(view, options.startAddress.c_str());
  gtk_widget_show_all(window);
  return window;
}

WebKitWebView* mainWebView(GtkWidget* window) {
  return WEBKIT_WEB_VIEW(g_object_get_data(G_OBJECT(window), "tovrika-web-view"));
}

}  // namespace tovrika::host
