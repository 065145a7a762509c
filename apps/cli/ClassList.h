#pragma once
// What `tamarin classes` prints: the registered classes, and the published
// properties of one class.
#include <string>
#include <vector>

namespace tamarin {
class TClassInfo;
}

namespace tamarin::cli {

// The names of every registered class, sorted.
std::vector<std::string> ClassNames();

// The published properties of cls in published order (the order of
// writing), one a line: "Name: Type = Default", the type as the registry
// names it and the declared default as the form writer writes it; without
// a declared default the line ends after the type.
std::vector<std::string> PublishedProperties(const TClassInfo& cls);

}  // namespace tamarin::cli
