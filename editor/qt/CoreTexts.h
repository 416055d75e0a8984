#pragma once
// The editing core's texts (status hints, message boxes) in the user's language. The core keeps
// them in plain English; they are translated here, where they reach the window, keyed by that
// exact English text. A text with no translation (or one put together with a file name) shows
// as the core wrote it.

#include <QString>
#include <string>

QString CoreText(const std::string& english);
