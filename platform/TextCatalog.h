#pragma once
// The program's texts in the user's language, for the folders that link no Qt (the editing core,
// the model, the checker). A text is written in English where it is used, with its context, so
// that scripts/update-translations finds it:
//     Translated("Checker", "HREF is empty")             translated now
//     ZW_TEXT("CoreTexts", "Move Up")                    only named (a constant, a table entry);
//                                                        translated where it reaches a window
// The window layer sets the translator once at start-up, before any window exists. Without one
// (the command-line tool, the core's tests) every text stays the English it is written in, byte
// for byte.

#include <initializer_list>
#include <string>
#include <string_view>

#define ZW_TEXT(context, text) text

// Returns the translation of english (UTF-8) in context, or english itself when there is none.
using TextTranslator = std::string (*)(const char* context, const char* english);

void SetTextTranslator(TextTranslator translator);  // nullptr: English again
std::string Translated(const char* context, const char* english);

// pattern with %1 ... %9 replaced by args[0] ... args[8], in one pass: a translation may put them
// in another order, and an argument that holds "%2" (a file name may) is taken as it is.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> args);
