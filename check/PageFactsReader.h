#pragma once
// The checker's facts of a page's text, read with the page tokenizer as a browser reads the page:
// every MAP element (named by NAME, else ID) with the AREA elements between its start and end tag,
// and every IMG, INPUT or OBJECT with a USEMAP. AREAs in comments or scripts are no areas; an AREA
// outside any MAP belongs to none.

#include <string>
#include <string_view>

#include "check/CheckFacts.h"

// text: the page as UTF-8; path: its file, kept in the facts for finding pictures.
PageFacts ReadPageFacts(std::string_view text, const std::string& path);
