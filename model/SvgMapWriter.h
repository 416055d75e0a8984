#pragma once
// Writes a map as a responsive SVG: a viewBox of the picture's size, the picture as an <image>, and
// each area as a link over its shape, so that the map scales with the page's width without any
// script and keyboard users can tab through its links.
//
// A browser gives a click on an image map to the first area that holds the point; in SVG the shape
// drawn last is on top. So the links stand in the map's order except where two areas overlap: then
// the later one is drawn first, under the earlier one. The default area is a link over the whole
// picture, drawn first of all. An area without a URL is drawn as a shape without a link, so that it
// still takes the clicks it takes in the page.

#include <optional>
#include <string>

struct ImageMap;

enum class SvgForm {
    File,    // a standalone .svg file, with its XML declaration
    Inline,  // an <svg> element to put into an HTML page
};

// The SVG text of map (lines ending in CR LF), or none when no picture size is known
// (imageBounds empty): the viewBox is the picture's. Changes nothing but circle radii, as the HTML
// writer does.
std::optional<std::string> MapSvgText(const ImageMap& map, SvgForm form);

// text with its HTML character references (&amp;, &lt;, &gt;, &quot;, &apos;, &nbsp; and numeric
// ones) resolved, then written for an XML attribute or text node: record values hold what the page
// held, references and all, and an XML reader knows none of HTML's named references but these.
std::string XmlEscapedHtmlValue(std::string_view text);
