#pragma once
// The title of a text window is its file's path, followed by "*" while the text has unsaved changes.

#include <optional>
#include <string>
#include <string_view>

// The title the window should show now, or none when the current one stands: a title that already
// shows the path with its "*" is left alone while the text stays modified.
std::optional<std::string> RefreshedTitle(std::string_view currentTitle, std::string_view path,
                                          bool modified);
