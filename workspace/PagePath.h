#pragma once
// How windows know a page: by its canonical path.

#include <string>

class QString;

// The file's canonical path (links and "." resolved), or the path as given when the file does
// not exist.
std::string CanonicalPagePath(const QString& path);

// The two paths name the same page: equal as written, equal once both are made canonical, or
// spelt in other letter case where the file system takes both for one file. Paths that differ
// only in letter case are two pages where the file system keeps them apart.
bool SamePagePath(const std::string& a, const std::string& b);
