#pragma once
// How map HTML is spelt. Classic is this program's own layout and the default; HTML5 and XHTML are
// the layouts current validators and accessibility checkers expect. The number is the stored
// preference ("HTMLSTYLE"), so the values never change.

#include <cstdint>
#include <optional>
#include <string_view>

enum class HtmlStyle : int32_t {
    Classic = 0,  // upper-case names, unquoted shape words, comment lines around the block
    Html5 = 1,    // lower-case names, every value in double quotes, alt always, img width/height
    Xhtml = 2,    // as Html5, with img and area closed by " />"
};

// The style a stored number stands for; an unknown number is Classic, so a preference written by a
// later version never changes what this one writes into a page in an unexpected way.
HtmlStyle HtmlStyleFromNumber(int32_t number);

// "classic", "html5", "xhtml" (any letter case) as the command line spells them.
std::optional<HtmlStyle> HtmlStyleFromName(std::string_view name);

// The caption of the style in Program Properties: "Classic", "HTML5", "XHTML".
std::string_view HtmlStyleCaption(HtmlStyle style);
