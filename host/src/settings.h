#pragma once

#include <string_view>

// The application's settings, fixed at build time. There is no configuration file.
namespace tovrika::host {

inline constexpr std::string_view kProductName = "Tovrika";
inline constexpr std::string_view kVersion = "0.1.0";
inline constexpr std::string_view kApplicationId = "app.tovrika.Tovrika";

inline constexpr std::string_view kWindowLabel = "main";
inline constexpr std::string_view kWindowTitle = "Tovrika";
inline constexpr int kWindowWidth = 1280;
inline constexpr int kWindowHeight = 860;
inline constexpr int kWindowMinWidth = 380;
inline constexpr int kWindowMinHeight = 600;

// The page is served from tovrika://app/; its start page is index.html.
inline constexpr std::string_view kScheme = "tovrika";
inline constexpr std::string_view kPageOrigin = "tovrika://app";
inline constexpr std::string_view kStartAddress = "tovrika://app/index.html";

// WebAssembly needs 'wasm-unsafe-eval': neither WebKit nor Chromium compiles it under 'self'
// alone. It allows no JavaScript eval and no inline script. The command channel is a WebKit
// script-message handler, not a network origin, so connect-src needs no origin of its own for
// it; ipc: stays in the list only so the page runs unchanged under a shell that talks that way.
inline constexpr std::string_view kContentSecurityPolicy =
    "default-src 'self'; "
    "script-src 'self' 'wasm-unsafe-eval'; "
    "style-src 'self' 'unsafe-inline'; "
    "img-src 'self' data: blob:; "
    "font-src 'self' data:; "
    "connect-src 'self' ipc:";

// Local storage and caches live in folders of this name under the XDG data and cache folders.
inline constexpr std::string_view kDataFolderName = "tovrika";

}  // namespace tovrika::host
