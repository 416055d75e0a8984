/*
 * Maps each finding kind to the fixed word that the text and JSON output print. The words are not
 * always the enumerator's name: NoLink prints as "no-href".
 */
#include "check/Finding.h"

std::string_view FindingKindName(FindingKind kind)
{
    switch (kind) {
    case FindingKind::MissingAlt: return "missing-alt";
    case FindingKind::ImgMissingAlt: return "img-missing-alt";
    case FindingKind::NoLink: return "no-href";
    case FindingKind::EmptyHref: return "empty-href";
    case FindingKind::Outside: return "outside-picture";
    case FindingKind::Degenerate: return "degenerate";
    case FindingKind::Unreachable: return "unreachable";
    case FindingKind::AfterDefault: return "after-default";
    case FindingKind::DuplicateMap: return "duplicate-map";
    case FindingKind::UnknownUsemap: return "unknown-usemap";
    case FindingKind::UnusedMap: return "unused-map";
    case FindingKind::Picture: return "picture";
    case FindingKind::Coords: return "coords";
    case FindingKind::Shape: return "shape";
    case FindingKind::ImgSize: return "img-size";
    }
    // The switch has no default, so compilers can warn about an enumerator without a case; only a
    // value outside the listed ones gets here.
    return "unknown";
}
