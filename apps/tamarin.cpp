// The tamarin command.
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "host/core/FormFiles.h"

using namespace tamarin;

namespace {

int Usage() {
    std::cerr << "usage: tamarin dump [--tree] FORMFILE\n"
                 "  dump          load the form file and write it back as the writer writes it\n"
                 "  dump --tree   print the component tree with every property\n";
    return 2;
}

int Dump(const std::vector<std::string>& args) {
    bool tree = false;
    std::string file;
    for (const std::string& a : args) {
        if (a == "--tree") tree = true;
        else if (!a.empty() && a[0] == '-') return Usage();
        else if (file.empty()) file = a;
        else return Usage();
    }
    if (file.empty()) return Usage();
    TFormReadOptions options;
    options.Resolver = AcceptAnyHandler();
    std::unique_ptr<TComponent> root(LoadFormFile(file, nullptr, options));
    std::string text = tree ? DescribeComponentTree(*root) : WriteComponentText(*root);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    std::string command = args.front();
    args.erase(args.begin());
    try {
        if (command == "dump") return Dump(args);
    } catch (const std::exception& e) {
        std::cerr << "tamarin: " << e.what() << "\n";
        return 1;
    }
    return Usage();
}
