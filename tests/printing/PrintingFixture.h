#pragma once
// What the printing tests share: a home of their own (documents saved
// without a queue land in it), a recording queue service, a printer of the
// test's own installed as the application's, and poppler's tools to read a
// printed PDF back (pdftotext) and see its pixels (pdftoppm).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "host/gdi/Surface.h"
#include "host/system/PrintQueue.h"
#include "host/system/Printers.h"
#include "tests/support/ScratchFolder.h"

extern char** environ;

namespace tamarin::testing {

inline std::string ReadFileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFileText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Runs program (on PATH) with args; true when it ended with 0.
inline bool RunTool(std::vector<std::string> words) {
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <class Base>
class PrintingFixture : public Base {
protected:
    TScratchFolder FFolder;
    TPrintQueueRecorder FQueues{TPrintQueues{{"office", "Lab_Printer"}, "Lab_Printer"}};
    TPrintQueueServiceScope FQueueScope{FQueues};
    std::unique_ptr<TPrinter> FPrinter;
    TPrinter* FPrevious = nullptr;

    PrintingFixture() {
        FFolder.BecomeHome();
        std::filesystem::create_directories(FFolder.File("home"));
        FPrinter = std::make_unique<TPrinter>();
        FPrevious = SetPrinter(FPrinter.get());
    }
    ~PrintingFixture() override { SetPrinter(FPrevious); }

    std::string Home() const { return FFolder.File("home"); }

    // The text pdftotext reads from a PDF (its layout kept).
    std::string PdfText(const std::string& pdf) {
        const std::string in = FFolder.File("read.pdf"), out = FFolder.File("read.txt");
        WriteFileText(in, pdf);
        EXPECT_TRUE(RunTool({"pdftotext", "-layout", in, out})) << "pdftotext failed";
        return ReadFileText(out);
    }

    // Page page (1 first) of a PDF rendered by pdftoppm at dpi.
    TSurface PdfPage(const std::string& pdf, int dpi, int page = 1) {
        const std::string in = FFolder.File("render.pdf"), stem = FFolder.File("render");
        WriteFileText(in, pdf);
        const std::string n = std::to_string(page);
        EXPECT_TRUE(RunTool({"pdftoppm", "-r", std::to_string(dpi), "-f", n, "-l", n, "-singlefile", in, stem}))
            << "pdftoppm failed";
        return ReadPpm(ReadFileText(stem + ".ppm"));
    }

    // Pages in a PDF, as pdftotext separates them (form feeds).
    int PdfPages(const std::string& pdf) {
        const std::string text = PdfText(pdf);
        int pages = 0;
        for (char c : text) pages += c == '\f';
        return pages;
    }

    // A binary PPM (P6, maxval 255) as 0x00BBGGRR pixels.
    static TSurface ReadPpm(const std::string& data) {
        std::size_t pos = 0;
        auto word = [&] {
            while (pos < data.size() && std::isspace(static_cast<unsigned char>(data[pos]))) ++pos;
            std::size_t start = pos;
            while (pos < data.size() && !std::isspace(static_cast<unsigned char>(data[pos]))) ++pos;
            return data.substr(start, pos - start);
        };
        if (word() != "P6") return {};
        const int w = std::stoi(word()), h = std::stoi(word());
        word();  // maxval
        ++pos;
        TSurface s(w, h);
        if (data.size() < pos + std::size_t(w) * std::size_t(h) * 3) return {};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const auto* p = reinterpret_cast<const unsigned char*>(data.data() + pos + (std::size_t(y) * w + x) * 3);
                s.At(x, y) = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16);
            }
        return s;
    }
};

using PrintingTest = PrintingFixture<::testing::Test>;

}  // namespace tamarin::testing
