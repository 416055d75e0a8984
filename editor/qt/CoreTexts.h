#pragma once
// The editing core's fixed texts (status hints, message boxes, the names of undo steps) in the
// user's language. The core keeps them in plain English, marked ZW_TEXT("CoreTexts", ...) for the
// translators; they are translated here, where they reach the window, keyed by that exact English
// text. A text with no translation (or one the core put together and translated itself) shows as
// the core wrote it.

#include <QString>
#include <string>

QString CoreText(const std::string& english);
