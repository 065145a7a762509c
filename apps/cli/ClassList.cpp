/*
 * Turns the class registry into sorted or published-order text lines: one function gives the class
 * names, the other describes a class's properties, with the form writer's formatter supplying the
 * text of the defaults.
 */
#include "apps/cli/ClassList.h"

#include <algorithm>

#include "host/core/FormFiles.h"
#include "host/core/TypInfo.h"

namespace tamarin::cli {

std::vector<std::string> ClassNames() {
    std::vector<std::string> names;
    for (const TClassInfo* cls : RegisteredClasses()) names.push_back(cls->Name());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> PublishedProperties(const TClassInfo& cls) {
    std::vector<std::string> lines;
    for (const TPropInfo* p : cls.Properties()) {
        std::string line = p->Name + ": " + p->Type->Name;
        // A default whose text comes out empty is treated like no default, so the line ends after
        // the type.
        const std::string value = p->Default ? FormValueText(*p->Type, *p->Default) : std::string();
        if (!value.empty()) line += " = " + value;
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace tamarin::cli
