// Writes the example database: make-example-db <file>.
#include <cstdio>

#include "host/core/Exceptions.h"
#include "host/data/ExampleDatabase.h"

// Exits with 2 on a wrong argument count, 1 when a tamarin::Exception is caught, after printing
// its message, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <database file>\n", argv[0]);
        return 2;
    }
    try {
        tamarin::MakeExampleDatabase(argv[1]);
    } catch (const tamarin::Exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
