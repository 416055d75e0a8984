#pragma once
// The map named nav over C:\site\img\nav.gif with four areas (a Rect, a Circle, a Poly and a
// Default), and the ten lines this program writes for it.

#include <memory>
#include <string>

#include "MapMaking.h"
#include "model/ImageMap.h"
#include "model/MapArea.h"

inline const char* const kWorkedExampleLines[] = {
    "<!-- Image Map created by Zonewright -->",
    "<IMG SRC=\"img/nav.gif\" USEMAP=\"#nav\" BORDER=0>",
    "<MAP NAME=\"nav\" >",
    "<!-- Image Map (Created by Zone Wright) nav starts... -->",
    "<AREA SHAPE=RECT COORDS=\"10,20,110,70\" HREF=\"page1.htm\" ALT=\"Page one\" >",
    "<AREA SHAPE=CIRCLE COORDS=\"180,40,30\" HREF=\"c.htm\" TARGET=_top >",
    "<AREA SHAPE=POLY COORDS=\"220,10,300,10,260,70\" HREF=\"p.htm\" TITLE=\"Triangle\" >",
    "<AREA SHAPE=DEFAULT HREF=\"index.htm\" >",
    "<!-- End of Map Definition -->",
    "</MAP>",
};

// The ten lines joined by CR LF, with a line end after the last one unless withFinalLineEnd is false.
inline std::string WorkedExampleText(bool withFinalLineEnd = true)
{
    std::string text;
    for (const char* line : kWorkedExampleLines) {
        text += line;
        text += "\r\n";
    }
    if (!withFinalLineEnd)
        text.resize(text.size() - 2);
    return text;
}

inline std::unique_ptr<ImageMap> MakeWorkedExampleMap()
{
    ImageMap header;
    header.name = "nav";
    header.imageFile = "C:\\site\\img\\nav.gif";
    header.imageLocation = "img/";

    MapArea rect = ShapedArea(AreaShape::Rect, {10, 20, 110, 70});
    rect.SetUrl("page1.htm");
    rect.SetAlt("Page one");

    MapArea circle = ShapedArea(AreaShape::Circle, {150, 10, 210, 70});
    circle.SetUrl("c.htm");
    circle.SetTarget("_top");

    MapArea poly = ShapedArea(AreaShape::Poly, {}, {{220, 10}, {300, 10}, {260, 70}});
    poly.SetUrl("p.htm");
    poly.SetTitle("Triangle");

    MapArea fallback;
    fallback.SetShapeDefault();
    fallback.SetUrl("index.htm");
    return NewMapOf({rect, circle, poly, fallback}, std::move(header));
}
